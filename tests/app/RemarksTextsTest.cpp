// The four remarks texts: each as a whole, character by character, against the design's
// lines; their length in characters, their lines and their line breaks.

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "RemarksTexts.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The design's texts, line by line; "" is an empty line.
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
template <std::size_t N> QString DesignText(const char* const (&lines)[N], bool finalCr) {
    QStringList joined;
    for (const char* line : lines) {
        joined << QString::fromUtf8(line);
    }
    return joined.join(QChar(u'\r')) + (finalCr ? QStringLiteral("\r") : QString());
}

} // namespace

class RemarksTextsTest : public QObject {
    Q_OBJECT
private slots:
    void wholeText_data();
    void wholeText();
    void shape_data();
    void shape();
    void linesWithRunsOfBlanks_data();
    void linesWithRunsOfBlanks();
};

void RemarksTextsTest::wholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("characters");

    QTest::newRow("Wirkleistung") << FromUtf8(app::ActivePowerRemarks())
                                  << DesignText(kActivePowerLines, false) << 408;
    QTest::newRow("Feld-Blindleistung") << FromUtf8(app::FieldReactivePowerRemarks())
                                        << DesignText(kFieldReactivePowerLines, false) << 637;
    QTest::newRow("Verzerrungs-Blindleistung")
        << FromUtf8(app::DistortionReactivePowerRemarks())
        << DesignText(kDistortionReactivePowerLines, true) << 256;
    QTest::newRow("Scheinleistung")
        << FromUtf8(app::ApparentPowerRemarks()) << DesignText(kApparentPowerLines, false) << 931;
}

void RemarksTextsTest::wholeText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, characters);

    // The design's count holds for the lines as written here.
    const auto want = expected.toUcs4();
    QCOMPARE(want.size(), characters);

    const auto got = text.toUcs4();
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
        QVERIFY2(got[i] == want[i],
                 qPrintable(QStringLiteral("character %1 is U+%2, expected U+%3 in \"%4\"")
                                .arg(i)
                                .arg(static_cast<uint>(got[i]), 4, 16, QChar(u'0'))
                                .arg(static_cast<uint>(want[i]), 4, 16, QChar(u'0'))
                                .arg(expected.mid(std::max<qsizetype>(0, i - 20), 40))));
    }
    QCOMPARE(got.size(), want.size());
    QCOMPARE(text, expected);
}

void RemarksTextsTest::shape_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("endsWithCr");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("Wirkleistung") << FromUtf8(app::ActivePowerRemarks()) << 408 << 11 << false
                                  << "Anmerkungen zur WIRKLEISTUNG    P";
    QTest::newRow("Feld-Blindleistung") << FromUtf8(app::FieldReactivePowerRemarks()) << 637 << 17
                                        << false << "Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf";
    QTest::newRow("Verzerrungs-Blindleistung")
        << FromUtf8(app::DistortionReactivePowerRemarks()) << 256 << 6 << true
        << "Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd";
    QTest::newRow("Scheinleistung") << FromUtf8(app::ApparentPowerRemarks()) << 931 << 20 << false
                                    << "Anmerkungen zur SCHEINLEISTUNG     S";
}

void RemarksTextsTest::shape() {
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(int, lines);
    QFETCH(bool, endsWithCr);
    QFETCH(QString, firstLine);

    QCOMPARE(text.toUcs4().size(), characters);
    QVERIFY(!text.contains(QChar(u'\n')));
    QCOMPARE(text.endsWith(QChar(u'\r')), endsWithCr);

    QStringList split = text.split(QChar(u'\r'));
    if (endsWithCr) {
        QCOMPARE(split.last(), QString());
        split.removeLast();
    }
    QCOMPARE(split.size(), lines);
    QCOMPARE(split.first(), firstLine);
    QCOMPARE(split.at(1), QString()); // an empty line after the heading
    for (const QString& line : split) {
        QVERIFY2(!line.endsWith(QChar(u' ')), qPrintable(line));
    }
}

void RemarksTextsTest::linesWithRunsOfBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("P formula") << FromUtf8(app::ActivePowerRemarks()) << 10
                               << QString::fromUtf8("P = U0eff·I0eff + SUMME [ Uneff·Ineff·cos( "
                                                    "Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..");
    QTest::newRow("indented item") << FromUtf8(app::FieldReactivePowerRemarks()) << 8
                                   << "   2. als Folge von Signalverzerrungen ( Abweichungen von "
                                      "der Sinusform ).";
    QTest::newRow("Qf formula") << FromUtf8(app::FieldReactivePowerRemarks()) << 16
                                << QString::fromUtf8("Qf = SUMME [ Uneff·Ineff·sin( Ø_nu - Ø_ni "
                                                     ") ] ,  n = 1,2,3,..");
    QTest::newRow("Qd formula with #")
        << FromUtf8(app::DistortionReactivePowerRemarks()) << 5
        << QString::fromUtf8(
               "Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m # n");
    QTest::newRow("S product") << FromUtf8(app::ApparentPowerRemarks()) << 4
                               << QString::fromUtf8(
                                      "Aus  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... "
                                      "]·[  I0eff²+I1eff²+I2eff²+I3eff²+... ]");
    QTest::newRow("ACHTUNG")
        << FromUtf8(app::ApparentPowerRemarks()) << 17
        << QString::fromUtf8("ACHTUNG:     Die bekannte Gleichung           S² = P² + Qf² + Qd²");
    QTest::newRow("last line") << FromUtf8(app::ApparentPowerRemarks()) << 19
                               << QString::fromUtf8("gilt dagegen nur dann, wenn  u(t) und/oder "
                                                    "i(t)  rein sinusförmig verläuft und keinen "
                                                    "Gleichanteil besitzt.");
}

void RemarksTextsTest::linesWithRunsOfBlanks() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, expected);
    QCOMPARE(text.split(QChar(u'\r')).at(line), expected);
}

QTEST_APPLESS_MAIN(RemarksTextsTest)
#include "RemarksTextsTest.moc"
