// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreePhaseChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "ColumnDialog.h"
#include "QtText.h"

namespace app {

namespace {

// The voltages' kinds in the order the box offers them.
enum Kind { kPhaseVoltages = 0, kLineVoltages = 1, kAron = 2 };

// The column a name or number of the options stands for, counting from 0.
int IndexOf(const measurement::FilePreview& preview, const std::string& wanted) {
    // Scans the columns in order and returns the first one whose 1-based number as text or whose
    // header equals `wanted`, so "2" finds column index 1 unless an earlier header is literally
    // "2".
    for (std::size_t k = 0; k < preview.columnNames.size(); ++k) {
        if (std::to_string(k + 1) == wanted || preview.columnNames[k] == wanted) {
            return static_cast<int>(k);
        }
    }
    // Neither a number nor a name matched. Callers clamp this to the first column with std::max(0,
    // …), and the neutral box adds 1 so it lands on its "no column" entry.
    return -1;
}

std::string Number(const QComboBox* box) {
    // The box's index plus one is the 1-based column number that IndexOf turns back into that
    // index.
    return std::to_string(box->currentIndex() + 1);
}

} // namespace

bool HeadersNameThreePhases(const measurement::FilePreview& preview) {
    return measurement::NamesThreePhases(preview.columnNames);
}

bool MayBeThreePhase(const measurement::FilePreview& preview) {
    // The two-wattmeter connection needs at least four columns: u13, u23, i1 and i2.
    return preview.columnNames.size() >= 4;
}

ThreePhaseChoice::ThreePhaseChoice(const measurement::FilePreview& preview,
                                   const std::optional<measurement::ThreePhaseOptions>& answers,
                                   QWidget* parent)
    : QGroupBox(tr("&Drehstrom"), parent) {
    setObjectName(QStringLiteral("ThreePhase"));
    setCheckable(true);
    // The group starts checked only when the last reading was three-phase. Options() returns
    // nothing while it is unchecked.
    setChecked(answers.has_value());
    setToolTip(tr("Die Datei als Drehstrom lesen: drei Spannungen und Ströme, wahlweise der "
                  "Strom im Neutralleiter"));
    form_ = new QFormLayout(this);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("ThreePhaseVoltages"));
    kind_->addItem(tr("Sternspannungen u1N, u2N, u3N"));
    kind_->addItem(tr("Außenleiterspannungen u12, u23, u31"));
    kind_->addItem(tr("Zwei-Wattmeter-Schaltung u13, u23"));
    form_->addRow(tr("&Spannungen:"), kind_);

    const int columns = static_cast<int>(preview.columnNames.size());
    for (std::size_t k = 0; k < 3; ++k) {
        voltages_[k] = ColumnBox(preview, QStringLiteral("ThreePhaseVoltage %1").arg(k + 1), this);
        // By default the voltages take columns 0, 1 and 2, clamped to the last column. With 4
        // columns, the currents below get min(3, 3) for all three boxes, so Problem() reports the
        // repeat until the user picks other columns.
        voltages_[k]->setCurrentIndex(std::min(static_cast<int>(k), columns - 1));
        voltageLabels_[k] = new QLabel(this);
        voltageLabels_[k]->setBuddy(voltages_[k]);
        form_->addRow(voltageLabels_[k], voltages_[k]);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        currents_[k] = ColumnBox(preview, QStringLiteral("ThreePhaseCurrent %1").arg(k + 1), this);
        currents_[k]->setCurrentIndex(std::min(static_cast<int>(k) + 3, columns - 1));
        form_->addRow(QStringLiteral("i%1:").arg(k + 1), currents_[k]);
    }
    neutral_ = new QComboBox(this);
    neutral_->setObjectName(QStringLiteral("ThreePhaseNeutral"));
    // Entry 0 means no neutral column, so entry n stands for 1-based column n. Options() relies on
    // this to hand the box's index over directly as the column number.
    neutral_->addItem(tr("keine Spalte: aus i1 + i2 + i3"));
    for (std::size_t k = 0; k < preview.columnNames.size(); ++k) {
        neutral_->addItem(
            QStringLiteral("%1: %2").arg(k + 1).arg(FromUtf8(preview.columnNames[k])));
    }
    form_->addRow(QStringLiteral("iN:"), neutral_);
    threeWire_ = new QCheckBox(tr("Dreileitersystem: Spannungen gegen ihren Sternpunkt"), this);
    threeWire_->setObjectName(QStringLiteral("ThreeWire"));
    form_->addRow(threeWire_);

