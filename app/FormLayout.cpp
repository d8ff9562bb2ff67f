// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPoint>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QTranslator>

#include "CoefficientEdit.h"
#include "Language.h"
#include "WindowPlacement.h"

namespace app {

// In tab order: "Beenden" comes before "Invertieren" although it stands to its right.
const std::array<ButtonLayout, 7> kButtons = {{
    {"Bzeichnen_rechnen", QRect(235, 685, 110, 25), QT_TRANSLATE_NOOP("FormLayout", "Rechnen"),
     &CommandButtons::Bzeichnen_rechnen},
    {"Bwirk", QRect(356, 685, 90, 25), QT_TRANSLATE_NOOP("FormLayout", "Wirkleistung"),
     &CommandButtons::Bwirk},
    {"Bfeld", QRect(457, 685, 120, 25), QT_TRANSLATE_NOOP("FormLayout", "Feld-Blindleistung"),
     &CommandButtons::Bfeld},
    {"Bverz", QRect(587, 685, 130, 25),
     QT_TRANSLATE_NOOP("FormLayout", "Verzerrungs-Blindleistung"), &CommandButtons::Bverz},
    {"Bschein", QRect(727, 685, 110, 25), QT_TRANSLATE_NOOP("FormLayout", "Scheinleistung"),
     &CommandButtons::Bschein},
    {"Bende", QRect(937, 685, 70, 25), QT_TRANSLATE_NOOP("FormLayout", "Beenden"),
     &CommandButtons::Bende},
    {"Binvertier", QRect(847, 685, 80, 25), QT_TRANSLATE_NOOP("FormLayout", "Invertieren"),
     &CommandButtons::Binvertier},
}};

namespace {

// Every label gets this height from SetLabelText; only its width follows the text.
constexpr int kLabelHeight = 16;
// Each edit is 105 by 24 pixels, placed with its top left at the row's position.
constexpr int kEditWidth = 105;
constexpr int kEditHeight = 24;
constexpr int kSeparatorWidth = 212;
// A separator is a raised frame 2 pixels high; at x = 3 inside a 220-pixel panel, its 212 pixels
// end at x = 215.
constexpr int kSeparatorHeight = 2;

// A caption: its text, then a run of blanks that lies under the edit, then the unit.
struct CaptionText {
    const char* head;
    // Number of spaces between head and tail. For "A0u =" with 29 blanks and "V", the spaces lie
    // under the edit and the unit appears to its right.
    int blanks;
    const char* tail;
};

// How BuildInputPanel treats each row. A Caption becomes a fixed label with its text. Total,
// Distortion and Component become empty labels kept in InputPanel. A Separator becomes a thin
// frame, and an Edit becomes a CoefficientEdit.
enum class RowKind { Caption, Total, Distortion, Component, Separator, Edit };

struct PanelRow {
    RowKind kind;
    // Read only for Component rows (0 to 3, into components) and Edit rows (0 to 6, into edits);
    // the 0 on every other row is ignored.
    int index; // the component n, or the edit's place in analysis::kPanelFields
    // Entry 0 is used when BuildInputPanel builds the voltage panel, entry 1 for the current
    // panel.
    std::array<const char*, 2> name;
    std::array<QPoint, 2> position;
    std::array<CaptionText, 2> caption;
};

// Caption for rows that are not Caption rows; BuildInputPanel reads a caption only on Caption
// rows, so this is never shown.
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

// Joins head, `blanks` spaces and tail. For {"k u =", 16, "%"} the label reads "k u =", then 16
// spaces, then "%".
QString Caption(const CaptionText& text) {
    return QString::fromUtf8(text.head) + QString(text.blanks, QChar(u' ')) +
           QString::fromUtf8(text.tail);
}

// Plain text format keeps a caption from being read as markup. SetLabelText sizes the label to its
// text in the font it has when this runs.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(position);
    SetLabelText(label, text);
    return label;
}

// Serves both for the panels that hold controls and for the separator lines between rows.
QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

// The field's name as its caption writes it: "A0u", "Ø_1u", "A2i" ...
QString EditAccessibleName(analysis::CoefficientField field, bool voltage) {
    // Appended to the field's name, so A2 on the current panel reads "A2i".
    const QChar signal = voltage ? QChar(u'u') : QChar(u'i');
    switch (field) {
    case analysis::CoefficientField::A0:
        return QStringLiteral("A0") + signal;
    case analysis::CoefficientField::A1:
        return QStringLiteral("A1") + signal;
    case analysis::CoefficientField::A2:
        return QStringLiteral("A2") + signal;
    case analysis::CoefficientField::A3:
        return QStringLiteral("A3") + signal;
    case analysis::CoefficientField::Phi1:
        return QStringLiteral("Ø_1") + signal;
    case analysis::CoefficientField::Phi2:
        return QStringLiteral("Ø_2") + signal;
    case analysis::CoefficientField::Phi3:
        return QStringLiteral("Ø_3") + signal;
    }
    // Reached only by a value outside the enumerators listed above; the name is then empty.
    return {};
}

// What the field holds, in words: "Gleichanteil der Spannung in V", "Phasenwinkel der 1.
// Harmonischen des Stroms in Grad" ...
QString EditAccessibleDescription(analysis::CoefficientField field, bool voltage) {
    const QString unit = voltage ? QStringLiteral("V") : QStringLiteral("A");
    // Translated on each call, so RetranslateInputPanels picks up a newly set language. For n = 2
    // on the voltage side, the German source reads "Scheitelwert der 2. Harmonischen der Spannung
    // in V".
    const auto amplitude = [&](int n) {
        return (voltage ? QCoreApplication::translate(
                              "FormLayout", "Scheitelwert der %1. Harmonischen der Spannung in %2")
                        : QCoreApplication::translate(
                              "FormLayout", "Scheitelwert der %1. Harmonischen des Stroms in %2"))
            .arg(n)
            .arg(unit);
    };
    // Takes no unit argument, because the text itself says degrees.
    const auto phase = [&](int n) {
        return (voltage
                    ? QCoreApplication::translate(
                          "FormLayout", "Phasenwinkel der %1. Harmonischen der Spannung in Grad")
                    : QCoreApplication::translate(
                          "FormLayout", "Phasenwinkel der %1. Harmonischen des Stroms in Grad"))
            .arg(n);
    };
    switch (field) {
    case analysis::CoefficientField::A0:
        // The direct component has its own wording rather than a harmonic number.
        return voltage ? QCoreApplication::translate("FormLayout", "Gleichanteil der Spannung in V")
                       : QCoreApplication::translate("FormLayout", "Gleichanteil des Stroms in A");
    case analysis::CoefficientField::A1:
        return amplitude(1);
    case analysis::CoefficientField::A2:
        return amplitude(2);
    case analysis::CoefficientField::A3:
        return amplitude(3);
    case analysis::CoefficientField::Phi1:
        return phase(1);
    case analysis::CoefficientField::Phi2:
        return phase(2);
    case analysis::CoefficientField::Phi3:
        return phase(3);
    }
    return {};
}

// Walks kPanelRows once, taking column `side` of each row. Components and edits go into the
// InputPanel slots given by the row's index; caption labels and separators are owned only by their
// parent.
void BuildInputPanel(InputPanel& panel, bool voltage) {
    QWidget* parent = panel.panel;
    const std::size_t side = voltage ? 0 : 1;
    // The font is set before any label exists, so every child inherits it. SetLabelText then
    // measures widths in this font rather than the default one.
    parent->setFont(MakeFont(QStringLiteral("Arial"), 13));
    parent->setAutoFillBackground(true);
    for (const PanelRow& row : kPanelRows) {
        const char* name = row.name[side];
        const QPoint position = row.position[side];
        // Cast once here; only Component and Edit rows use it as an array index.
        const auto index = static_cast<std::size_t>(row.index);
        switch (row.kind) {
        case RowKind::Caption:
            // Caption labels are never changed afterwards, so no pointer to them is kept.
            MakeLabel(parent, name, position, Caption(row.caption[side]));
            break;
        case RowKind::Total:
            // Empty until the window writes a value; SetLabelText sizes it when that happens.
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
            // The edit learns its panel side and its field from kPanelFields at the row's index,
            // the same order that panel.edits uses.
            auto* edit = new CoefficientEdit(voltage, analysis::kPanelFields[index], parent);
            edit->setObjectName(QString::fromLatin1(name));
            edit->setGeometry(QRect(position, QSize(kEditWidth, kEditHeight)));
            // The accessible name is the symbol from the caption and stays untranslated; only the
            // description changes with the language.
            edit->setAccessibleName(EditAccessibleName(analysis::kPanelFields[index], voltage));
            edit->setAccessibleDescription(
                EditAccessibleDescription(analysis::kPanelFields[index], voltage));
            panel.edits[index] = edit;
            break;
        }
        }
    }
    // The value labels were created after the captions they overlap; the edits go on top
    // of everything, so the runs of blanks under them stay hidden.
    for (CoefficientEdit* edit : panel.edits) {
        // Raising each edit puts it above the caption whose blanks it covers, whatever the
        // creation order.
        edit->raise();
    }
}

} // namespace

