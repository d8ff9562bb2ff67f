// SPDX-License-Identifier: GPL-3.0-or-later
// The four remarks texts, character by character: their lines joined by a bare CR, the
// distortion reactive power's text with a final CR, and each text's length in characters.

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "RemarksTexts.h"

namespace {

// Passing the size explicitly makes the conversion read exactly the view's bytes instead of
// stopping at a terminating null.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts, line by line; "" is an empty line.
const char* const kActivePowerLines[] = {
    "Anmerkungen zur WIRKLEISTUNG    P",
    "",
    "Zur Wirkleistung, d.h. zur Wärmeleistung tragen nur",
    "gleichfrequente Spektralkomponenten von Spannung und Strom bei.",
    "",
    "Das Produkt der Gleichanteile geht direkt ein aber bei den Wechselanteilen",
    "wirken sich nur die bezüglich der Spannungen phasengleichen Anteile aus :",
    "",
    "P = P0 + P1 + P2 + P3 + .....",
    "",
    "P = U0eff·I0eff + SUMME [ Uneff·Ineff·cos( Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..",
};

// Adjacent string literals concatenate, so a line split over two source lines here is one line of
// the text, with no CR between its halves.
const char* const kFieldReactivePowerLines[] = {
    "Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf",
    "",
    "Zu diesem Anteil der Blindleistung tragen nur gleichfrequente Spektralkomponenten",
    "von Spannung und Strom bei.",
    "",
    "Solche Beiträge können entstehen",
    "",
    "   1. als Folge von Phasenverschiebungen durch Blindelemente oder",
    "   2. als Folge von Signalverzerrungen ( Abweichungen von der Sinusform ).",
    "",
    "Die Ursache lässt sich anhand der Spektren nicht in allen Fällen eindeutig ermitteln.",
    "",
    "Es wirken nur Wechselanteile, deren Werte mit dem Sinus der Phasendifferenz zwischen u(t) "
    "und i(t) zu multiplizieren sind :",
    "",
    "Qf = Qf1 + Qf2 + Qf3 + .....",
    "",
    "Qf = SUMME [ Uneff·Ineff·sin( Ø_nu - Ø_ni ) ] ,  n = 1,2,3,..",
};

// Followed by a final CR.
const char* const kDistortionReactivePowerLines[] = {
    "Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd",
    "",
    "Zu diesem Anteil der Blindleistung tragen nur die Spektralkomponenten",
    "von Spannung und Strom bei, die verschiedene Frequenzen besitzen.",
    "",
    "Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m # n",
};

// Several entries are two literals joined by the compiler, each one line of the text.
const char* const kApparentPowerLines[] = {
    "Anmerkungen zur SCHEINLEISTUNG     S",
    "",
    "In der Scheinleistung werden die Leistungsbeiträge aller Spektralkomponenten erfasst.",
    "",
    "Aus  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... ]·[  "
    "I0eff²+I1eff²+I2eff²+I3eff²+... ]",
    "folgen bei diesem Programm mit n=3 hier 16 Summanden, die in der Tabelle in 16 Zeilen "
    "eingetragen sind.",
    "Die gleichfrequenten Beiträge können sofort zugeordnet werden und sind in der Tabelle wie "
    "folgt bezeichnet:",
    "",
    "   S0² = P0² = U0eff²·I0eff²",
    "   S1² = P1² + Qf1² = U1eff²·I1eff²",
    "   S2² = P2² + Qf2² = U2eff²·I2eff²",
    "   S3² = P3² + Qf3² = U3eff²·I3eff²",
    "",
    "Alle anderen Summanden enthalten verschiedenfrequente Beiträge, die auch in der Spalte für "
    "Qd² stehen.",
    "",
    "Im Allgemeinen gilt deshalb die Gleichung     S² = S0² + S1² + S2² + S3² + Qd²",
    "",
    "ACHTUNG:     Die bekannte Gleichung           S² = P² + Qf² + Qd²",
    "",
    "gilt dagegen nur dann, wenn  u(t) und/oder i(t)  rein sinusförmig verläuft und keinen "
    "Gleichanteil besitzt.",
};

// The lines joined by a bare CR, with a CR after the last one if `finalCr`.
template <std::size_t N> QString JoinedByCr(const char* const (&lines)[N], bool finalCr) {
    // Each line is converted separately and then joined, so N lines give N−1 CRs, and an empty
    // entry yields two CRs in a row.
    QStringList joined;
    for (const char* line : lines) {
        joined << QString::fromUtf8(line);
    }
    // Example: lines {"a", "", "b"} give "a\r\rb"; with finalCr true they give "a\r\rb\r".
    return joined.join(QChar(u'\r')) + (finalCr ? QStringLiteral("\r") : QString());
}

} // namespace

// Data-driven: QtTest calls wholeText_data once to build the rows, then runs wholeText once for
// each row.
class RemarksTextsTest : public QObject {
    Q_OBJECT
private slots:
    void wholeText_data();
    void wholeText();
};

void RemarksTextsTest::wholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("characters");

    // The counts are lengths in Unicode code points, as toUcs4 yields them, so "ä", "·", "Ø" and
    // "²" each count once although UTF-8 stores each of them in two bytes.
    QTest::newRow("Wirkleistung") << FromUtf8(app::ActivePowerRemarks())
                                  << JoinedByCr(kActivePowerLines, false) << 408;
    QTest::newRow("Feld-Blindleistung") << FromUtf8(app::FieldReactivePowerRemarks())
                                        << JoinedByCr(kFieldReactivePowerLines, false) << 637;
    // Only this row passes true, which matches the final CR its text carries.
    QTest::newRow("Verzerrungs-Blindleistung")
        << FromUtf8(app::DistortionReactivePowerRemarks())
        << JoinedByCr(kDistortionReactivePowerLines, true) << 256;
    QTest::newRow("Scheinleistung")
        << FromUtf8(app::ApparentPowerRemarks()) << JoinedByCr(kApparentPowerLines, false) << 931;
}

void RemarksTextsTest::wholeText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, characters);

    // The lines as written here have the text's length: a blank lost from a run of blanks
    // shows here.
    const auto want = expected.toUcs4();
    // The expected text is checked against the fixed count first, so a wrong line in the arrays
    // fails here instead of being used as the reference.
    QCOMPARE(want.size(), characters);

    const auto got = text.toUcs4();
    // Comparing only up to the shorter length means a text that is too short or too long still
    // reports its first differing character before the length check below.
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
        // The message gives the index, both code points as four hex digits, and up to 40
        // characters of the expected text starting 20 before the mismatch. At i = 5 the window is
        // clamped to start at 0; at i = 100 it covers characters 80 to 119.
        QVERIFY2(got[i] == want[i],
                 qPrintable(QStringLiteral("character %1 is U+%2, expected U+%3 in \"%4\"")
                                .arg(i)
                                .arg(static_cast<uint>(got[i]), 4, 16, QChar(u'0'))
                                .arg(static_cast<uint>(want[i]), 4, 16, QChar(u'0'))
                                .arg(expected.mid(std::max<qsizetype>(0, i - 20), 40))));
    }
    // This catches a text that matches character by character but is longer or shorter at the end,
    // for example one missing its final CR.
    QCOMPARE(got.size(), want.size());
}

// QTEST_APPLESS_MAIN builds a main without a QApplication, which is enough because these tests
// only compare strings.
QTEST_APPLESS_MAIN(RemarksTextsTest)
#include "RemarksTextsTest.moc"
