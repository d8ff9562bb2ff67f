// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random user actions against the real window: clicks on the edits, the
// buttons and elsewhere, right clicks and their context menus, typed, pasted and dropped
// entries valid and invalid, Tab, Shift+Tab, Enter, Escape and other keys, files opened,
// dropped and saved (good, damaged, gone, measurements, and every file dialog also
// cancelled), the window becoming active again or not after a dialog, and every dialog
// (real QMessageBox) dismissed at random by OK, Escape, Enter, Space or its close box. After
// every step the window must be in a state a user can trust:
//   - each value label shows what the store holds (the component effective values, the total
//     effective value, the distortion factor);
//   - every edit shows the program's text for its field, except at most one, the edit with
//     the focus, which holds an entry not yet checked;
//   - every stored value is within [-1e10, 1e10] (amplitudes not negative, DC phases 0);
//   - no dialog is left open, and never is more than one modal dialog up at a time.
//
//   random_gui_test [--seed N] [--steps N] [--trace] [Qt Test options]
// ctest runs a fixed seed at a size that takes well under two minutes; scripts/gui-fuzz.sh
// runs any seed for as long as asked. A failure names the seed and the step; the same seed
// with --steps set to that step and --trace replays the run up to it, action by action.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CoefficientEdit.h"
#include "FormTestSupport.h"
#include "SignalFileCommands.h"
#include "analysis/NumberFormat.h"

using namespace testing_support;

namespace {

struct Options {
    std::uint64_t seed = 13;
    long steps = 3000;
    bool trace = false;
};
Options gOptions;

// Entries a user types: accepted ones, and each way of being refused.
const char* const kEntries[] = {
    "12,5",   "-50",         "1e10",  "-1e10",  "  7",        ".",       "E5",   "0",
    "3",      "1.23456789",  "0,001", "+4",     "9999999999", "-0",      "2e-3", "abc",
    "1e4933", "10000000001", "",      "-",      "1 ",         "1,000.5", "1e",   "1e+",
    "--5",    "0e5120",      "1.2.3", "1e5120", "-1e11",      "\t1",
};
// Pasted texts besides those: characters no key gives, and a line break.
const char* const kPasted[] = {"ä€…", "5\n6", "\xF0\x9D\x84\x9E", "1e3"};

const char* const kButtons[] = {"Bzeichnen_rechnen", "Bwirk",      "Bfeld", "Bverz",
                                "Bschein",           "Binvertier", "Bende"};
// Places that are no control: value labels, captions beside the edits, panel background,
// a separator, the drawing surface.
const QPoint kElsewhere[] = {{100, 40},  {100, 106}, {30, 160},  {10, 150}, {111, 124},
                             {100, 470}, {600, 300}, {900, 600}, {230, 700}};

struct PanelLabels {
    const char* total;
    const char* distortion;
    std::array<const char*, 4> components;
};
const PanelLabels kVoltageLabels{"LUeff", "L_ku", {"LU0eff", "LU1eff", "LU2eff", "LU3eff"}};
const PanelLabels kCurrentLabels{"LIeff", "L_ki", {"LI0eff", "LI1eff", "LI2eff", "LI3eff"}};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Files to open: signal files good and damaged, a measurement, one that is gone, a folder.
struct FileSet {
    FileSet() {
        const auto write = [this](const char* name, const QByteArray& content) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(content);
            }
            return file.fileName();
        };
        paths = {
            write("gut.tervalonda",
                  R"({"format": "tervalonda-signal", "version": 1, "coefficients":
                     {"A0u": "-3", "A1u": "1e10", "Phi1i": "45,5", "A3i": "-0.5"}})"),
            write("null.tervalonda",
                  R"({"format": "tervalonda-signal", "version": 1, "coefficients": {}})"),
            write("kaputt.tervalonda", R"({"format": "tervalonda-signal", "version": 1,)"),
            write("gross.tervalonda", R"({"format": "tervalonda-signal", "version": 1,
                                          "coefficients": {"A1u": "2e10"}})"),
            write("netz.csv", "time,u,i\n0,325,10\n"),
            folder.filePath(QStringLiteral("weg.tervalonda")),
            folder.path(),
        };
        saveTargets = {folder.filePath(QStringLiteral("neu.tervalonda")),
                       folder.filePath(QStringLiteral("fehlt/neu.tervalonda")), folder.path()};
    }
    QTemporaryDir folder;
    QStringList paths;
    QStringList saveTargets;
};

