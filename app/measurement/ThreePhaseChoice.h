// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the column dialog that reads a file as a three-phase record ("Drehstrom"):
// which columns hold the voltages (the phase voltages against N, the line voltages, or the
// two-wattmeter connection's u13 and u23), the currents and, on a four-wire line, the
// neutral current.

#include <QGroupBox>
#include <QString>

#include <array>
#include <optional>

#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledFile.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;

namespace app {

// Whether the file's headers name the three voltages and the three currents, so that it is
// read as a three-phase record without asking.
bool HeadersNameThreePhases(const measurement::FilePreview& preview);

// Whether the file has columns enough for a three-phase record: the two-wattmeter
// connection's four at the least.
bool MayBeThreePhase(const measurement::FilePreview& preview);

class ThreePhaseChoice final : public QGroupBox {
    Q_OBJECT
public:
    // Checked where `answers` (the last reading's) read the file as three phases; the
    // columns then as they gave them, else in the file's order.
    ThreePhaseChoice(const measurement::FilePreview& preview,
                     const std::optional<measurement::ThreePhaseOptions>& answers, QWidget* parent);

    // The columns as the analysis takes them (numbers counting from 1); empty while the
    // box is not checked.
    std::optional<measurement::ThreePhaseOptions> Options() const;

    // What keeps the choice from being read: a column taken twice; empty where it fits.
    QString Problem() const;

signals:
    void changed();

private:
    void ShowKind();

    QFormLayout* form_ = nullptr;
    QComboBox* kind_ = nullptr;
    std::array<QComboBox*, 3> voltages_{};
    std::array<QLabel*, 3> voltageLabels_{};
    std::array<QComboBox*, 3> currents_{};
    QComboBox* neutral_ = nullptr;
    QCheckBox* threeWire_ = nullptr;
};

} // namespace app
