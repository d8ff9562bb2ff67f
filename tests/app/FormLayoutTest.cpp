// SPDX-License-Identifier: GPL-3.0-or-later
// The window as laid out: every control's place, size, caption and font; the caption of the
// window, its outer size and place; focus, tab order, Enter and the click into an edit; the
// default example as the panels show it.

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "FormTestSupport.h"

using namespace testing_support;

namespace {

// Produces the runs of blanks in captions that an edit or value label is laid over.
QString Blanks(int count) {
    return QString(count, QChar(u' '));
}

// Builds a caption from UTF-8 source text, for the captions that contain non-ASCII signs.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A width that no real control has. In a geometry row it means the label's width must equal the
// advance of its own text.
constexpr int kSizedToText = -1;

} // namespace

// Every slot builds a fresh TForm1, and every check compares against fixed pixel positions, sizes
// and fonts.
class FormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void unitsShowRightOfTheEdits_data();
    void unitsShowRightOfTheEdits();
    void windowCaptionSizeAndPlace();
    void startsInTheFirstEditWithItsTextSelected();
    void tabOrder();
    void enterMovesOnLikeTab_data();
    void enterMovesOnLikeTab();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void clickSelectsTheWholeText();
    void defaultExample_data();
    void defaultExample();
};

// One row per control, tagged with its objectName. Each row gives the parent it must sit in, its
// geometry, its caption, and the font family and pixel size it asks for.
void FormLayoutTest::controls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // width kSizedToText: a label sized to its text
    QTest::addColumn<QString>("caption"); // null: not a caption of its own
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");

    const QString window = QStringLiteral("Form1");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    const QString none;

    // Panel1 holds the two signal panels stacked: P_U from y 0 and P_I from y 355. Each is 355
    // high, so together they cover 710 of Panel1's 712.
    QTest::newRow("Panel1") << window << QRect(0, 0, 222, 712) << none << sans << 11;
    QTest::newRow("P_U") << "Panel1" << QRect(2, 0, 220, 355) << none << arial << 13;
    QTest::newRow("P_I") << "Panel1" << QRect(2, 355, 220, 355) << none << arial << 13;

    // The buttons form one row at y 685, each 25 high. Each starts ten or eleven pixels after the
    // previous one ends; for example Rechnen ends at 345 and Wirkleistung starts at 356.
    QTest::newRow("Bzeichnen_rechnen")
        << window << QRect(235, 685, 110, 25) << "Rechnen" << sans << 11;
    QTest::newRow("Bwirk") << window << QRect(356, 685, 90, 25) << "Wirkleistung" << sans << 11;
    QTest::newRow("Bfeld") << window << QRect(457, 685, 120, 25) << "Feld-Blindleistung" << sans
                           << 11;
    QTest::newRow("Bverz") << window << QRect(587, 685, 130, 25) << "Verzerrungs-Blindleistung"
                           << sans << 11;
    QTest::newRow("Bschein") << window << QRect(727, 685, 110, 25) << "Scheinleistung" << sans
                             << 11;
    QTest::newRow("Binvertier") << window << QRect(847, 685, 80, 25) << "Invertieren" << sans << 11;
    QTest::newRow("Bende") << window << QRect(937, 685, 70, 25) << "Beenden" << sans << 11;

    // A caption label's name, its top-left position in the panel, and its text.
    struct Row {
        const char* name;
        int x;
        int y;
        QString caption;
    };
    // Each helper fixes what its kind of control has in common. Labels and values are 16 high and
    // as wide as their text, edits are 105 x 24, and separators are 212 x 2 at x 3. All use Arial
    // at 13 pixels.
    auto label = [&](const char* panel, Row row) {
        QTest::newRow(row.name) << panel << QRect(row.x, row.y, kSizedToText, 16) << row.caption
                                << arial << 13;
    };
    auto value = [&](const char* panel, const char* name, int x, int y) {
        QTest::newRow(name) << panel << QRect(x, y, kSizedToText, 16) << none << arial << 13;
    };
    auto edit = [&](const char* panel, const char* name, int x, int y) {
        QTest::newRow(name) << panel << QRect(x, y, 105, 24) << none << arial << 13;
    };
    auto separator = [&](const char* panel, const char* name, int y) {
        QTest::newRow(name) << panel << QRect(3, y, 212, 2) << none << arial << 13;
    };

    label("P_U", {"Lu1", 2, 3, U("u(t) = A0u + A1u·sin(1·w1·t+Ø_1u)")});
    label("P_U", {"Lu2", 36, 18, U("+ ... + Anu·sin(n·w1·t+Ø_nu)")});
    label("P_U", {"Lu3", 25, 35, "Ueff = "});
    value("P_U", "LUeff", 70, 35);
    // The blanks leave room for the value label L_ku, which sits at x 70 on the same line.
    label("P_U", {"Label1", 30, 54, "k u =" + Blanks(16) + "%"});
    value("P_U", "L_ku", 70, 54);
    separator("P_U", "Panel2", 71);
    // The edit at x 70 covers the 29 blanks, so only "A0u =" and the unit "V" show on either side
    // of it.
    label("P_U", {"Lu4", 27, 79, "A0u =" + Blanks(29) + "V"});
    edit("P_U", "EA0u", 70, 76);
    label("P_U", {"Lu5", 20, 102, "U0eff =  "});
    value("P_U", "LU0eff", 70, 102);
    separator("P_U", "Panel3", 123);
    label("P_U", {"Lu6", 26, 131, "A1u =" + Blanks(29) + "V"});
    edit("P_U", "EA1u", 70, 128);
    label("P_U", {"LU7", 20, 154, "U1eff = "});
    value("P_U", "LU1eff", 70, 154);
    // Phase captions end in the degree sign instead of a volt or ampere unit.
    label("P_U", {"Lu8", 20, 176, U("Ø_1u =") + Blanks(32) + U("°")});
    edit("P_U", "EP1u", 70, 173);
    separator("P_U", "Panel4", 200);
    label("P_U", {"Lu9", 26, 208, "A2u =" + Blanks(29) + "V"});
    edit("P_U", "EA2u", 70, 205);
    label("P_U", {"Lu10", 20, 231, "U2eff ="});
    value("P_U", "LU2eff", 70, 231);
    label("P_U", {"Lu11", 20, 253, U("Ø_2u =") + Blanks(32) + U("°")});
    edit("P_U", "EP2u", 70, 250);
    separator("P_U", "Panel5", 277);
    label("P_U", {"Lu12", 26, 285, "A3u =" + Blanks(30) + "V"});
    edit("P_U", "EA3u", 70, 282);
    label("P_U", {"Lu13", 20, 308, "U3eff ="});
    value("P_U", "LU3eff", 70, 308);
    label("P_U", {"Lu14", 20, 330, U("Ø_3u =") + Blanks(32) + U("°")});
    edit("P_U", "EP3u", 70, 327);

    // The current panel repeats the voltage panel's layout with mostly the same coordinates; EA1i
    // sits at y 129, one pixel lower than EA1u.
    label("P_I", {"Li1", 3, 3, U("i(t) = A0i + A1i·sin(1·w1·t+Ø_1i)")});
    label("P_I", {"Li2", 30, 18, U("+ ... + Ami·sin(m·w1·t+Ø_mi)")});
    label("P_I", {"Li3", 25, 35, "Ieff = "});
    value("P_I", "LIeff", 70, 35);
    label("P_I", {"Label3", 30, 54, "k i =" + Blanks(17) + "%"});
    value("P_I", "L_ki", 70, 54);
    separator("P_I", "Panel7", 71);
    label("P_I", {"Li4", 30, 79, "A0i =" + Blanks(29) + "A"});
    edit("P_I", "EA0i", 70, 76);
    label("P_I", {"Li5", 25, 102, "I0eff = "});
    value("P_I", "LI0eff", 70, 102);
    separator("P_I", "Panel8", 123);
    label("P_I", {"Li6", 30, 131, "A1i =" + Blanks(29) + "A"});
    edit("P_I", "EA1i", 70, 129);
    label("P_I", {"Li7", 25, 154, "I1eff = "});
    value("P_I", "LI1eff", 70, 154);
    label("P_I", {"Li8", 20, 176, U("Ø_1i =") + Blanks(32) + U("°")});
    edit("P_I", "EP1i", 70, 173);
    separator("P_I", "Panel9", 200);
    label("P_I", {"Li9", 30, 208, "A2i =" + Blanks(29) + "A"});
    edit("P_I", "EA2i", 70, 205);
    label("P_I", {"Li10", 25, 231, "I2eff = "});
    value("P_I", "LI2eff", 70, 231);
    label("P_I", {"Li11", 20, 253, U("Ø_2i =") + Blanks(32) + U("°")});
    edit("P_I", "EP2i", 70, 250);
    separator("P_I", "Panel10", 277);
    label("P_I", {"Li12", 30, 285, "A3i =" + Blanks(29) + "A"});
    edit("P_I", "EA3i", 70, 282);
    label("P_I", {"Li13", 25, 308, "I3eff = "});
    value("P_I", "LI3eff", 70, 308);
    label("P_I", {"Li14", 20, 330, U("Ø_3i =") + Blanks(31) + U("°")});
    edit("P_I", "EP3i", 70, 327);
}

