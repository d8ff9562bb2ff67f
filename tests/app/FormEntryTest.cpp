// SPDX-License-Identifier: GPL-3.0-or-later
// Entering coefficients through the real edits: accepted values, the three refusals and how
// their dialog quotes a long entry, the state a refusal leaves, the buttons a refusal stops,
// and the stored value that passing through an edit must not round.

#include <QClipboard>
#include <QTest>

#include <array>

#include "FormTestSupport.h"
#include "diagrams/DiagramPass.h"

using namespace testing_support;

namespace {

// The stored field an edit shows: signal "u" or "i", field "A0".."A3" or "Phi1".."Phi3".
long double Stored(const app::TForm1& form, const QString& signal, const QString& field) {
    // "u" selects the voltage spectrum, and every other signal name selects the current one.
    const analysis::SignalSpectrum& spectrum =
        signal == "u" ? form.State().Voltage() : form.State().Current();
    // The index is the field's last character read as a digit, and the "Phi" prefix picks the
    // phase array over the amplitudes: "Phi2" reads Phi[2] and "A0" reads A[0].
    const auto index = static_cast<std::size_t>(field.back().digitValue());
    return field.startsWith("Phi") ? spectrum.Phi[index] : spectrum.A[index];
}

// Each label becomes "objectName=text", in findChildren order. Two snapshots of the same form
// compare equal only if no label's text changed in between.
QStringList AllLabelTexts(QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        texts << label->objectName() + "=" + label->text();
    }
    return texts;
}

// This is the same snapshot for the edits, so a test can show that a refused entry leaves every
// other edit's text as it was.
QStringList AllEditTexts(QWidget& form) {
    QStringList texts;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        texts << edit->objectName() + "=" + edit->text();
    }
    return texts;
}

// Turns the std::string of a notice into a QString, read as UTF-8, so it can be compared with what
// the recording dialogs hold.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// This text follows the quoted entry when a number lies outside the accepted range. The recorded
// text separates its lines with "\r", while the box shown by QtMessageDialogs has "\n" in that
// place.
const QString kOutOfRangeTail =
    QString::fromUtf8("   liegt ausserhalb des zulässigen Wertebereiches!\r"
                      "                       -1.000E+10 <= Zahl <= 1.000€+10");

} // namespace

// Each slot builds its own TForm1 with a fresh dialog sink, so no state or focus carries over from
// one test to the next. Each _data slot feeds rows to the slot of the same name.
class FormEntryTest : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void passingThroughAnEditKeepsTheStoredValue();
    void leavingAnEditClearsThePicture();
    void signalWithoutHarmonics();
    void acceptedEntryIsStoredBeforeTheButtonActs();
    void refusedEntryShowsTheErrorBox();
    void longEntryIsQuotedShortenedInTheMiddle_data();
    void longEntryIsQuotedShortenedInTheMiddle();
    void shortenedInTheMiddle_data();
    void shortenedInTheMiddle();
    void refusedEntryStopsTheButton_data();
    void refusedEntryStopsTheButton();
    void correctedEntryLetsTheButtonAct();
    void clickIntoTheRefusedEditKeepsTheFocusThere_data();
    void clickIntoTheRefusedEditKeepsTheFocusThere();
};

