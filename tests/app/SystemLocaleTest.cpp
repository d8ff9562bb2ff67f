// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator comes from the user's regional settings. ctest runs this test in a
// German locale (LC_ALL and LANG de_DE.UTF-8), whose separator is the comma; Qt reads the
// system locale from the environment, so no generated C library locale is needed.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "FormTestSupport.h"

using namespace testing_support;

class SystemLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelsShowTheComma();
    void entry_data();
    void entry();
    void localeChangeReadsTheSeparatorAgain();
};

void SystemLocaleTest::initTestCase() {
    QVERIFY2(qgetenv("LC_ALL") == "de_DE.UTF-8" && qgetenv("LANG") == "de_DE.UTF-8",
             "run through ctest, which sets LC_ALL and LANG to de_DE.UTF-8");
}

void SystemLocaleTest::panelsShowTheComma() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QCOMPARE(form.State().DecimalSeparator(), std::string(","));
    QCOMPARE(Label(form, "LUeff")->text(), QStringLiteral("7,90569E+001 V"));
    QCOMPARE(Label(form, "L_ku")->text(), QStringLiteral(" 89,4427"));
    QCOMPARE(Label(form, "LI3eff")->text(), QStringLiteral("7,80858E-001 A"));
    QCOMPARE(Edit(form, "EP1i")->text(), QStringLiteral(" -7,15650E+001"));
}

void SystemLocaleTest::entry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal comma") << "12,5" << 12.5 << " 1,25000E+001";
    QTest::newRow("decimal point") << "0.25" << 0.25 << " 2,50000E-001";
}

void SystemLocaleTest::entry() {
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA0u");
    Enter(edit, typed);
    QVERIFY(dialogs.shown.empty());
    QCOMPARE(form.State().Voltage().A[0], static_cast<long double>(stored));
    QCOMPARE(edit->text(), shown);
}

void SystemLocaleTest::localeChangeReadsTheSeparatorAgain() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    form.State().SetDecimalSeparator(".");
    // The application passes the announcement on to its windows.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(form.State().DecimalSeparator(), std::string(","));
    form.UpdateEffectiveValues();
    QCOMPARE(Label(form, "LUeff")->text(), QStringLiteral("7,90569E+001 V"));
}

QTEST_MAIN(SystemLocaleTest)
#include "SystemLocaleTest.moc"
