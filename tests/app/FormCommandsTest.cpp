// SPDX-License-Identifier: GPL-3.0-or-later
// The commands: "Rechnen", the four power buttons with their remarks, "Invertieren" and
// "Beenden"; the dialogs they open, where those appear, and the picture they leave.

#include <QSignalBlocker>
#include <QTest>

#include <string_view>

#include "FormTestSupport.h"
#include "RemarksTexts.h"
#include "diagrams/DiagramPass.h"

using namespace testing_support;

namespace {

// Builds the QString from the view's pointer and its explicit length, because a std::string_view
// need not end in a terminator; the texts the form's code returns arrive this way.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Colours that the tests compare exactly with drawn pixels and palette entries, so each component
// must match the form's colour exactly.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kMoneyGreen(192, 220, 192);
const QColor kSkyBlue(166, 202, 240);

// The default example's notice: neither signal is a pure sinusoid.
const QString kGeneralNoticeStart = QString::fromUtf8(
    "Sie haben aktuell für Spannung und Strom keine rein sinusförmigen Funktionen "
    "eingegeben.\r\r");

// Gives one slot per highlight in the order P, Qf, Qd, S, with "-" for a slot that is off. For
// example, with only FieldReactive set the result is "-Qf--", which has five characters because
// "Qf" takes two.
QString Flags(const app::TForm1& form) {
    QString flags;
    flags += form.State().Highlight().ActivePower ? "P" : "-";
    flags += form.State().Highlight().FieldReactive ? "Qf" : "-";
    flags += form.State().Highlight().DistortionReactive ? "Qd" : "-";
    flags += form.State().Highlight().ApparentPower ? "S" : "-";
    return flags;
}

// The expected top-left of every information dialog is the window frame's top-left moved 240 to
// the right. For a frame at (100, 50) that gives (340, 50), and for a frame at (-20, 7) it gives
// (220, 7).
QPoint NoticePosition(const QWidget& form) {
    return form.frameGeometry().topLeft() + QPoint(240, 0);
}

} // namespace

// Each slot builds its own form with its own dialogs object, so no highlight, colour scheme or
// recorded dialog carries over from one slot to the next.
class FormCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void rechnenDrawsAndEndsWithTheNotice();
    void passRaisesRefreshesAndDrawsBeforeTheNotice();
    void powerButtons_data();
    void powerButtons();
    void laterPowerButtonHighlightsOnlyItsOwnColumn();
    void invertierenSwitchesTheSchemeBackAndForth();
    void dialogsFollowTheMovedWindow();
    void realDialogsOfAPowerButton();
    void pictureSurvivesRepaint();
    void beendenClosesAtOnce();
};

void FormCommandsTest::rechnenDrawsAndEndsWithTheNotice() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // A highlight is set before the click, so the "----" checked below shows that "Rechnen"
    // switched it off, not that it was never set.
    form.State().SetHighlight({.ActivePower = true}); // as a power button before would have left it
    Click(Button(form, "Bzeichnen_rechnen"));

    QCOMPARE(Flags(form), QStringLiteral("----"));
    // The only dialog is the notice, given as Information; it carries no remarks because no power
    // button was pressed.
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(dialogs.shown[0].kind, RecordedDialog::Kind::Information);
    QVERIFY(dialogs.shown[0].text.startsWith(kGeneralNoticeStart));
    QCOMPARE(dialogs.shown[0].text, FromUtf8(diagrams::ValidityNoticeText(false)));
    QCOMPARE(dialogs.shown[0].topLeft, NoticePosition(form));

    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), kBlack);
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kGreen);
    QCOMPARE(Pixel(form, kBackgroundPoint.x(), kBackgroundPoint.y()), kWhite);
    QCOMPARE(Label(form, "LUeff")->text(), QStringLiteral("7.90569E+001 V"));
}

