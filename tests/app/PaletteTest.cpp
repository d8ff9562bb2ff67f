// SPDX-License-Identifier: GPL-3.0-or-later
// The input panels under a dark desktop palette: their colours are fixed and light, so
// every caption, value and edit text must stay dark on them. Measured on the pixels the
// controls paint, as contrast ratios (WCAG 2: at least 4.5 for text).
//
// Set PALETTE_TEST_PNG to a file name to keep the window under the dark palette for a look.

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "FormLayout.h"
#include "FormTestSupport.h"

using namespace testing_support;

namespace {

// A dark desktop, after the colours of KDE's Breeze Dark.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    dark.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    dark.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
    dark.setColor(QPalette::Mid, QColor(0x22, 0x25, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x19, 0x1b, 0x1d));
    dark.setColor(QPalette::Shadow, QColor(0x10, 0x11, 0x12));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x71, 0x73));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x65, 0x68, 0x6a));
    return dark;
}

double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
    double contrast = 0.0;
    QRgb background = 0;
    QRgb ink = 0;
};

// The most frequent colour of `area` is the background; the text is the pixel that stands
// out most from it (the core of a stroke, not its grey edge).
Measured MeasureText(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    Measured measured;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measured.background = it.key();
        }
    }
    measured.ink = measured.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(it.key(), measured.background);
        if (contrast > measured.contrast) {
            measured.contrast = contrast;
            measured.ink = it.key();
        }
    }
    return measured;
}

QString Describe(const QString& name, const Measured& measured) {
    return QStringLiteral("%1: text #%2 on #%3, contrast %4:1")
        .arg(name)
        .arg(measured.ink & 0xffffffu, 6, 16, QChar(u'0'))
        .arg(measured.background & 0xffffffu, 6, 16, QChar(u'0'))
        .arg(measured.contrast, 0, 'f', 2);
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void panelTextsStayDark_data();
    void panelTextsStayDark();

private:
    QPalette desktopPalette_;
};

void PaletteTest::init() {
    desktopPalette_ = QApplication::palette();
}

void PaletteTest::cleanup() {
    QApplication::setPalette(desktopPalette_);
}

void PaletteTest::panelTextsStayDark_data() {
    QTest::addColumn<bool>("darkAtStart");
    QTest::addColumn<bool>("invert");
    QTest::newRow("dark desktop") << true << false;
    QTest::newRow("dark desktop, black scheme") << true << true;
    QTest::newRow("desktop turned dark while running") << false << false;
}

void PaletteTest::panelTextsStayDark() {
    QFETCH(bool, darkAtStart);
    QFETCH(bool, invert);
    if (darkAtStart) {
        QApplication::setPalette(DarkPalette());
    }
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    if (!darkAtStart) {
        QApplication::setPalette(DarkPalette());
    }
    if (invert) {
        form.BinvertierClick();
        QVERIFY(!form.State().WhiteBackground());
    }
    // Away from the edits: a focused edit shows its text selected, in the desktop's
    // selection colours.
    Button(form, "Bende")->setFocus(Qt::OtherFocusReason);
    QVERIFY(!QApplication::focusWidget()->inherits("QLineEdit"));

    const QByteArray png = qgetenv("PALETTE_TEST_PNG");
    if (!png.isEmpty() && darkAtStart && !invert) {
        QVERIFY(form.grab().save(QString::fromLocal8Bit(png)));
    }

    int labels = 0;
    int edits = 0;
    double lowestOnPanels = 21.0;
    double lowestInEdits = 21.0;
    for (const char* panelName : {"P_U", "P_I"}) {
        QWidget* panel = Child<QWidget>(form, panelName);
        QVERIFY(panel);
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->text().trimmed().isEmpty()) {
                continue;
            }
            // What the label painted, and what it paints with.
            const QImage image = label->grab().toImage();
            const Measured measured = MeasureText(image, image.rect());
            QCOMPARE(measured.background, panel->palette().color(QPalette::Window).rgb());
            QVERIFY2(measured.contrast >= 4.5, qPrintable(Describe(label->objectName(), measured)));
            QCOMPARE(label->palette().color(QPalette::WindowText), app::kPanelTextColor);
            lowestOnPanels = std::min(lowestOnPanels, measured.contrast);
            ++labels;
        }
        for (QLineEdit* edit : panel->findChildren<QLineEdit*>()) {
            const QImage image = edit->grab().toImage();
            // Inside the frame, where the text is.
            const Measured measured = MeasureText(image, image.rect().adjusted(4, 4, -4, -4));
            QCOMPARE(measured.background, edit->palette().color(QPalette::Base).rgb());
            QVERIFY2(measured.contrast >= 4.5, qPrintable(Describe(edit->objectName(), measured)));
            QCOMPARE(edit->palette().color(QPalette::Text), app::kPanelTextColor);
            lowestInEdits = std::min(lowestInEdits, measured.contrast);
            ++edits;
        }
    }
    QCOMPARE(labels, 2 * 21); // 15 captions and 6 values per panel
    QCOMPARE(edits, 2 * 7);
    qInfo("lowest contrast: %.2f:1 on the panels, %.2f:1 in the edits", lowestOnPanels,
          lowestInEdits);
}

QTEST_MAIN(PaletteTest)
#include "PaletteTest.moc"
