// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captures written here as instruments and simulators write them (a rectifier with a
// smoothing capacitor, a phase-cut dimmer, a clean sine), a host that records what the
// windows ask of the program, and helpers that answer the dialogs as a user would.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "MeasurementHost.h"
#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"

namespace measurement_test {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A number as instruments print it, whatever the C locale says.
inline std::string Number(double value) {
    std::array<char, 40> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::scientific, 8)
                         .ptr;
    return {text.data(), end};
}

// The mains voltage, 230 V effective at 50 Hz.
inline double MainsVoltage(double theta) {
    return 325.0 * std::sin(theta);
}

// The same with the flat top that rectifiers on the grid leave: a 3rd and a 5th harmonic.
inline double FlatTopMains(double theta) {
    return MainsVoltage(theta) + 9.0 * std::sin(3.0 * theta + std::numbers::pi) +
           6.0 * std::sin(5.0 * theta);
}

// A bridge rectifier charging its capacitor: current only near the voltage's peaks.
inline double RectifierCurrent(double theta) {
    const double s = std::sin(theta);
    const double excess = std::fabs(s) - 0.85;
    return excess > 0.0 ? std::copysign(12.0 * excess / 0.15, s) : 0.0;
}

// A dimmer firing at 90°: a resistive load's current from the middle of each half wave.
inline double DimmerCurrent(double theta) {
    const double half = std::fmod(theta, std::numbers::pi);
    return half >= std::numbers::pi / 2.0 ? MainsVoltage(theta) / 50.0 : 0.0;
}

// 10 A peak, lagging 30°.
inline double SineCurrent(double theta) {
    return 10.0 * std::sin(theta - std::numbers::pi / 6.0);
}

using CurrentModel = double (*)(double);
using VoltageModel = double (*)(double);

// `rows` samples over `periods` periods of 50 Hz.
struct Sampling {
    std::size_t rows = 2000;
    double periods = 4.0;
    double Step() const { return periods / 50.0 / static_cast<double>(rows); }
    double Theta(std::size_t k) const { return kTwoPi * 50.0 * static_cast<double>(k) * Step(); }
};

// Rigol: both channels in volts (a current probe gives volts too), so the file cannot tell
// which one is the current.
inline std::string RigolCsv(CurrentModel current, Sampling s = {}) {
    std::string text = "X,CH1,CH2,Start,Increment,\nSequence,Volt,Volt," + Number(0.0) + "," +
                       Number(s.Step()) + "\n";
    for (std::size_t k = 0; k < s.rows; ++k) {
        text += std::to_string(k) + "," + Number(MainsVoltage(s.Theta(k))) + "," +
                Number(current(s.Theta(k))) + ",\n";
    }
    return text;
}

// Tektronix MDO: units per channel, V and A.
inline std::string TektronixCsv(CurrentModel current, Sampling s = {},
                                VoltageModel voltage = MainsVoltage) {
    std::string text = "Model,MDO3024\nFirmware Version,1.26\n,\nWaveform Type,ANALOG,ANALOG\n"
                       "Point Format,Y,Y\nHorizontal Units,s,s\nHorizontal Scale,0.004,0.004\n"
                       "Horizontal Delay,0,0\nSample Interval," +
                       Number(s.Step()) + "," + Number(s.Step()) + "\nRecord Length," +
                       std::to_string(s.rows) + "," + std::to_string(s.rows) +
                       "\nGating,0.0% to 100.0%,0.0% to 100.0%\nProbe Attenuation,10,1\n"
                       "Vertical Units,V,A\nVertical Offset,0,0\nVertical Scale,100,2\n"
                       "Vertical Position,0,0\n,\n,\n,\nLabel,,\nTIME,CH1,CH2\n";
    for (std::size_t k = 0; k < s.rows; ++k) {
        text += Number(static_cast<double>(k) * s.Step()) + "," + Number(voltage(s.Theta(k))) +
                "," + Number(current(s.Theta(k))) + "\n";
    }
    return text;
}

// Tektronix TDS/TBS: one file per channel, the settings beside the first 18 samples.
inline std::string TektronixTdsCsv(const std::string& source, const std::string& unit,
                                   double (*signal)(double), Sampling s = {}) {
    const std::array<std::pair<std::string, std::string>, 18> settings = {{
        {"Record Length", Number(static_cast<double>(s.rows))},
        {"Sample Interval", Number(s.Step())},
        {"Trigger Point", Number(0.0)},
        {"", ""},
        {"", ""},
        {"", ""},
        {"Source", source},
        {"Vertical Units", unit},
        {"Vertical Scale", Number(1.0)},
        {"Vertical Offset", Number(0.0)},
        {"Horizontal Units", "s"},
        {"Horizontal Scale", Number(0.01)},
        {"Pt Fmt", "Y"},
        {"Yzero", Number(0.0)},
        {"Probe Atten", Number(1.0)},
        {"Model Number", "TDS2024B"},
        {"Serial Number", "C000000"},
        {"Firmware Version", "FV:v22.11"},
    }};
    std::string text;
    for (std::size_t k = 0; k < s.rows; ++k) {
        const auto& [key, value] = k < settings.size() ? settings[k] : settings[3];
        text += key + "," + value + ",," + Number(static_cast<double>(k) * s.Step()) + "," +
                Number(signal(s.Theta(k))) + ",\n";
    }
    return text;
}