// The form is never shown here, and its store was changed silently. The checks taken while the
// dialog is up prove that the pass has shown the window, refreshed the labels and drawn the
// picture before the notice appears.
void FormCommandsTest::passRaisesRefreshesAndDrawsBeforeTheNotice() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    // A hidden window, and a store whose change the panels do not show yet.
    analysis::Coefficients changed = form.State().Coefficients();
    changed.Current.A[0] = 1.0L;
    {
        // The blocker silences the state's signals only until the end of this block, so the panels
        // keep showing the old value. The check on "LI0eff" just below confirms that they did.
        const QSignalBlocker unheard(form.State());
        form.State().SetCoefficients(changed);
    }
    QCOMPARE(Label(form, "LI0eff")->text(), QStringLiteral("0.00000 A"));

    bool visible = false;
    QString currentDc;
    QColor curve;
    QColor background;
    // This runs while the recorded notice is being shown, so it captures the form as the user
    // would see it behind the dialog.
    dialogs.whileShown = [&] {
        visible = form.isVisible();
        currentDc = Label(form, "LI0eff")->text();
        curve = Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y());
        background = Pixel(form, kBackgroundPoint.x(), kBackgroundPoint.y());
    };
    form.Bzeichnen_rechnenClick();

    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QVERIFY(visible);
    QCOMPARE(currentDc, QStringLiteral("1.00000E+000 A"));
    QCOMPARE(curve, kGreen);
    QCOMPARE(background, kWhite);
    // DC in the current: the identity cannot be used.
    QCOMPARE(dialogs.shown[0].text, FromUtf8(diagrams::ValidityNoticeText(false)));
}

// Each row gives the button, the highlight it leaves, the full remarks text, and the heading that
// text must begin with. The heading is checked against the remarks, so a remarks text with the
// wrong heading fails even though both sides of the equality come from the same function.
void FormCommandsTest::powerButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<QString>("remarksStart");

    QTest::newRow("Wirkleistung") << "Bwirk"
                                  << "P---" << FromUtf8(app::ActivePowerRemarks())
                                  << "Anmerkungen zur WIRKLEISTUNG    P\r\r";
    QTest::newRow("Feld-Blindleistung") << "Bfeld"
                                        << "-Qf--" << FromUtf8(app::FieldReactivePowerRemarks())
                                        << "Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf\r\r";
    QTest::newRow("Verzerrungs-Blindleistung")
        << "Bverz"
        << "--Qd-" << FromUtf8(app::DistortionReactivePowerRemarks())
        << "Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd\r\r";
    QTest::newRow("Scheinleistung") << "Bschein"
                                    << "---S" << FromUtf8(app::ApparentPowerRemarks())
                                    << "Anmerkungen zur SCHEINLEISTUNG     S\r\r";
}

void FormCommandsTest::powerButtons() {
    QFETCH(QString, button);
    QFETCH(QString, flags);
    QFETCH(QString, remarks);
    QFETCH(QString, remarksStart);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    Click(Button(form, qPrintable(button)));

    QCOMPARE(Flags(form), flags);
    // The notice that ends the pass first, then the remarks, both at the same place.
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QVERIFY(dialogs.shown[0].text.startsWith(kGeneralNoticeStart));
    QCOMPARE(dialogs.shown[1].kind, RecordedDialog::Kind::Information);
    QCOMPARE(dialogs.shown[1].text, remarks);
    QVERIFY(remarks.startsWith(remarksStart));
    QCOMPARE(dialogs.shown[0].topLeft, NoticePosition(form));
    QCOMPARE(dialogs.shown[1].topLeft, NoticePosition(form));
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kGreen);
}

// Each later command replaces the highlight rather than adding to it. The five dialogs are two for
// each power button plus one for "Rechnen".
void FormCommandsTest::laterPowerButtonHighlightsOnlyItsOwnColumn() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bwirk"));
    QCOMPARE(Flags(form), QStringLiteral("P---"));
    Click(Button(form, "Bschein"));
    QCOMPARE(Flags(form), QStringLiteral("---S"));
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(Flags(form), QStringLiteral("----"));
    QCOMPARE(dialogs.shown.size(), std::size_t{5});
}