// One row for each entry the form accepts: the edit typed into, the text, the spectrum field it
// must land in, the value stored there, the text the edit shows afterwards, and whether its
// background turns white.
void FormEntryTest::accepted_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("stored"); // every expected value here is exact in double
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("white");

    // Shown values carry a leading blank and six significant digits with a three-digit exponent:
    // "12,5" is read as 12.5 and shown as " 1.25000E+001".
    QTest::newRow("decimal comma") << "EA0u"
                                   << "12,5"
                                   << "u"
                                   << "A0" << 12.5 << " 1.25000E+001" << true;
    QTest::newRow("decimal point") << "EA2i"
                                   << "0.25"
                                   << "i"
                                   << "A2" << 0.25 << " 2.50000E-001" << true;
    // An amplitude is stored as its magnitude, so "-50" gives 50. The DC part and the phases in
    // the next rows keep the minus sign.
    QTest::newRow("amplitude stored as magnitude") << "EA1u"
                                                   << "-50"
                                                   << "u"
                                                   << "A1" << 50.0 << " 5.00000E+001" << true;
    QTest::newRow("DC part keeps its sign") << "EA0u"
                                            << "-50"
                                            << "u"
                                            << "A0" << -50.0 << " -5.00000E+001" << true;
    QTest::newRow("phase keeps its sign") << "EP1i"
                                          << "-50"
                                          << "i"
                                          << "Phi1" << -50.0 << " -5.00000E+001" << true;
    // Both range bounds are accepted and stored exactly; only values beyond them get the
    // out-of-range refusal.
    QTest::newRow("upper bound") << "EA3i"
                                 << "1e10"
                                 << "i"
                                 << "A3" << 1e10 << " 1.00000E+010" << true;
    QTest::newRow("lower bound") << "EP2u"
                                 << "-1e10"
                                 << "u"
                                 << "Phi2" << -1e10 << " -1.00000E+010" << true;
    QTest::newRow("leading blanks") << "EA2u"
                                    << "  7"
                                    << "u"
                                    << "A2" << 7.0 << " 7.00000E+000" << true;
    // These entries are read as zero instead of being refused. Zero is shown as " 0.00000" without
    // an exponent, and the edit keeps the panel colour instead of turning white.
    QTest::newRow("lone point is zero") << "EA1u"
                                        << "."
                                        << "u"
                                        << "A1" << 0.0 << " 0.00000" << false;
    QTest::newRow("E5 is zero") << "EA3u"
                                << "E5"
                                << "u"
                                << "A3" << 0.0 << " 0.00000" << false;
}

// Enter types the text and leaves the edit, and leaving is when the entry is read. No dialog may
// appear, and the stored long double must equal the row's double exactly.
void FormEntryTest::accepted() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, signal);
    QFETCH(QString, field);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(bool, white);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* box = Edit(form, qPrintable(edit));
    Enter(box, typed);

    QVERIFY(dialogs.shown.empty());
    QCOMPARE(Stored(form, signal, field), static_cast<long double>(stored));
    QCOMPARE(box->text(), shown);
    // A nonzero value turns the edit's background white. Zero leaves it in the colour of its
    // panel: (192, 220, 192) for voltage and (166, 202, 240) for current.
    const QColor panel = signal == "u" ? QColor(192, 220, 192) : QColor(166, 202, 240);
    QCOMPARE(box->palette().color(QPalette::Base), white ? QColor(Qt::white) : panel);
}

// Each row gives the typed text and the full error text it must produce. The entry is quoted after
// "Ihre Eingabe   ", followed by one of three endings: out of range, not a number, or the "keine
// zulässige Zahl" text.
void FormEntryTest::refused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString start = QStringLiteral("Ihre Eingabe   ");
    const QString notANumber = QString::fromUtf8("\renthält unzulässige Zeichen!");
    QTest::newRow("above the range") << "10000000001" << start + "10000000001" + kOutOfRangeTail;
    // In the quote a comma appears as a point: "-1e10,5" is quoted as "-1e10.5" and "1,000.5" as
    // "1.000.5".
    QTest::newRow("comma quoted as point") << "-1e10,5" << start + "-1e10.5" + notANumber;
    // A zero mantissa does not rescue an exponent this large: "0e5120" gets the out-of-range text
    // rather than being read as zero.
    QTest::newRow("infinite scale") << "0e5120" << start + "0e5120" + kOutOfRangeTail;
    QTest::newRow("overflow") << "1e4933"
                              << start + "1e4933" +
                                     QString::fromUtf8("\rist keine zulässige Zahl!");
    QTest::newRow("thousands separator") << "1,000.5" << start + "1.000.5" + notANumber;
    QTest::newRow("letters") << "abc" << start + "abc" + notANumber;
    // An empty entry is refused, and its quote is empty, so the not-a-number text follows the
    // start directly.
    QTest::newRow("empty") << "" << start + notANumber;
    QTest::newRow("lone minus") << "-" << start + "-" + notANumber;
    // Leading blanks are accepted (see the accepted rows), but a trailing blank makes "1 " not a
    // number.
    QTest::newRow("trailing blank") << "1 " << start + "1 " + notANumber;
    QTest::newRow("exponent without digits") << "1e+" << start + "1e+" + notANumber;
}

