// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's icon, from pixels compiled into the program: 16, 32, 64 and 128 pixels,
// rendered at build time from the scalable icon that the desktop entry names. Made this way
// it loads neither the SVG icon engine nor an image reader when the program starts.

#include <QIcon>

namespace app {

QIcon MakeWindowIcon();

} // namespace app
