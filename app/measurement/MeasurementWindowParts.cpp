// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementWindowParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "QtText.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"

namespace app {

// Plain text keeps any markup-like characters in read values shown as they stand, and selection by
// mouse and keyboard lets a fact be copied from the window.
QLabel* SelectableLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Text and accessible name are always set together; setting only the text would leave the name of
// an earlier write behind for the screen reader.
void Write(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
}

// Each note is turned from UTF-8 and joined with single spaces into `%1`: notes "a." and "b." with
// "Hinweise: %1" give "Hinweise: a. b."; with no notes the text is emptied and the label hidden,
// so no blank row stays under the facts.
void WriteNotes(QLabel* label, const std::vector<std::string>& notes, const QString& sentence) {
    QStringList texts;
    for (const std::string& note : notes) {
        texts << FromUtf8(note);
    }
    Write(label, texts.isEmpty() ? QString() : sentence.arg(texts.join(' ')));
    label->setVisible(!texts.isEmpty());
}

// Label k goes to row k / 4 and column k % 4, so ten names fill rows 0 and 1 and columns 0–1 of
// row 2. The notes row is (10 + 3) / 4 = 3, the first row below the last partial one; with no
// names it is row 0. Equal stretch on the four columns keeps their widths equal, so a long fact
// wraps inside its column.
QLabel* BuildFactLabels(QWidget* area, std::span<const char* const> objectNames,
                        std::vector<QLabel*>& facts) {
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    constexpr int kColumns = 4;
    for (std::size_t k = 0; k < objectNames.size(); ++k) {
        QLabel* label = SelectableLabel(area);
        label->setObjectName(QString::fromLatin1(objectNames[k]));
        label->setWordWrap(true);
        const int index = static_cast<int>(k);
        grid->addWidget(label, index / kColumns, index % kColumns);
        facts.push_back(label);
    }
    for (int column = 0; column < kColumns; ++column) {
        grid->setColumnStretch(column, 1);
    }
    QLabel* notes = SelectableLabel(area);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setWordWrap(true);
    const int rows = (static_cast<int>(objectNames.size()) + kColumns - 1) / kColumns;
    grid->addWidget(notes, rows, 0, 1, kColumns);
    return notes;
}

// With horizontal scrolling off and a fixed horizontal policy, the column's width comes from the
// size hints alone, so it is never narrower than its contents; vertically it takes what the layout
// gives and scrolls.
ColumnScrollArea::ColumnScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// Only the width is replaced; the height stays what the scroll area itself would ask for.
QSize ColumnScrollArea::sizeHint() const {
    return {Width(), QScrollArea::sizeHint().height()};
}

QSize ColumnScrollArea::minimumSizeHint() const {
    return {Width(), QScrollArea::minimumSizeHint().height()};
}

// When the contents ask for a new layout (a font or style they get once shown), updateGeometry
// makes the surrounding layout ask for the size hints again, so the width follows. The event still
// goes on to the base class.
bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

// Width of the contents at their least, plus a scroll bar's width whether the bar shows or not,
// plus the frame on both sides: contents of 300 px, a 15 px bar and no frame give 315 px. Without
// contents only the bar and frame count.
int ColumnScrollArea::Width() const {
    const QWidget* contents = widget();
    return (contents ? contents->minimumSizeHint().width() : 0) +
           verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

// The buddy lets the label's shortcut move focus to the spin box. Both buttons start disabled and
// wait for SetReanalysis. The check box calls `showWaveforms` on every toggle, on and off alike.
AnalysisBox::AnalysisBox(const Texts& texts, std::function<void()> showWaveforms, QWidget* parent)
    : QGroupBox(texts.title, parent) {
    auto* rows = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    auto* harmonicsLabel = new QLabel(texts.harmonicsLabel, this);
    row->addWidget(harmonicsLabel);
    harmonics_ = new QSpinBox(this);
    harmonics_->setObjectName(QStringLiteral("Harmonics"));
    harmonics_->setRange(1, static_cast<int>(kMostHarmonics));
    harmonics_->setAccessibleName(texts.harmonicsName);
    harmonicsLabel->setBuddy(harmonics_);
    row->addWidget(harmonics_);
    reanalyse_ = new QPushButton(texts.reanalyse, this);
    reanalyse_->setObjectName(QStringLiteral("Reanalyse"));
    reanalyse_->setToolTip(texts.reanalyseTip);
    reanalyse_->setEnabled(false);
    connect(reanalyse_, &QPushButton::clicked, this, [this] { Reanalyse(false); });
    row->addWidget(reanalyse_);
    row->addStretch(1);
    askAgain_ = new QPushButton(texts.askAgain, this);
    askAgain_->setObjectName(QStringLiteral("AskAgain"));
    askAgain_->setToolTip(texts.askAgainTip);
    askAgain_->setEnabled(false);
    connect(askAgain_, &QPushButton::clicked, this, [this] { Reanalyse(true); });
    rows->addWidget(askAgain_, 0, Qt::AlignLeft);
    wholeRecord_ = new QCheckBox(texts.wholeRecord, this);
    wholeRecord_->setObjectName(QStringLiteral("WholeRecord"));
    wholeRecord_->setToolTip(texts.wholeRecordTip);
    connect(wholeRecord_, &QCheckBox::toggled, this, std::move(showWaveforms));
    rows->addWidget(wholeRecord_);
}

// An empty function disables both buttons again; the spin box is left as it is.
void AnalysisBox::SetReanalysis(std::function<void(std::size_t harmonics, bool ask)> reanalyse) {
    reanalysis_ = std::move(reanalyse);
    reanalyse_->setEnabled(static_cast<bool>(reanalysis_));
    askAgain_->setEnabled(static_cast<bool>(reanalysis_));
}

// When reanalysing ends the spin box comes back in any case, the buttons only if a reanalysis
// function is set.
void AnalysisBox::SetReanalysing(bool reanalysing) {
    harmonics_->setEnabled(!reanalysing);
    reanalyse_->setEnabled(!reanalysing && reanalysis_);
    askAgain_->setEnabled(!reanalysing && reanalysis_);
}

// Clamping before the cast keeps a very large size_t from wrapping in the int: 0 shows as 1, 250
// as 100.
void AnalysisBox::ShowHarmonicsAsked(std::size_t requested) {
    harmonics_->setValue(static_cast<int>(std::clamp<std::size_t>(requested, 1, kMostHarmonics)));
}

// The spin box's value is at least 1, so the cast never sees a negative value; without a function
// a click does nothing.
void AnalysisBox::Reanalyse(bool ask) {
    if (reanalysis_) {
        reanalysis_(static_cast<std::size_t>(harmonics_->value()), ask);
    }
}

// u is checked before i, and for each from the DC part (n = 0) up to harmonic 3; the first
// amplitude whose magnitude exceeds kEntryLimit is returned, and one equal to it still fits. If A2
// of i and A3 of u are both too large, the text names A3u. The last `arg` fills %4 with the number
// and %5 with the unit.
std::optional<QString> AmplitudeBeyondEntry(const analysis::SignalSpectrum& voltage,
                                            const analysis::SignalSpectrum& current,
                                            const QString& index, const std::string& separator) {
    for (const auto& [signal, letter, unit] :
         {std::tuple{&voltage, 'u', "V"}, std::tuple{&current, 'i', "A"}}) {
        for (std::size_t n = 0; n <= 3; ++n) {
            const long double amplitude = signal->A[n];
            if (std::fabs(amplitude) <= analysis::kEntryLimit) {
                continue;
            }
            return QStringLiteral("A%1%2%3 = %4 %5")
                .arg(n)
                .arg(QChar::fromLatin1(letter))
                .arg(index)
                .arg(FromUtf8(analysis::FormatNumber(amplitude, separator)),
                     QString::fromLatin1(unit));
        }
    }
    return std::nullopt;
}

// Bounded to 92 % of the available screen area: on 1280 × 800 that is about 1178 × 736, while 1920
// × 1080 leaves 1360 × 940 as it is. Without a screen the size stays unbounded. The window's least
// size still wins over the bound.
void ResizeWithinScreen(QWidget* window, QWidget* parent) {
    QSize wanted(1360, 940);
    if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())) {
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 92 / 100);
    }
    window->resize(wanted.expandedTo(window->minimumSizeHint()));
}

// The window must already have its layout. The height the layout needs at its least inner width
// (least width minus the side margins) with every fact wrapped, plus the top and bottom margins,
// is compared with the layout's own least height, and the larger is kept.
void KeepEveryLineInSight(QWidget* window) {
    QLayout* outer = window->layout();
    const QSize least = outer->totalMinimumSize();
    const QMargins margins = window->contentsMargins();
    const int height =
        outer->minimumHeightForWidth(least.width() - margins.left() - margins.right()) +
        margins.top() + margins.bottom();
    window->setMinimumSize(least.width(), std::max(least.height(), height));
}

} // namespace app
