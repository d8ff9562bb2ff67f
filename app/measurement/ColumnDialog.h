// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small dialog that asks what a file does not say before it is read: which column is
// the voltage u and which the current i, which step of a stepped simulation to take, the
// factor of each signal (for a WAV file the volts and amperes at full scale, for a probe or
// shunt written in volts its amperes per volt) and the fundamental frequency where the
// record does not show it. It shows the file's first lines, so the user sees the header the
// columns are named by.

#include <QDialog>
#include <QString>

#include <cstddef>
#include <optional>

#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledFile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class ThreePhaseChoice;
}

namespace app {

struct ReadChoices {
    std::optional<std::size_t> voltageColumn; // indices into the signal columns
    std::optional<std::size_t> currentColumn;
    std::optional<std::size_t> step; // counting from 1
    // The file's values of u and i times these (a WAV file's full scale).
    double voltageScale = 1.0;
    double currentScale = 1.0;
    std::optional<long double> fundamentalHz; // Hz; empty: found in the record
    // Read as a three-phase record with these columns (the factors and f1 above apply to
    // it); empty: as one phase.
    std::optional<measurement::ThreePhaseOptions> threePhase;
};

// Whether the file leaves something to ask before it is read: the columns of u and i (among
// two or more), a step (among two or more), the full scales of a WAV file.
bool NeedsChoices(const measurement::FilePreview& preview);

// A number as a user types it, with a decimal point or comma; empty unless it is a
// positive finite number.
std::optional<double> ReadPositiveNumber(const QString& text);

// A choice among the file's signal columns, each shown as "number: name".
QComboBox* ColumnBox(const measurement::FilePreview& preview, const QString& name, QWidget* parent);

class ColumnDialog final : public QDialog {
    Q_OBJECT
public:
    // `answers` fill the fields (the answers of the last reading); `reason`, where not
    // empty, says why the dialog asks again (what the analysis found), and the fundamental
    // frequency has the focus then.
    ColumnDialog(const measurement::FilePreview& preview, const QString& fileName, QWidget* parent,
                 const ReadChoices& answers = {}, const QString& reason = {});

    // What the user chose; meaningful after the dialog was accepted.
    ReadChoices Choices() const;

private:
    void Check();

    QComboBox* voltage_ = nullptr;
    QComboBox* current_ = nullptr;
    QComboBox* step_ = nullptr;
    QLineEdit* voltageScale_ = nullptr;
    QLineEdit* currentScale_ = nullptr;
    QLineEdit* fundamental_ = nullptr;
    bool wav_ = false;
    ThreePhaseChoice* threePhase_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* open_ = nullptr;
};

} // namespace app