// Finds the control by the row's tag, then checks its parent, geometry, caption, frame and font in
// turn.
void FormLayoutTest::controls() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);

    // For a label sized to its text, only the position and height are fixed. The width must equal
    // the text's advance in the label's own font.
    if (geometry.width() == kSizedToText) {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->height(), geometry.height());
        QCOMPARE(control->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }

    // A null caption skips this check. For every other row the control must be either a label or a
    // button.
    if (!caption.isNull()) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
        } else {
            auto* button = qobject_cast<QPushButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
        }
    }

    // QLabel derives from QFrame, so labels are excluded here. The remaining frames, the panels
    // and separators, must be raised panels with a 1-pixel line.
    if (auto* frame = qobject_cast<QFrame*>(control); frame && !qobject_cast<QLabel*>(control)) {
        QCOMPARE(frame->frameShape(), QFrame::Panel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 1);
    }

    // The named family is asked for; Liberation Sans, metrically Arial's twin, is what the
    // desktop has.
    QCOMPARE(control->font().families().value(0), family);
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    // Rows asking for MS Sans Serif expect 11 pixels, and Arial rows expect 13.
    QCOMPARE(QFontInfo(control->font()).pixelSize(), pixelSize);
}

// Pairs each unit caption with the edit laid over its blanks, seven pairs per panel.
void FormLayoutTest::unitsShowRightOfTheEdits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("edit");
    const char* pairs[][2] = {
        {"Lu4", "EA0u"},  {"Lu6", "EA1u"},  {"Lu8", "EP1u"},  {"Lu9", "EA2u"},  {"Lu11", "EP2u"},
        {"Lu12", "EA3u"}, {"Lu14", "EP3u"}, {"Li4", "EA0i"},  {"Li6", "EA1i"},  {"Li8", "EP1i"},
        {"Li9", "EA2i"},  {"Li11", "EP2i"}, {"Li12", "EA3i"}, {"Li14", "EP3i"},
    };
    for (const auto& pair : pairs) {
        QTest::newRow(pair[0]) << pair[0] << pair[1];
    }
}

