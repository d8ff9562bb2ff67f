// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "CoefficientEdit.h"
#include "HelpWindow.h"
#include "MessageDialogs.h"
#include "PowerComparisonWindow.h"
#include "RemarksTexts.h"
#include "WindowCommands.h"
#include "WindowPlacement.h"
#include "analysis/EntryReader.h"
#include "analysis/ExampleSignals.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"
#include "diagrams/PassDescription.h"

namespace app {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string RefusalText(analysis::EntryOutcome outcome, std::string_view normalizedText) {
    switch (outcome) {
    case analysis::EntryOutcome::Overflow:
        return analysis::OverflowMessage(normalizedText);
    case analysis::EntryOutcome::OutOfRange:
        return analysis::OutOfRangeMessage(normalizedText);
    case analysis::EntryOutcome::NotANumber:
    case analysis::EntryOutcome::Accepted:
        break;
    }
    return analysis::InvalidCharactersMessage(normalizedText);
}

// The widget that a press at `position` of `target` gives the focus to, as Qt decides it
// for the policy (ClickFocus for a button press, WheelFocus for the wheel): the first one
// up from the target that takes the focus that way, short of the window and of a widget
// that holds the focus already. Null when the press leaves the focus where it is.
QWidget* FocusTakerOfPress(QWidget* target, QPoint position, Qt::FocusPolicy policy) {
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        const QWidget* proxy = widget->focusProxy() ? widget->focusProxy() : widget;
        if (widget->isEnabled() && widget->rect().contains(position) &&
            (widget->focusPolicy() & policy) == policy &&
            (proxy->focusPolicy() & policy) == policy) {
            return widget;
        }
        if (widget->isWindow() || proxy->hasFocus()) {
            return nullptr;
        }
        position += widget->pos();
    }
    return nullptr;
}

// Whether `object` is `ancestor` or one of its descendants in the object tree.
bool IsPartOf(const QObject* object, const QObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

TForm1::TForm1(MessageDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), picture_(kOuterWidth, kOuterHeight, QImage::Format_RGB32),
      canvas_(std::make_unique<QtCanvas>(picture_)) {
    setObjectName(QStringLiteral("Form1"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11));
    ReadDecimalSeparator();
    BuildControls();
    FormCreate();
    // The entry gate sees every input event before Qt moves the focus for it.
    QCoreApplication::instance()->installEventFilter(this);
}

TForm1::~TForm1() {
    // QWidget's destructor hides the window, which takes the focus out of the edit that
    // holds it; by then this part of the object is gone, so nothing may reach it.
    QCoreApplication::instance()->removeEventFilter(this);
    for (InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            disconnect(edit, nullptr, this, nullptr);
        }
    }
    for (QPushButton* button : buttons_) {
        disconnect(button, nullptr, this, nullptr);
    }
}