class RandomSession final : public QObject {
public:
    explicit RandomSession(std::uint64_t seed) : random_(seed) {
        QCoreApplication::instance()->installEventFilter(this);
        OpenWindow();
    }
    ~RandomSession() override { QCoreApplication::instance()->removeEventFilter(this); }

    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    // One random action and the checks after it; false, with Failure() set, on a fault.
    bool Step(long step) {
        step_ = step;
        action_.clear();
        if (!form_->isActiveWindow()) {
            ++whileInactive_;
        }
        Act();
        Remember(action_);
        if (gOptions.trace) {
            qInfo("step %ld: %s", step, qPrintable(action_));
        }
        if (failure_.isEmpty()) {
            failure_ = Violation();
        }
        if (failure_.isEmpty() && !form_->isVisible()) {
            ++closes_;
            OpenWindow(); // "Beenden" closed it; the next user starts the program again
        }
        return failure_.isEmpty();
    }

    const QString& Failure() const { return failure_; }
    QStringList RecentActions() const { return {recent_.begin(), recent_.end()}; }

    // What the run went through, so a clean run shows it reached the states that matter.
    QString Tally() const {
        return QStringLiteral("%1 refusals, %2 notices and remarks, %3 context menus, %4 "
                              "actions while the window was not active again, %5 closed by "
                              "\"Beenden\"")
            .arg(refusals_)
            .arg(notices_)
            .arg(menus_)
            .arg(whileInactive_)
            .arg(closes_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            ++menus_;
        }
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && box->isWindow()) {
            int modal = 0;
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->isModal()) {
                    ++modal;
                }
            }
            if (modal > 1 && failure_.isEmpty()) {
                failure_ = QStringLiteral("%1 modal dialogs at once").arg(modal);
            }
            ++(box->windowTitle() == QStringLiteral("Fehler") ? refusals_ : notices_);
            action_ += " [" + box->windowTitle() + ": " + box->text().left(40).replace('\n', ' ');
            QTimer::singleShot(0, this,
                               [this, shown = QPointer<QMessageBox>(box)] { Dismiss(shown); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T, std::size_t N> const T& PickOf(const T (&items)[N]) {
        return items[Pick(static_cast<int>(N))];
    }

    void OpenWindow() {
        form_.reset();
        form_ = std::make_unique<app::TForm1>(dialogs_);
        dialogs_.SetParentWindow(form_.get());
        // The file and print dialogs of the context menu's commands are cancelled, as a user
        // would, so no modal dialog other than a message box waits for an answer.
        form_->ChooseSaveFile = [] { return QString(); };
        form_->ChoosePrinter = [](QPrinter&) { return false; };
        // Files: chosen at random from the set, or the dialog cancelled.
        form_->ChooseOpenFiles = [this](const QString&) { return RandomFiles(); };
        form_->ChooseSignalSaveFile = [this](const QString&) {
            return Chance(30) ? QString() : files_.saveTargets[Pick(3)];
        };
        form_->AskTitleAndComment = [this](const app::SignalDetails& suggested) {
            return Chance(20) ? std::nullopt : std::optional<app::SignalDetails>(suggested);
        };
        form_->show();
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get())) {
            failure_ = QStringLiteral("the window did not become active at start");
        }
        edits_ = form_->findChildren<app::CoefficientEdit*>();
    }

    void Remember(const QString& action) {
        recent_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action));
        if (recent_.size() > 12) {
            recent_.pop_front();
        }
    }

    QWindow* MainWindow() const { return form_->windowHandle(); }

    // Keys reach the popup menu while one is open, otherwise the main window, active or
    // not yet active again after a dialog.
    QWindow* KeyWindow() const {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup->windowHandle();
        }
        return MainWindow();
    }

    QPoint CentreOf(const QWidget* widget) const {
        return widget->mapTo(form_.get(), widget->rect().center());
    }

    QPoint RandomPointIn(const QWidget* widget) {
        const QRect inner = widget->rect().adjusted(1, 1, -1, -1);
        return widget->mapTo(form_.get(), QPoint(inner.left() + Pick(inner.width()),
                                                 inner.top() + Pick(inner.height())));
    }

    app::CoefficientEdit* RandomEdit() { return edits_[Pick(static_cast<int>(edits_.size()))]; }

    // None (cancelled), one, or a few of the file set.
    QStringList RandomFiles() {
        QStringList chosen;
        for (int n = Pick(4); n > 0; --n) {
            chosen << files_.paths[Pick(static_cast<int>(files_.paths.size()))];
        }
        action_ +=
            QStringLiteral(" (files: %1)").arg(chosen.join(", ").remove(files_.folder.path()));
        return chosen;
    }

    void Click(QPoint at, Qt::MouseButton button, const QString& what) {
        action_ += QStringLiteral("%1 click %2 (%3, %4)")
                       .arg(button == Qt::LeftButton    ? "left"
                            : button == Qt::RightButton ? "right"
                                                        : "middle")
                       .arg(what)
                       .arg(at.x())
                       .arg(at.y());
        QTest::mouseClick(MainWindow(), button, Qt::NoModifier, at);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& what) {
        action_ += "key " + what;
        QTest::keyClick(KeyWindow(), key, modifiers);
    }

    void TypeText(const QString& text) {
        action_ += "type '" + text + "'";
        for (const QChar c : text) {
            QTest::keyClick(KeyWindow(), c.toLatin1());
        }
    }

    QString RandomEntry() {
        switch (Pick(4)) {
        case 0: {
            QString text;
            const QString alphabet = QStringLiteral("0123456789.,-+eE xa");
            for (int n = Pick(12); n > 0; --n) {
                text += alphabet[Pick(static_cast<int>(alphabet.size()))];
            }
            return text;
        }
        default:
            return QString::fromUtf8(PickOf(kEntries));
        }
    }

    void Act() {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && Chance(60)) {
            ChooseFromMenu(qobject_cast<QMenu*>(popup));
            return;
        }
        const int roll = Pick(100);
        if (roll < 16) {
            app::CoefficientEdit* edit = RandomEdit();
            Click(RandomPointIn(edit), Qt::LeftButton, edit->objectName());
        } else if (roll < 26) {
            const char* name = Chance(8) ? "Bende" : PickOf(kButtons);
            if (QString(name) == "Bende" && !Chance(30)) {
                name = "Bzeichnen_rechnen";
            }
            Click(CentreOf(Child<QWidget>(*form_, name)), Qt::LeftButton, name);
        } else if (roll < 32) {
            app::CoefficientEdit* edit = RandomEdit();
            Click(RandomPointIn(edit), Qt::RightButton, edit->objectName());
        } else if (roll < 36) {
            Click(PickOf(kElsewhere), Chance(50) ? Qt::LeftButton : Qt::RightButton,
                  QStringLiteral("elsewhere"));
        } else if (roll < 50) {
            TypeText(RandomEntry());
        } else if (roll < 64) {
            PressKey();
        } else if (roll < 70) {
            Paste();
        } else if (roll < 73) {
            app::CoefficientEdit* edit = RandomEdit();
            action_ += "double click " + edit->objectName();
            QTest::mouseDClick(MainWindow(), Qt::LeftButton, Qt::NoModifier, RandomPointIn(edit));
        } else if (roll < 77) {
            PressMoveRelease();
        } else if (roll < 79) {
            Wheel();
        } else if (roll < 81) {
            Click(RandomPointIn(RandomEdit()), Qt::MiddleButton, QStringLiteral("edit"));
        } else if (roll < 83) {
            DropText();
        } else if (roll < 85) {
            DropFiles();
        } else {
            // The window manager gives the window the activation back, now or not yet.
            action_ += "activate the window";
            form_->activateWindow();
            if (!QTest::qWaitForWindowActive(form_.get(), 1000)) {
                failure_ = QStringLiteral("the window did not become active");
            }
        }
    }

    void PressKey() {
        struct NamedKey {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const NamedKey keys[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_F2, Qt::NoModifier, "F2"},
            {Qt::Key_Menu, Qt::NoModifier, "Menu"},
            {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
            {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+S"},
        };
        const NamedKey& key = PickOf(keys);
        Key(key.key, key.modifiers, QString::fromLatin1(key.name));
    }

    void Paste() {
        QString text;
        switch (Pick(5)) {
        case 0:
            text = QString::fromUtf8(PickOf(kPasted));
            break;
        case 1:
            text = QString(200 + Pick(3000), QChar(u'0' + static_cast<char16_t>(Pick(10))));
            break;
        default:
            text = RandomEntry();
            break;
        }
        QGuiApplication::clipboard()->setText(text);
        action_ += QStringLiteral("paste %1 characters '%2': ").arg(text.size()).arg(text.left(20));
        Key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("Ctrl+V"));
    }

    void ChooseFromMenu(QMenu* menu) {
        if (!menu || Chance(25)) {
            Key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape in the menu"));
            return;
        }
        std::vector<QAction*> enabled;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                enabled.push_back(action);
            }
        }
        if (enabled.empty()) {
            Key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape in the menu"));
            return;
        }
        QAction* chosen = enabled[static_cast<std::size_t>(Pick(static_cast<int>(enabled.size())))];
        if (chosen->text().endsWith(
                '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) {
            QGuiApplication::clipboard()->setText(RandomEntry());
        }
        action_ += "menu '" + chosen->text() + "'";
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(chosen).center());
    }

    // A press held while a dialog comes and goes, released elsewhere.
    void PressMoveRelease() {
        app::CoefficientEdit* edit = RandomEdit();
        const QPoint from =
            Chance(50) ? RandomPointIn(edit) : CentreOf(Child<QWidget>(*form_, PickOf(kButtons)));
        const QPoint to = Chance(50) ? from : PickOf(kElsewhere);
        action_ += QStringLiteral("press (%1, %2), release (%3, %4)")
                       .arg(from.x())
                       .arg(from.y())
                       .arg(to.x())
                       .arg(to.y());
        QTest::mousePress(MainWindow(), Qt::LeftButton, Qt::NoModifier, from);
        if (!form_->isVisible()) {
            return;
        }
        QTest::mouseMove(MainWindow(), to);
        QTest::mouseRelease(MainWindow(), Qt::LeftButton, Qt::NoModifier, to);
    }

    void Wheel() {
        const QPoint at = Chance(50) ? RandomPointIn(RandomEdit()) : PickOf(kElsewhere);
        action_ += QStringLiteral("wheel at (%1, %2)").arg(at.x()).arg(at.y());
        QWheelEvent wheel(at, form_->mapToGlobal(at), QPoint(), QPoint(0, Chance(50) ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(MainWindow(), &wheel);
    }

    // Text dragged from elsewhere and dropped onto an edit. No drag starts while a popup
    // menu holds the mouse: the menu is closed first.
    void DropText() {
        if (QApplication::activePopupWidget()) {
            Key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape in the menu"));
            return;
        }
        app::CoefficientEdit* edit = RandomEdit();
        QMimeData data;
        data.setText(RandomEntry());
        const QPoint at = edit->mapFrom(form_.get(), RandomPointIn(edit));
        action_ += "drop '" + data.text() + "' on " + edit->objectName();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
    }

    // Files dragged from a file manager and dropped onto the window: anywhere, an edit
    // included. They open once the drop is over.
    void DropFiles() {
        if (QApplication::activePopupWidget()) {
            Key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape in the menu"));
            return;
        }
        QMimeData data;
        QList<QUrl> urls;
        action_ += "drop";
        const QStringList chosen = RandomFiles();
        for (const QString& path : chosen) {
            urls << QUrl::fromLocalFile(path);
        }
        data.setUrls(urls);
        QWidget* target = Chance(50) ? static_cast<QWidget*>(RandomEdit()) : form_.get();
        const QPoint at = target->rect().center();
        action_ += " on " + target->objectName();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents(); // the opening that follows the drop
    }

    void Dismiss(const QPointer<QMessageBox>& box) {
        if (!box || !box->isVisible()) {
            return;
        }
        if (Chance(15)) {
            // The user tries the main window first; the modal dialog keeps everything out.
            action_ += "; main window tried";
            QTest::mouseClick(MainWindow(), Qt::LeftButton, Qt::NoModifier, CentreOf(RandomEdit()));
            QTest::keyClick(MainWindow(), Qt::Key_Tab);
        }
        if (!box || !box->isVisible()) {
            failure_ = QStringLiteral("the dialog closed by input to the main window");
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const int way = Pick(5);
        if (way >= 1 && way <= 3) {
            // Keys go to the dialog once the window manager has activated it.
            box->activateWindow();
            if (!QTest::qWaitFor([&] { return !box || QApplication::activeWindow() == box; },
                                 1000)) {
                failure_ = QStringLiteral("the dialog did not become active");
            }
        }
        switch (way) {
        case 0:
            action_ += "; OK]";
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            action_ += "; Escape]";
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            break;
        case 2:
            action_ += "; Return]";
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            break;
        case 3:
            action_ += "; Space]";
            QTest::keyClick(box->windowHandle(), Qt::Key_Space);
            break;
        default:
            action_ += "; close box]";
            box->windowHandle()->close();
            break;
        }
        if (Chance(70)) {
            // The window manager activates the main window again soon after; the rest of
            // the time the next actions come first.
            QTimer::singleShot(0, form_.get(), [form = form_.get()] { form->activateWindow(); });
        }
        QTimer::singleShot(0, this, [this, box] {
            if (box && box->isVisible()) {
                if (failure_.isEmpty()) {
                    failure_ = "the dialog did not close by " + action_.section(';', -1);
                }
                box->done(0);
            }
        });
    }

    QString Violation() const {
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->isModal()) {
                return "a modal dialog is still open: " + widget->windowTitle();
            }
        }
        const std::string separator = form_->State().DecimalSeparator();
        QString labels = CheckPanel(form_->State().Voltage(), kVoltageLabels, " V", separator);
        if (labels.isEmpty()) {
            labels = CheckPanel(form_->State().Current(), kCurrentLabels, " A", separator);
        }
        if (!labels.isEmpty()) {
            return labels;
        }
        for (const analysis::SignalSpectrum* signal :
             {&form_->State().Voltage(), &form_->State().Current()}) {
            for (std::size_t n = 0; n < 4; ++n) {
                const long double a = signal->A[n];
                const long double phi = signal->Phi[n];
                if (!std::isfinite(a) || !std::isfinite(phi) || std::fabs(a) > 1e10L ||
                    std::fabs(phi) > 1e10L || (n > 0 && a < 0.0L) || (n == 0 && phi != 0.0L)) {
                    return QStringLiteral("a stored value out of its range: A[%1] = %2, Phi = %3")
                        .arg(n)
                        .arg(static_cast<double>(a))
                        .arg(static_cast<double>(phi));
                }
            }
        }
        QStringList unchecked;
        for (const app::CoefficientEdit* edit : edits_) {
            const analysis::SignalSpectrum& signal =
                edit->IsVoltage() ? form_->State().Voltage() : form_->State().Current();
            const QString programText =
                " " + FromUtf8(analysis::FormatNumber(analysis::FieldOf(signal, edit->Field()),
                                                      separator));
            if (edit->text() != programText) {
                unchecked << edit->objectName();
                if (edit != form_->focusWidget()) {
                    return edit->objectName() + " shows '" + edit->text().left(40) +
                           "' without the focus, for " + programText;
                }
            }
        }
        if (unchecked.size() > 1) {
            return "several edits hold unchecked entries: " + unchecked.join(", ");
        }
        return {};
    }

    // The language menu may have switched the window to English on the way.
    static QString NotApplicable() {
        return QCoreApplication::translate("app::TForm1", "ENTFÄLLT ");
    }

    QString CheckPanel(const analysis::SignalSpectrum& signal, const PanelLabels& names,
                       const char* unit, const std::string& separator) const {
        const analysis::EffectiveValues values = analysis::ComputeEffectiveValues(signal);
        std::vector<std::pair<const char*, QString>> expected;
        expected.emplace_back(
            names.total, FromUtf8(analysis::FormatExponent(values.XeffTotal, separator)) + unit);
        expected.emplace_back(names.distortion, values.DistortionFactor
                                                    ? FromUtf8(analysis::FormatPercent(
                                                          *values.DistortionFactor, separator))
                                                    : NotApplicable());
        for (std::size_t n = 0; n < 4; ++n) {
            expected.emplace_back(names.components[n],
                                  FromUtf8(analysis::FormatNumber(values.Xeff[n], separator)) +
                                      unit);
        }
        for (const auto& [name, text] : expected) {
            const QString shown = Label(*form_, name)->text();
            if (shown != text) {
                return QStringLiteral("%1 shows '%2', the store gives '%3'").arg(name, shown, text);
            }
        }
        return {};
    }

    std::mt19937_64 random_;
    FileSet files_;
    app::QtMessageDialogs dialogs_;
    std::unique_ptr<app::TForm1> form_;
    QList<app::CoefficientEdit*> edits_;
    long step_ = 0;
    QString action_;
    QString failure_;
    std::deque<QString> recent_;
    long refusals_ = 0;
    long notices_ = 0;
    long menus_ = 0;
    long whileInactive_ = 0;
    long closes_ = 0;
};

