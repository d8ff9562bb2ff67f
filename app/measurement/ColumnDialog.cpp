// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnDialog.h"
#include "QtText.h"
#include "ThreePhaseChoice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace app {

namespace {

// Only a format text equal to "WAV" counts; any other spelling is treated as a sampled file with
// columns.
bool IsWav(const measurement::FilePreview& preview) {
    return preview.format == "WAV";
}

// A column question is needed only when there are at least two columns to choose from and the file
// leaves u or i open. For example, three columns with u known as column 0 but no current column
// still ask; a single column never does.
bool AsksColumns(const measurement::FilePreview& preview) {
    return preview.columnNames.size() >= 2 && (!preview.voltageColumn || !preview.currentColumn);
}

// One run, or none, leaves nothing to choose, so the step question needs at least two.
bool AsksStep(const measurement::FilePreview& preview) {
    return preview.stepDescriptions.size() >= 2;
}

// The shortest text that reads back as `value`, with a decimal point: "1", "0.05", "400".
QString ShortestText(double value) {
    // Without a format argument, std::to_chars writes the shortest text that reads back to the
    // same double, and 32 characters hold any such text. If it fails anyway, "1" is shown, the
    // same as the neutral factor.
    std::array<char, 32> text{};
    const auto [end, problem] = std::to_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() ? QString::fromLatin1(text.data(), end - text.data())
                                  : QStringLiteral("1");
}

} // namespace

// Item k of the box is column k, shown with number k + 1, so the box's current index is the column
// index that Choices hands on. The box belongs to `parent` through Qt's parent ownership.
QComboBox* ColumnBox(const measurement::FilePreview& preview, const QString& name,
                     QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (std::size_t k = 0; k < preview.columnNames.size(); ++k) {
        box->addItem(QStringLiteral("%1: %2").arg(k + 1).arg(FromUtf8(preview.columnNames[k])));
    }
    return box;
}

// A WAV file always asks, since its full scales can only come from the user.
bool NeedsChoices(const measurement::FilePreview& preview) {
    return AsksColumns(preview) || AsksStep(preview) || IsWav(preview);
}

// Every comma becomes a point and one leading '+' is dropped, because std::from_chars accepts
// neither. For example, " +2,5 " is trimmed to "+2,5", becomes "2.5" and reads as 2.5. "1,000.5"
// turns into "1.000.5" and fails, because the parse stops before the end.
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
    // This rejects empty text, trailing characters such as "2.5 V", values out of range, "inf" and
    // "nan" (which from_chars accepts), and zero or negative numbers. The test written as !(value
    // > 0.0) is false for NaN as well.
    if (number.empty() || problem != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value) || !(value > 0.0)) {
        return std::nullopt;
    }
    return value;
}

