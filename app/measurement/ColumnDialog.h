// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small dialog that asks what a file does not say before it is read: which column is
// the voltage u and which the current i, which step of a stepped simulation to take, and
// for a WAV file the volts and amperes at full scale. It shows the file's first lines, so
// the user sees the header the columns are named by.

#include <QDialog>
#include <QString>

#include <cstddef>
#include <optional>

#include "measurement/readers/SampledFile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

struct ReadChoices {
    std::optional<std::size_t> voltageColumn; // indices into the signal columns
    std::optional<std::size_t> currentColumn;
    std::optional<std::size_t> step; // counting from 1
    double voltageFullScale = 1.0;
    double currentFullScale = 1.0;
};

// Whether the file leaves something to ask: the columns of u and i (among two or more),
// a step (among two or more), the full scales of a WAV file.
bool NeedsChoices(const measurement::FilePreview& preview);

// A number as a user types it, with a decimal point or comma; empty unless it is a
// positive finite number.
std::optional<double> ReadPositiveNumber(const QString& text);

class ColumnDialog final : public QDialog {
    Q_OBJECT
public:
    ColumnDialog(const measurement::FilePreview& preview, const QString& fileName, QWidget* parent);

    // What the user chose; meaningful after the dialog was accepted.
    ReadChoices Choices() const;

private:
    void Check();

    QComboBox* voltage_ = nullptr;
    QComboBox* current_ = nullptr;
    QComboBox* step_ = nullptr;
    QLineEdit* voltageScale_ = nullptr;
    QLineEdit* currentScale_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* open_ = nullptr;
};

} // namespace app