// Checks the refusal when EA1i is left by Tab. There must be exactly one error dialog, the focus
// must stay in the edit, and the typed text must remain as typed. The spectra, labels, edits and
// last drawn diagrams must all be unchanged.
void FormEntryTest::refused() {
    QFETCH(QString, typed);
    QFETCH(QString, message);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA1i");
    edit->setFocus(Qt::TabFocusReason);
    // A pass runs first so there are diagrams whose survival can be checked. Its notice is then
    // cleared so that only the refusal's dialog is counted.
    form.Bzeichnen_rechnenClick();
    dialogs.shown.clear();

    const analysis::SignalSpectrum voltage = form.State().Voltage();
    const analysis::SignalSpectrum current = form.State().Current();
    Type(edit, typed);
    // The snapshots are taken after typing, so they include the typed text. Equal snapshots after
    // the Tab show that the refusal rewrote no label or edit.
    const QStringList labels = AllLabelTexts(form);
    const QStringList edits = AllEditTexts(form);

    // Leaving the edit by Tab is what makes the form read and check the entry.
    QTest::keyClick(edit, Qt::Key_Tab);

    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(dialogs.shown[0].kind, RecordedDialog::Kind::Error);
    QCOMPARE(dialogs.shown[0].text, message);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), typed); // as typed, commas included
    QVERIFY(form.State().Voltage().A == voltage.A && form.State().Voltage().Phi == voltage.Phi);
    QVERIFY(form.State().Current().A == current.A && form.State().Current().Phi == current.Phi);
    QCOMPARE(AllLabelTexts(form), labels);
    QCOMPARE(AllEditTexts(form), edits);
    // The diagrams of the last pass are still there.
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(0, 128, 0));
}

// Checks that the stored value keeps the precision of what was typed, although the edit shows only
// six digits. It also checks that merely passing through the edit does not read those shown digits
// back.
void FormEntryTest::passingThroughAnEditKeepsTheStoredValue() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA1u");
    Enter(edit, "1.23456789");
    const long double entered = form.State().Voltage().A[1];
    // 1.23456789 has no exact binary form, so the test checks a narrow interval instead of
    // equality.
    QVERIFY(entered > 1.2345678899L && entered < 1.2345678901L);
    QCOMPARE(edit->text(), QStringLiteral(" 1.23457E+000"));

    // Back in from the keyboard and out again, then a click (which passes the focus on and
    // back): the six digits shown are not read back over the value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // After Enter the focus sits on the next control in tab order, so one Backtab returns it to
    // the edit.
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
    QTest::keyClick(edit, Qt::Key_Tab);
    // If any of these focus changes had re-read " 1.23457E+000", A[1] would now be 1.23457 instead
    // of the entered value.
    QCOMPARE(form.State().Voltage().A[1], entered);

    // Typed over with the text it shows, the edit is read like any entry.
    Enter(edit, "1.23457");
    // Once typed in, the shown digits are parsed like any other entry and stored as exactly the
    // long double 1.23457L.
    QCOMPARE(form.State().Voltage().A[1], 1.23457L);
    QVERIFY(dialogs.shown.empty());
}

// Leaving an edit wipes the drawn picture, even when nothing was changed. After a pass the curve
// pixel is green; after a Tab out of EA0u both the curve pixel and the time-axis pixel are white
// again, while A0 stays 0.
void FormEntryTest::leavingAnEditClearsThePicture() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    form.Bzeichnen_rechnenClick();
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(0, 128, 0));

    QLineEdit* edit = Edit(form, "EA0u");
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(255, 255, 255));
    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), QColor(255, 255, 255));
    QCOMPARE(form.State().Voltage().A[0], 0.0L);
}

// Zeroing the first and third amplitudes leaves the voltage with only its DC part, -10. The factor
// label then shows a word instead of a percentage, U0eff keeps the sign, Ueff shows the magnitude,
// and the current's " 57.2602" is untouched.
void FormEntryTest::signalWithoutHarmonics() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    Enter(Edit(form, "EA0u"), "-10");
    Enter(Edit(form, "EA1u"), "0");
    Enter(Edit(form, "EA3u"), "0");
    QCOMPARE(Label(form, "L_ku")->text(), QString::fromUtf8("ENTFÄLLT "));
    QCOMPARE(Label(form, "LU0eff")->text(), QStringLiteral("-1.00000E+001 V"));
    QCOMPARE(Label(form, "LUeff")->text(), QStringLiteral("1.00000E+001 V"));
    QCOMPARE(Label(form, "L_ki")->text(), QStringLiteral(" 57.2602"));

    // A third harmonic alone: 100 per cent, eight characters without a blank.
    Enter(Edit(form, "EA3u"), "3");
    // The percentage is eight characters wide. 89.4427 gets a leading blank (see the layout test's
    // default example), while 100.0000 fills the width without one.
    QCOMPARE(Label(form, "L_ku")->text(), QStringLiteral("100.0000"));
}