// Keysight InfiniiVision: volts and amperes. The voltage times `voltageScale`.
inline std::string KeysightCsv(CurrentModel current, Sampling s = {}, double voltageScale = 1.0) {
    std::string text = "x-axis,1,2\nsecond,Volt,Ampere\n";
    for (std::size_t k = 0; k < s.rows; ++k) {
        text += Number(static_cast<double>(k) * s.Step()) + "," +
                Number(voltageScale * MainsVoltage(s.Theta(k))) + "," +
                Number(current(s.Theta(k))) + "\n";
    }
    return text;
}

// A spreadsheet's table without units: the columns must be chosen.
inline std::string PlainCsv(CurrentModel current, Sampling s = {}) {
    std::string text = "time,a,b\n";
    for (std::size_t k = 0; k < s.rows; ++k) {
        text += Number(static_cast<double>(k) * s.Step()) + "," + Number(current(s.Theta(k))) +
                "," + Number(MainsVoltage(s.Theta(k))) + "\n";
    }
    return text;
}

// LTspice's export of a stepped run: step s scales the current by s.
inline std::string LtSpiceStepped(CurrentModel current, std::size_t steps, Sampling s = {}) {
    std::string text = "time\tV(n001)\tI(R1)\r\n";
    for (std::size_t step = 1; step <= steps; ++step) {
        text += "Step Information: Rload=" + std::to_string(step) +
                "k  (Run: " + std::to_string(step) + "/" + std::to_string(steps) + ")\r\n";
        for (std::size_t k = 0; k < s.rows; ++k) {
            text += Number(static_cast<double>(k) * s.Step()) + "\t" +
                    Number(MainsVoltage(s.Theta(k))) + "\t" +
                    Number(static_cast<double>(step) * current(s.Theta(k))) + "\r\n";
        }
    }
    return text;
}

// ngspice's wrdata with the vectors' names.
inline std::string NgspiceWrdata(CurrentModel current, Sampling s = {}) {
    std::string text = " time            v(in)           i(vsupply)     \n";
    for (std::size_t k = 0; k < s.rows; ++k) {
        text += " " + Number(static_cast<double>(k) * s.Step()) + "  " +
                Number(MainsVoltage(s.Theta(k))) + "  " + Number(current(s.Theta(k))) + " \n";
    }
    return text;
}

// A stereo WAV of 16-bit samples at 48 kHz: the voltage at 400 V, the current at 20 A full
// scale.
inline std::string StereoWav(CurrentModel current, std::size_t frames = 3840) {
    const auto little = [](std::string& out, std::uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) {
            out += static_cast<char>((value >> (8 * b)) & 0xFFU);
        }
    };
    const std::uint32_t rate = 48000;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4U;
    std::string wav = "RIFF";
    little(wav, 36U + dataBytes, 4);
    wav += "WAVEfmt ";
    little(wav, 16, 4);
    little(wav, 1, 2); // PCM
    little(wav, 2, 2);
    little(wav, rate, 4);
    little(wav, rate * 4U, 4);
    little(wav, 4, 2);
    little(wav, 16, 2);
    wav += "data";
    little(wav, dataBytes, 4);
    for (std::size_t k = 0; k < frames; ++k) {
        const double theta = kTwoPi * 50.0 * static_cast<double>(k) / rate;
        for (const double value : {MainsVoltage(theta) / 400.0, current(theta) / 20.0}) {
            const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
            little(wav, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return wav;
}

inline bool WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// What the windows asked of the program.
class RecordingHost final : public app::MeasurementHost {
public:
    QWidget* Window() override { return &window; }
    bool WhiteBackground() const override { return white; }
    diagrams::ColorScheme Colors() const override { return diagrams::MakeColorScheme(white); }
    std::string DecimalSeparator() const override { return separator; }
    void FollowChanges(QObject* receiver, std::function<void()> changed) override {
        followers_.emplace_back(receiver, std::move(changed));
    }
    void ShowError(const QString& quoted, const QuotingText& text) override {
        errors << text(quoted);
    }
    void ShowInformation(const QString& text, QPoint) override { information << text; }
    QString ChooseSaveFile(QWidget*) override { return saveTo; }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        if (printTo.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    void FileShown(const QString& path) override { shown << path; }
    bool TakeOver(const analysis::SignalSpectrum& voltage,
                  const analysis::SignalSpectrum& current) override {
        takenOver.emplace_back(voltage, current);
        return true;
    }

    // The program switches its scheme or separator: the windows follow.
    void Change(bool whiteBackground, std::string decimalSeparator) {
        white = whiteBackground;
        separator = std::move(decimalSeparator);
        for (auto& [receiver, changed] : followers_) {
            if (receiver) {
                changed();
            }
        }
    }

    QWidget window;
    bool white = true;
    std::string separator = ".";
    QStringList errors;
    QStringList information;
    QStringList shown; // the files whose windows were shown
    QString saveTo;
    QString printTo;
    std::vector<std::pair<analysis::SignalSpectrum, analysis::SignalSpectrum>> takenOver;

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> followers_;
};

// Answers the next modal dialog named `name` with `answer` once it is up.
class DialogAnswerer final : public QObject {
public:
    DialogAnswerer(QString name, std::function<void(QDialog&)> answer)
        : name_(std::move(name)), answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(10);
    }

    bool answered = false;

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (answered || !dialog || dialog->objectName() != name_ || !dialog->isVisible()) {
            return;
        }
        answered = true;
        timer_.stop();
        answer_(*dialog);
    }

    QString name_;
    std::function<void(QDialog&)> answer_;
    QTimer timer_;
};

// Every name in the accessibility tree below `node`.
inline QStringList AccessibleNames(QAccessibleInterface* node) {
    QStringList names;
    if (!node) {
        return names;
    }
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        names << AccessibleNames(node->child(i));
    }
    return names;
}

} // namespace measurement_test