void TForm1::BuildControls() {
    BuildInputPanels(this, voltagePanel_, currentPanel_);
    for (InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            connect(edit, &CoefficientEdit::Clicked, this, &TForm1::click_focus);
            connect(edit, &CoefficientEdit::EnterPressed, this, &TForm1::ext_key);
            connect(edit, &CoefficientEdit::Left, this, &TForm1::ext_exit);
        }
    }
    auto button = buttons_.begin();
    for (const ButtonLayout& layout : kButtons) {
        *button = MakeButton(this, layout);
        connect(*button, &QPushButton::clicked, this, layout.handler);
        ++button;
    }
    ChainTabOrder(voltagePanel_, currentPanel_, buttons_);

    // The drawing surface as a screen reader finds it. It takes no input: presses and
    // context menus reach the window as before.
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("DrawingSurface"));
    surface_->setGeometry(kSurfaceArea);
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_->setFocusPolicy(Qt::NoFocus);
    surface_->setAccessibleName(QStringLiteral("Zeichenfläche"));
    surface_->lower();

    commands_ = std::make_unique<WindowCommands>(*this);
    for (InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            edit->SetExamplesMenu(commands_->ExamplesMenu());
        }
    }
    ChooseSaveFile = [this] {
        QFileDialog dialog(this, QStringLiteral("Speichern unter"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(
            {QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)"),
             QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("CSV-Tabelle (*.csv)")});
        // A name typed without a suffix takes the chosen type's, before the dialog asks
        // whether to replace an existing file of that name.
        const auto suffixOf = [](const QString& filter) {
            const qsizetype star = filter.indexOf(QStringLiteral("*."));
            return filter.mid(star + 2, filter.size() - star - 3);
        };
        dialog.setDefaultSuffix(QStringLiteral("png"));
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, suffixOf](const QString& filter) {
                    dialog.setDefaultSuffix(suffixOf(filter));
                });
        dialog.selectFile(QStringLiteral("tervalonda.png"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return QString();
        }
        QString path = dialog.selectedFiles().constFirst();
        // Another suffix than the four: the chosen type's is added, and a file already
        // there under that name is replaced only when the user says so.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (!QStringList{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf"),
                         QStringLiteral("csv")}
                 .contains(suffix)) {
            path += QStringLiteral(".") + suffixOf(dialog.selectedNameFilter());
            if (QFileInfo::exists(path) &&
                QMessageBox::question(
                    this, QStringLiteral("Speichern unter"),
                    QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
                return QString();
            }
        }
        return path;
    };
    ChoosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        return dialog.exec() == QDialog::Accepted;
    };
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("    PROGRAMM    TERVALONDA     ") +
                   QStringLiteral("Entwickelt vom Projektteam Leistungslehre") +
                   QStringLiteral("    Version 08.01    Stand 06.09.15"));
    ApplyColorScheme();

    // The frame is unknown until the window manager has framed the window; until then the
    // client area takes the whole outer size (FitOuterSize corrects it).
    const QRect outer = OuterRectangleOnPrimaryScreen();
    resize(outer.size());
    move(outer.topLeft());

    Voltage = analysis::DefaultVoltage();
    Current = analysis::DefaultCurrent();
    Highlight = {};
    UpdateEffectiveValues();
    commands_->SetUndoRedo(history_.CanUndo(), history_.CanRedo());
    voltagePanel_.edits[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::ApplyColorScheme() {
    Colors = diagrams::MakeColorScheme(WhiteBackground);
    SetBackground(voltagePanel_.panel, QPalette::Window, ToQColor(Colors.VoltagePanelColor));
    SetBackground(currentPanel_.panel, QPalette::Window, ToQColor(Colors.CurrentPanelColor));
    // The window colour: whatever of the surface the pass does not clear takes it too.
    canvas_->Fill(Colors.WindowColor);
    update();
}

void TForm1::ReadDecimalSeparator() {
    decimalSeparator_ = QLocale::system().decimalPoint().toStdString();
}

const QImage& TForm1::Picture() {
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    canvas_->Finish();
    return picture_;
}

void TForm1::UpdateEffectiveValues() {
    diagrams::ClearDrawingSurface(*canvas_, Colors);
    shownPass_.reset();
    VoltageEff = analysis::ComputeEffectiveValues(Voltage);
    CurrentEff = analysis::ComputeEffectiveValues(Current);
    WritePanel(voltagePanel_, Voltage, VoltageEff, " V");
    WritePanel(currentPanel_, Current, CurrentEff, " A");
    surface_->setAccessibleDescription(
        QStringLiteral("Noch nichts gezeichnet: „Rechnen“ zeichnet Zeitverläufe, Spektren "
                       "und die Leistungstabelle."));
    if (comparison_) {
        comparison_->ShowSignals(Voltage, Current, Colors, decimalSeparator_);
    }
    update();
}

void TForm1::WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                        const analysis::EffectiveValues& values, std::string_view unit) {
    const std::string_view separator = decimalSeparator_;
    const QString unitText = FromUtf8(unit);
    // A screen reader reads each value with its caption, as the eye does.
    const QString letter = &panel == &voltagePanel_ ? QStringLiteral("U") : QStringLiteral("I");
    const auto write = [](QLabel* label, const QString& text, const QString& spoken) {
        SetLabelText(label, text);
        label->setAccessibleName(spoken);
    };
    const QString total =
        FromUtf8(analysis::FormatExponent(values.XeffTotal, separator)) + unitText;
    write(panel.total, total, letter + QStringLiteral("eff = ") + total);
    const QString distortion =
        values.DistortionFactor
            ? FromUtf8(analysis::FormatPercent(*values.DistortionFactor, separator))
            : QStringLiteral("ENTFÄLLT ");
    write(panel.distortion, distortion,
          QStringLiteral("k ") + letter.toLower() + QStringLiteral(" = ") + distortion.trimmed() +
              (values.DistortionFactor ? QStringLiteral(" %") : QString()));
    for (std::size_t n = 0; n < panel.components.size(); ++n) {
        const QString component =
            FromUtf8(analysis::FormatNumber(values.Xeff[n], separator)) + unitText;
        write(panel.components[n], component,
              QStringLiteral("%1%2eff = %3").arg(letter).arg(n).arg(component));
    }
    const QColor panelColor = panel.panel->palette().color(QPalette::Window);
    for (CoefficientEdit* edit : panel.edits) {
        const long double value = analysis::FieldOf(signal, edit->Field());
        edit->SetProgramText(QStringLiteral(" ") +
                             FromUtf8(analysis::FormatNumber(value, separator)));
        SetBackground(edit, QPalette::Base, value != 0.0L ? QColor(Qt::white) : panelColor);
    }
}