// The text is typed without leaving the edit, then the button is clicked. The click's focus change
// stores the 0 before the pass runs, so the pass sees a voltage with only its first harmonic and
// shows ValidityNoticeText(true) as its single dialog.
void FormEntryTest::acceptedEntryIsStoredBeforeTheButtonActs() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // Without its third harmonic the voltage is a pure sinusoid: the special-case notice.
    Type(Edit(form, "EA3u"), "0");
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(form.State().Voltage().A[3], 0.0L);
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(dialogs.shown[0].text, FromUtf8(diagrams::ValidityNoticeText(true)));
}

// Uses the real QtMessageDialogs with the form as parent. MessageBoxCloser records and closes the
// modal box, and QTRY_COMPARE waits for it because the box opens inside the click's own event
// handling.
void FormEntryTest::refusedEntryShowsTheErrorBox() {
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    Type(Edit(form, "EA0u"), "abc");

    MessageBoxCloser closer;
    Click(Button(form, "Bzeichnen_rechnen"));
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});

    const SeenMessageBox& box = closer.seen[0];
    QCOMPARE(box.title, QStringLiteral("Fehler"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, QString::fromUtf8("Ihre Eingabe   abc\nenthält unzulässige Zeichen!"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    // In the middle of the screen, frame included.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The box is centred with its frame counted: a box with outer size 400 x 120 on a 1920 x 1080
    // screen would sit at (760, 480).
    QCOMPARE(box.position, QPoint((screen.width() - box.outerSize.width()) / 2,
                                  (screen.height() - box.outerSize.height()) / 2));
}

// Rows of long entries pasted into EA2i. Each row gives what must follow the quoted entry on the
// first line, the lines after it, and whether the entry must be quoted whole.
void FormEntryTest::longEntryIsQuotedShortenedInTheMiddle_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("lineEnd");    // what follows the entry on the first line
    QTest::addColumn<QString>("otherLines"); // the lines after the first
    QTest::addColumn<bool>("whole");

    // Letters whose place in the entry shows in them, so a cut shows where it was made.
    const auto letters = [](qsizetype length) {
        QString text;
        for (qsizetype i = 0; i < length; ++i) {
            text += QChar(u'a' + static_cast<char16_t>((i * 7 + i / 26) % 26));
        }
        return text;
    };
    const QString notANumber = QString::fromUtf8("enthält unzulässige Zeichen!");
    const QString outOfRange =
        QString::fromUtf8("   liegt ausserhalb des zulässigen Wertebereiches!");
    // This is the second line of the out-of-range text, indented by 23 blanks as in
    // kOutOfRangeTail.
    const QString bounds = QString(23, u' ') + QString::fromUtf8("-1.000E+10 <= Zahl <= 1.000€+10");

    // 60 letters are quoted whole; 1000 or more are cut in the middle.
    QTest::newRow("60 letters fit") << letters(60) << "" << notANumber << true;
    QTest::newRow("1000 letters") << letters(1000) << "" << notANumber << false;
    QTest::newRow("40000 letters") << letters(40000) << "" << notANumber << false;
    // 39995 zeros plus "e5120" make 40000 characters. Because the value is out of range, the first
    // line ends with the out-of-range text and the bounds form the second line. In the other rows
    // the whole message is on the second line.
    QTest::newRow("40000 characters, infinite")
        << QString(39995, u'0') + "e5120" << outOfRange << bounds << false;
    QTest::newRow("40000 digits, overflow")
        << QString(40000, u'9') << "" << QString::fromUtf8("ist keine zulässige Zahl!") << false;
}

// Checks that a long refused entry produces a box that fits the screen and is centred. Its first
// line must quote the entry's start and end around a single "…", while the edit keeps the whole
// entry and the focus.
void FormEntryTest::longEntryIsQuotedShortenedInTheMiddle() {
    QFETCH(QString, entry);
    QFETCH(QString, lineEnd);
    QFETCH(QString, otherLines);
    QFETCH(bool, whole);

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA2i");
    // Pasted, as long entries come.
    QGuiApplication::clipboard()->setText(entry);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // QLineEdit's default maxLength is 32767, so the 40000-character rows pass this check only if
    // the edit accepts longer text than that.
    QCOMPARE(edit->text(), entry);

    MessageBoxCloser closer;
    Click(Button(form, "Bzeichnen_rechnen"));
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    const SeenMessageBox& box = closer.seen[0];

    // Whole on the full-HD screen, in its middle.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On failure, the message gives the box's position and size.
    QVERIFY2(screen.contains(QRect(box.position, box.outerSize)),
             qPrintable(QStringLiteral("dialog at (%1, %2), %3 x %4")
                            .arg(box.position.x())
                            .arg(box.position.y())
                            .arg(box.outerSize.width())
                            .arg(box.outerSize.height())));
    QCOMPARE(box.position, QPoint((screen.width() - box.outerSize.width()) / 2,
                                  (screen.height() - box.outerSize.height()) / 2));

    // The first line quotes the entry: its start, "…", its end, as much as fits.
    const QString start = QStringLiteral("Ihre Eingabe   ");
    const QStringList lines = box.text.split(QChar(u'\n'));
    QCOMPARE(lines.mid(1).join(QChar(u'\n')), otherLines);
    QVERIFY(lines[0].startsWith(start));
    QVERIFY(lines[0].endsWith(lineEnd));
    // The quote is whatever lies between the fixed start and the row's line end on the first line.
    const QString quoted =
        lines[0].mid(start.size(), lines[0].size() - start.size() - lineEnd.size());
    if (whole) {
        QCOMPARE(quoted, entry);
    } else {
        // The cut leaves exactly one U+2026. Its front must be a prefix and its back a suffix of
        // the entry, the front must be as long as the back or one longer, and at least 20
        // characters must be kept in front.
        const QStringList parts = quoted.split(QChar(0x2026));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0], entry.left(parts[0].size()));
        QCOMPARE(parts[1], entry.right(parts[1].size()));
        QVERIFY(parts[0].size() - parts[1].size() == 0 || parts[0].size() - parts[1].size() == 1);
        QVERIFY2(parts[0].size() >= 20, qPrintable(quoted));
    }
    // The entry stays whole in its edit, with the focus.
    QCOMPARE(edit->text(), entry);
    // This asks form.focusWidget, because no window manager activates the window again after the
    // box closes. The form's own focus must still be back in the edit.
    QCOMPARE(form.focusWidget(), edit);
}

