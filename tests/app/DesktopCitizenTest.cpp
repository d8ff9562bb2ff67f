// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its desktop meets it: the command line, the window's icon, and what a
// screen reader finds in the accessibility tree (named and described edits, values read
// with their captions, the drawing surface described after a pass).

#include <QAccessible>
#include <QIcon>
#include <QTest>

#include "CommandLine.h"
#include "FormTestSupport.h"
#include "icon/WindowIcon.h"

using namespace testing_support;

namespace {

// The result can be null. The tests check it with QVERIFY before using it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class DesktopCitizenTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void iconIsBuiltIn();
    void editsAreNamedAndDescribed_data();
    void editsAreNamedAndDescribed();
    void valuesAreReadWithTheirCaptions();
    void surfaceDescribesThePass();
};

// The columns are: the argument list, with the program name first; the flag passed on as
// ReadCommandLine's second argument; the expected exit code, where -1 means no outcome, so the
// program carries on; and texts that must occur in standard output and standard error.
void DesktopCitizenTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    const QString program = QStringLiteral("tervalonda");
    QTest::newRow("nothing") << QStringList{program} << true << -1 << QString() << QString();
    QTest::newRow("--help") << QStringList{program, QStringLiteral("--help")} << false << 0
                            << QStringLiteral("Aufruf: tervalonda [Optionen]") << QString();
    QTest::newRow("-h") << QStringList{program, QStringLiteral("-h")} << false << 0
                        << QStringLiteral("Optionen:") << QString();
    QTest::newRow("--help names --analyze")
        << QStringList{program, QStringLiteral("--help")} << false << 0
        << QStringLiteral("       tervalonda --analyze DATEI… [Optionen der Analyse]\n")
        << QString();
    QTest::newRow("--help lists the analysis' options")
        << QStringList{program, QStringLiteral("--help")} << false << 0
        << QStringLiteral("    --fundamental HZ      Grundfrequenz vorgeben, statt sie zu "
                          "bestimmen\n")
        << QString();
    QTest::newRow("--version") << QStringList{program, QStringLiteral("--version")} << false << 0
                               << QStringLiteral("TERVALONDA 8.1") << QString();
    QTest::newRow("toolkit option before the toolkit took it")
        << QStringList{program, QStringLiteral("-platform"), QStringLiteral("offscreen")} << false
        << -1 << QString() << QString();
    // Qt's own single-dash options, such as -reverse, are not split into letters, so they do not
    // trigger -v or -h.
    QTest::newRow("Qt's -reverse is not -v") << QStringList{program, QStringLiteral("-reverse")}
                                             << false << -1 << QString() << QString();
    QTest::newRow("Qt's -stylesheet is not -h")
        << QStringList{program, QStringLiteral("-stylesheet"), QStringLiteral("a.qss")} << false
        << -1 << QString() << QString();
    QTest::newRow("unknown option") << QStringList{program, QStringLiteral("--farbe")} << true << 2
                                    << QString() << QStringLiteral("Unbekannte Option: --farbe");
    // Refused before the toolkit starts (which would need a display), as it was written.
    QTest::newRow("typo before the toolkit")
        << QStringList{program, QStringLiteral("--analyse"), QStringLiteral("x.csv")} << false << 2
        << QString() << QStringLiteral("tervalonda: Unbekannte Option: --analyse\n");
    // Even after -platform with its value and -style=Fusion have been skipped, the unknown -x is
    // still refused.
    QTest::newRow("typo among toolkit options")
        << QStringList{program, QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style=Fusion"), QStringLiteral("-x")}
        << false << 2 << QString() << QStringLiteral("Unbekannte Option: -x\n");
    QTest::newRow("files to open")
        << QStringList{program, QStringLiteral("datei.tervalonda"), QStringLiteral("messung.csv")}
        << true << -1 << QString() << QString();
    QTest::newRow("--help names the files")
        << QStringList{program, QStringLiteral("--help")} << false << 0
        << QStringLiteral("Aufruf: tervalonda [Optionen] [DATEI…]\n") << QString();
}

// An empty expected text is contained in any text, so the contains checks pass trivially for such
// rows. The final comparison is what proves standard output empty when nothing is expected, and
// non-empty otherwise. Standard error gets no such emptiness check.
void DesktopCitizenTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, removed);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    const auto outcome = app::ReadCommandLine(arguments, removed);
    if (exitCode < 0) {
        QVERIFY(!outcome);
        return;
    }
    QVERIFY(outcome);
    QCOMPARE(outcome->exitCode, exitCode);
    QVERIFY2(outcome->standardOutput.contains(output), qPrintable(outcome->standardOutput));
    QVERIFY2(outcome->standardError.contains(error), qPrintable(outcome->standardError));
    QCOMPARE(outcome->standardOutput.isEmpty(), output.isEmpty());
}

// The icon must exist and must render at 64×64.
void DesktopCitizenTest::iconIsBuiltIn() {
    const QIcon icon = app::MakeWindowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(64, 64).isNull());
}