// Checks that the unit at the end of a caption stays visible to the right of the edit covering the
// caption's blanks. It also checks that the edit is stacked above the caption.
void FormLayoutTest::unitsShowRightOfTheEdits() {
    QFETCH(QString, caption);
    QFETCH(QString, edit);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    auto* label = form.findChild<QLabel*>(caption);
    auto* box = form.findChild<QLineEdit*>(edit);
    QVERIFY(label && box);

    // The unit is the caption's last character; it starts right of the edit's box.
    const QString text = label->text();
    // The unit starts where the caption's text, minus its last character, ends.
    const int unitLeft =
        label->x() + QFontMetrics(label->font()).horizontalAdvance(text.left(text.size() - 1));
    // QRect::right() is the last column inside the rectangle, x + width - 1, so right() + 1 is the
    // first column past the edit. For EA0u at x 70 with width 105, the unit must start at 175 or
    // later.
    QVERIFY2(unitLeft >= box->geometry().right() + 1,
             qPrintable(QStringLiteral("unit at x %1, edit ends at x %2")
                            .arg(unitLeft)
                            .arg(box->geometry().right())));

    // The edit covers the blanks of the caption, not the other way round.
    QWidget* panel = box->parentWidget();
    // At the edit's centre, childAt finds the edit, so the edit is drawn over the caption.
    QCOMPARE(panel->childAt(box->geometry().center()), box);
    // Two pixels into the unit and halfway down the 16-pixel label, childAt finds the caption.
    QCOMPARE(panel->childAt(unitLeft + 2, label->y() + 8), label);
}

