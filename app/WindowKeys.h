// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two keys the window takes as a desktop user expects them: Shift+F10 opens the focused
// control's context menu, as the menu key does, and Enter presses the focused button, as
// Space does.

#include <QObject>

class QWidget;

namespace app {

class WindowKeys final : public QObject {
    Q_OBJECT
public:
    // Watches the application's key presses for `window`, which must outlive this.
    explicit WindowKeys(QWidget& window);
    ~WindowKeys() override;

    WindowKeys(const WindowKeys&) = delete;
    WindowKeys& operator=(const WindowKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

} // namespace app
