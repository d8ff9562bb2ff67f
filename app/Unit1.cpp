#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "CoefficientEdit.h"
#include "MessageDialogs.h"
#include "RemarksTexts.h"
#include "WindowPlacement.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"

namespace app {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "MS Sans Serif" at 8 points and "Arial" at 10 points are not on a Linux desktop; Liberation
// Sans stands in for both. Full hinting gives whole-pixel advances, so a run of blanks is
// as wide as the captions were laid out for and the units land to the right of the edits.
QFont MakeFont(const QString& family, int pixelSize) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

constexpr int kLabelHeight = 16;
constexpr int kEditWidth = 105;
constexpr int kEditHeight = 24;
constexpr int kSeparatorWidth = 212;
constexpr int kSeparatorHeight = 2;

// A caption: its text, then a run of blanks that lies under the edit, then the unit.
struct CaptionText {
    const char* head;
    int blanks;
    const char* tail;
};

enum class RowKind { Caption, Total, Distortion, Component, Separator, Edit };

struct PanelRow {
    RowKind kind;
    int index; // the component n, or the edit's place in analysis::kPanelFields
    std::array<const char*, 2> name;
    std::array<QPoint, 2> position;
    std::array<CaptionText, 2> caption;
};

constexpr CaptionText kNoCaption{"", 0, ""};

// Voltage panel first, current panel second. Created in this order, so every edit lies
// above the caption it covers.
const PanelRow kPanelRows[] = {
    {RowKind::Caption,
     0,
     {"Lu1", "Li1"},
     {QPoint(2, 3), QPoint(3, 3)},
     {CaptionText{"u(t) = A0u + A1u·sin(1·w1·t+Ø_1u)", 0, ""},
      CaptionText{"i(t) = A0i + A1i·sin(1·w1·t+Ø_1i)", 0, ""}}},
    {RowKind::Caption,
     0,
     {"Lu2", "Li2"},
     {QPoint(36, 18), QPoint(30, 18)},
     {CaptionText{"+ ... + Anu·sin(n·w1·t+Ø_nu)", 0, ""},
      CaptionText{"+ ... + Ami·sin(m·w1·t+Ø_mi)", 0, ""}}},
    {RowKind::Caption,
     0,
     {"Lu3", "Li3"},
     {QPoint(25, 35), QPoint(25, 35)},
     {CaptionText{"Ueff = ", 0, ""}, CaptionText{"Ieff = ", 0, ""}}},
    {RowKind::Total,
     0,
     {"LUeff", "LIeff"},
     {QPoint(70, 35), QPoint(70, 35)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Label1", "Label3"},
     {QPoint(30, 54), QPoint(30, 54)},
     {CaptionText{"k u =", 16, "%"}, CaptionText{"k i =", 17, "%"}}},
    {RowKind::Distortion,
     0,
     {"L_ku", "L_ki"},
     {QPoint(70, 54), QPoint(70, 54)},
     {kNoCaption, kNoCaption}},
    {RowKind::Separator,
     0,
     {"Panel2", "Panel7"},
     {QPoint(3, 71), QPoint(3, 71)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu4", "Li4"},
     {QPoint(27, 79), QPoint(30, 79)},
     {CaptionText{"A0u =", 29, "V"}, CaptionText{"A0i =", 29, "A"}}},
    {RowKind::Edit,
     0,
     {"EA0u", "EA0i"},
     {QPoint(70, 76), QPoint(70, 76)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu5", "Li5"},
     {QPoint(20, 102), QPoint(25, 102)},
     {CaptionText{"U0eff =  ", 0, ""}, CaptionText{"I0eff = ", 0, ""}}},
    {RowKind::Component,
     0,
     {"LU0eff", "LI0eff"},
     {QPoint(70, 102), QPoint(70, 102)},
     {kNoCaption, kNoCaption}},
    {RowKind::Separator,
     0,
     {"Panel3", "Panel8"},
     {QPoint(3, 123), QPoint(3, 123)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu6", "Li6"},
     {QPoint(26, 131), QPoint(30, 131)},
     {CaptionText{"A1u =", 29, "V"}, CaptionText{"A1i =", 29, "A"}}},
    {RowKind::Edit,
     1,
     {"EA1u", "EA1i"},
     {QPoint(70, 128), QPoint(70, 129)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"LU7", "Li7"},
     {QPoint(20, 154), QPoint(25, 154)},
     {CaptionText{"U1eff = ", 0, ""}, CaptionText{"I1eff = ", 0, ""}}},
    {RowKind::Component,
     1,
     {"LU1eff", "LI1eff"},
     {QPoint(70, 154), QPoint(70, 154)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu8", "Li8"},
     {QPoint(20, 176), QPoint(20, 176)},
     {CaptionText{"Ø_1u =", 32, "°"}, CaptionText{"Ø_1i =", 32, "°"}}},
    {RowKind::Edit,
     2,
     {"EP1u", "EP1i"},
     {QPoint(70, 173), QPoint(70, 173)},
     {kNoCaption, kNoCaption}},
    {RowKind::Separator,
     0,
     {"Panel4", "Panel9"},
     {QPoint(3, 200), QPoint(3, 200)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu9", "Li9"},
     {QPoint(26, 208), QPoint(30, 208)},
     {CaptionText{"A2u =", 29, "V"}, CaptionText{"A2i =", 29, "A"}}},
    {RowKind::Edit,
     3,
     {"EA2u", "EA2i"},
     {QPoint(70, 205), QPoint(70, 205)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu10", "Li10"},
     {QPoint(20, 231), QPoint(25, 231)},
     {CaptionText{"U2eff =", 0, ""}, CaptionText{"I2eff = ", 0, ""}}},
    {RowKind::Component,
     2,
     {"LU2eff", "LI2eff"},
     {QPoint(70, 231), QPoint(70, 231)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu11", "Li11"},
     {QPoint(20, 253), QPoint(20, 253)},
     {CaptionText{"Ø_2u =", 32, "°"}, CaptionText{"Ø_2i =", 32, "°"}}},
    {RowKind::Edit,
     4,
     {"EP2u", "EP2i"},
     {QPoint(70, 250), QPoint(70, 250)},
     {kNoCaption, kNoCaption}},
    {RowKind::Separator,
     0,
     {"Panel5", "Panel10"},
     {QPoint(3, 277), QPoint(3, 277)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu12", "Li12"},
     {QPoint(26, 285), QPoint(30, 285)},
     {CaptionText{"A3u =", 30, "V"}, CaptionText{"A3i =", 29, "A"}}},
    {RowKind::Edit,
     5,
     {"EA3u", "EA3i"},
     {QPoint(70, 282), QPoint(70, 282)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu13", "Li13"},
     {QPoint(20, 308), QPoint(25, 308)},
     {CaptionText{"U3eff =", 0, ""}, CaptionText{"I3eff = ", 0, ""}}},
    {RowKind::Component,
     3,
     {"LU3eff", "LI3eff"},
     {QPoint(70, 308), QPoint(70, 308)},
     {kNoCaption, kNoCaption}},
    {RowKind::Caption,
     0,
     {"Lu14", "Li14"},
     {QPoint(20, 330), QPoint(20, 330)},
     {CaptionText{"Ø_3u =", 32, "°"}, CaptionText{"Ø_3i =", 31, "°"}}},
    {RowKind::Edit,
     6,
     {"EP3u", "EP3i"},
     {QPoint(70, 327), QPoint(70, 327)},
     {kNoCaption, kNoCaption}},
};

struct ButtonLayout {
    const char* name;
    QRect geometry;
    const char* caption;
};

// In tab order: "Beenden" comes before "Invertieren" although it stands to its right.
const ButtonLayout kButtons[] = {
    {"Bzeichnen_rechnen", QRect(235, 685, 110, 25), "Rechnen"},
    {"Bwirk", QRect(356, 685, 90, 25), "Wirkleistung"},
    {"Bfeld", QRect(457, 685, 120, 25), "Feld-Blindleistung"},
    {"Bverz", QRect(587, 685, 130, 25), "Verzerrungs-Blindleistung"},
    {"Bschein", QRect(727, 685, 110, 25), "Scheinleistung"},
    {"Bende", QRect(937, 685, 70, 25), "Beenden"},
    {"Binvertier", QRect(847, 685, 80, 25), "Invertieren"},
};

QString Caption(const CaptionText& text) {
    return QString::fromUtf8(text.head) + QString(text.blanks, QChar(u' ')) +
           QString::fromUtf8(text.tail);
}

// A label sizes itself to its text, 16 pixels high.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    const int width = QFontMetrics(label->font()).horizontalAdvance(text);
    label->resize(width, kLabelHeight);
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(position);
    SetLabelText(label, text);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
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
    auto* panel1 = MakePanel(this, "Panel1", QRect(0, 0, 222, 712));
    panel1->setAutoFillBackground(true);
    SetBackground(panel1, QPalette::Window, QApplication::palette().color(QPalette::Button));

    voltagePanel_.panel = MakePanel(panel1, "P_U", QRect(2, 0, 220, 355));
    currentPanel_.panel = MakePanel(panel1, "P_I", QRect(2, 355, 220, 355));
    BuildInputPanel(voltagePanel_, true, voltagePanel_.panel);
    BuildInputPanel(currentPanel_, false, currentPanel_.panel);

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ButtonLayout& entry = kButtons[i];
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(entry.geometry);
        button->setAutoDefault(false);
        button->installEventFilter(this);
        buttons_[i] = button;
    }
    connect(buttons_[0], &QPushButton::clicked, this, &TForm1::Bzeichnen_rechnenClick);
    connect(buttons_[1], &QPushButton::clicked, this, &TForm1::BwirkClick);
    connect(buttons_[2], &QPushButton::clicked, this, &TForm1::BfeldClick);
    connect(buttons_[3], &QPushButton::clicked, this, &TForm1::BverzClick);
    connect(buttons_[4], &QPushButton::clicked, this, &TForm1::BscheinClick);
    connect(buttons_[5], &QPushButton::clicked, this, &TForm1::BendeClick);
    connect(buttons_[6], &QPushButton::clicked, this, &TForm1::BinvertierClick);

    // Tab order: the seven voltage edits, the seven current edits, then the buttons; after
    // the last button the chain comes round to the first edit again.
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (CoefficientEdit* edit : voltagePanel_.edits) {
        chain(edit);
    }
    for (CoefficientEdit* edit : currentPanel_.edits) {
        chain(edit);
    }
    for (QPushButton* button : buttons_) {
        chain(button);
    }
}

void TForm1::BuildInputPanel(InputPanel& panel, bool voltage, QWidget* parent) {
    const std::size_t side = voltage ? 0 : 1;
    parent->setFont(MakeFont(QStringLiteral("Arial"), 13));
    parent->setAutoFillBackground(true);
    for (const PanelRow& row : kPanelRows) {
        const char* name = row.name[side];
        const QPoint position = row.position[side];
        const auto index = static_cast<std::size_t>(row.index);
        switch (row.kind) {
        case RowKind::Caption:
            MakeLabel(parent, name, position, Caption(row.caption[side]));
            break;
        case RowKind::Total:
            panel.total = MakeLabel(parent, name, position, QString());
            break;
        case RowKind::Distortion:
            panel.distortion = MakeLabel(parent, name, position, QString());
            break;
        case RowKind::Component:
            panel.components[index] = MakeLabel(parent, name, position, QString());
            break;
        case RowKind::Separator:
            MakePanel(parent, name, QRect(position, QSize(kSeparatorWidth, kSeparatorHeight)));
            break;
        case RowKind::Edit: {
            auto* edit = new CoefficientEdit(voltage, analysis::kPanelFields[index], parent);
            edit->setObjectName(QString::fromLatin1(name));
            edit->setGeometry(QRect(position, QSize(kEditWidth, kEditHeight)));
            edit->installEventFilter(this);
            connect(edit, &CoefficientEdit::Clicked, this, &TForm1::click_focus);
            connect(edit, &CoefficientEdit::EnterPressed, this, &TForm1::ext_key);
            connect(edit, &CoefficientEdit::Left, this, &TForm1::ext_exit);
            panel.edits[index] = edit;
            break;
        }
        }
    }
    // The value labels were created after the captions they overlap; the edits go on top
    // of everything, so the runs of blanks under them stay hidden.
    for (CoefficientEdit* edit : panel.edits) {
        edit->raise();
    }
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("    PROGRAMM    TERVALONDA     ") +
                   QStringLiteral("Entwickelt vom Projektteam Leistungslehre") +
                   QStringLiteral("    Version 08.01    Stand 06.09.15"));
    ApplyColorScheme();

    // The frame is unknown until the window manager has framed the window; until then the
    // client area takes the whole outer size (FitOuterSize corrects it).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kOuterWidth, kOuterHeight);
    const WindowPosition position =
        PlaceWindow(screenSize.width(), screenSize.height(), kOuterWidth, kOuterHeight);
    resize(kOuterWidth, kOuterHeight);
    move(position.left, position.top);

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
    SetLabelText(panel.distortion, values.DistortionFactor
                                       ? FromUtf8(analysis::FormatPercent(
                                             100.0L * *values.DistortionFactor, separator))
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
    // The pass keeps its own copy: a change of the regional settings while the notice is up
    // re-reads the member.
    const std::string separator = decimalSeparator_;
    const diagrams::DiagramInputs inputs{Voltage, Current, Colors, Highlight, separator};
    diagrams::DrawDiagrams(*canvas_, *this, inputs);
    canvas_->Finish();
    update();
}

void TForm1::BringToFront() {
    if (!isVisible()) {
        show();
    }
    raise();
    activateWindow();
}

void TForm1::ShowValidityNotice(bool balanceValid) {
    canvas_->Finish();
    update();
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
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kOuterWidth, kOuterHeight);
    const WindowPosition position =
        PlaceWindow(screenSize.width(), screenSize.height(), kOuterWidth, kOuterHeight);
    // Client geometry, so the result does not depend on when Qt learns the frame strut.
    setGeometry(position.left + frame.left(), position.top + frame.top(),
                kOuterWidth - frame.left() - frame.right(),
                kOuterHeight - frame.top() - frame.bottom());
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