// The requested family first and Liberation Sans as fallback; the size is in pixels, so it does
// not grow or shrink with the screen's dots per inch.
QFont MakeFont(const QString& family, int pixelSize) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Width is the text's advance in the label's current font, so a label whose font changes later
// keeps its old width until its text is set again.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    const int width = QFontMetrics(label->font()).horizontalAdvance(text);
    label->resize(width, kLabelHeight);
}

// Changes one role on a copy of the widget's palette and leaves the other roles as they were.
void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Compares addresses to tell which panel is the voltage panel. Only descriptions are rebuilt, from
// each edit's own field.
void RetranslateInputPanels(InputPanel& voltage, InputPanel& current) {
    for (InputPanel* panel : {&voltage, &current}) {
        const bool isVoltage = panel == &voltage;
        for (CoefficientEdit* edit : panel->edits) {
            edit->setAccessibleDescription(EditAccessibleDescription(edit->Field(), isVoltage));
        }
    }
}

// Panel1 is 222 by 712; the two 220 by 355 panels stand at y = 0 and y = 355 and together fill 710
// of that height.
void BuildInputPanels(QWidget* form, InputPanel& voltage, InputPanel& current) {
    auto* panel1 = MakePanel(form, "Panel1", QRect(0, 0, 222, 712));
    panel1->setAutoFillBackground(true);
    // The application's Button colour is read once here; a later palette change does not update
    // it.
    SetBackground(panel1, QPalette::Window, QApplication::palette().color(QPalette::Button));
    // Captions and values (window text) and the edits' text, in every colour group, for
    // every control of the strip; a later change of the desktop's palette keeps them.
    QPalette palette = panel1->palette();
    // Set on Panel1, this palette reaches every panel, label and edit beneath it, which inherit
    // it.
    palette.setColor(QPalette::WindowText, kPanelTextColor);
    palette.setColor(QPalette::Text, kPanelTextColor);
    panel1->setPalette(palette);

    // P_U is built before P_I, so in AllEdits and the tab chain the voltage edits come first.
    voltage.panel = MakePanel(panel1, "P_U", QRect(2, 0, 220, 355));
    current.panel = MakePanel(panel1, "P_I", QRect(2, 355, 220, 355));
    BuildInputPanel(voltage, true);
    BuildInputPanel(current, false);
}