// Rows give an edit's object name, then its accessible name and description. Phase edits are named
// "Ø_" plus the harmonic and quantity, not by their keys.
void DesktopCitizenTest::editsAreNamedAndDescribed_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("EA0u") << "EA0u"
                          << "A0u"
                          << "Gleichanteil der Spannung in V";
    QTest::newRow("EA1u") << "EA1u"
                          << "A1u"
                          << "Scheitelwert der 1. Harmonischen der Spannung in V";
    QTest::newRow("EP1u") << "EP1u" << QString::fromUtf8("Ø_1u")
                          << "Phasenwinkel der 1. Harmonischen der Spannung in Grad";
    QTest::newRow("EA3i") << "EA3i"
                          << "A3i"
                          << "Scheitelwert der 3. Harmonischen des Stroms in A";
    QTest::newRow("EP2i") << "EP2i" << QString::fromUtf8("Ø_2i")
                          << "Phasenwinkel der 2. Harmonischen des Stroms in Grad";
    QTest::newRow("EA0i") << "EA0i"
                          << "A0i"
                          << "Gleichanteil des Stroms in A";
}

// The form is built with recording dialogs, so any message it raises is recorded rather than
// shown.
void DesktopCitizenTest::editsAreNamedAndDescribed() {
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(QString, description);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QAccessibleInterface* node = Accessible(Edit(form, qPrintable(edit)));
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
    // The value stays what the edit shows.
    QCOMPARE(node->text(QAccessible::Value), Edit(form, qPrintable(edit))->text());
}

// These values follow from the start-up example. Ueff = √((50² + 100²)/2) = 79.0569 V, and U3eff =
// 100/√2 = 70.7107 V. k u = U3eff/Ueff = 89.4427 %. I1eff = 1.5811/√2 = 1.11801 A, and Ieff =
// √((1.5811² + 1.1043²)/2) = 1.36370 A. k i = (1.1043/√2)/1.36370 = 57.2602 %.
void DesktopCitizenTest::valuesAreReadWithTheirCaptions() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    const QList<std::pair<const char*, const char*>> expected = {
        {"LUeff", "Ueff = 7.90569E+001 V"},  {"L_ku", "k u = 89.4427 %"},
        {"LU0eff", "U0eff = 0.00000 V"},     {"LU3eff", "U3eff = 7.07107E+001 V"},
        {"LIeff", "Ieff = 1.36370E+000 A"},  {"L_ki", "k i = 57.2602 %"},
        {"LI1eff", "I1eff = 1.11801E+000 A"}};
    for (const auto& [label, spoken] : expected) {
        QAccessibleInterface* node = Accessible(Label(form, label));
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8(spoken));
    }
    // Where no distortion factor exists, the reader hears the same "ENTFÄLLT".
    Enter(Edit(form, "EA1i"), QStringLiteral("0"));
    Enter(Edit(form, "EA3i"), QStringLiteral("0"));
    QCOMPARE(Accessible(Label(form, "L_ki"))->text(QAccessible::Name),
             QString::fromUtf8("k i = ENTFÄLLT"));
}

// Before any pass, the description says "Noch nichts". Clicking Bwirk adds the pass's figures. P =
// 35.355 × 1.11801 × cos 71.565° + 70.7107 × 0.78086 × cos 83.66° = 12.5 + 6.09729 = 18.597 W. The
// third harmonic's 6.09729 and 54.8773 reappear in the table row.
void DesktopCitizenTest::surfaceDescribesThePass() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QAccessibleInterface* surface = Accessible(Child<QWidget>(form, "DrawingSurface"));
    QVERIFY(surface);
    QCOMPARE(surface->text(QAccessible::Name), QString::fromUtf8("Zeichenfläche"));
    QVERIFY(surface->text(QAccessible::Description).contains(QStringLiteral("Noch nichts")));

    Click(Button(form, "Bwirk"));
    const QString description = surface->text(QAccessible::Description);
    for (const char* part :
         {"u(t): max = 1.26001E+002 V, min = -1.26001E+002 V", "P = 1.85970E+001 W",
          "Qf = 9.23764E+001 var", "Qd² = 7.01187E+003 var²", "S² = 1.16230E+004 V²A²",
          "hervorgehobene Spalte: Wirkleistung P", "3\t3\t6.09729E+000\t5.48773E+001\t\t"}) {
        QVERIFY2(description.contains(QString::fromUtf8(part)), part);
    }
    // The surface is found where it is drawn, and it takes neither focus nor presses.
    QWidget* widget = Child<QWidget>(form, "DrawingSurface");
    // The surface covers a fixed area of the form. It never takes focus, and mouse presses pass
    // through it.
    QCOMPARE(widget->geometry(), QRect(222, 0, 798, 740));
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));

    // An accepted entry clears the surface, and its description with it.
    Enter(Edit(form, "EA0u"), QStringLiteral("1"));
    QVERIFY(surface->text(QAccessible::Description).contains(QStringLiteral("Noch nichts")));
}

QTEST_MAIN(DesktopCitizenTest)
#include "DesktopCitizenTest.moc"