bool TForm1::AcceptEdit(CoefficientEdit& edit) {
    // Leaving an edit whose text the program wrote keeps the stored value: the text shows
    // only six digits, and re-reading it would quietly round what the user entered.
    if (!edit.ShowsProgramText()) {
        const analysis::EntryResult entry = analysis::ReadEntry(edit.text().toStdString());
        if (entry.outcome != analysis::EntryOutcome::Accepted) {
            canvas_->Finish();
            refusalShown_ = true;
            dialogs_.ShowError(FromUtf8(entry.normalizedText),
                               [outcome = entry.outcome](const QString& quoted) {
                                   return FromUtf8(RefusalText(outcome, quoted.toStdString()));
                               });
            refusalShown_ = false;
            edit.setFocus(Qt::OtherFocusReason);
            return false;
        }
        analysis::SignalSpectrum& signal = edit.IsVoltage() ? Voltage : Current;
        analysis::FieldOf(signal, edit.Field()) = analysis::ValueToStore(edit.Field(), entry.value);
        history_.Record({Voltage, Current});
        commands_->SetUndoRedo(history_.CanUndo(), history_.CanRedo());
    }
    UpdateEffectiveValues();
    return true;
}

CoefficientEdit* TForm1::PendingEdit() const {
    // Only the edit with the focus takes typing, so at most one holds an entry; the
    // window's focus is asked, which outlives a deactivation.
    CoefficientEdit* pending = nullptr;
    for (const InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            if (!edit->ShowsProgramText() && (!pending || edit == focusWidget())) {
                pending = edit;
            }
        }
    }
    return pending;
}

bool TForm1::CheckPendingEntry() {
    if (refusalShown_) {
        return false;
    }
    CoefficientEdit* pending = PendingEdit();
    return !pending || AcceptEdit(*pending);
}

void TForm1::click_focus(CoefficientEdit* edit) {
    // A press that a refused entry kept from moving the focus leaves it elsewhere.
    if (!edit->hasFocus()) {
        return;
    }
    // Forward and back re-enters the edit as from the keyboard, which selects its text.
    // The way out checks its entry first; a refused one keeps the focus where it is.
    if (!CheckPendingEntry()) {
        return;
    }
    focusNextPrevChild(true);
    focusNextPrevChild(false);
}