// Checks the window title, the outer and inner geometry, the white surface at start, and that
// resizing does not move any control.
void FormLayoutTest::windowCaptionSizeAndPlace() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QCOMPARE(form.windowTitle(), Blanks(4) + "PROGRAMM" + Blanks(4) + "TERVALONDA" + Blanks(5) +
                                     "Entwickelt vom Projektteam Leistungslehre" + Blanks(4) +
                                     "Version 08.01" + Blanks(4) + "Stand 06.09.15");
    // The window tests run on a 1920 x 1080 screen whose windows have a 2-pixel frame.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    // The 2-pixel frame on each side makes the outer size 4 pixels larger: 1020 x 736 inside and
    // 1024 x 740 outside, with 448 + 2 = 450 and 156 + 2 = 158.
    QCOMPARE(form.frameGeometry(), QRect(448, 156, 1024, 740));
    QCOMPARE(form.geometry(), QRect(450, 158, 1020, 736));

    // Nothing is drawn at start: the surface is the white window colour.
    QCOMPARE(Pixel(form, 222, 0), QColor(255, 255, 255));
    QCOMPARE(Pixel(form, 600, 300), QColor(255, 255, 255));
    QCOMPARE(Pixel(form, 1019, 739), QColor(255, 255, 255));
    QVERIFY(dialogs.shown.empty());

    // The layout does not follow a change of size.
    form.resize(500, 400);
    QCOMPARE(Button(form, "Bende")->geometry(), QRect(937, 685, 70, 25));
    QCOMPARE(Child<QWidget>(form, "Panel1")->geometry(), QRect(0, 0, 222, 712));
}

// When the form is shown, the focus is in EA0u with its whole text selected, which is " 0.00000"
// for the zero DC part.
void FormLayoutTest::startsInTheFirstEditWithItsTextSelected() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* first = Edit(form, "EA0u");
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->selectedText(), QStringLiteral(" 0.00000"));
}

// Sends Tab 21 times to whatever has the focus and records each stop. The cycle passes through all
// 14 edits and all seven buttons and ends back in EA0u.
void FormLayoutTest::tabOrder() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // Bende comes before Binvertier in the cycle, although Binvertier sits to its left.
    const QStringList expected = {
        "EA1u",  "EP1u",  "EA2u",  "EP2u",    "EA3u",  "EP3u",       "EA0i",
        "EA1i",  "EP1i",  "EA2i",  "EP2i",    "EA3i",  "EP3i",       "Bzeichnen_rechnen",
        "Bwirk", "Bfeld", "Bverz", "Bschein", "Bende", "Binvertier", "EA0u",
    };
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Entered from the keyboard, the edit's whole text is selected.
    QCOMPARE(Edit(form, "EA0u")->selectedText(), Edit(form, "EA0u")->text());
    QVERIFY(dialogs.shown.empty());
}

// Rows for Return and keypad Enter. Each gives the edit the first Enter leaves, where the focus
// lands, and where a second Enter takes it.
void FormLayoutTest::enterMovesOnLikeTab_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("then"); // where a second Enter takes the focus
    const int ret = Qt::Key_Return;
    const int keypad = Qt::Key_Enter;
    QTest::newRow("within the voltage panel") << ret << "EA0u"
                                              << "EA1u"
                                              << "EP1u";
    QTest::newRow("voltage to current panel") << ret << "EP3u"
                                              << "EA0i"
                                              << "EA1i";
    QTest::newRow("keypad Enter within the current panel") << keypad << "EA2i"
                                                           << "EP2i"
                                                           << "EA3i";
    // The second Enter presses "Rechnen", which keeps the focus.
    QTest::newRow("last edit to Rechnen") << ret << "EP3i"
                                          << "Bzeichnen_rechnen"
                                          << "Bzeichnen_rechnen";
    QTest::newRow("keypad Enter, last edit to Rechnen") << keypad << "EP3i"
                                                        << "Bzeichnen_rechnen"
                                                        << "Bzeichnen_rechnen";
}

