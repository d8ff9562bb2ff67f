// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program of this kind starts with: one top-level window of the
// program's outer size (1024 x 740 with the window manager's frame), centred on the primary
// screen with room for a task bar, in the Fusion style, showing one label. The start-up
// benchmark holds the program against it.

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kOuterWidth = 1024;
constexpr int kOuterHeight = 740;
constexpr int kTaskBarAllowance = 28;

QRect OuterRectangle() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(kOuterWidth, kOuterHeight);
    return {(size.width() - kOuterWidth) / 2,
            (size.height() - kTaskBarAllowance - kOuterHeight) / 2, kOuterWidth, kOuterHeight};
}

// Like the program's window, it takes the outer size first and fits its client area once
// the window manager's frame is known.
class BareWindow : public QWidget {
protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            FitOuterSize();
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }

private:
    void FitOuterSize() {
        if (fitted_ || !isVisible() || !windowHandle()) {
            return;
        }
        const QMargins frame = windowHandle()->frameMargins();
        if (frame.isNull()) {
            return;
        }
        fitted_ = true;
        setGeometry(OuterRectangle() - frame);
    }

    bool fitted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Ein leeres Fenster"));
    auto* label = new QLabel(QStringLiteral("Ein Fenster mit einer Beschriftung"), &window);
    label->move(20, 20);
    const QRect outer = OuterRectangle();
    window.resize(outer.size());
    window.move(outer.topLeft());
    window.show();
    return QApplication::exec();
}