// Rows for ShortenedInTheMiddle, where kept counts UTF-16 units. The front gets the larger half
// and the back the rest, so "abcdef" with 3 kept gives "ab" and "f".
void FormEntryTest::shortenedInTheMiddle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("shortened");
    const QString clef = QString::fromUtf8("\U0001D11E"); // two UTF-16 units
    QTest::newRow("fits") << "abcdef" << 6 << "abcdef";
    QTest::newRow("even") << "abcdef" << 4 << QString::fromUtf8("ab…ef");
    QTest::newRow("odd: one more in front") << "abcdef" << 3 << QString::fromUtf8("ab…f");
    QTest::newRow("none") << "abcdef" << 0 << QString::fromUtf8("…");
    // A surrogate pair that a half would split is left out whole rather than cut. With 4 kept, the
    // front's two units would be 'a' and half the clef, so only "a" stays, and the result keeps 3
    // units instead of 4.
    QTest::newRow("pair cut at the front's end")
        << "a" + clef + "bcde" << 4 << QString::fromUtf8("a…de");
    // The same rule applies at the back. With 6 kept the back gets 3 units, but the first of them
    // would be the clef's second half, so only "ef" stays.
    QTest::newRow("pair cut at the back's start")
        << "abcd" + clef + "ef" << 6 << QString::fromUtf8("abc…ef");
    // Here each half ends on a pair boundary, so the pairs are kept whole: 4 kept is exactly one
    // clef in front and one at the back.
    QTest::newRow("pairs kept whole")
        << clef + "xyz" + clef << 4 << clef + QString::fromUtf8("…") + clef;
}

void FormEntryTest::shortenedInTheMiddle() {
    QFETCH(QString, text);
    QFETCH(int, kept);
    QFETCH(QString, shortened);
    // ShortenedInTheMiddle is called directly, without any form.
    QCOMPARE(app::ShortenedInTheMiddle(text, kept), shortened);
}

