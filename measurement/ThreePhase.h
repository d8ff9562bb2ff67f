// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase record analysed whole: which columns are the voltages and currents of L1,
// L2, L3 (and N), the quantities derived from them (the neutral current from the phase
// currents, the third line voltage, the phase voltages against the virtual star point of a
// three-wire line, the two-wattmeter connection), the single-phase figures of every phase,
// the symmetrical components of every harmonic, the effective quantities of IEEE Std 1459
// and the collective values of DIN 40110-2.
//
// Every conductor is fitted at one fundamental over the same whole periods, with t = 0 where
// L1's phase voltage has fundamental phase 0. RMS values are those of the samples over the
// analysed periods; fundamentals and sequences come from the fit.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/PowerDefinitions.h"
#include "measurement/HarmonicAnalysis.h"
#include "measurement/HarmonicPower.h"
#include "measurement/readers/SampledRecord.h"

namespace measurement {

// Columns as the one-phase options name them: a number counting from 1 without the time
// column, or a header's name. At most one of voltages, lineVoltages and aron is given;
// none: the header's names are searched for three voltages and three currents.
struct ThreePhaseOptions {
    std::vector<std::string> voltages;     // u1N, u2N, u3N
    std::vector<std::string> lineVoltages; // u12, u23, u31, or u12, u23
    std::vector<std::string> currents;     // i1, i2, i3, or i1, i2 on a three-wire line
    std::optional<std::string> neutralCurrent;
    std::vector<std::string> aron; // u13, u23, i1, i2
    bool threeWire = false;        // with voltages: against their own mean
    double voltageScale = 1.0;
    double currentScale = 1.0;
    HarmonicAnalysisOptions harmonics;
};

// How the record's columns are taken.
enum class ThreePhaseSource { PhaseVoltages, LineVoltages, Aron };

struct ThreePhaseColumns {
    ThreePhaseSource source = ThreePhaseSource::PhaseVoltages;
    bool fourWire = true;
    std::vector<std::size_t> voltages; // 3 phase voltages, 2 or 3 line voltages, or u13, u23
    std::vector<std::size_t> currents; // 3, or 2 on a three-wire line
    std::optional<std::size_t> neutralCurrent;
};

// A fault of kind WrongOptions: options that do not fit together, a wrong count, ambiguous
// headers; MissingColumn: a column that the record does not have.
using ThreePhaseColumnsResult = Result<ThreePhaseColumns>;

// The options checked against one another (a wrong count, options that do not fit
// together) before any file is read; empty where they fit.
std::optional<Fault> CheckThreePhaseOptions(const ThreePhaseOptions& options);

// The columns that the options name in this record, or that its headers name: u and i (or
// U, V( and I, I( ) with L1/L2/L3, a/b/c, R/S/T, U/V/W or 1/2/3, e.g. "u_L1", "I(b)", "i3",
// and N for the neutral current.
ThreePhaseColumnsResult ChooseThreePhaseColumns(const SampledRecord& record,
                                                const ThreePhaseOptions& options);

struct PhaseAnalysis {
    std::string name;          // "L1", "L2", "L3"
    std::string voltageSource; // a column's name, or how the value follows from columns
    std::string currentSource;
    AnalysedSignal voltage; // against N, or against the virtual star point
    AnalysedSignal current;
    HarmonicPowerDecomposition power;
    analysis::PowerDefinitions definitions;
};

// Peak magnitudes per harmonic n = 0..H of (x1 + x2 + x3)/3, (x1 + a·x2 + a²·x3)/3 and
// (x1 + a²·x2 + a·x3)/3, a = e^(j·120°); index 0 is 0.
struct SequenceComponents {
    std::vector<long double> zero;
    std::vector<long double> positive;
    std::vector<long double> negative;
};

struct EffectiveQuantities {
    long double Ue = 0.0L;
    long double Ie = 0.0L;
    long double Ue1 = 0.0L;
    long double Ie1 = 0.0L;
    long double UeH = 0.0L;
    long double IeH = 0.0L;
    std::optional<long double> THDeU; // UeH/Ue1, a fraction
    std::optional<long double> THDeI;
    long double Se = 0.0L;
    long double Se1 = 0.0L;
    long double SeN = 0.0L;
    long double SeH = 0.0L;
    long double DeI = 0.0L;
    long double DeV = 0.0L;
    long double P = 0.0L;
    long double P1 = 0.0L;
    long double PH = 0.0L;
    long double P1plus = 0.0L;
    long double Q1plus = 0.0L;
    long double S1plus = 0.0L;
    long double SU1 = 0.0L;
    std::optional<long double> PF;
    std::optional<long double> PF1plus;
};

struct CollectiveValues {
    long double USigma = 0.0L;
    long double ISigma = 0.0L;
    long double SSigma = 0.0L;
    long double P = 0.0L;
    long double QSigma = 0.0L;
    std::optional<long double> lambda;
};

struct ThreePhaseAnalysis {
    ThreePhaseColumns columns;
    double voltageScale = 1.0; // the factors the columns were taken with
    double currentScale = 1.0;
    // f1, the periods, H, the window, the time origin and the notes; its voltage and current
    // stay empty.
    HarmonicAnalysis timing;
    std::array<PhaseAnalysis, 3> phases;
    std::array<AnalysedSignal, 3> lineVoltages; // u12, u23, u31
    std::optional<AnalysedSignal> neutral;      // four-wire only
    bool neutralMeasured = false;
    SequenceComponents voltageSequences;
    SequenceComponents currentSequences;
    EffectiveQuantities ieee1459;
    CollectiveValues din40110;
};

using ThreePhaseResult = Result<ThreePhaseAnalysis>;

// Chooses the columns and analyses them. Scale factors apply to the role, as for one phase,
// and the record's notes say so.
ThreePhaseResult AnalyzeThreePhase(SampledRecord& record, const ThreePhaseOptions& options = {});

// Whether a file whose columns carry these names (the time column left out) names the three
// phase voltages and currents, each by one name, as the analysis finds them without options.
bool NamesThreePhases(const std::vector<std::string>& columnNames);

// Every conductor's quantity sample by sample, formed from the columns as the analysis
// formed it (the same combinations, times the same scale factors). Each vector holds one
// value per row of the whole record, at the record's own instants, so a drawing takes the
// analysed periods from it by the analysis's firstSample and sampleCount.
struct ThreePhaseSamples {
    std::array<std::vector<double>, 3> phaseVoltages; // against N or the virtual star point
    std::array<std::vector<double>, 3> lineVoltages;  // u12, u23, u31
    std::array<std::vector<double>, 3> currents;
    std::vector<double> neutral; // empty on a three-wire line
};

// `record` is the one that `analysis` was made from; another one whose columns are too few
// gives no samples.
ThreePhaseSamples ConductorSamples(const SampledRecord& record, const ThreePhaseAnalysis& analysis);

// One conductor's samples, as above; a drawing that takes them one at a time holds one
// record's length of them at most (10 M rows: 80 MB, where all ten take 800 MB). Empty for N
// on a three-wire line and for a record whose columns are too few.
enum class ConductorQuantity { U1, U2, U3, U12, U23, U31, I1, I2, I3, N };
std::vector<double> ConductorSamples(const SampledRecord& record,
                                     const ThreePhaseAnalysis& analysis,
                                     ConductorQuantity quantity);

} // namespace measurement
