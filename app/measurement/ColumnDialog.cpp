// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnDialog.h"
#include "QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace app {

namespace {

bool IsWav(const measurement::FilePreview& preview) {
    return preview.format == "WAV";
}

bool AsksColumns(const measurement::FilePreview& preview) {
    return preview.columnNames.size() >= 2 && (!preview.voltageColumn || !preview.currentColumn);
}

bool AsksStep(const measurement::FilePreview& preview) {
    return preview.stepDescriptions.size() >= 2;
}

QComboBox* ColumnBox(const measurement::FilePreview& preview, const QString& name,
                     QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (std::size_t k = 0; k < preview.columnNames.size(); ++k) {
        box->addItem(QStringLiteral("%1: %2").arg(k + 1).arg(FromUtf8(preview.columnNames[k])));
    }
    return box;
}

} // namespace

bool NeedsChoices(const measurement::FilePreview& preview) {
    return AsksColumns(preview) || AsksStep(preview) || IsWav(preview);
}

std::optional<double> ReadPositiveNumber(const QString& text) {
    std::string number = text.trimmed().toStdString();
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    if (!number.empty() && number.front() == '+') {
        number.erase(0, 1);
    }
    double value = 0.0;
    const auto [end, problem] =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || problem != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value) || !(value > 0.0)) {
        return std::nullopt;
    }
    return value;
}

ColumnDialog::ColumnDialog(const measurement::FilePreview& preview, const QString& fileName,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ColumnDialog"));
    setWindowTitle(QStringLiteral("Messung öffnen – ") + fileName);
    auto* outer = new QVBoxLayout(this);

    QStringList questions;
    if (AsksColumns(preview)) {
        questions << QStringLiteral("Die Datei sagt nicht, welche Spalte die Spannung u und "
                                    "welche der Strom i ist.");
    }
    if (AsksStep(preview)) {
        questions << QStringLiteral("Die Datei enthält %1 Läufe einer Simulation mit Schritten; "
                                    "ausgewertet wird einer davon.")
                         .arg(preview.stepDescriptions.size());
    }
    if (IsWav(preview)) {
        questions << QStringLiteral("Eine WAV-Datei kennt keine Volt und Ampere: geben Sie an, "
                                    "was die Vollaussteuerung bedeutet.");
    }
    auto* question = new QLabel(questions.join(QChar(u'\n')), this);
    question->setWordWrap(true);
    outer->addWidget(question);

    auto* form = new QFormLayout;
    outer->addLayout(form);
    form->addRow(QStringLiteral("Format:"), new QLabel(FromUtf8(preview.format), this));
    auto* lines = new QPlainTextEdit(this);
    lines->setObjectName(QStringLiteral("FirstLines"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList firstLines;
    for (const std::string& line : preview.firstLines) {
        firstLines << FromUtf8(line);
    }
    lines->setPlainText(firstLines.join(QChar(u'\n')));
    lines->setAccessibleName(QStringLiteral("Die ersten Zeilen der Datei"));
    lines->setMinimumSize(560, lines->fontMetrics().lineSpacing() * 8 + 12);
    form->addRow(QStringLiteral("Anfang der Datei:"), lines);

    if (AsksColumns(preview)) {
        voltage_ = ColumnBox(preview, QStringLiteral("VoltageColumn"), this);
        current_ = ColumnBox(preview, QStringLiteral("CurrentColumn"), this);
        const std::size_t u = preview.voltageColumn.value_or(
            preview.currentColumn && *preview.currentColumn == 0 ? 1 : 0);
        std::size_t i = preview.currentColumn.value_or(u == 0 ? 1 : 0);
        voltage_->setCurrentIndex(static_cast<int>(u));
        current_->setCurrentIndex(static_cast<int>(i));
        form->addRow(QStringLiteral("Spannung &u:"), voltage_);
        form->addRow(QStringLiteral("Strom &i:"), current_);
        connect(voltage_, &QComboBox::currentIndexChanged, this, &ColumnDialog::Check);
        connect(current_, &QComboBox::currentIndexChanged, this, &ColumnDialog::Check);
    }
    if (AsksStep(preview)) {
        step_ = new QComboBox(this);
        step_->setObjectName(QStringLiteral("Step"));
        for (std::size_t k = 0; k < preview.stepDescriptions.size(); ++k) {
            step_->addItem(
                QStringLiteral("%1: %2").arg(k + 1).arg(FromUtf8(preview.stepDescriptions[k])));
        }
        form->addRow(QStringLiteral("&Schritt:"), step_);
    }
    if (IsWav(preview)) {
        voltageScale_ = new QLineEdit(QStringLiteral("1"), this);
        voltageScale_->setObjectName(QStringLiteral("VoltageFullScale"));
        form->addRow(QStringLiteral("u bei Vollaussteuerung in V:"), voltageScale_);
        connect(voltageScale_, &QLineEdit::textChanged, this, &ColumnDialog::Check);
        if (preview.columnNames.size() >= 2) {
            currentScale_ = new QLineEdit(QStringLiteral("1"), this);
            currentScale_->setObjectName(QStringLiteral("CurrentFullScale"));
            form->addRow(QStringLiteral("i bei Vollaussteuerung in A:"), currentScale_);
            connect(currentScale_, &QLineEdit::textChanged, this, &ColumnDialog::Check);
        }
    }

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    outer->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringLiteral("Öffnen"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("Open"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    Check();
}

void ColumnDialog::Check() {
    QString problem;
    if (voltage_ && current_ && voltage_->currentIndex() == current_->currentIndex()) {
        problem = QStringLiteral("u und i brauchen zwei verschiedene Spalten.");
    } else if ((voltageScale_ && !ReadPositiveNumber(voltageScale_->text())) ||
               (currentScale_ && !ReadPositiveNumber(currentScale_->text()))) {
        problem = QStringLiteral("Die Vollaussteuerung muss eine positive Zahl sein.");
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    open_->setEnabled(problem.isEmpty());
}

ReadChoices ColumnDialog::Choices() const {
    ReadChoices choices;
    if (voltage_ && current_) {
        choices.voltageColumn = static_cast<std::size_t>(voltage_->currentIndex());
        choices.currentColumn = static_cast<std::size_t>(current_->currentIndex());
    }
    if (step_) {
        choices.step = static_cast<std::size_t>(step_->currentIndex()) + 1;
    }
    if (voltageScale_) {
        choices.voltageFullScale = ReadPositiveNumber(voltageScale_->text()).value_or(1.0);
    }
    if (currentScale_) {
        choices.currentFullScale = ReadPositiveNumber(currentScale_->text()).value_or(1.0);
    }
    return choices;
}

} // namespace app
