#include "MessageDialogs.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <optional>

namespace app {

namespace {

class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                     QWidget* parent)
        : QMessageBox(icon, title, DialogText(text), QMessageBox::Ok, parent) {
        setTextFormat(Qt::PlainText);
        if (QAbstractButton* ok = button(QMessageBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }

    // Without a position the dialog is centred on the primary screen.
    void SetTopLeft(std::optional<QPoint> topLeft) { topLeft_ = topLeft; }

protected:
    void showEvent(QShowEvent* event) override {
        // QMessageBox settles its size here, so the centre can be worked out only now.
        QMessageBox::showEvent(event);
        if (event->spontaneous()) {
            return;
        }
        move(topLeft_ ? *topLeft_ : ScreenCentredTopLeft());
    }

private:
    QPoint ScreenCentredTopLeft() const {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 0, 0);
        // The dialog's own frame is not known before it is mapped; the parent's frame
        // comes from the same window manager.
        QMargins frame;
        if (parentWidget() && parentWidget()->window()->windowHandle()) {
            frame = parentWidget()->window()->windowHandle()->frameMargins();
        }
        const int outerWidth = width() + frame.left() + frame.right();
        const int outerHeight = height() + frame.top() + frame.bottom();
        return {area.left() + (area.width() - outerWidth) / 2,
                area.top() + (area.height() - outerHeight) / 2};
    }

    std::optional<QPoint> topLeft_;
};

void Show(QMessageBox::Icon icon, const QString& title, const QString& text,
          std::optional<QPoint> topLeft, QWidget* parent) {
    PlacedMessageBox box(icon, title, text, parent);
    box.SetTopLeft(topLeft);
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