ColumnDialog::ColumnDialog(const measurement::FilePreview& preview, const QString& fileName,
                           QWidget* parent, const ReadChoices& answers, const QString& reason)
    : QDialog(parent), wav_(IsWav(preview)) {
    setObjectName(QStringLiteral("ColumnDialog"));
    setWindowTitle(tr("Messung öffnen – %1").arg(fileName));
    auto* outer = new QVBoxLayout(this);

    QStringList questions;
    if (!reason.isEmpty()) {
        questions << reason;
    }
    if (AsksColumns(preview)) {
        questions << tr("Die Datei sagt nicht, welche Spalte die Spannung u und "
                        "welche der Strom i ist.");
    }
    if (AsksStep(preview)) {
        questions << tr("Die Datei enthält %1 Läufe einer Simulation mit Schritten; "
                        "ausgewertet wird einer davon.")
                         .arg(preview.stepDescriptions.size());
    }
    if (IsWav(preview)) {
        questions << tr("Eine WAV-Datei kennt keine Volt und Ampere: geben Sie an, "
                        "was die Vollaussteuerung bedeutet.");
    }
    // Plain text, so that a reason or file text containing markup is shown exactly as written. The
    // label stays hidden when there is no question to ask.
    auto* question = new QLabel(questions.join(QChar(u'\n')), this);
    question->setObjectName(QStringLiteral("Question"));
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);
    question->setVisible(!questions.isEmpty());
    outer->addWidget(question);

    // The questions of one phase on the left; a file of four columns or more may be a
    // three-phase record, whose columns are chosen on the right.
    auto* sides = new QHBoxLayout;
    outer->addLayout(sides);
    auto* form = new QFormLayout;
    sides->addLayout(form, 1);
    // The three-phase panel appears when the file may hold three phases and either the columns are
    // being asked or the last reading was three-phase, so a three-phase answer can still be
    // changed.
    if (MayBeThreePhase(preview) && (AsksColumns(preview) || answers.threePhase)) {
        threePhase_ = new ThreePhaseChoice(preview, answers.threePhase, this);
        sides->addWidget(threePhase_, 0, Qt::AlignTop);
        connect(threePhase_, &ThreePhaseChoice::changed, this, &ColumnDialog::Check);
    }
    form->addRow(tr("Format:"), new QLabel(FromUtf8(preview.format), this));
    auto* lines = new QPlainTextEdit(this);
    lines->setObjectName(QStringLiteral("FirstLines"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A tab stands as a tab, at every fourth place.
    lines->setTabStopDistance(lines->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    QStringList firstLines;
    for (const std::string& line : preview.firstLines) {
        firstLines << FromUtf8(line);
    }
    lines->setPlainText(firstLines.join(QChar(u'\n')));
    lines->setAccessibleName(tr("Die ersten Zeilen der Datei"));
    // The minimum height leaves room for eight lines plus 12 pixels of frame.
    lines->setMinimumSize(560, lines->fontMetrics().lineSpacing() * 8 + 12);
    form->addRow(tr("Anfang der Datei:"), lines);

    if (AsksColumns(preview)) {
        voltage_ = ColumnBox(preview, QStringLiteral("VoltageColumn"), this);
        current_ = ColumnBox(preview, QStringLiteral("CurrentColumn"), this);
        // Each index is taken from the last answer first, then from the file, then from a guess
        // that avoids the other signal. If the file names only the current, as column 0, then u =
        // 1 and i = 0. If it names neither, u = 0 and i = 1. Answers that collide are caught by
        // Check.
        const std::size_t u = answers.voltageColumn.value_or(preview.voltageColumn.value_or(
            preview.currentColumn && *preview.currentColumn == 0 ? 1 : 0));
        const std::size_t i =
            answers.currentColumn.value_or(preview.currentColumn.value_or(u == 0 ? 1 : 0));
        voltage_->setCurrentIndex(static_cast<int>(u));
        current_->setCurrentIndex(static_cast<int>(i));
        form->addRow(tr("Spannung &u:"), voltage_);
        form->addRow(tr("Strom &i:"), current_);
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
        // Answers count steps from 1. A step out of range is ignored, and the box keeps its first
        // run.
        if (answers.step && *answers.step >= 1 &&
            *answers.step <= preview.stepDescriptions.size()) {
            step_->setCurrentIndex(static_cast<int>(*answers.step - 1));
        }
        form->addRow(tr("&Schritt:"), step_);
    }
    // A factor for each signal, whatever the format: a probe, a shunt or a current clamp
    // that writes volts is scaled here.
    const auto factorField = [this, form](double value, const QString& name, const QString& label,
                                          const QString& tip) {
        // Each factor field starts at the shortest text of its value, and every edit runs Check
        // again.
        auto* field = new QLineEdit(ShortestText(value), this);
        field->setObjectName(name);
        field->setToolTip(tip);
        form->addRow(label, field);
        connect(field, &QLineEdit::textChanged, this, &ColumnDialog::Check);
        return field;
    };
    if (IsWav(preview)) {
        voltageScale_ = factorField(answers.voltageScale, QStringLiteral("VoltageScale"),
                                    tr("u bei Vollaussteuerung in V:"), {});
        currentScale_ = factorField(answers.currentScale, QStringLiteral("CurrentScale"),
                                    tr("i bei Vollaussteuerung in A:"), {});
    } else {
        voltageScale_ = factorField(
            answers.voltageScale, QStringLiteral("VoltageScale"), tr("&Faktor für u:"),
            tr("Die Werte von u aus der Datei mal diesem Faktor, z. B. 10 für einen Tastkopf "
               "10:1, der nicht eingestellt war"));
        currentScale_ = factorField(
            answers.currentScale, QStringLiteral("CurrentScale"), tr("F&aktor für i:"),
            tr("Die Werte von i aus der Datei mal diesem Faktor, z. B. die Ampere je Volt einer "
               "Stromzange oder 1/R eines Messwiderstands in Siemens"));
    }
    // An empty field means the fundamental is searched for in the record. Choices then leaves
    // fundamentalHz empty.
    fundamental_ = new QLineEdit(this);
    fundamental_->setObjectName(QStringLiteral("Fundamental"));
    fundamental_->setPlaceholderText(tr("aus der Aufnahme"));
    fundamental_->setToolTip(tr("Leer: die Grundfrequenz wird in der Aufnahme gesucht"));
    if (answers.fundamentalHz) {
        fundamental_->setText(ShortestText(static_cast<double>(*answers.fundamentalHz)));
    }
    form->addRow(tr("&Grundfrequenz f1 in Hz:"), fundamental_);
    connect(fundamental_, &QLineEdit::textChanged, this, &ColumnDialog::Check);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    outer->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(tr("Öffnen"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("Open"));
    QPushButton* cancel = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    // When asking again, the focus goes to the field the analysis most likely needs.
    if (!reason.isEmpty()) {
        fundamental_->setFocus();
    }
    // Check runs once here, so the problem label and the Open button match the filled-in values
    // before the first edit.
    Check();
}

// Only the first problem found is shown, in this order: the three-phase panel, equal u and i
// columns, the factors, then f1. Open is enabled only when there is no problem.
void ColumnDialog::Check() {
    const bool threePhase = threePhase_ && threePhase_->isChecked();
    // Read as three phases, the file's u and i of one phase are not asked.
    for (QComboBox* box : {voltage_, current_}) {
        if (box) {
            // While three-phase is checked, the one-phase column boxes are greyed out and their
            // clash is not tested.
            box->setEnabled(!threePhase);
        }
    }
    QString problem;
    if (threePhase && !threePhase_->Problem().isEmpty()) {
        problem = threePhase_->Problem();
    } else if (!threePhase && voltage_ && current_ &&
               voltage_->currentIndex() == current_->currentIndex()) {
        problem = tr("u und i brauchen zwei verschiedene Spalten.");
    } else if ((voltageScale_ && !ReadPositiveNumber(voltageScale_->text())) ||
               (currentScale_ && !ReadPositiveNumber(currentScale_->text()))) {
        problem = wav_ ? tr("Die Vollaussteuerung muss eine positive Zahl sein.")
                       : tr("Ein Faktor muss eine positive Zahl sein.");
    } else if (!fundamental_->text().trimmed().isEmpty() &&
               !ReadPositiveNumber(fundamental_->text())) {
        problem = tr("Die Grundfrequenz muss leer bleiben oder eine positive Zahl sein.");
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    open_->setEnabled(problem.isEmpty());
}

// Every field that exists is read. The scale fields are built in both branches of the constructor,
// so they are never null here.
ReadChoices ColumnDialog::Choices() const {
    ReadChoices choices;
    if (voltage_ && current_) {
        choices.voltageColumn = static_cast<std::size_t>(voltage_->currentIndex());
        choices.currentColumn = static_cast<std::size_t>(current_->currentIndex());
    }
    if (step_) {
        // The box index counts from 0 and the step counts from 1: index 2 gives step 3.
        choices.step = static_cast<std::size_t>(step_->currentIndex()) + 1;
    }
    // The fallback to 1.0 matters only for text that Check would already have refused.
    choices.voltageScale = ReadPositiveNumber(voltageScale_->text()).value_or(1.0);
    choices.currentScale = ReadPositiveNumber(currentScale_->text()).value_or(1.0);
    if (const std::optional<double> f1 = ReadPositiveNumber(fundamental_->text())) {
        choices.fundamentalHz = static_cast<long double>(*f1);
    }
    if (threePhase_) {
        // Whenever the panel exists, its Options are copied, whatever state the panel is in.
        choices.threePhase = threePhase_->Options();
    }
    return choices;
}

} // namespace app
