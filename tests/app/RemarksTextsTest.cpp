// The four remarks texts: their length in characters, their lines and their line breaks.

#include <QStringList>
#include <QTest>

#include <string_view>

#include "RemarksTexts.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class RemarksTextsTest : public QObject {
    Q_OBJECT
private slots:
    void shape_data();
    void shape();
    void linesWithRunsOfBlanks_data();
    void linesWithRunsOfBlanks();
};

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
