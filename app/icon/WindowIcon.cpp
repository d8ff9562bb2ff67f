// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>

#include "icon/WindowIconPixels.h"

namespace app {

QIcon MakeWindowIcon() {
    QIcon icon;
    for (const window_icon_pixels::Size& size : window_icon_pixels::kSizes) {
        // The image reads the constant pixels where they are; the pixmap takes a copy.
        const QImage image(reinterpret_cast<const uchar*>(size.pixels), size.size, size.size,
                           static_cast<qsizetype>(size.size) * 4,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace app
