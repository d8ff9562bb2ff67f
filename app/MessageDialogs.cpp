#include "MessageDialogs.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace app {

namespace {

class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                     std::optional<QPoint> topLeft, QWidget* parent)
        : QMessageBox(icon, title, DialogText(text), QMessageBox::Ok, parent), topLeft_(topLeft) {
        setTextFormat(Qt::PlainText);
        if (QAbstractButton* ok = button(QMessageBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
        KeepLinesWhole();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) {
            Place();
        }
    }

private:
    // QMessageBox wraps any text wider than 500 pixels; the texts line up formulas with
    // runs of blanks, so their lines are kept whole as long as they fit on the screen.
    void KeepLinesWhole() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!label || !screen) {
            return;
        }
        ensurePolished();
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& line : label->text().split(QChar(u'\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        // QMessageBox never grows beyond this; the icon and the margins need the rest.
        const int screenWidth = screen->geometry().width();
        const int dialogLimit =
            screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        if (widest + 1 <= dialogLimit - 120) {
            label->setMinimumWidth(widest + 1);
        }
    }

    // The size is settled only in showEvent, after the window exists. The dialog's frame
    // may not be known before the window manager has framed it; the parent's frame then
    // stands in, drawn by the same window manager. The client area is placed, so the
    // result does not depend on what Qt knows of the frame at this moment.
    void Place() {
        QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (frame.isNull() && parentWidget() && parentWidget()->window()->windowHandle()) {
            frame = parentWidget()->window()->windowHandle()->frameMargins();
        }
        QPoint frameTopLeft;
        if (topLeft_) {
            frameTopLeft = *topLeft_;
        } else {
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (!screen) {
                return;
            }
            const QRect area = screen->geometry();
            const int outerWidth = width() + frame.left() + frame.right();
            const int outerHeight = height() + frame.top() + frame.bottom();
            frameTopLeft = {area.left() + (area.width() - outerWidth) / 2,
                            area.top() + (area.height() - outerHeight) / 2};
        }
        setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
    }

    std::optional<QPoint> topLeft_;
};

void Show(QMessageBox::Icon icon, const QString& title, const QString& text,
          std::optional<QPoint> topLeft, QWidget* parent) {
    PlacedMessageBox box(icon, title, text, topLeft, parent);
    box.exec();
}

} // namespace

QString DialogText(const QString& text) {
    QString converted = text;
    converted.replace(QChar(u'\r'), QChar(u'\n'));
    return converted;
}

void QtMessageDialogs::ShowError(const QString& text) {
    Show(QMessageBox::Critical, QStringLiteral("Fehler"), text, std::nullopt, parentWindow_);
}

void QtMessageDialogs::ShowInformation(const QString& text, QPoint topLeft) {
    Show(QMessageBox::Information, QStringLiteral("Informationen"), text, topLeft, parentWindow_);
}

} // namespace app
