// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's controls stand, what they say and in which font: the two input panels
// with their captions, value labels and edits, and the row of command buttons. This unit
// only creates the controls; what they do is the window's (Unit1).

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace app {

class CoefficientEdit;

// The controls of one input panel.
struct InputPanel {
    QFrame* panel = nullptr;      // P_U / P_I
    QLabel* total = nullptr;      // LUeff / LIeff
    QLabel* distortion = nullptr; // L_ku / L_ki
    std::array<QLabel*, 4> components{};
    std::array<CoefficientEdit*, 7> edits{}; // in the order of analysis::kPanelFields
};

// The command buttons along the bottom, by name and in tab order.
struct CommandButtons {
    QPushButton* Bzeichnen_rechnen = nullptr;
    QPushButton* Bwirk = nullptr;
    QPushButton* Bfeld = nullptr;
    QPushButton* Bverz = nullptr;
    QPushButton* Bschein = nullptr;
    QPushButton* Bende = nullptr;
    QPushButton* Binvertier = nullptr;
    std::array<QPushButton*, 7> inTabOrder{};
};

// One command button: its name, place and caption, and where CommandButtons holds it.
struct ButtonLayout {
    const char* name;
    QRect geometry;
    const char* caption; // German; shown translated with the context "FormLayout"
    QPushButton* CommandButtons::*button;
};

// The command buttons along the bottom, in tab order.
extern const std::array<ButtonLayout, 7> kButtons;

// "MS Sans Serif" at 8 points and "Arial" at 10 points are not on a Linux desktop; Liberation
// Sans stands in for both. Full hinting gives whole-pixel advances, so a run of blanks is
// as wide as the captions need and the units land to the right of the edits.
QFont MakeFont(const QString& family, int pixelSize);

// A label sizes itself to its text, 16 pixels high.
void SetLabelText(QLabel* label, const QString& text);

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// The text colour on the input panels and in their edits: the window text of a light
// desktop. The panels keep their light colours on any desktop, so a dark theme's light
// text would vanish on them.
inline const QColor kPanelTextColor{0, 0, 0};

// The program's and Qt's own texts (an edit's context menu, its shortcuts) in the language of
// the environment (Language.h): German on a German desktop, English on an English one. True
// when the translations were installed.
bool InstallQtTranslations();

// Panel1 on the left of `form`, holding the voltage panel P_U above the current panel P_I,
// each with its captions, value labels (empty until written), separators and edits.
void BuildInputPanels(QWidget* form, InputPanel& voltage, InputPanel& current);

// The edits' descriptions for screen readers in the language just set.
void RetranslateInputPanels(InputPanel& voltage, InputPanel& current);

// The seven voltage edits, then the seven current edits.
std::vector<CoefficientEdit*> AllEdits(const InputPanel& voltage, const InputPanel& current);

// The seven command buttons on `form`, created in tab order.
CommandButtons BuildCommandButtons(QWidget* form);

// The seven voltage edits, the seven current edits, then the buttons; after the last
// button the chain comes round to the first edit again.
void ChainTabOrder(const InputPanel& voltage, const InputPanel& current,
                   const CommandButtons& buttons);

// The window's outer rectangle, frame included, centred on the primary screen with room
// for a task bar.
QRect OuterRectangleOnPrimaryScreen();

} // namespace app