// The offscreen platform cannot raise windows or grab the keyboard and says so each time.
QtMessageHandler gTestLogHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    gTestLogHandler(type, context, message);
}

} // namespace

class RandomGuiTest : public QObject {
    Q_OBJECT
private slots:
    void randomActions();
};

void RandomGuiTest::randomActions() {
    gTestLogHandler = qInstallMessageHandler(QuietHandler);
    RandomSession session(gOptions.seed);
    QElapsedTimer clock;
    clock.start();
    for (long step = 1; step <= gOptions.steps; ++step) {
        if (!session.Step(step)) {
            qInstallMessageHandler(gTestLogHandler);
            const QString report =
                QStringLiteral("seed %1, step %2: %3\nthe last actions:\n  %4\nreplay: "
                               "random_gui_test --seed %1 --steps %2 --trace")
                    .arg(gOptions.seed)
                    .arg(step)
                    .arg(session.Failure(), session.RecentActions().join("\n  "));
            QFAIL(qPrintable(report));
        }
    }
    qInstallMessageHandler(gTestLogHandler);
    qInfo("seed %llu: %ld random actions in %.1f s; %s",
          static_cast<unsigned long long>(gOptions.seed), gOptions.steps,
          static_cast<double>(clock.elapsed()) / 1000.0, qPrintable(session.Tally()));
}