void FormCommandsTest::invertierenSwitchesTheSchemeBackAndForth() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // The highlight is set beforehand so that the "----" after the first click proves that
    // inverting clears it.
    form.State().SetHighlight({.FieldReactive = true});
    QPushButton* invert = Button(form, "Binvertier");

    // Before any "Rechnen": the whole surface is drawn for the first time, in black.
    Click(invert);
    QVERIFY(!form.State().WhiteBackground());
    QCOMPARE(Flags(form), QStringLiteral("----"));
    // Inverting runs a pass and so shows the notice, but it never shows remarks, even though a
    // highlight was set when it was clicked.
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the notice, no remarks
    QVERIFY(dialogs.shown[0].text.startsWith(kGeneralNoticeStart));
    QCOMPARE(Pixel(form, kBackgroundPoint.x(), kBackgroundPoint.y()), kBlack);
    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), kWhite);
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kLime);
    QCOMPARE(Pixel(form, 1019, 739), kBlack);
    // The panels keep their colours; an edit holding zero takes its panel's colour.
    QCOMPARE(Child<QWidget>(form, "P_U")->palette().color(QPalette::Window), kMoneyGreen);
    QCOMPARE(Child<QWidget>(form, "P_I")->palette().color(QPalette::Window), kSkyBlue);
    QCOMPARE(Edit(form, "EA0u")->palette().color(QPalette::Base), kMoneyGreen);
    QCOMPARE(Edit(form, "EA0i")->palette().color(QPalette::Base), kSkyBlue);
    QCOMPARE(Edit(form, "EA1u")->palette().color(QPalette::Base), kWhite);
    // What the window paints is the black picture.
    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.pixelColor(kBackgroundPoint), kBlack);
    QCOMPARE(shown.pixelColor(kVoltageCurvePoint), kLime);

    // The second click returns to white and adds only one more notice, giving two in total.
    Click(invert);
    QVERIFY(form.State().WhiteBackground());
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QCOMPARE(Pixel(form, kBackgroundPoint.x(), kBackgroundPoint.y()), kWhite);
    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), kBlack);
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kGreen);
}

void FormCommandsTest::dialogsFollowTheMovedWindow() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // Moving the window moves the dialogs with it, because their position is worked out again for
    // each dialog from the current frame.
    form.move(100, 50);
    Click(Button(form, "Bwirk"));
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QCOMPARE(dialogs.shown[0].topLeft, QPoint(340, 50));
    QCOMPARE(dialogs.shown[1].topLeft, QPoint(340, 50));

    form.move(-20, 7);
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(dialogs.shown.back().topLeft, QPoint(220, 7));
}

void FormCommandsTest::realDialogsOfAPowerButton() {
    // These are real message boxes parented to the form. MessageBoxCloser records each one and
    // closes it, which lets the modal loops end.
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    form.move(30, 40);
    MessageBoxCloser closer;
    // The dialogs are modal: both have come and gone when the click returns.
    Click(Button(form, "Bverz"));

    QCOMPARE(closer.seen.size(), std::size_t{2});
    for (const SeenMessageBox& box : closer.seen) {
        QCOMPARE(box.title, QStringLiteral("Informationen"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        // The expected position is the window's x of 30 plus 240, with y kept at 40.
        QCOMPARE(box.position, QPoint(270, 40));
    }
    // Qt's label breaks lines at "\n"; no CR reaches it.
    QString notice = FromUtf8(diagrams::ValidityNoticeText(false));
    // replace() changes notice in place and returns it, so the expected text is the notice with
    // every CR turned into LF.
    QCOMPARE(closer.seen[0].text, notice.replace(QChar(u'\r'), QChar(u'\n')));
    QCOMPARE(closer.seen[1].text,
             QString::fromUtf8("Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd\n"
                               "\n"
                               "Zu diesem Anteil der Blindleistung tragen nur die "
                               "Spektralkomponenten\n"
                               "von Spannung und Strom bei, die verschiedene Frequenzen besitzen.\n"
                               "\n"
                               "Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m "
                               "# n\n"));
}

void FormCommandsTest::pictureSurvivesRepaint() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));

    // The window is hidden, minimised, restored, shrunk and enlarged again, so the picture must
    // survive several repaints and resizes.
    form.hide();
    form.showMinimized();
    form.showNormal();
    form.resize(400, 300);
    form.resize(1024, 740);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.pixelColor(kTimeAxisPoint), kBlack);
    QCOMPARE(shown.pixelColor(kVoltageCurvePoint), kGreen);
    QCOMPARE(shown.pixelColor(kBackgroundPoint), kWhite);
    // The dialog count is still one, so none of these repaints started another pass with its
    // notice.
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
}

void FormCommandsTest::beendenClosesAtOnce() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    // The entry is only typed, never confirmed. The store value checked at the end shows that
    // closing still takes the entry in without showing any dialog.
    Type(Edit(form, "EA1u"), "3"); // an entry still in the edit
    Click(Button(form, "Bende"));
    QVERIFY(!form.isVisible());
    QVERIFY(dialogs.shown.empty());
    QCOMPARE(form.State().Voltage().A[1], 3.0L);
}

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(FormCommandsTest)
#include "FormCommandsTest.moc"