// Checks that Enter in an edit moves the focus like Tab without touching the edit's text. It also
// checks that a second Enter on the focused Rechnen button presses it.
void FormLayoutTest::enterMovesOnLikeTab() {
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, then);
    const auto enter = static_cast<Qt::Key>(key);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    auto* edit = form.findChild<QLineEdit*>(from);
    edit->setFocus(Qt::TabFocusReason);
    const QString before = edit->text();

    // As on a keyboard, the release goes to where the press has put the focus.
    QTest::keyPress(edit, enter);
    QTest::keyRelease(QApplication::focusWidget(), enter);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QCOMPARE(edit->text(), before); // the edit never sees the Enter
    // Arriving in another edit selects its whole text, just as Tab does.
    if (auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QCOMPARE(next->selectedText(), next->text());
    }
    // "Rechnen" only takes the focus; no pass runs, so no notice.
    QVERIFY(dialogs.shown.empty());
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(255, 255, 255));

    // A second Enter: an edit moves on again; the focused "Rechnen" is pressed.
    QTest::keyClick(QApplication::focusWidget(), enter);
    QCOMPARE(QApplication::focusWidget()->objectName(), then);
    // Pressing Rechnen runs one pass: its notice is the only dialog and the curve pixel turns (0,
    // 128, 0). Moving between edits changes neither.
    const bool pressed = then == QStringLiteral("Bzeichnen_rechnen");
    QCOMPARE(dialogs.shown.size(), std::size_t{pressed ? 1U : 0U});
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()),
             pressed ? QColor(0, 128, 0) : QColor(255, 255, 255));
}

// For each key and each button, a row gives how many dialogs the press shows, whether the
// background stays white, and whether the window stays open.
void FormLayoutTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("dialogs"); // the notice, and the remarks of a power button
    QTest::addColumn<bool>("whiteBackground");
    QTest::addColumn<bool>("windowOpen");

    const std::pair<int, const char*> keys[] = {{Qt::Key_Return, "Return"},
                                                {Qt::Key_Enter, "keypad Enter"}};
    for (const auto& [key, keyName] : keys) {
        auto row = [&](const char* button, int shown, bool white, bool open) {
            // Row tags read "Return on Bwirk" and the like.
            QTest::addRow("%s on %s", keyName, button) << key << button << shown << white << open;
        };
        row("Bzeichnen_rechnen", 1, true, true);
        row("Bwirk", 2, true, true);
        row("Bfeld", 2, true, true);
        row("Bverz", 2, true, true);
        row("Bschein", 2, true, true);
        // Binvertier shows one dialog and leaves the background no longer white.
        row("Binvertier", 1, false, true);
        // Bende shows no dialog and closes the window.
        row("Bende", 0, true, false);
    }
}

// The recording sink is named shown because dialogs holds the row's expected count. A single key
// click on the focused button must act like a click on it.
void FormLayoutTest::enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, dialogs);
    QFETCH(bool, whiteBackground);
    QFETCH(bool, windowOpen);
    RecordingMessageDialogs shown;
    app::TForm1 form(shown);
    QVERIFY(ShowActive(form));
    QPushButton* target = Button(form, qPrintable(button));
    target->setFocus(Qt::TabFocusReason);

    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCOMPARE(shown.shown.size(), static_cast<std::size_t>(dialogs));
    QCOMPARE(form.State().WhiteBackground(), whiteBackground);
    QCOMPARE(form.isVisible(), windowOpen);
}