int main(int argc, char** argv) {
    // The recent files and the examples folder in a home of the run's own, with a teacher's
    // example good and one damaged.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    const QDir examples(app::SignalFileCommands::TeacherExamplesFolder());
    examples.mkpath(QStringLiteral("."));
    for (const auto& [name, content] :
         {std::pair{"eigen.tervalonda", R"({"format": "tervalonda-signal", "version": 1, "title":
                                           "Eigenes", "coefficients": {"A2u": "7"}})"},
          std::pair{"kaputt.tervalonda", "{"}}) {
        QFile file(examples.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }
    application.setAttribute(Qt::AA_Use96Dpi, true);
    QStringList arguments = QApplication::arguments();
    QStringList forQtTest{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        bool number = true;
        if (argument == "--seed" && i + 1 < arguments.size()) {
            gOptions.seed = arguments[++i].toULongLong(&number);
        } else if (argument == "--steps" && i + 1 < arguments.size()) {
            gOptions.steps = arguments[++i].toLong(&number);
        } else if (argument == "--trace") {
            gOptions.trace = true;
        } else {
            forQtTest << argument;
        }
        if (!number) {
            qCritical("random_gui_test: %s needs a number", qPrintable(argument));
            return 2;
        }
    }
    RandomGuiTest test;
    return QTest::qExec(&test, forQtTest);
}

#include "RandomGuiTest.moc"
