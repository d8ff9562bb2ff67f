// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageDialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <optional>

namespace app {

namespace {

// QMessageBox never grows wider than its screen allows; the icon and the margins need 120
// pixels of that, the rest is for the lines of the text.
int LineWidthLimit() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return std::numeric_limits<int>::max();
    }
    const int screenWidth = screen->geometry().width();
    const int dialogLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    return dialogLimit - 120;
}

class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(QMessageBox::Icon icon, const QString& title, std::optional<QPoint> topLeft,
                     QWidget* parent)
        : QMessageBox(icon, title, QString(), QMessageBox::Ok, parent), topLeft_(topLeft) {
        setTextFormat(Qt::PlainText);
        if (QAbstractButton* ok = button(QMessageBox::Ok)) {
            ok->setText(QCoreApplication::translate("MessageDialogs", "OK"));
        }
        label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ensurePolished();
    }

    // The program's text, its lines kept whole as long as they fit on the screen.
    void SetLines(const QString& text) {
        const QString shown = DialogText(text);
        setText(shown);
        // QMessageBox wraps any text wider than 500 pixels; the texts line up formulas with
        // runs of blanks, so their lines are kept whole.
        const int widest = WidestLine(shown);
        if (label_ && widest + 1 <= LineWidthLimit()) {
            label_->setMinimumWidth(widest + 1);
        }
    }

    // The entry as `text` quotes it: whole while its lines fit, otherwise with as many of
    // its characters as leave every line within the dialog's width.
    QString FittingQuote(const QString& entry, const MessageDialogs::QuotingText& text) const {
        const int limit = LineWidthLimit();
        // Only the lines that hold the quote grow with it: a longer line without it (a
        // reader's message) is as wide with any name and must not shorten the name to "…".
        const auto fits = [&](const QString& quoted) {
            return WidestLineWith(DialogText(text(quoted)), quoted) + 1 <= limit;
        };
        if (fits(entry)) {
            return entry;
        }
        // The width grows with the characters kept: find the most that still fit.
        qsizetype fitting = 0;
        qsizetype tooMany = entry.size();
        while (tooMany - fitting > 1) {
            const qsizetype kept = fitting + (tooMany - fitting) / 2;
            if (fits(ShortenedInTheMiddle(entry, kept))) {
                fitting = kept;
            } else {
                tooMany = kept;
            }
        }
        return ShortenedInTheMiddle(entry, fitting);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) {
            Place();
        }
    }

private:
    // The widest of the lines of `shown` that hold `quoted`.
    int WidestLineWith(const QString& shown, const QString& quoted) const {
        if (!label_) {
            return 0;
        }
        const QFontMetrics metrics(label_->font());
        int widest = 0;
        for (const QString& line : shown.split(QChar(u'\n'))) {
            if (line.contains(quoted)) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
            }
        }
        return widest;
    }

    int WidestLine(const QString& shown) const {
        if (!label_) {
            return 0;
        }
        const QFontMetrics metrics(label_->font());
        int widest = 0;
        for (const QString& line : shown.split(QChar(u'\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        return widest;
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
    QLabel* label_ = nullptr;
};

} // namespace

QString DialogText(const QString& text) {
    QString converted = text;
    converted.replace(QChar(u'\r'), QChar(u'\n'));
    return converted;
}

QString ShortenedInTheMiddle(const QString& text, qsizetype kept) {
    if (kept >= text.size()) {
        return text;
    }
    kept = std::max<qsizetype>(kept, 0);
    qsizetype front = (kept + 1) / 2;
    qsizetype back = kept / 2;
    if (front > 0 && text.at(front - 1).isHighSurrogate()) {
        --front;
    }
    if (back > 0 && text.at(text.size() - back).isLowSurrogate()) {
        --back;
    }
    return text.left(front) + QChar(0x2026) + text.right(back);
}

void QtMessageDialogs::ShowError(const QString& entry, const QuotingText& text) {
    PlacedMessageBox box(QMessageBox::Critical,
                         QCoreApplication::translate("MessageDialogs", "Fehler"), std::nullopt,
                         parentWindow_);
    box.SetLines(text(box.FittingQuote(entry, text)));
    box.exec();
}

void QtMessageDialogs::ShowInformation(const QString& text, QPoint topLeft) {
    PlacedMessageBox box(QMessageBox::Information,
                         QCoreApplication::translate("MessageDialogs", "Informationen"), topLeft,
                         parentWindow_);
    box.SetLines(text);
    box.exec();
}

} // namespace app