// One row for each of the seven buttons, each clicked while EA0u holds a refused entry.
void FormEntryTest::refusedEntryStopsTheButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("releaseLater");
    for (const char* button :
         {"Bzeichnen_rechnen", "Bwirk", "Bfeld", "Bverz", "Bschein", "Binvertier", "Bende"}) {
        QTest::newRow(button) << button << false;
    }
    // A real mouse: the release comes only after the dialog has closed.
    QTest::newRow("Bzeichnen_rechnen, release after the dialog") << "Bzeichnen_rechnen" << true;
    QTest::newRow("Bende, release after the dialog") << "Bende" << true;
}

// Whatever the button, the refusal must be the only thing that happens. That means one error box,
// the window still open even for Bende, the background still white even for Binvertier, no
// highlight, no curve, and the button not left down. The focus and the text must be back in the
// edit.
void FormEntryTest::refusedEntryStopsTheButton() {
    QFETCH(QString, button);
    QFETCH(bool, releaseLater);

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA0u");
    Type(edit, "abc");

    MessageBoxCloser closer;
    QPushButton* target = Button(form, qPrintable(button));
    if (releaseLater) {
        // The press alone moves the focus off the edit, so the refusal's box appears before the
        // release is sent.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QTRY_COMPARE(closer.seen.size(), std::size_t{1});
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    } else {
        Click(target);
    }

    // The error only: no notice, no remarks.
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].title, QStringLiteral("Fehler"));
    QVERIFY(form.isVisible());
    QVERIFY(form.State().WhiteBackground());
    QVERIFY(!form.State().Highlight().ActivePower && !form.State().Highlight().FieldReactive &&
            !form.State().Highlight().DistortionReactive &&
            !form.State().Highlight().ApparentPower);
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(255, 255, 255));
    // The button must not stay in its pressed look after the box has come between its press and
    // its release.
    QVERIFY(!target->isDown());
    // Offscreen no window manager activates the window again; its focus is in the edit.
    QCOMPARE(form.focusWidget(), edit);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

// A corrected entry needs no extra step. After one refusal, typing 5 and clicking again stores the
// value and runs the pass. The pass's notice is the second dialog: an Information box with
// ValidityNoticeText(false), while the voltage still has its first and third harmonics.
void FormEntryTest::correctedEntryLetsTheButtonAct() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA0u");
    QPushButton* rechnen = Button(form, "Bzeichnen_rechnen");
    Type(edit, "abc");
    Click(rechnen);
    QCOMPARE(dialogs.shown.size(), std::size_t{1});

    Type(edit, "5");
    Click(rechnen);
    QCOMPARE(form.State().Voltage().A[0], 5.0L);
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QCOMPARE(dialogs.shown[1].kind, RecordedDialog::Kind::Information);
    QCOMPARE(dialogs.shown[1].text, FromUtf8(diagrams::ValidityNoticeText(false)));
}

// These are the first and last edits, whose neighbours in the tab order are buttons.
void FormEntryTest::clickIntoTheRefusedEditKeepsTheFocusThere_data() {
    QTest::addColumn<QString>("edit");
    // The click passes the focus on and back; the control before EA0u is "Invertieren",
    // the one after EP3i is "Rechnen".
    QTest::newRow("EA0u") << "EA0u";
    QTest::newRow("EP3i") << "EP3i";
}

// Clicking into an edit that holds a refused entry makes the focus leave and come back, and that
// triggers the check. There must be one error box, the focus and text must stay in the edit, and
// neither spectrum may change.
void FormEntryTest::clickIntoTheRefusedEditKeepsTheFocusThere() {
    QFETCH(QString, edit);

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QLineEdit* box = Edit(form, qPrintable(edit));
    Type(box, "abc");
    const analysis::SignalSpectrum voltage = form.State().Voltage();
    const analysis::SignalSpectrum current = form.State().Current();

    MessageBoxCloser closer;
    // The point (60, 12) lies inside the 105 x 24 edit.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));

    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].title, QStringLiteral("Fehler"));
    // Offscreen no window manager activates the window again; its focus is in the edit.
    QCOMPARE(form.focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("abc"));
    QVERIFY(form.State().Voltage().A == voltage.A && form.State().Voltage().Phi == voltage.Phi);
    QVERIFY(form.State().Current().A == current.A && form.State().Current().Phi == current.Phi);
}

// QTEST_MAIN creates the application and runs every private slot in order. The moc file is
// included because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(FormEntryTest)
#include "FormEntryTest.moc"
