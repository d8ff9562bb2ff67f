#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "CoefficientEdit.h"
#include "MessageDialogs.h"
#include "RemarksTexts.h"
#include "WindowPlacement.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"

namespace app {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
}

TForm1::~TForm1() {
    // QWidget's destructor hides the window, which takes the focus out of the edit that
    // holds it; by then this part of the object is gone, so nothing may reach it.
    for (InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            edit->removeEventFilter(this);
            disconnect(edit, nullptr, this, nullptr);
        }
    }
    for (QPushButton* button : buttons_) {
        button->removeEventFilter(this);
        disconnect(button, nullptr, this, nullptr);
    }
}

void TForm1::BuildControls() {
    BuildInputPanels(this, voltagePanel_, currentPanel_);
    for (InputPanel* panel : {&voltagePanel_, &currentPanel_}) {
        for (CoefficientEdit* edit : panel->edits) {
            edit->installEventFilter(this);
            connect(edit, &CoefficientEdit::Clicked, this, &TForm1::click_focus);
            connect(edit, &CoefficientEdit::EnterPressed, this, &TForm1::ext_key);
            connect(edit, &CoefficientEdit::Left, this, &TForm1::ext_exit);
        }
    }
    auto button = buttons_.begin();
    for (const ButtonLayout& layout : kButtons) {
        *button = MakeButton(this, layout);
        (*button)->installEventFilter(this);
        connect(*button, &QPushButton::clicked, this, layout.handler);
        ++button;
    }
    ChainTabOrder(voltagePanel_, currentPanel_, buttons_);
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
    voltagePanel_.edits[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::ApplyColorScheme() {
    Colors = diagrams::MakeColorScheme(WhiteBackground);
    SetBackground(voltagePanel_.panel, QPalette::Window, ToQColor(Colors.VoltagePanelColor));
    SetBackground(currentPanel_.panel, QPalette::Window, ToQColor(Colors.CurrentPanelColor));
    // The window colour: whatever of the surface the pass does not clear takes it too.
    canvas_->Finish();
    picture_.fill(ToQColor(Colors.WindowColor));
    update();
}

void TForm1::ReadDecimalSeparator() {
    decimalSeparator_ = QLocale::system().decimalPoint().toStdString();
}

const QImage& TForm1::Picture() {
    canvas_->Finish();
    return picture_;
}

void TForm1::UpdateEffectiveValues() {
    diagrams::ClearDrawingSurface(*canvas_, Colors);
    VoltageEff = analysis::ComputeEffectiveValues(Voltage);
    CurrentEff = analysis::ComputeEffectiveValues(Current);
    WritePanel(voltagePanel_, Voltage, VoltageEff, " V");
    WritePanel(currentPanel_, Current, CurrentEff, " A");
    update();
}

void TForm1::WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                        const analysis::EffectiveValues& values, std::string_view unit) {
    const std::string_view separator = decimalSeparator_;
    const QString unitText = FromUtf8(unit);
    SetLabelText(panel.total,
                 FromUtf8(analysis::FormatExponent(values.XeffTotal, separator)) + unitText);
    SetLabelText(panel.distortion,
                 values.DistortionFactor
                     ? FromUtf8(analysis::FormatPercent(*values.DistortionFactor, separator))
                     : QStringLiteral("ENTFÄLLT "));
    for (std::size_t n = 0; n < panel.components.size(); ++n) {
        SetLabelText(panel.components[n],
                     FromUtf8(analysis::FormatNumber(values.Xeff[n], separator)) + unitText);
    }
    const QColor panelColor = panel.panel->palette().color(QPalette::Window);
    for (CoefficientEdit* edit : panel.edits) {
        const long double value = analysis::FieldOf(signal, edit->Field());
        edit->SetProgramText(QStringLiteral(" ") +
                             FromUtf8(analysis::FormatNumber(value, separator)));
        SetBackground(edit, QPalette::Base, value != 0.0L ? QColor(Qt::white) : panelColor);
    }
}

void TForm1::AcceptEdit(CoefficientEdit& edit) {
    refusedFocusTarget_ = nullptr;
    refusedEdit_ = nullptr;
    // Leaving an edit whose text the program wrote keeps the stored value: the text shows
    // only six digits, and re-reading it would quietly round what the user entered.
    if (!edit.ShowsProgramText()) {
        const analysis::EntryResult entry = analysis::ReadEntry(edit.text().toStdString());
        if (entry.outcome != analysis::EntryOutcome::Accepted) {
            QWidget* target = QApplication::focusWidget();
            refusedFocusTarget_ = target != &edit ? target : nullptr;
            refusedEdit_ = &edit;
            canvas_->Finish();
            dialogs_.ShowError(FromUtf8(entry.message));
            edit.setFocus(Qt::OtherFocusReason);
            return;
        }
        analysis::SignalSpectrum& signal = edit.IsVoltage() ? Voltage : Current;
        analysis::FieldOf(signal, edit.Field()) = analysis::ValueToStore(edit.Field(), entry.value);
    }
    UpdateEffectiveValues();
}

void TForm1::click_focus(CoefficientEdit* edit) {
    // A press that a refused entry kept from moving the focus leaves it elsewhere.
    if (!edit->hasFocus()) {
        return;
    }
    // Forward and back re-enters the edit as from the keyboard, which selects its text.
    refusedEdit_ = nullptr;
    focusNextPrevChild(true);
    // Its own entry was refused and the focus given back to it. Ask the refusal, not the
    // application's focus: after the modal dialog that stays empty until the window
    // manager activates the window again.
    if (refusedEdit_ == edit) {
        return;
    }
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
    AcceptEdit(*edit);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        refusedFocusTarget_ && watched == refusedFocusTarget_) {
        // This press took the focus from an edit whose entry was refused: its command must
        // not run. Swallowing the press leaves the button up, so no release can click it.
        refusedFocusTarget_ = nullptr;
        return true;
    }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && button->hasFocus() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter presses the focused button, as Space does; QPushButton itself takes Enter
            // only when it is auto-default, which a button outside a dialog is not.
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::DrawDiagrams() {
    BringToFront();
    UpdateEffectiveValues(); // also clears the surface
    const diagrams::DiagramInputs inputs{Voltage, Current,   VoltageEff,       CurrentEff,
                                         Colors,  Highlight, decimalSeparator_};
    const analysis::PowerDecomposition decomposition = diagrams::DrawPass(*canvas_, inputs);
    canvas_->Finish();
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
    canvas_->Finish();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, ToQColor(Colors.WindowColor));
    const QRect shown = area & picture_.rect();
    if (!shown.isEmpty()) {
        painter.drawImage(shown.topLeft(), picture_, shown);
    }
}

} // namespace app