void TForm1::ext_key(CoefficientEdit* edit) {
    if (edit->hasFocus()) {
        focusNextPrevChild(true);
    }
}

void TForm1::ext_exit(CoefficientEdit* edit, Qt::FocusReason reason) {
    // Another window taking the activation, a popup, or the window closing does not move
    // the focus between the window's controls.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || closing_ ||
        !isVisible()) {
        return;
    }
    // Qt moves the focus for a mouse press delivered straight to a widget before any
    // filter sees the press; refused here, that press is stopped when it arrives.
    if (!AcceptEdit(*edit) && reason == Qt::MouseFocusReason) {
        gestureStopped_ = true;
    }
}

bool TForm1::focusNextPrevChild(bool next) {
    // Every move by Tab, Shift+Tab or Enter comes through here, also while the window is
    // not active and Qt moves the focus without telling the edit it was left.
    if (!CheckPendingEntry()) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (StopsInput(watched, event)) {
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        auto* focused = qobject_cast<QWidget*>(watched);
        if (key == Qt::Key_F10 && keyEvent->modifiers() == Qt::ShiftModifier && focused &&
            focused->window() == this && focused == QApplication::focusWidget()) {
            // Shift+F10 opens the focused control's context menu, as the menu key does; the
            // X11 platform makes a context menu of the menu key only.
            const QPoint centre = focused->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre,
                                   focused->mapToGlobal(centre));
            QCoreApplication::sendEvent(focused, &menu);
            return true;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && button->window() == this && button->hasFocus() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter presses the focused button, as Space does; QPushButton itself takes Enter
            // only when it is auto-default, which a button outside a dialog is not.
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::StopsInput(QObject* watched, QEvent* event) {
    if (refusalShown_ || closing_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return StopsPointer(watched, static_cast<QSinglePointEvent*>(event));
    case QEvent::ContextMenu: {
        // A context menu acts on the control it opens on. The pending edit's own menu
        // edits that edit, which has the focus.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this) {
            return false;
        }
        if (gestureStopped_ &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) {
            return true;
        }
        const CoefficientEdit* pending = PendingEdit();
        if (!pending || pending == widget || pending->isAncestorOf(widget)) {
            return false;
        }
        return !CheckPendingEntry();
    }
    case QEvent::Drop: {
        // Text dropped into an edit is that edit's entry: it takes the focus first, as a
        // click would, after the entry being left has been checked.
        auto* edit = qobject_cast<CoefficientEdit*>(watched);
        if (!edit || edit->window() != this || edit == focusWidget()) {
            return false;
        }
        if (!CheckPendingEntry()) {
            return true;
        }
        edit->setFocus(Qt::MouseFocusReason);
        return false;
    }
    case QEvent::Shortcut:
        // A window command by key. A key that the focused edit claims for itself (Ctrl+C
        // copies its text) arrives as ShortcutOverride and then as a key press in that
        // edit; only a key it leaves to the window becomes this event.
        return IsPartOf(watched, this) && !CheckPendingEntry();
    default:
        return false;
    }
}

bool TForm1::StopsPointer(QObject* watched, QSinglePointEvent* event) {
    // Qt moves the focus for a press before the widget's own filters see it, so the press
    // is caught where it enters the window. One delivered straight to a widget is caught
    // there; if it moved the focus, ext_exit has checked the entry already.
    const bool enteringWindow = watched == windowHandle();
    auto* widget = enteringWindow ? nullptr : qobject_cast<QWidget*>(watched);
    if (!enteringWindow && (!widget || widget->window() != this)) {
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && enteringWindow) {
        gestureStopped_ = false; // a new gesture
    }
    if (gestureStopped_ && type != QEvent::Wheel) {
        if (event->buttons() == Qt::NoButton && type != QEvent::MouseButtonPress) {
            gestureStopped_ = false; // its last button is up
            return type != QEvent::MouseMove;
        }
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Wheel) {
        return false;
    }
    const CoefficientEdit* pending = PendingEdit();
    if (!pending) {
        return false;
    }
    QPoint position = event->position().toPoint();
    QWidget* target = widget;
    if (enteringWindow) {
        target = childAt(position);
        if (!target) {
            target = this;
        }
        position = target->mapFrom(this, position);
    }
    // A press that leaves the focus where it is (on a label, a panel or the drawing
    // surface) neither leaves the edit nor reaches a control.
    const QWidget* taker = FocusTakerOfPress(
        target, position, type == QEvent::Wheel ? Qt::WheelFocus : Qt::ClickFocus);
    if (!taker || taker == pending || CheckPendingEntry()) {
        return false;
    }
    gestureStopped_ = type != QEvent::Wheel;
    return true;
}

void TForm1::DrawDiagrams() {
    BringToFront();
    // Drawn at once at the ratio of the screen the window is shown on.
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    UpdateEffectiveValues(); // also clears the surface
    const diagrams::DiagramInputs inputs{Voltage, Current,   VoltageEff,       CurrentEff,
                                         Colors,  Highlight, decimalSeparator_};
    const analysis::PowerDecomposition decomposition = diagrams::DrawPass(*canvas_, inputs);
    canvas_->Finish();
    shownPass_ = PassRecord{Voltage, Current, Colors, Highlight, decimalSeparator_};
    surface_->setAccessibleDescription(FromUtf8(diagrams::DescribePass(inputs, decomposition)));
    update();
    ShowValidityNotice(decomposition.BalanceValid);
}

void TForm1::BringToFront() {
    if (!isVisible()) {
        show();
    }
    raise();
    activateWindow();
}

void TForm1::ShowValidityNotice(bool balanceValid) {
    dialogs_.ShowInformation(FromUtf8(diagrams::ValidityNoticeText(balanceValid)),
                             DialogPosition());
}

QPoint TForm1::DialogPosition() const {
    const QRect frame = frameGeometry();
    return {frame.left() + 240, frame.top()};
}

void TForm1::ShowCoefficients(const analysis::Coefficients& coefficients) {
    Voltage = coefficients.Voltage;
    Current = coefficients.Current;
    UpdateEffectiveValues();
    commands_->SetUndoRedo(history_.CanUndo(), history_.CanRedo());
}

bool TForm1::HasShownPass() {
    if (shownPass_) {
        return true;
    }
    dialogs_.ShowInformation(
        QStringLiteral("Es ist noch nichts gezeichnet, das ausgegeben werden könnte.\r\r"
                       "Zeichnen Sie zuerst mit „Rechnen“ oder einer der Leistungs-"
                       "Schaltflächen."),
        DialogPosition());
    return false;
}

void TForm1::CopyPicture() {
    if (!CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(MakeClipboardData(Picture(), *shownPass_));
}

void TForm1::SaveAs() {
    if (!CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    const QString path = ChooseSaveFile ? ChooseSaveFile() : QString();
    if (!path.isEmpty()) {
        SaveTo(path);
    }
}

QString TForm1::SaveTo(const QString& path) {
    if (!shownPass_) {
        return QStringLiteral("Es ist noch nichts gezeichnet.");
    }
    const QString error =
        WriteExport(FormatOfFileName(path), path, *shownPass_, Picture(), QDate::currentDate());
    if (!error.isEmpty()) {
        dialogs_.ShowInformation(error, DialogPosition());
    }
    return error;
}

void TForm1::Print() {
    if (!CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("TERVALONDA"));
    if (ChoosePrinter && ChoosePrinter(printer) &&
        !PaintPage(printer, *shownPass_, QDate::currentDate())) {
        dialogs_.ShowInformation(QStringLiteral("Der Druck ist fehlgeschlagen."), DialogPosition());
    }
}

void TForm1::LoadExample(std::size_t index) {
    const auto examples = analysis::ExampleSignals();
    if (index >= examples.size() || !CheckPendingEntry()) {
        return;
    }
    history_.Record({examples[index].Voltage, examples[index].Current});
    ShowCoefficients(history_.Current());
}

void TForm1::UndoEntry() {
    if (!CheckPendingEntry()) {
        return;
    }
    if (const auto previous = history_.Undo()) {
        ShowCoefficients(*previous);
    }
}

void TForm1::RedoEntry() {
    if (!CheckPendingEntry()) {
        return;
    }
    if (const auto next = history_.Redo()) {
        ShowCoefficients(*next);
    }
}

void TForm1::ShowHelp() {
    if (!CheckPendingEntry()) {
        return;
    }
    if (!help_) {
        help_ = new HelpWindow(this);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::ShowAbout() {
    if (!CheckPendingEntry()) {
        return;
    }
    QMessageBox::about(this, QStringLiteral("Über TERVALONDA"), AboutText());
}

void TForm1::ShowPowerComparison() {
    if (!CheckPendingEntry()) {
        return;
    }
    if (!comparison_) {
        comparison_ = new PowerComparisonWindow(this);
        comparison_->ShowSignals(Voltage, Current, Colors, decimalSeparator_);
    }
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Right of the input panels, or from the keyboard anywhere but in an edit (which has
    // its own menu): the drawing surface's menu. On the input panels: theirs.
    const bool onPanels =
        event->reason() == QContextMenuEvent::Mouse && event->pos().x() < kSurfaceArea.left();
    QMenu* menu = (onPanels ? commands_->PanelMenu() : commands_->SurfaceMenu()).release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->reason() == QContextMenuEvent::Mouse
                    ? event->globalPos()
                    : mapToGlobal(kSurfaceArea.topLeft() + QPoint(20, 20)));
}

void TForm1::Bzeichnen_rechnenClick() {
    Highlight = {};
    DrawDiagrams();
}

void TForm1::RunPowerCommand(bool diagrams::PowerHighlight::*flag, std::string_view remarks) {
    Highlight = {};
    Highlight.*flag = true;
    DrawDiagrams();
    dialogs_.ShowInformation(FromUtf8(remarks), DialogPosition());
}

void TForm1::BwirkClick() {
    RunPowerCommand(&diagrams::PowerHighlight::ActivePower, ActivePowerRemarks());
}

void TForm1::BfeldClick() {
    RunPowerCommand(&diagrams::PowerHighlight::FieldReactive, FieldReactivePowerRemarks());
}

void TForm1::BverzClick() {
    RunPowerCommand(&diagrams::PowerHighlight::DistortionReactive,
                    DistortionReactivePowerRemarks());
}

void TForm1::BscheinClick() {
    RunPowerCommand(&diagrams::PowerHighlight::ApparentPower, ApparentPowerRemarks());
}

void TForm1::BinvertierClick() {
    WhiteBackground = !WhiteBackground;
    ApplyColorScheme();
    canvas_->SetPenColor(Colors.ForegroundColor);
    Highlight = {};
    DrawDiagrams();
}

void TForm1::BendeClick() {
    close();
}

bool TForm1::event(QEvent* event) {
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

void TForm1::FitOuterSize() {
    // The outer size counts the window manager's frame, which is known only once the
    // window has been framed; fit it once, at the first moment the frame is there.
    if (outerSizeFitted_ || !isVisible() || !windowHandle()) {
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) {
        return;
    }
    outerSizeFitted_ = true;
    // Client geometry, so the result does not depend on when Qt learns the frame strut.
    setGeometry(OuterRectangleOnPrimaryScreen() - frame);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
    }
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QWidget::closeEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event) {
    // On another screen the window may have another device pixel ratio: the picture is
    // drawn again at the new one, never scaled.
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    canvas_->Finish();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, ToQColor(Colors.WindowColor));
    const qreal ratio = picture_.devicePixelRatio();
    const QRect shown = area & QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    if (!shown.isEmpty()) {
        painter.drawImage(QRectF(shown), picture_,
                          QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
    }
}

} // namespace app