// A mouse click into an edit selects all of its text, so the next key replaces the value. Clicking
// into the last edit passes the focus through Rechnen without pressing it.
void FormLayoutTest::clickSelectsTheWholeText() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA1u");
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
    QCOMPARE(QApplication::focusWidget(), edit);
    // " 5.00000E+001" is EA1u's default value of 50.
    QCOMPARE(edit->selectedText(), QStringLiteral(" 5.00000E+001"));

    // The next keystroke replaces the value.
    QTest::keyClicks(edit, "7");
    QCOMPARE(edit->text(), QStringLiteral("7"));
    // Leaving by Tab stores 7 and rewrites the edit in the shown format.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(form.State().Voltage().A[1], 7.0L);
    QCOMPARE(edit->text(), QStringLiteral(" 7.00000E+000"));
    QVERIFY(dialogs.shown.empty());

    // Clicking into the last edit passes the focus through "Rechnen", which is not pressed.
    QLineEdit* last = Edit(form, "EP3i");
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
    QCOMPARE(QApplication::focusWidget(), last);
    QCOMPARE(last->selectedText(), last->text());
    // The absence of any dialog shows that Rechnen was not pressed on the way.
    QVERIFY(dialogs.shown.empty());
}

// The default example is checked with both decimal separators.
void FormLayoutTest::defaultExample_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

// Checks the default example's value in every label and edit, and the colours of the edits and
// panels, under the chosen decimal separator.
void FormLayoutTest::defaultExample() {
    QFETCH(QString, separator);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    // The separator is set before UpdateEffectiveValues so that labels and edits are written with
    // it. The form is never shown in this test.
    form.State().SetDecimalSeparator(separator.toStdString());
    form.UpdateEffectiveValues();
    // Expected texts are written with points and then converted to the chosen separator.
    auto withSeparator = [&](QString text) { return text.replace(QChar(u'.'), separator); };

    // The expected numbers are consistent. U1eff = 50 / √2 = 35.3553, U3eff = 100 / √2 = 70.7107,
    // Ueff = √(35.3553² + 70.7107²) = 79.0569, and 70.7107 / 79.0569 = 0.894427, which is the "
    // 89.4427" of L_ku. The current works out the same way from 1.5811 and 1.1043.
    const std::pair<const char*, const char*> labels[] = {
        {"LUeff", "7.90569E+001 V"},  {"L_ku", " 89.4427"},    {"LU0eff", "0.00000 V"},
        {"LU1eff", "3.53553E+001 V"}, {"LU2eff", "0.00000 V"}, {"LU3eff", "7.07107E+001 V"},
        {"LIeff", "1.36370E+000 A"},  {"L_ki", " 57.2602"},    {"LI0eff", "0.00000 A"},
        {"LI1eff", "1.11801E+000 A"}, {"LI2eff", "0.00000 A"}, {"LI3eff", "7.80858E-001 A"},
    };
    for (const auto& [name, text] : labels) {
        QCOMPARE(Label(form, name)->text(), withSeparator(QString::fromLatin1(text)));
    }

    const QColor white(255, 255, 255);
    const QColor moneyGreen(192, 220, 192);
    const QColor skyBlue(166, 202, 240);
    // Edits holding zero keep their panel's colour and nonzero ones are white, as with accepted
    // entries.
    const std::tuple<const char*, const char*, QColor> edits[] = {
        {"EA0u", " 0.00000", moneyGreen}, {"EA1u", " 5.00000E+001", white},
        {"EP1u", " 0.00000", moneyGreen}, {"EA2u", " 0.00000", moneyGreen},
        {"EP2u", " 0.00000", moneyGreen}, {"EA3u", " 1.00000E+002", white},
        {"EP3u", " 0.00000", moneyGreen}, {"EA0i", " 0.00000", skyBlue},
        {"EA1i", " 1.58110E+000", white}, {"EP1i", " -7.15650E+001", white},
        {"EA2i", " 0.00000", skyBlue},    {"EP2i", " 0.00000", skyBlue},
        {"EA3i", " 1.10430E+000", white}, {"EP3i", " -8.36600E+001", white},
    };
    for (const auto& [name, text, colour] : edits) {
        QLineEdit* edit = Edit(form, name);
        QCOMPARE(edit->text(), withSeparator(QString::fromLatin1(text)));
        QCOMPARE(edit->palette().color(QPalette::Base), colour);
    }
    // The panels themselves carry the two colours that the zero edits show.
    QCOMPARE(Child<QWidget>(form, "P_U")->palette().color(QPalette::Window), moneyGreen);
    QCOMPARE(Child<QWidget>(form, "P_I")->palette().color(QPalette::Window), skyBlue);
}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