    // Options that name no columns take them from the headers, as the analysis will.
    std::optional<measurement::ThreePhaseOptions> given = answers;
    // Answers that name no voltage columns are resolved from the header names alone. The record
    // built here has no samples, only names. The columns found are turned into 1-based numbers so
    // they go through IndexOf like answers the user typed. If nothing is found, the boxes keep
    // their defaults.
    if (given && given->voltages.empty() && given->lineVoltages.empty() && given->aron.empty()) {
        measurement::SampledRecord names;
        for (const std::string& name : preview.columnNames) {
            names.columns.push_back({name, {}, {}});
        }
        const measurement::ThreePhaseColumnsResult found =
            measurement::ChooseThreePhaseColumns(names, *given);
        if (found.value) {
            for (const std::size_t column : found.value->voltages) {
                given->voltages.push_back(std::to_string(column + 1));
            }
            for (const std::size_t column : found.value->currents) {
                given->currents.push_back(std::to_string(column + 1));
            }
            if (found.value->neutralCurrent) {
                given->neutralCurrent = std::to_string(*found.value->neutralCurrent + 1);
            }
        }
    }
    if (given) {
        const measurement::ThreePhaseOptions* chosen = &*given;
        const std::vector<std::string>* voltages = &chosen->voltages;
        // Line voltages win over the Aron list when both are filled, and phase voltages are the
        // fallback.
        if (!chosen->lineVoltages.empty()) {
            kind_->setCurrentIndex(kLineVoltages);
            voltages = &chosen->lineVoltages;
        } else if (!chosen->aron.empty()) {
            kind_->setCurrentIndex(kAron);
            voltages = &chosen->aron;
        }
        // In the Aron case the two currents sit in positions 2 and 3 of `aron`, so the `currents`
        // list is ignored.
        const std::vector<std::string>& currents =
            chosen->aron.empty() ? chosen->currents : std::vector<std::string>{};
        // At most three entries are used. A name matching no column selects the first column.
        for (std::size_t k = 0; k < voltages->size() && k < 3; ++k) {
            voltages_[k]->setCurrentIndex(std::max(0, IndexOf(preview, (*voltages)[k])));
        }
        // Only a complete Aron list (u13, u23, i1, i2) sets the currents. A shorter one leaves the
        // current boxes at their defaults.
        if (!chosen->aron.empty() && chosen->aron.size() == 4) {
            currents_[0]->setCurrentIndex(std::max(0, IndexOf(preview, chosen->aron[2])));
            currents_[1]->setCurrentIndex(std::max(0, IndexOf(preview, chosen->aron[3])));
        }
        for (std::size_t k = 0; k < currents.size() && k < 3; ++k) {
            currents_[k]->setCurrentIndex(std::max(0, IndexOf(preview, currents[k])));
        }
        if (chosen->neutralCurrent) {
            // An unknown neutral name yields -1 + 1 = 0, which is "keine Spalte".
            neutral_->setCurrentIndex(IndexOf(preview, *chosen->neutralCurrent) + 1);
        }
        threeWire_->setChecked(chosen->threeWire);
    }
    // The kind and the neutral column decide which rows are shown, so they rerun ShowKind. The
    // column boxes below only report the change.
    for (QComboBox* box : {kind_, neutral_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            ShowKind();
            emit changed();
        });
    }
    for (const auto& boxes : {voltages_, currents_}) {
        for (QComboBox* box : boxes) {
            connect(box, &QComboBox::currentIndexChanged, this, &ThreePhaseChoice::changed);
        }
    }
    connect(threeWire_, &QCheckBox::toggled, this, [this] {
        ShowKind();
        emit changed();
    });
    // Checking or unchecking the group changes Options() between nothing and a value, so it is
    // reported as well.
    connect(this, &QGroupBox::toggled, this, &ThreePhaseChoice::changed);
    ShowKind();
}