// Seven voltage edits, then seven current edits, copied from the two arrays in field order.
std::vector<CoefficientEdit*> AllEdits(const InputPanel& voltage, const InputPanel& current) {
    std::vector<CoefficientEdit*> edits(voltage.edits.begin(), voltage.edits.end());
    edits.insert(edits.end(), current.edits.begin(), current.edits.end());
    return edits;
}

// Walks kButtons once. Each button is stored under its name through the member pointer, and
// `place` fills inTabOrder in the table's order. "Beenden" therefore comes before "Invertieren",
// although it stands to its right.
CommandButtons BuildCommandButtons(QWidget* form) {
    CommandButtons buttons;
    auto place = buttons.inTabOrder.begin();
    for (const ButtonLayout& layout : kButtons) {
        auto* button =
            new QPushButton(QCoreApplication::translate("FormLayout", layout.caption), form);
        button->setObjectName(QString::fromLatin1(layout.name));
        button->setGeometry(layout.geometry);
        // With autoDefault off, a button does not become the default button when it takes the
        // focus.
        button->setAutoDefault(false);
        // Member pointer assignment: the "Bende" entry, for example, sets buttons.Bende.
        buttons.*layout.button = button;
        *place++ = button;
    }
    return buttons;
}

// Each widget is linked after the one before it. The first has no predecessor and is skipped, so
// 14 edits and 7 buttons give 20 setTabOrder calls.
void ChainTabOrder(const InputPanel& voltage, const InputPanel& current,
                   const CommandButtons& buttons) {
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (CoefficientEdit* edit : AllEdits(voltage, current)) {
        chain(edit);
    }
    for (QPushButton* button : buttons.inTabOrder) {
        chain(button);
    }
}

// The program's and Qt's translations follow the environment's language through SetLanguage; the
// result tells whether they were installed.
bool InstallQtTranslations() {
    return SetLanguage(EnvironmentLanguage());
}

QRect OuterRectangleOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the screen is taken to be exactly the window's outer size.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kOuterWidth, kOuterHeight);
    const WindowPosition position =
        PlaceWindow(screenSize.width(), screenSize.height(), kOuterWidth, kOuterHeight);
    // The size is fixed at the outer dimensions; only the position comes from PlaceWindow.
    return {position.left, position.top, kOuterWidth, kOuterHeight};
}

} // namespace app
