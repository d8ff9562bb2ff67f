// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstddef>
#include <string>

#include "CoefficientEdit.h"
#include "EntryGate.h"
#include "MessageDialogs.h"
#include "QtText.h"
#include "RemarksTexts.h"
#include "SaveAndPrintDialogs.h"
#include "SignalFileCommands.h"
#include "SignalFileDialogs.h"
#include "WindowKeys.h"
#include "WindowPlacement.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"
#include "diagrams/PassDescription.h"

namespace app {

TForm1::TForm1(MessageDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs),
      // The picture is made when the first pass draws on it; until then the paint event's
      // fill in the window colour is all the surface shows.
      canvas_(std::make_unique<QtCanvas>(picture_, QSize(kOuterWidth, kOuterHeight))) {
    setObjectName(QStringLiteral("Form1"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11));
    ReadDecimalSeparator();
    BuildControls();
    // The gate sees every input event before Qt moves the focus for it.
    gate_ = std::make_unique<EntryGate>(*this, AllEdits(voltagePanel_, currentPanel_), state_,
                                        dialogs_);
    keys_ = std::make_unique<WindowKeys>(*this);
    CommandScreen& screen = *this;
    commands_ = std::make_unique<WindowCommands>(*this, state_, screen);
    ChooseSaveFile = [this] { return AskForSaveFile(this); };
    ChoosePrinter = [this](QPrinter& printer) { return AskForPrinter(this, printer); };
    ChooseOpenFiles = [this](const QString& folder) { return AskForFilesToOpen(this, folder); };
    ChooseSignalSaveFile = [this](const QString& suggested) {
        return AskForSignalFile(this, suggested);
    };
    AskTitleAndComment = [this](const SignalDetails& suggested) {
        return AskForSignalDetails(this, suggested);
    };
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() {
    // QWidget's destructor hides the window, which takes the focus out of the edit that
    // holds it; by then this part of the object is gone, so nothing may reach it.
    gate_.reset();
    keys_.reset();
    for (CoefficientEdit* edit : AllEdits(voltagePanel_, currentPanel_)) {
        disconnect(edit, nullptr, this, nullptr);
        edit->removeEventFilter(this);
    }
    for (QPushButton* button : buttons_.inTabOrder) {
        disconnect(button, nullptr, this, nullptr);
    }
}

void TForm1::BuildControls() {
    BuildInputPanels(this, voltagePanel_, currentPanel_);
    buttons_ = BuildCommandButtons(this);
    ChainTabOrder(voltagePanel_, currentPanel_, buttons_);

    // The drawing surface as a screen reader finds it. It takes no input: presses and
    // context menus reach the window as before.
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("DrawingSurface"));
    surface_->setGeometry(kSurfaceArea);
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_->setFocusPolicy(Qt::NoFocus);
    surface_->lower();

    setAcceptDrops(true);
    // An edit takes dropped text as its entry; dropped files are the window's.
    for (CoefficientEdit* edit : AllEdits(voltagePanel_, currentPanel_)) {
        edit->installEventFilter(this);
    }
}

void TForm1::ConnectHandlers() {
    for (CoefficientEdit* edit : AllEdits(voltagePanel_, currentPanel_)) {
        connect(edit, &CoefficientEdit::Clicked, this, &TForm1::click_focus);
        connect(edit, &CoefficientEdit::EnterPressed, this, &TForm1::ext_key);
        connect(edit, &CoefficientEdit::Left, this, &TForm1::ext_exit);
        edit->SetExamplesMenu([commands = commands_.get()](QMenu& owner) {
            return commands->NewExamplesMenu(owner);
        });
    }
    connect(buttons_.Bzeichnen_rechnen, &QPushButton::clicked, this,
            &TForm1::Bzeichnen_rechnenClick);
    connect(buttons_.Bwirk, &QPushButton::clicked, this, &TForm1::BwirkClick);
    connect(buttons_.Bfeld, &QPushButton::clicked, this, &TForm1::BfeldClick);
    connect(buttons_.Bverz, &QPushButton::clicked, this, &TForm1::BverzClick);
    connect(buttons_.Bschein, &QPushButton::clicked, this, &TForm1::BscheinClick);
    connect(buttons_.Binvertier, &QPushButton::clicked, this, &TForm1::BinvertierClick);
    connect(buttons_.Bende, &QPushButton::clicked, this, &TForm1::BendeClick);

    // Whatever changes the coefficients (an entry, an example, undo, redo) shows here.
    connect(&state_, &ProgramState::CoefficientsChanged, this, &TForm1::UpdateEffectiveValues);
    connect(&state_, &ProgramState::ColorsChanged, this, &TForm1::ApplyColorScheme);
}

void TForm1::FormCreate() {
    Retranslate();
    ApplyColorScheme();

    // The frame is unknown until the window manager has framed the window; until then the
    // client area takes the whole outer size (FitOuterSize corrects it).
    const QRect outer = OuterRectangleOnPrimaryScreen();
    resize(outer.size());
    move(outer.topLeft());

    // The state starts with the default example and no highlight.
    UpdateEffectiveValues();
    voltagePanel_.edits[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::ApplyColorScheme() {
    const diagrams::ColorScheme& colors = state_.Colors();
    SetBackground(voltagePanel_.panel, QPalette::Window, ToQColor(colors.VoltagePanelColor));
    SetBackground(currentPanel_.panel, QPalette::Window, ToQColor(colors.CurrentPanelColor));
    // The window colour: whatever of the surface the pass does not clear takes it too.
    canvas_->Fill(colors.WindowColor);
    update();
}

void TForm1::ReadDecimalSeparator() {
    state_.SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

const QImage& TForm1::Picture() {
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    canvas_->MakeImage();
    canvas_->Finish();
    return picture_;
}

void TForm1::UpdateEffectiveValues() {
    diagrams::ClearDrawingSurface(*canvas_, state_.Colors());
    state_.ClearShownPass();
    WritePanel(voltagePanel_, state_.Voltage(), state_.VoltageEff(), " V");
    WritePanel(currentPanel_, state_.Current(), state_.CurrentEff(), " A");
    DescribeEmptySurface();
    update();
}

void TForm1::DescribeEmptySurface() {
    surface_->setAccessibleDescription(tr("Noch nichts gezeichnet: „Rechnen“ zeichnet "
                                          "Zeitverläufe, Spektren und die Leistungstabelle."));
}

void TForm1::Retranslate() {
    setWindowTitle(tr("    PROGRAMM    TERVALONDA     Entwickelt vom Projektteam Leistungslehre"
                      "    Version 08.01    Stand 06.09.15"));
    for (const ButtonLayout& layout : kButtons) {
        (buttons_.*layout.button)
            ->setText(QCoreApplication::translate("FormLayout", layout.caption));
    }
    RetranslateInputPanels(voltagePanel_, currentPanel_);
    surface_->setAccessibleName(tr("Zeichenfläche"));
    commands_->Retranslate();
}

void TForm1::WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                        const analysis::EffectiveValues& values, std::string_view unit) {
    const std::string_view separator = state_.DecimalSeparator();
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
            : tr("ENTFÄLLT ");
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

bool TForm1::CheckPendingEntry() {
    return gate_->CheckPendingEntry();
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
    gate_->EditLeft(*edit, reason);
}

bool TForm1::focusNextPrevChild(bool next) {
    // Every move by Tab, Shift+Tab or Enter comes through here, also while the window is
    // not active and Qt moves the focus without telling the edit it was left.
    if (!CheckPendingEntry()) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TForm1::DrawDiagrams() {
    BringToFront();
    const bool balanceValid = DrawWithoutNotice();
    ShowValidityNotice(balanceValid);
}

bool TForm1::DrawWithoutNotice() {
    // Drawn at once at the ratio of the screen the window is shown on.
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    UpdateEffectiveValues(); // also clears the surface
    const diagrams::DiagramInputs inputs{
        state_.Voltage(), state_.Current(),   state_.VoltageEff(),      state_.CurrentEff(),
        state_.Colors(),  state_.Highlight(), state_.DecimalSeparator()};
    const analysis::PowerDecomposition decomposition = diagrams::DrawPass(*canvas_, inputs);
    canvas_->Finish();
    state_.SetShownPass(state_.PassToDraw());
    surface_->setAccessibleDescription(FromUtf8(diagrams::DescribePass(inputs, decomposition)));
    update();
    return decomposition.BalanceValid;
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

QString TForm1::ChooseSaveFileName() {
    return ChooseSaveFile ? ChooseSaveFile() : QString();
}

bool TForm1::ChoosePrinterFor(QPrinter& printer) {
    return ChoosePrinter && ChoosePrinter(printer);
}

QStringList TForm1::ChooseFilesToOpen(const QString& folder) {
    return ChooseOpenFiles ? ChooseOpenFiles(folder) : QStringList();
}

QString TForm1::ChooseSignalFileToSave(const QString& suggested) {
    return ChooseSignalSaveFile ? ChooseSignalSaveFile(suggested) : QString();
}

std::optional<SignalDetails> TForm1::AskSignalDetails(const SignalDetails& suggested) {
    return AskTitleAndComment ? AskTitleAndComment(suggested) : std::nullopt;
}

void TForm1::ShowMessage(const QString& text) {
    dialogs_.ShowInformation(text, DialogPosition());
}

void TForm1::ShowError(const QString& text) {
    dialogs_.ShowError(QString(), [text](const QString&) { return text; });
}

void TForm1::OpenFiles(const QStringList& paths) {
    commands_->Files().OpenFiles(paths);
}

bool TForm1::TakeFileDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    const QStringList files = DroppedFiles(drag->mimeData());
    if (files.isEmpty()) {
        return false;
    }
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        // The program that the files come from waits for the drop to end: a dialog of the
        // opening (a refused entry, a damaged file) must not keep it waiting.
        QTimer::singleShot(0, this, [this, files] { OpenFiles(files); });
    }
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeFileDrag(event)) {
        QWidget::dragEnterEvent(event);
    }
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeFileDrag(event)) {
        QWidget::dragMoveEvent(event);
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    if (!TakeFileDrag(event)) {
        QWidget::dropEvent(event);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (qobject_cast<CoefficientEdit*>(watched) && TakeFileDrag(event)) {
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Right of the input panels, or from the keyboard anywhere but in an edit (which has
    // its own menu): the drawing surface's menu. On the input panels: theirs.
    const bool onPanels =
        event->reason() == QContextMenuEvent::Mouse && event->pos().x() < kSurfaceArea.left();
    QMenu* menu = onPanels ? commands_->PanelMenu() : commands_->SurfaceMenu();
    menu->popup(event->reason() == QContextMenuEvent::Mouse
                    ? event->globalPos()
                    : mapToGlobal(kSurfaceArea.topLeft() + QPoint(20, 20)));
}

void TForm1::Bzeichnen_rechnenClick() {
    state_.SetHighlight({});
    DrawDiagrams();
}

void TForm1::RunPowerCommand(bool diagrams::PowerHighlight::*flag, std::string_view remarks) {
    diagrams::PowerHighlight highlight;
    highlight.*flag = true;
    state_.SetHighlight(highlight);
    DrawDiagrams();
    // The remarks are marked for translation where they are written (RemarksTexts).
    dialogs_.ShowInformation(
        QCoreApplication::translate("RemarksTexts", std::string(remarks).c_str()),
        DialogPosition());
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
    state_.SetWhiteBackground(!state_.WhiteBackground()); // the panels and surface follow
    canvas_->SetPenColor(state_.Colors().ForegroundColor);
    state_.SetHighlight({});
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
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        // The panels' words and the picture's words (the table, the description for screen
        // readers) are written anew in the new language; the notice is not shown again. The
        // language menu has checked the pending entry first, as every command does, so the
        // edits show the store.
        if (state_.ShownPass()) {
            DrawWithoutNotice();
        } else {
            UpdateEffectiveValues();
        }
    }
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    gate_->WindowClosing();
    QWidget::closeEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event) {
    // On another screen the window may have another device pixel ratio: the picture is
    // drawn again at the new one, never scaled.
    canvas_->SetDevicePixelRatio(devicePixelRatioF());
    canvas_->Finish();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, ToQColor(state_.Colors().WindowColor));
    const qreal ratio = picture_.devicePixelRatio();
    const QRect shown = area & QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    if (!shown.isEmpty()) {
        painter.drawImage(QRectF(shown), picture_,
                          QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
    }
}

} // namespace app