void ThreePhaseChoice::ShowKind() {
    const int kind = kind_->currentIndex();
    static const std::array<std::array<const char*, 3>, 3> kLabels = {
        {{"u1N:", "u2N:", "u3N:"}, {"u12:", "u23:", "u31:"}, {"u13:", "u23:", ""}}};
    for (std::size_t k = 0; k < 3; ++k) {
        voltageLabels_[k]->setText(QString::fromLatin1(kLabels[static_cast<std::size_t>(kind)][k]));
    }
    // The two-wattmeter connection has no third voltage or current, so those rows are hidden and
    // its empty third label never shows.
    form_->setRowVisible(voltages_[2], kind != kAron);
    form_->setRowVisible(currents_[2], kind != kAron);
    // The neutral row and the three-wire box exclude each other on screen. The neutral row shows
    // only for phase voltages without three-wire. The box shows only for phase voltages with no
    // neutral column chosen.
    const bool fourWire = kind == kPhaseVoltages && !threeWire_->isChecked();
    form_->setRowVisible(neutral_, fourWire);
    form_->setRowVisible(threeWire_, kind == kPhaseVoltages && neutral_->currentIndex() == 0);
}

std::optional<measurement::ThreePhaseOptions> ThreePhaseChoice::Options() const {
    if (!isChecked()) {
        return std::nullopt;
    }
    measurement::ThreePhaseOptions options;
    const int kind = kind_->currentIndex();
    if (kind == kAron) {
        // Four numbers in the order u13, u23, i1, i2. threeWire and neutralCurrent keep their
        // defaults.
        options.aron = {Number(voltages_[0]), Number(voltages_[1]), Number(currents_[0]),
                        Number(currents_[1])};
        return options;
    }
    std::vector<std::string>& voltages =
        kind == kPhaseVoltages ? options.voltages : options.lineVoltages;
    for (const QComboBox* box : voltages_) {
        voltages.push_back(Number(box));
    }
    for (const QComboBox* box : currents_) {
        options.currents.push_back(Number(box));
    }
    if (kind == kPhaseVoltages) {
        // A chosen neutral column overrides a checked three-wire box. A checked box, in turn,
        // drops the neutral column. For example, with the box unchecked and neutral index 3, the
        // result is neutralCurrent "3", which is column 3.
        options.threeWire = threeWire_->isChecked() && neutral_->currentIndex() == 0;
        if (!options.threeWire && neutral_->currentIndex() > 0) {
            options.neutralCurrent = std::to_string(neutral_->currentIndex());
        }
    }
    return options;
}

QString ThreePhaseChoice::Problem() const {
    const std::optional<measurement::ThreePhaseOptions> options = Options();
    if (!options) {
        return {};
    }
    // Every column number of the choice is gathered and sorted, so any number used twice ends up
    // next to its twin. For example, the default currents "4", "4", "4" on a four-column file give
    // a problem. An unchecked group gives none.
    std::vector<std::string> all = options->aron;
    for (const std::vector<std::string>* list :
         {&options->voltages, &options->lineVoltages, &options->currents}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    if (options->neutralCurrent) {
        all.push_back(*options->neutralCurrent);
    }
    std::sort(all.begin(), all.end());
    if (std::adjacent_find(all.begin(), all.end()) != all.end()) {
        return tr("Jede Spannung und jeder Strom des Drehstroms braucht eine eigene Spalte.");
    }
    return {};
}

} // namespace app
