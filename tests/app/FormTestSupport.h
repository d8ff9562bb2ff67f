// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the window tests: a recording dialog service, a closer for real message
// boxes, and access to the window's controls by name.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "MessageDialogs.h"
#include "Unit1.h"

namespace testing_support {

struct RecordedDialog {
    enum class Kind { Error, Information };
    Kind kind = Kind::Error;
    QString text;
    QPoint topLeft;
};

class RecordingMessageDialogs final : public app::MessageDialogs {
public:
    void ShowError(const QString& entry, const QuotingText& text) override {
        Record({RecordedDialog::Kind::Error, text(entry), {}});
    }
    void ShowInformation(const QString& text, QPoint topLeft) override {
        Record({RecordedDialog::Kind::Information, text, topLeft});
    }

    std::vector<RecordedDialog> shown;
    // Runs while each dialog would be up, so a test can see the window as the user sees it
    // behind the dialog.
    std::function<void()> whileShown;

private:
    void Record(RecordedDialog dialog) {
        shown.push_back(std::move(dialog));
        if (whileShown) {
            whileShown();
        }
    }
};

// What a real message box showed when it was up.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint position; // frame top-left
    QSize outerSize; // frame included
    QStringList buttons;
};

// Polls for a modal QMessageBox, records it and presses its OK button.
class MessageBoxCloser final : public QObject {
public:
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(10);
    }

    std::vector<SeenMessageBox> seen;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        SeenMessageBox record{box->windowTitle(),          box->text(), box->icon(), box->pos(),
                              box->frameGeometry().size(), {}};
        for (QAbstractButton* button : box->buttons()) {
            record.buttons << button->text();
        }
        seen.push_back(record);
        box->accept();
    }

    QTimer timer_;
};

template <class Widget> Widget* Child(QWidget& form, const char* name) {
    return form.findChild<Widget*>(QString::fromLatin1(name));
}

inline QLineEdit* Edit(QWidget& form, const char* name) {
    return Child<QLineEdit>(form, name);
}
inline QLabel* Label(QWidget& form, const char* name) {
    return Child<QLabel>(form, name);
}
inline QPushButton* Button(QWidget& form, const char* name) {
    return Child<QPushButton>(form, name);
}

// Shows the window and waits until it is active, so focus and keys behave as on a desktop.
inline bool ShowActive(QWidget& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Types `text` into the edit as a user would (focus from the keyboard, whole text replaced)
// without leaving it.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types `text` and leaves the edit with Tab.
inline void Enter(QLineEdit* edit, const QString& text) {
    Type(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// A screen reader reads a menu through accessible objects of its entries, which Qt makes
// once for each action and ties to the menu that first showed it. Every entry of `menu`
// must be a visible child of the menu it stands in, with its text, and in no other menu.
// Fails the running test otherwise (check QTest::currentTestFailed()).
inline void ExpectMenuReadAsShown(QMenu& menu, const QString& where) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&menu);
    QVERIFY2(reader, qPrintable(where));
    QCOMPARE(reader->childCount(), menu.actions().size());
    for (int i = 0; i < reader->childCount(); ++i) {
        QAction* action = menu.actions()[i];
        QAccessibleInterface* entry = reader->child(i);
        const QString what = where + ", entry " + QString::number(i) + " " + action->text();
        QVERIFY2(entry, qPrintable(what));
        QVERIFY2(entry->parent() == reader, qPrintable(what + ": read in another menu"));
        QVERIFY2(!entry->state().invisible, qPrintable(what + ": read as invisible"));
        if (!action->isSeparator()) {
            // An entry marks its access key with "&", which is not read; "&&" is an "&".
            QString spoken = action->text();
            spoken.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            spoken.remove(QLatin1Char('&'));
            spoken.replace(QStringLiteral("\x01"), QStringLiteral("&"));
            QCOMPARE(entry->text(QAccessible::Name), spoken);
        }
        const auto menus = action->associatedObjects();
        QVERIFY2(std::count_if(menus.begin(), menus.end(),
                               [](const QObject* object) {
                                   return qobject_cast<const QMenu*>(object) != nullptr;
                               }) == 1,
                 qPrintable(what + ": in more than one menu"));
    }
}

// The submenu of `menu` with that title, opened from the keyboard as a user opens it; null
// when it does not open.
inline QMenu* OpenSubmenu(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions()) {
        if (action->menu() && action->text() == title) {
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Right);
            auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return submenu == action->menu() ? submenu : nullptr;
        }
    }
    return nullptr;
}

inline QColor Pixel(app::TForm1& form, int x, int y) {
    return QColor(form.Picture().pixel(x, y));
}

// Points of the default example's picture: the u(t) time axis at y 90 left of the curve,
// and the u(t) curve at x 360 (k = 60, u = -50 V, drawn 3 pixels wide around y 116).
inline constexpr QPoint kTimeAxisPoint{236, 90};
inline constexpr QPoint kVoltageCurvePoint{360, 116};
// A point of the surface that no diagram covers.
inline constexpr QPoint kBackgroundPoint{226, 680};

} // namespace testing_support
