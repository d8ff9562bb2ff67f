// SPDX-License-Identifier: GPL-3.0-or-later
// Three-phase records. Generated ones (whole periods, f1 given) are compared with every
// figure worked out from their phasors: the conductors, the derived quantities, the phases'
// power, the symmetrical components, the effective quantities and the collective values.
// Two simulated circuits are compared with ngspice's own `meas` of RMS values and mean
// power, and the command's column options with their exit codes and messages.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cfenv>
#include <charconv>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "SyntheticSignals.h"
#include "measurement/ThreePhase.h"
#include "measurement/cli/AnalyzeCommand.h"
#include "measurement/readers/SampledFile.h"
#include "readers/ReaderTestSupport.h"

namespace {

using measurement::AnalysedSignal;
using measurement::HarmonicSpectrum;
using measurement::SampledRecord;
using measurement::ThreePhaseAnalysis;
using measurement::ThreePhaseOptions;
using Phasor = std::complex<long double>;

// Multiplying degrees by this gives radians and dividing by it gives degrees back, so
// FromSpectrum, ToSpectrum and ExpectSignal turn the spectra's degree phases into phasor angles
// and back with it.
constexpr long double kDegrees = 0.017453292519943295769236907684886127134L;
// Relative bound for ExpectRelative; other checks use it as an absolute bound, scaled by the
// largest amplitude involved, so that one tolerance serves every figure in this file.
constexpr long double kTolerance = 1e-9L;

// x(t) = dc + Σ Im(X[n]·e^(j·n·ω1·t)) = dc + Σ An·sin(n·ω1·t + Øn), n = 1..H.
struct Wave {
    // The constant term, the same as A[0] of a HarmonicSpectrum.
    long double dc = 0.0L;
    // X[n] has magnitude An and angle Øn, so Im(X[n]·e^(j·n·ω1·t)) is An·sin(n·ω1·t + Øn); sums
    // and scalings of waves are then sums and scalings of these phasors.
    std::vector<Phasor> X; // X[0] is not used
};

// Builds the phasors from amplitude and degree phase, keeping as many harmonics as the spectrum
// has. For example A[1] = 325 and Phi[1] = −30 give X[1] ≈ (281.46, −162.5).
Wave FromSpectrum(const HarmonicSpectrum& s) {
    Wave w;
    w.dc = s.A[0];
    w.X.resize(s.A.size());
    for (std::size_t n = 1; n < s.A.size(); ++n) {
        w.X[n] = std::polar(s.A[n], s.Phi[n] * kDegrees);
    }
    return w;
}

// The inverse of FromSpectrum: magnitude and angle of each phasor, with the angle turned back into
// degrees. Record needs this because Sample takes a spectrum, not a wave.
HarmonicSpectrum ToSpectrum(const Wave& w) {
    HarmonicSpectrum s;
    s.A.assign(w.X.size(), 0.0L);
    s.Phi.assign(w.X.size(), 0.0L);
    s.A[0] = w.dc;
    for (std::size_t n = 1; n < w.X.size(); ++n) {
        s.A[n] = std::abs(w.X[n]);
        s.Phi[n] = std::arg(w.X[n]) / kDegrees;
    }
    return s;
}

// A weighted sum of waves. The number of harmonics comes from the first term, so every term needs
// at least that many phasors. For example {{1, &u1}, {−1, &u2}} is the line voltage u1 − u2, and
// {{0.01, &u}} scales one wave.
Wave Sum(std::initializer_list<std::pair<long double, const Wave*>> terms) {
    Wave w;
    // X[0] stays zero here, as the Wave struct expects.
    w.X.assign(terms.begin()->second->X.size(), Phasor{});
    for (const auto& [factor, term] : terms) {
        w.dc += factor * term->dc;
        for (std::size_t n = 1; n < w.X.size(); ++n) {
            w.X[n] += factor * term->X[n];
        }
    }
    return w;
}

// Mean square by harmonics: dc² plus |Xn|²/2 for each harmonic. A pure 325 V fundamental gives
// √(325²/2) ≈ 229.8 V.
long double Rms(const Wave& w) {
    long double square = w.dc * w.dc;
    for (std::size_t n = 1; n < w.X.size(); ++n) {
        square += std::norm(w.X[n]) / 2.0L;
    }
    return std::sqrt(square);
}

// RMS of harmonic 1 alone; X must hold at least two entries.
long double FundamentalRms(const Wave& w) {
    return std::abs(w.X[1]) / std::sqrt(2.0L);
}

// Σ Re(U·conj(I))/2 + U0·I0, and the fundamental's part.
long double ActivePower(const Wave& u, const Wave& i) {
    // The loop runs over u's harmonics, so i needs at least as many. For U1 = 325∠0° and I1 =
    // 5∠−30°: Re(325·5∠30°)/2 = 812.5·cos 30° ≈ 703.6 W.
    long double p = u.dc * i.dc;
    for (std::size_t n = 1; n < u.X.size(); ++n) {
        p += std::real(u.X[n] * std::conj(i.X[n])) / 2.0L;
    }
    return p;
}

// Same products, imaginary part: the example above gives 812.5·sin 30° = 406.25, positive when the
// current lags. The dc term carries no reactive share, so the sum starts from zero.
long double ReactivePower(const Wave& u, const Wave& i) {
    long double q = 0.0L;
    for (std::size_t n = 1; n < u.X.size(); ++n) {
        q += std::imag(u.X[n] * std::conj(i.X[n])) / 2.0L;
    }
    return q;
}

// The 120° operator a; a·a is 1∠240°. The three sequence functions below are built from it.
const Phasor kA = std::polar(1.0L, 120.0L * kDegrees);

// Positive-sequence phasor of the fundamental.
Phasor Positive(const std::array<Wave, 3>& x, std::size_t n) {
    // Works for any harmonic n, not only the fundamental. If L2 lags L1 by 120° and L3 lags it by
    // 240°, a·x1 and a²·x2 both equal x0, so the result is x0; the other two functions then give
    // zero.
    return (x[0].X[n] + kA * x[1].X[n] + kA * kA * x[2].X[n]) / 3.0L;
}
Phasor Negative(const std::array<Wave, 3>& x, std::size_t n) {
    // Picks out a set where L2 leads L1 by 120°: then a²·x1 equals x0.
    return (x[0].X[n] + kA * kA * x[1].X[n] + kA * x[2].X[n]) / 3.0L;
}
Phasor Zero(const std::array<Wave, 3>& x, std::size_t n) {
    // The mean of the three phasors; it is non-zero only for a part that all three phases carry
    // with the same phase, such as the 3rd harmonic of a balanced set.
    return (x[0].X[n] + x[1].X[n] + x[2].X[n]) / 3.0L;
}

// What a three-phase system's figures are, from its waves: the phase voltages (against N,
// or against the virtual star point), the line currents, the neutral current (four-wire).
struct Expected {
    // Chooses the Ue and Ie formulas in Work, and whether the neutral counts in ISigma.
    bool fourWire = true;
    std::array<Wave, 3> u;
    std::array<Wave, 3> i;
    // Set in Work to −(i1 + i2 + i3), the return current in N.
    Wave neutral;
    // line[k] is u[k] − u[(k + 1) mod 3], so the order is U12, U23, U31.
    std::array<Wave, 3> line;
    // Named as the fields of the analysis' ieee1459 figures, so ExpectFigures can pair them one to
    // one.
    long double Ue, Ie, Ue1, Ie1, UeH, IeH, Se, Se1, SeN, SeH, DeI, DeV, P, P1, PH;
    long double S1plus, P1plus, Q1plus, SU1, PF, PF1plus;
    // The collective values, compared with the analysis' din40110 figures.
    long double USigma, ISigma, SSigma, QSigma, lambda;
};

long double Square(long double x) {
    return x * x;
}

// Works out every expected figure from the phasors alone. First come the neutral and the line
// voltages, then sums of squared RMS values over the phases, then the effective quantities, the
// positive-sequence figures and the collective values. Nothing here is sampled, so it is
// independent of the analysis under test.
Expected Work(bool fourWire, const std::array<Wave, 3>& u, const std::array<Wave, 3>& i) {
    Expected e;
    e.fourWire = fourWire;
    e.u = u;
    e.i = i;
    e.neutral = Sum({{-1.0L, &i[0]}, {-1.0L, &i[1]}, {-1.0L, &i[2]}});
    for (std::size_t k = 0; k < 3; ++k) {
        e.line[k] = Sum({{1.0L, &u[k]}, {-1.0L, &u[(k + 1) % 3]}});
    }
    // Sums over the three phases of squared RMS values: all harmonics, and the fundamental only.
    long double lines = 0.0L, lines1 = 0.0L, phases = 0.0L, phases1 = 0.0L;
    long double currents = 0.0L, currents1 = 0.0L;
    e.P = 0.0L;
    e.P1 = 0.0L;
    for (std::size_t k = 0; k < 3; ++k) {
        lines += Square(Rms(e.line[k]));
        lines1 += Square(FundamentalRms(e.line[k]));
        phases += Square(Rms(u[k]));
        phases1 += Square(FundamentalRms(u[k]));
        currents += Square(Rms(i[k]));
        currents1 += Square(FundamentalRms(i[k]));
        e.P += ActivePower(u[k], i[k]);
        // The fundamental's active power alone, the same product as ActivePower restricted to n =
        // 1.
        e.P1 += std::real(u[k].X[1] * std::conj(i[k].X[1])) / 2.0L;
    }
    // The rest of the active power, from dc and harmonics 2..H; it can be negative.
    e.PH = e.P - e.P1;
    if (fourWire) {
        // Four-wire Ue = √((3·ΣUk² + ΣUkl²)/18). For a balanced 230 V set the line voltages are
        // 230·√3, so 3·3·230² + 3·3·230² over 18 gives 230² and Ue = 230.
        e.Ue = std::sqrt((3.0L * phases + lines) / 18.0L);
        e.Ue1 = std::sqrt((3.0L * phases1 + lines1) / 18.0L);
        // Four-wire Ie adds the neutral's square to the three line currents before dividing by 3.
        e.Ie = std::sqrt((currents + Square(Rms(e.neutral))) / 3.0L);
        e.Ie1 = std::sqrt((currents1 + Square(FundamentalRms(e.neutral))) / 3.0L);
    } else {
        // Three-wire: only the line voltages count. Three lines of 400 V give √(3·400²/9) ≈ 230.9
        // V = 400/√3.
        e.Ue = std::sqrt(lines / 9.0L);
        e.Ue1 = std::sqrt(lines1 / 9.0L);
        e.Ie = std::sqrt(currents / 3.0L);
        e.Ie1 = std::sqrt(currents1 / 3.0L);
    }
    // The non-fundamental parts as the square root of a difference of squares, the same way for
    // voltage and current.
    e.UeH = std::sqrt(Square(e.Ue) - Square(e.Ue1));
    e.IeH = std::sqrt(Square(e.Ie) - Square(e.Ie1));
    e.Se = 3.0L * e.Ue * e.Ie;
    e.Se1 = 3.0L * e.Ue1 * e.Ie1;
    // The non-fundamental apparent power, such that Se² = Se1² + SeN².
    e.SeN = std::sqrt(Square(e.Se) - Square(e.Se1));
    e.SeH = 3.0L * e.UeH * e.IeH;
    // DeI pairs the fundamental voltage with the harmonic current, and DeV the reverse.
    e.DeI = 3.0L * e.Ue1 * e.IeH;
    e.DeV = 3.0L * e.UeH * e.Ie1;
    // The positive-sequence phasors of the fundamental give S1plus and its split into P1plus and
    // Q1plus.
    const Phasor uPlus = Positive(u, 1);
    const Phasor iPlus = Positive(i, 1);
    // Three times the product of the positive-sequence RMS values: phasor magnitude over √2 each.
    e.S1plus = 3.0L * (std::abs(uPlus) / std::sqrt(2.0L)) * (std::abs(iPlus) / std::sqrt(2.0L));
    // Not wrapped into ±180°; cos and sin take any angle.
    const long double theta = std::arg(uPlus) - std::arg(iPlus);
    e.P1plus = e.S1plus * std::cos(theta);
    e.Q1plus = e.S1plus * std::sin(theta);
    // The unbalance power: whatever part of Se1 the positive sequence does not carry. A balanced
    // set gives 0.
    e.SU1 = std::sqrt(Square(e.Se1) - Square(e.S1plus));
    // These two ratios are compared through ExpectOptional, so they are only used where the
    // analysis has a value.
    e.PF = e.P / e.Se;
    e.PF1plus = e.P1plus / e.S1plus;
    // Potentials against their mean: L1, L2, L3 and N (at 0) in four-wire.
    long double potentials = 0.0L;
    // Four-wire: the potentials of L1, L2, L3 and N (with N at 0), each taken against the mean of
    // the four. That is why a quarter of each phase voltage is subtracted.
    if (fourWire) {
        // The neutral's potential: a zero wave with as many phasors as u[0], so that Sum takes its
        // length.
        const Wave zero{0.0L, std::vector<Phasor>(u[0].X.size())};
        const std::array<const Wave*, 4> v = {&u[0], &u[1], &u[2], &zero};
        for (const Wave* k : v) {
            potentials +=
                Square(Rms(Sum({{1.0L, k}, {-0.25L, &u[0]}, {-0.25L, &u[1]}, {-0.25L, &u[2]}})));
        }
    } else {
        // Three-wire callers pass voltages against the virtual star point. These sum to zero, so
        // they already lie against their own mean.
        for (const Wave& k : u) {
            potentials += Square(Rms(k));
        }
    }
    e.USigma = std::sqrt(potentials);
    // ISigma counts the neutral only in four-wire.
    e.ISigma = std::sqrt(currents + (fourWire ? Square(Rms(e.neutral)) : 0.0L));
    e.SSigma = e.USigma * e.ISigma;
    // The collective reactive figure is what SSigma leaves beyond P: √(SSigma² − P²).
    e.QSigma = std::sqrt(Square(e.SSigma) - Square(e.P));
    e.lambda = e.P / e.SSigma;
    return e;
}

// Checks |ours − expected| ≤ 1e-9·|expected| and prints both values as double. An expected value
// of exactly 0 therefore demands an exact 0.
void ExpectRelative(const char* name, long double ours, long double expected) {
    EXPECT_LE(std::fabs(ours - expected), kTolerance * std::fabs(expected))
        << name << ": " << static_cast<double>(ours) << " against "
        << static_cast<double>(expected);
}

// An empty optional is a fatal failure of this helper only; the caller goes on with its next
// check.
void ExpectOptional(const char* name, const std::optional<long double>& ours,
                    long double expected) {
    ASSERT_TRUE(ours.has_value()) << name;
    ExpectRelative(name, *ours, expected);
}

// Amplitudes and phases as phasors, to 1e-9 of the largest component; the RMS value.
void ExpectSignal(const std::string& name, const AnalysedSignal& ours, const Wave& expected) {
    // Ends this helper if the harmonic counts differ, because the loops below index both spectra
    // by n.
    ASSERT_EQ(ours.spectrum.A.size(), expected.X.size()) << name;
    // The absolute bound is 1e-9 of the largest dc or harmonic magnitude. A tiny harmonic is then
    // judged by its phasor difference, not by a phase that is ill-defined at that size.
    long double largest = std::fabs(expected.dc);
    for (std::size_t n = 1; n < expected.X.size(); ++n) {
        largest = std::max(largest, std::abs(expected.X[n]));
    }
    EXPECT_LE(std::fabs(ours.spectrum.A[0] - expected.dc), kTolerance * largest) << name;
    for (std::size_t n = 1; n < expected.X.size(); ++n) {
        // The analysis stores amplitude and degree phase; they are rebuilt into a phasor to
        // compare with X[n].
        const Phasor phasor = std::polar(ours.spectrum.A[n], ours.spectrum.Phi[n] * kDegrees);
        EXPECT_LE(std::abs(phasor - expected.X[n]), kTolerance * largest)
            << name << " n = " << n << ": " << static_cast<double>(ours.spectrum.A[n]) << " ∠ "
            << static_cast<double>(ours.spectrum.Phi[n]) << "° against "
            << static_cast<double>(std::abs(expected.X[n])) << " ∠ "
            << static_cast<double>(std::arg(expected.X[n]) / kDegrees) << "°";
    }
    // The RMS value must match Rms(expected) to 1e-9 relative.
    ExpectRelative((name + " RMS").c_str(), ours.rms, Rms(expected));
}

// Compares one analysis with Work's figures. It checks each phase's voltage, current and line
// voltage, each phase's P and Qf, the neutral, the sequences of voltage and current for every n,
// then every ieee1459 and din40110 field. Failures are non-fatal except where an ASSERT stops this
// helper.
void ExpectFigures(const ThreePhaseAnalysis& a, const Expected& e) {
    EXPECT_EQ(a.columns.fourWire, e.fourWire);
    long double sequenceScale = 0.0L;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string phase = "L" + std::to_string(k + 1);
        // Phases are named L1, L2, L3 in order.
        EXPECT_EQ(a.phases[k].name, phase);
        ExpectSignal("u " + phase, a.phases[k].voltage, e.u[k]);
        ExpectSignal("i " + phase, a.phases[k].current, e.i[k]);
        // The labels give 12, 23, 31: for k = 2 they read "3" and (2 + 1) % 3 + 1 = 1.
        ExpectSignal("line voltage " + std::to_string(k + 1) + std::to_string((k + 1) % 3 + 1),
                     a.lineVoltages[k], e.line[k]);
        ExpectRelative(("P " + phase).c_str(), a.phases[k].power.PTotal,
                       ActivePower(e.u[k], e.i[k]));
        ExpectRelative(("Qf " + phase).c_str(), a.phases[k].power.QfTotal,
                       ReactivePower(e.u[k], e.i[k]));
        sequenceScale = std::max(sequenceScale, std::abs(e.u[k].X[1]));
    }
    // A neutral is expected exactly when the system is four-wire.
    if (e.fourWire) {
        ASSERT_TRUE(a.neutral.has_value());
        ExpectSignal("i N", *a.neutral, e.neutral);
    } else {
        EXPECT_FALSE(a.neutral.has_value());
    }
    // The sequences, to 1e-9 of the largest fundamental of their kind.
    for (const bool current : {false, true}) {
        // Loops over the voltage set first, then the current set, with each set's own scale.
        const std::array<Wave, 3>& x = current ? e.i : e.u;
        const measurement::SequenceComponents& s =
            current ? a.currentSequences : a.voltageSequences;
        // The scale is the largest fundamental magnitude of the three waves of this kind.
        long double scale = 0.0L;
        for (const Wave& w : x) {
            scale = std::max(scale, std::abs(w.X[1]));
        }
        // One entry per harmonic including n = 0. The dc entries of all three sequences must be
        // exactly zero.
        ASSERT_EQ(s.zero.size(), x[0].X.size());
        EXPECT_EQ(s.zero[0], 0.0L);
        EXPECT_EQ(s.positive[0], 0.0L);
        EXPECT_EQ(s.negative[0], 0.0L);
        // The analysis holds magnitudes only, so the expected phasors are compared by their
        // absolute values.
        for (std::size_t n = 1; n < x[0].X.size(); ++n) {
            EXPECT_NEAR(static_cast<double>(s.zero[n]), static_cast<double>(std::abs(Zero(x, n))),
                        static_cast<double>(kTolerance * scale))
                << (current ? "current" : "voltage") << " n = " << n;
            EXPECT_NEAR(static_cast<double>(s.positive[n]),
                        static_cast<double>(std::abs(Positive(x, n))),
                        static_cast<double>(kTolerance * scale));
            EXPECT_NEAR(static_cast<double>(s.negative[n]),
                        static_cast<double>(std::abs(Negative(x, n))),
                        static_cast<double>(kTolerance * scale));
        }
    }
    const measurement::EffectiveQuantities& q = a.ieee1459;
// #ours prints the field's name as the label, so each line below checks q.X against e.X under the
// name X.
#define FIGURE(ours, theirs) ExpectRelative(#ours, q.ours, e.theirs)
    FIGURE(Ue, Ue);
    FIGURE(Ie, Ie);
    FIGURE(Ue1, Ue1);
    FIGURE(Ie1, Ie1);
    FIGURE(UeH, UeH);
    FIGURE(IeH, IeH);
    FIGURE(Se, Se);
    FIGURE(Se1, Se1);
    FIGURE(SeN, SeN);
    FIGURE(SeH, SeH);
    FIGURE(DeI, DeI);
    FIGURE(DeV, DeV);
    FIGURE(P, P);
    FIGURE(P1, P1);
    FIGURE(PH, PH);
    FIGURE(S1plus, S1plus);
    FIGURE(P1plus, P1plus);
    FIGURE(Q1plus, Q1plus);
    FIGURE(SU1, SU1);
#undef FIGURE
    // The analysis' THD fields are ratios here, not percentages.
    ExpectOptional("THDeU", q.THDeU, e.UeH / e.Ue1);
    ExpectOptional("THDeI", q.THDeI, e.IeH / e.Ie1);
    ExpectOptional("PF", q.PF, e.PF);
    ExpectOptional("PF1plus", q.PF1plus, e.PF1plus);
    const measurement::CollectiveValues& d = a.din40110;
    ExpectRelative("U_sigma", d.USigma, e.USigma);
    ExpectRelative("I_sigma", d.ISigma, e.ISigma);
    ExpectRelative("S_sigma", d.SSigma, e.SSigma);
    ExpectRelative("P (DIN)", d.P, e.P);
    ExpectRelative("Q_sigma", d.QSigma, e.QSigma);
    ExpectOptional("lambda", d.lambda, e.lambda);
}

// A distorted, unbalanced wave: RichSpectrum's harmonics with the fundamental set.
Wave Distorted(std::size_t harmonics, long double dc, long double amplitude, long double phase,
               unsigned seed) {
    // RichSpectrum gives harmonics of about amplitude·(0.3…1)/n with seeded phases. Only the
    // fundamental's phase is then overwritten, so a seed gives the same wave on every run.
    HarmonicSpectrum s = measurement::test_support::RichSpectrum(harmonics, dc, amplitude, seed);
    s.Phi[1] = phase;
    return FromSpectrum(s);
}

// Fundamental of every generated record. Given also passes it to the analysis.
constexpr long double kF1 = 50.0L;
// Harmonics 1..9, so every spectrum has 10 entries including dc.
constexpr std::size_t kHarmonics = 9;
// Samples per period. With kF1 this gives a step of 1/12800 s, about 78.1 µs.
constexpr std::size_t kPerPeriod = 256;
// Four whole periods: 1024 rows per record by default.
constexpr std::size_t kPeriods = 4;

// Every wave sampled on an even grid from t = 0 over whole periods, a column each.
SampledRecord Record(const std::vector<std::pair<std::string, const Wave*>>& columns,
                     std::size_t perPeriod = kPerPeriod, std::size_t periods = kPeriods) {
    // Each wave is sampled from t = 0, so its phasors are the spectrum the analysis should find
    // when it puts the time origin at t = 0.
    SampledRecord record;
    record.format = "erzeugt";
    record.time.start = 0.0;
    // Computed in long double and stored as double; 256 per period gives 1/(50·256) s.
    record.time.step = static_cast<double>(1.0L / (kF1 * static_cast<long double>(perPeriod)));
    // 1024 rows by default, 1 000 000 for 20 000 per period over 50 periods.
    const std::size_t count = perPeriod * periods;
    for (const auto& [name, wave] : columns) {
        // Each column has a name, an empty unit and the wave's samples through ToSpectrum and
        // Sample.
        record.columns.push_back(
            {name, "",
             measurement::test_support::Sample(ToSpectrum(*wave), kF1, record.time, count)});
    }
    return record;
}

// Fixes f1 at 50 Hz and H at 9 on a copy of the options, so the analysis does not search for f1.
// The tests that want f1 found build their options without it.
ThreePhaseOptions Given(ThreePhaseOptions options) {
    options.harmonics.fundamentalHz = kF1;
    options.harmonics.harmonics = kHarmonics;
    return options;
}

// On a fault this records a non-fatal failure with the fault's message and returns a default
// analysis, so the caller's ExpectFigures still runs and lists what differs.
ThreePhaseAnalysis Analyse(SampledRecord record, const ThreePhaseOptions& options) {
    const measurement::ThreePhaseResult result = measurement::AnalyzeThreePhase(record, options);
    if (!result.value) {
        ADD_FAILURE() << measurement::FaultMessage(*result.fault);
        return {};
    }
    return *result.value;
}

// Four-wire: u1 has fundamental phase 0 at t = 0, so the phases are the generated ones.
struct FourWire {
    // Fundamentals of 325, 310 and 333 V at 0°, −117° and 121.5° make an unbalanced set, and
    // separate seeds give each phase its own harmonics. u1 at 0° puts the time origin at t = 0.
    std::array<Wave, 3> u = {Distorted(kHarmonics, 1.5L, 325.0L, 0.0L, 11),
                             Distorted(kHarmonics, -0.8L, 310.0L, -117.0L, 12),
                             Distorted(kHarmonics, 0.3L, 333.0L, 121.5L, 13)};
    std::array<Wave, 3> i = {Distorted(kHarmonics, 0.4L, 10.0L, -25.0L, 21),
                             Distorted(kHarmonics, -0.2L, 14.0L, -150.0L, 22),
                             Distorted(kHarmonics, 0.1L, 7.5L, 80.0L, 23)};
    // Needs i to be initialised first; it is, because i is declared before neutral.
    Wave neutral = Sum({{-1.0L, &i[0]}, {-1.0L, &i[1]}, {-1.0L, &i[2]}});
};

// Analyses one four-wire record twice and expects Work's figures both times. The first run takes
// the columns from the headers; the second names them by number and takes the neutral as measured.
TEST(ThreePhase, FourWireRecordGivesEveryFigure) {
    const FourWire w;
    const Expected expected = Work(true, w.u, w.i);
    // By the headers, the neutral current derived; by numbers, the neutral measured.
    const SampledRecord record = Record({{"u_L1", &w.u[0]},
                                         {"u_L2", &w.u[1]},
                                         {"u_L3", &w.u[2]},
                                         {"i_L1", &w.i[0]},
                                         {"i_L2", &w.i[1]},
                                         {"i_L3", &w.i[2]},
                                         {"Neutralleiter", &w.neutral}});
    // With no column options the analysis chooses the columns by their headers. "Neutralleiter" is
    // not taken as the neutral here, so the neutral is formed from the three currents.
    const ThreePhaseAnalysis byHeaders = Analyse(record, Given({}));
    ExpectFigures(byHeaders, expected);
    EXPECT_FALSE(byHeaders.neutralMeasured);
    EXPECT_EQ(byHeaders.phases[1].voltageSource, "u_L2");
    EXPECT_EQ(byHeaders.phases[2].currentSource, "i_L3");
    // u1's fundamental has phase 0 at t = 0, so the time origin found lies at 0.
    EXPECT_NEAR(static_cast<double>(byHeaders.timing.timeOrigin), 0.0, 1e-12);

    // Column numbers count from 1 over the signal columns: "1" is u_L1 and "6" is i_L3. The
    // neutral is named by its header.
    ThreePhaseOptions numbers;
    numbers.voltages = {"1", "2", "3"};
    numbers.currents = {"4", "5", "6"};
    numbers.neutralCurrent = "Neutralleiter";
    const ThreePhaseAnalysis measured = Analyse(record, Given(numbers));
    ExpectFigures(measured, expected);
    // The measured neutral holds the same wave as the derived one, so the same figures must
    // follow.
    EXPECT_TRUE(measured.neutralMeasured);
}

TEST(ThreePhase, ScaleFactorsFollowTheRoles) {
    const FourWire w;
    // The file holds u/100 and i/0.1 (a probe of 100 mV/A).
    std::array<Wave, 3> u;
    std::array<Wave, 3> i;
    for (std::size_t k = 0; k < 3; ++k) {
        // One-term sums scale a wave. The file gets 325 V as 3.25, and the voltage scale of 100
        // gives 325 back. The current scale of 0.1 undoes the factor 10 the same way.
        u[k] = Sum({{0.01L, &w.u[k]}});
        i[k] = Sum({{10.0L, &w.i[k]}});
    }
    SampledRecord record = Record(
        {{"uA", &u[0]}, {"uB", &u[1]}, {"uC", &u[2]}, {"iA", &i[0]}, {"iB", &i[1]}, {"iC", &i[2]}});
    ThreePhaseOptions options = Given({});
    options.voltageScale = 100.0;
    options.currentScale = 0.1;
    // Expected from the unscaled waves, so the scales must be applied before any figure is formed.
    ExpectFigures(Analyse(record, options), Work(true, w.u, w.i));
}

// One three-wire line written five ways; every way gives the same figures, those of the
// phase voltages against the virtual star point.
TEST(ThreePhase, ThreeWireRecordsGiveTheSameFiguresEveryWay) {
    const FourWire w;
    // A wave with dc and harmonics up to 3, added to every phase's potential as the star point's
    // potential against earth. Line voltages and star-point voltages must not see it.
    const Wave common = Distorted(3, 40.0L, 60.0L, 33.0L, 31); // star point against earth
    std::array<Wave, 3> star;                                  // against the virtual star point
    std::array<Wave, 3> earth;                                 // a scope's probes against earth
    for (std::size_t k = 0; k < 3; ++k) {
        // Each phase voltage minus the mean of the three, the voltage against the virtual star
        // point; the three sum to zero.
        star[k] = Sum({{1.0L, &w.u[k]},
                       {-1.0L / 3.0L, &w.u[0]},
                       {-1.0L / 3.0L, &w.u[1]},
                       {-1.0L / 3.0L, &w.u[2]}});
        earth[k] = Sum({{1.0L, &w.u[k]}});
        // common has phasors for n = 1..3 only, so only those harmonics of each probe change.
        for (std::size_t n = 1; n < 4; ++n) {
            earth[k].X[n] += common.X[n];
        }
        earth[k].dc += common.dc;
    }
    // Three-wire: the third current is −(i1 + i2), so the three sum to zero.
    const std::array<Wave, 3> i = {w.i[0], w.i[1], Sum({{-1.0L, &w.i[0]}, {-1.0L, &w.i[1]}})};
    const Wave u12 = Sum({{1.0L, &w.u[0]}, {-1.0L, &w.u[1]}});
    const Wave u23 = Sum({{1.0L, &w.u[1]}, {-1.0L, &w.u[2]}});
    const Wave u31 = Sum({{1.0L, &w.u[2]}, {-1.0L, &w.u[0]}});
    // U13 is −U31; the two-wattmeter way reads it.
    const Wave u13 = Sum({{-1.0L, &u31}});
    // Column numbers from 1: U12 = 1, U23 = 2, U31 = 3, U13 = 4, the probes 5..7, I1 = 8, I2 = 9,
    // I3 = 10.
    const SampledRecord record = Record({{"U12", &u12},
                                         {"U23", &u23},
                                         {"U31", &u31},
                                         {"U13", &u13},
                                         {"Tastkopf 1", &earth[0]},
                                         {"Tastkopf 2", &earth[1]},
                                         {"Tastkopf 3", &earth[2]},
                                         {"I1", &i[0]},
                                         {"I2", &i[1]},
                                         {"I3", &i[2]}});
    // The virtual star point's phase voltage of L1 has its own fundamental phase: t = 0 lies
    // where it is 0, and every phasor turns by n times that angle.
    const long double turn = -std::arg(star[0].X[1]);
    // Turning harmonic n by n·turn is the same as moving the time origin to where star L1's
    // fundamental is 0. Both sets must turn by the same angle so their phase differences stay.
    std::array<Wave, 3> turnedU = star;
    std::array<Wave, 3> turnedI = i;
    for (auto* set : {&turnedU, &turnedI}) {
        for (Wave& wave : *set) {
            for (std::size_t n = 1; n < wave.X.size(); ++n) {
                wave.X[n] *= std::polar(1.0L, static_cast<long double>(n) * turn);
            }
        }
    }
    // Three-wire figures from the star voltages, which matches what the analysis derives from line
    // voltages.
    const Expected expected = Work(false, turnedU, turnedI);

    struct Way {
        const char* name;
        ThreePhaseOptions options;
        // When set, the test checks the source text of L1's voltage.
        const char* voltageSource; // how L1's voltage follows from the columns
    };
    std::vector<Way> ways(5);
    // u1 − (u1 + u2 + u3)/3 = (2u1 − u2 − u3)/3 = ((u1 − u2) − (u3 − u1))/3 = (U12 − U31)/3.
    ways[0] = {"three line voltages, three currents", {}, "(U12 − U31)/3"};
    ways[0].options.lineVoltages = {"U12", "U23", "U31"};
    ways[0].options.currents = {"I1", "I2", "I3"};
    // 2·(u1 − u2) + (u2 − u3) = 2u1 − u2 − u3, the same star voltage from two line voltages.
    ways[1] = {"two line voltages, two currents", {}, "(2·U12 + U23)/3"};
    ways[1].options.lineVoltages = {"U12", "U23"};
    ways[1].options.currents = {"I1", "I2"};
    // 2·(u1 − u3) − (u2 − u3) = 2u1 − u2 − u3 again, from the two wattmeters' U13 and U23.
    ways[2] = {"two wattmeters", {}, "(2·U13 − U23)/3"};
    ways[2].options.aron = {"U13", "U23", "I1", "I2"};
    // The earth probes carry common, but three-wire takes them against their mean, which removes
    // it; so the figures do not change.
    ways[3] = {"voltages against earth, three-wire", {}, nullptr};
    ways[3].options.voltages = {"Tastkopf 1", "Tastkopf 2", "Tastkopf 3"};
    ways[3].options.currents = {"I1", "I2", "I3"};
    ways[3].options.threeWire = true;
    ways[4] = {"numbers of the columns", {}, nullptr};
    // By the numbering above, 4, 2, 8 and 9 are U13, U23, I1 and I2: the two-wattmeter way by
    // column numbers.
    ways[4].options.aron = {"4", "2", "8", "9"};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const ThreePhaseAnalysis a = Analyse(record, Given(way.options));
        ExpectFigures(a, expected);
        if (way.voltageSource != nullptr) {
            EXPECT_EQ(a.phases[0].voltageSource, way.voltageSource);
        }
        // With two currents, whether given directly or through the wattmeter option, the third is
        // formed as −(I1 + I2).
        if (way.options.currents.size() == 2 || !way.options.aron.empty()) {
            EXPECT_EQ(a.phases[2].currentSource, "−(I1 + I2)");
        }
    }
}

// u_k = Σ An·sin(n·(ω1·t − (k − 1)·120°) + Øn): the 3rd harmonic is zero sequence, the 5th
// negative, the 7th positive, and the neutral carries three times each phase's 3rd.
TEST(ThreePhase, BalancedSetSequencesAndNeutral) {
    // Indexed by harmonic: 230 at n = 1, 40 at n = 3, 25 at n = 5, 15 at n = 7; even harmonics are
    // zero.
    const std::array<long double, 8> amplitude = {0, 230, 0, 40, 0, 25, 0, 15};
    const std::array<long double, 8> phase = {0, 0, 0, 30, 0, -70, 0, 110};
    std::array<Wave, 3> u;
    std::array<Wave, 3> i;
    for (std::size_t k = 0; k < 3; ++k) {
        u[k].X.assign(8, Phasor{});
        i[k].X.assign(8, Phasor{});
        for (std::size_t n = 1; n < 8; ++n) {
            // Phase k is the set shifted by k·120° of the fundamental, which is n·k·120° at
            // harmonic n. For n = 3, k = 1: 30 − 360 ≡ 30, all in phase, so zero sequence. For n =
            // 5: −670 ≡ −70 + 120, so L2 leads: negative sequence. For n = 7: −730 ≡ 110 − 120:
            // positive sequence.
            const long double angle =
                (phase[n] - static_cast<long double>(n * k) * 120.0L) * kDegrees;
            u[k].X[n] = std::polar(amplitude[n], angle);
            // Each current is the voltage over 20 and lags by 20°: 11.5 A fundamental, 2 A at n =
            // 3, 1.25 A at n = 5.
            i[k].X[n] = std::polar(amplitude[n] / 20.0L, angle - 20.0L * kDegrees);
        }
    }
    const SampledRecord record = Record(
        {{"Ua", &u[0]}, {"Ub", &u[1]}, {"Uc", &u[2]}, {"Ia", &i[0]}, {"Ib", &i[1]}, {"Ic", &i[2]}});
    ThreePhaseOptions options = Given({});
    // Harmonics up to 7, to match the eight entries of the arrays.
    options.harmonics.harmonics = 7;
    const ThreePhaseAnalysis a = Analyse(record, options);
    // Absolute bound for the voltage sequences, 1e-9 of the largest amplitude.
    const long double tolerance = kTolerance * 230.0L;
    {
        const measurement::SequenceComponents* s = &a.voltageSequences;
        struct Case {
            std::size_t n;
            long double zero, positive, negative;
        };
        // n = 2 is absent from the set, so all three of its sequences must be 0.
        for (const Case c : {Case{1, 0, 230, 0}, Case{3, 40, 0, 0}, Case{5, 0, 0, 25},
                             Case{7, 0, 15, 0}, Case{2, 0, 0, 0}}) {
            EXPECT_NEAR(static_cast<double>(s->zero[c.n]), static_cast<double>(c.zero),
                        static_cast<double>(tolerance))
                << "n = " << c.n;
            EXPECT_NEAR(static_cast<double>(s->positive[c.n]), static_cast<double>(c.positive),
                        static_cast<double>(tolerance))
                << "n = " << c.n;
            EXPECT_NEAR(static_cast<double>(s->negative[c.n]), static_cast<double>(c.negative),
                        static_cast<double>(tolerance))
                << "n = " << c.n;
        }
    }
    // The 3rd current harmonic is 40/20 = 2 A, all zero sequence. The bound scales with the 11.5 A
    // fundamental.
    EXPECT_NEAR(static_cast<double>(a.currentSequences.zero[3]), 2.0, 1e-9 * 11.5);
    EXPECT_NEAR(static_cast<double>(a.currentSequences.negative[5]), 1.25, 1e-9 * 11.5);
    ASSERT_TRUE(a.neutral.has_value());
    // The three 3rd harmonics are in phase, so the neutral carries 3·2 = 6 A at n = 3. The 1st,
    // 5th and 7th sum to zero in it.
    EXPECT_NEAR(static_cast<double>(a.neutral->spectrum.A[3]), 6.0, 1e-9 * 11.5);
    for (const std::size_t n : {1U, 5U, 7U}) {
        EXPECT_NEAR(static_cast<double>(a.neutral->spectrum.A[n]), 0.0, 1e-9 * 11.5);
    }
    // A balanced set has no unbalance power: Se1 is all positive sequence.
    EXPECT_NEAR(static_cast<double>(a.ieee1459.SU1), 0.0,
                static_cast<double>(1e-6L * a.ieee1459.Se1));
}

// The samples that the window draws are those the analysis took: a measured column times
// its factor, a derived quantity formed row by row from the columns. With factors whose
// products are exact the sums are exact too, so they are compared to the last bit.
TEST(ThreePhaseSamples, FourWireColumnsScaledAndTheNeutralFormedRowByRow) {
    // Checks the per-conductor samples that ConductorSamples rebuilds. They must be bitwise the
    // double expressions written here, in this order of operations.
    const FourWire w;
    std::array<Wave, 3> u;
    std::array<Wave, 3> i;
    for (std::size_t k = 0; k < 3; ++k) {
        // The file holds u/100 and 10·i, and the analysis scales them back with 100 and 0.1.
        u[k] = Sum({{0.01L, &w.u[k]}});
        i[k] = Sum({{10.0L, &w.i[k]}});
    }
    SampledRecord record = Record({{"u_L1", &u[0]},
                                   {"u_L2", &u[1]},
                                   {"u_L3", &u[2]},
                                   {"i_L1", &i[0]},
                                   {"i_L2", &i[1]},
                                   {"i_L3", &i[2]}});
    ThreePhaseOptions options = Given({});
    options.voltageScale = 100.0;
    options.currentScale = 0.1;
    const measurement::ThreePhaseResult result = measurement::AnalyzeThreePhase(record, options);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    // Rebuilds each conductor's samples from the record and the column choice that the analysis
    // made.
    const measurement::ThreePhaseSamples s = measurement::ConductorSamples(record, *result.value);
    const std::size_t rows = record.SampleCount();
    // Columns counted from 0: 0..2 are the voltages, 3..5 the currents.
    const auto column = [&](std::size_t k) -> const std::vector<double>& {
        return record.columns[k].samples;
    };
    ASSERT_EQ(s.neutral.size(), rows);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(s.phaseVoltages[k].size(), rows);
        ASSERT_EQ(s.lineVoltages[k].size(), rows);
        ASSERT_EQ(s.currents[k].size(), rows);
    }
    for (std::size_t row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(s.phaseVoltages[k][row], 100.0 * column(k)[row]);
            EXPECT_EQ(s.currents[k][row], 0.1 * column(3 + k)[row]);
            // Each line voltage is the difference of two scaled phase voltages, scaled first and
            // then subtracted.
            EXPECT_EQ(s.lineVoltages[k][row],
                      100.0 * column(k)[row] - 100.0 * column((k + 1) % 3)[row]);
        }
        // The neutral is the negated sum of the three scaled currents, added left to right.
        EXPECT_EQ(s.neutral[row],
                  -(0.1 * column(3)[row] + 0.1 * column(4)[row] + 0.1 * column(5)[row]));
    }
    // The record's rows are the generated waves: the neutral carries what the waves say.
    const std::vector<double> neutral =
        measurement::test_support::Sample(ToSpectrum(w.neutral), kF1, record.time, rows);
    // Against the neutral wave sampled directly, with a bound of 1e-9 of the largest current
    // amplitude, 14 A.
    for (std::size_t row = 0; row < rows; ++row) {
        ASSERT_NEAR(s.neutral[row], neutral[row], 1e-9 * 14.0) << row;
    }

    // Another record than the analysed one, too narrow for its columns: no samples.
    SampledRecord narrow = record;
    // Only four columns remain, but the analysis refers to current columns beyond them.
    // ConductorSamples then gives empty vectors, as the checks below expect.
    narrow.columns.resize(4);
    const measurement::ThreePhaseSamples none =
        measurement::ConductorSamples(narrow, *result.value);
    EXPECT_TRUE(none.currents[0].empty());
    EXPECT_TRUE(none.neutral.empty());
}

// One three-wire line written four ways: the voltages against the virtual star point are the
// generated ones whichever way, the third current and the third line voltage follow from
// the other two, and a three-wire line has no neutral.
TEST(ThreePhaseSamples, ThreeWireWaysGiveTheStarPointVoltages) {
    // Checks the rebuilt samples of a three-wire line. Every way must give the star voltages, the
    // line voltages U12..U31 and the currents I1..I3 row by row, and no neutral.
    const FourWire w;
    std::array<Wave, 3> star;
    for (std::size_t k = 0; k < 3; ++k) {
        star[k] = Sum({{1.0L, &w.u[k]},
                       {-1.0L / 3.0L, &w.u[0]},
                       {-1.0L / 3.0L, &w.u[1]},
                       {-1.0L / 3.0L, &w.u[2]}});
    }
    // Three-wire: I3 = −(I1 + I2), so the current formed from two columns matches this column.
    const Wave i3 = Sum({{-1.0L, &w.i[0]}, {-1.0L, &w.i[1]}});
    std::array<Wave, 3> line;
    for (std::size_t k = 0; k < 3; ++k) {
        line[k] = Sum({{1.0L, &w.u[k]}, {-1.0L, &w.u[(k + 1) % 3]}});
    }
    // U13 = −U31, for the two-wattmeter way.
    const Wave u13 = Sum({{-1.0L, &line[2]}});
    // Counted from 0: 0..2 are U12, U23, U31; 3 is U13; 4..6 are U1..U3; 7..9 are I1..I3. The
    // checks below index the columns this way.
    const SampledRecord record = Record({{"U12", &line[0]},
                                         {"U23", &line[1]},
                                         {"U31", &line[2]},
                                         {"U13", &u13},
                                         {"U1", &w.u[0]},
                                         {"U2", &w.u[1]},
                                         {"U3", &w.u[2]},
                                         {"I1", &w.i[0]},
                                         {"I2", &w.i[1]},
                                         {"I3", &i3}});
    const std::size_t rows = record.SampleCount();
    // The expected samples of a wave on the record's own time grid.
    const auto sampled = [&](const Wave& wave) {
        return measurement::test_support::Sample(ToSpectrum(wave), kF1, record.time, rows);
    };
    std::array<std::vector<double>, 3> starSamples;
    for (std::size_t k = 0; k < 3; ++k) {
        starSamples[k] = sampled(star[k]);
    }
    // Bounds of 1e-9 of the largest voltage amplitude (333 V) and of the largest current amplitude
    // (14 A).
    const double voltageTolerance = 1e-9 * 333.0;
    const double currentTolerance = 1e-9 * 14.0;

    struct Way {
        const char* name;
        ThreePhaseOptions options;
    };
    std::vector<Way> ways(4);
    ways[0].name = "three line voltages";
    ways[0].options.lineVoltages = {"U12", "U23", "U31"};
    ways[0].options.currents = {"I1", "I2", "I3"};
    ways[1].name = "two line voltages, two currents";
    ways[1].options.lineVoltages = {"U12", "U23"};
    ways[1].options.currents = {"I1", "I2"};
    ways[2].name = "two wattmeters";
    ways[2].options.aron = {"U13", "U23", "I1", "I2"};
    ways[3].name = "voltages against their mean";
    ways[3].options.voltages = {"U1", "U2", "U3"};
    ways[3].options.currents = {"I1", "I2", "I3"};
    ways[3].options.threeWire = true;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way analyses its own copy, and ConductorSamples reads that same copy.
        SampledRecord copy = record;
        const measurement::ThreePhaseResult result =
            measurement::AnalyzeThreePhase(copy, Given(way.options));
        ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
        const measurement::ThreePhaseSamples s = measurement::ConductorSamples(copy, *result.value);
        // A three-wire line has no neutral samples.
        EXPECT_TRUE(s.neutral.empty());
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(s.phaseVoltages[k].size(), rows);
            ASSERT_EQ(s.lineVoltages[k].size(), rows);
            ASSERT_EQ(s.currents[k].size(), rows);
            for (std::size_t row = 0; row < rows; ++row) {
                // Whichever columns the voltages come from, the phase voltages must be those
                // against the virtual star point.
                ASSERT_NEAR(s.phaseVoltages[k][row], starSamples[k][row], voltageTolerance)
                    << "u" << k + 1 << " row " << row;
                // The line voltages must equal the U12, U23 and U31 columns, also in ways that
                // were given two line voltages or none.
                ASSERT_NEAR(s.lineVoltages[k][row], record.columns[k].samples[row],
                            voltageTolerance)
                    << "line " << k << " row " << row;
                // The currents must equal the I1..I3 columns, including the I3 formed from two.
                ASSERT_NEAR(s.currents[k][row], record.columns[7 + k].samples[row],
                            currentTolerance)
                    << "i" << k + 1 << " row " << row;
            }
        }
    }
}

// Which header names are read as the six signals of three phases, without any options.
TEST(ThreePhaseSamples, NamesThatNameThreePhases) {
    struct Case {
        std::vector<std::string> names;
        bool three;
    };
    // Accepted: u/i with L1..L3; a mix of V(a), I(c) and i_N in any order; R, S, T with an extra
    // unrelated column. Refused: five signals; a second name for L3's current (I3); two names for
    // the neutral; channel names only; no columns.
    for (const Case& c : std::vector<Case>{
             {{"u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"}, true},
             {{"i_L1", "V(a)", "i_L2", "V(b)", "V(c)", "I(c)", "i_N"}, true},
             {{"uR", "uS", "uT", "iR", "iS", "iT", "Temperatur"}, true},
             {{"u_L1", "u_L2", "u_L3", "i_L1", "i_L2"}, false},
             {{"u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3", "I3"}, false},
             {{"u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3", "i_N", "IN"}, false},
             {{"CH1", "CH2", "CH3", "CH4", "CH5", "CH6"}, false},
             {{}, false},
         }) {
        std::string names;
        for (const std::string& name : c.names) {
            names += name + " ";
        }
        // The name test and the column choice must agree on every case.
        EXPECT_EQ(measurement::NamesThreePhases(c.names), c.three) << names;
        // The analysis takes the same names the same way.
        SampledRecord record;
        for (const std::string& name : c.names) {
            // The columns have no samples; only their names decide the choice.
            record.columns.push_back({name, "", {}});
        }
        EXPECT_EQ(measurement::ChooseThreePhaseColumns(record, {}).value.has_value(), c.three)
            << names;
    }
}

// Edge cases that must not raise a floating-point exception: a line that carries no current
// (every ratio over Se stays empty), a phase that carries nothing (f1 and the time origin
// come from the next phase), and a factor that takes the samples past ±1e150 (refused).
TEST(ThreePhase, EdgeRecordsRaiseNoFloatingPointException) {
    const FourWire w;
    // An all-zero wave with H + 1 phasors, for a conductor that carries nothing.
    const Wave none{0.0L, std::vector<Phasor>(kHarmonics + 1)};
    {
        SCOPED_TRACE("no current");
        const SampledRecord record = Record({{"u_L1", &w.u[0]},
                                             {"u_L2", &w.u[1]},
                                             {"u_L3", &w.u[2]},
                                             {"i_L1", &none},
                                             {"i_L2", &none},
                                             {"i_L3", &none}});
        // Clears the flags first, so the test below sees only flags that the analysis raised.
        std::feclearexcept(FE_ALL_EXCEPT);
        const ThreePhaseAnalysis a = Analyse(record, Given({}));
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
        // With no current, these figures are exactly zero and every ratio that divides by a
        // current figure is empty.
        EXPECT_EQ(a.ieee1459.Ie, 0.0L);
        EXPECT_EQ(a.ieee1459.Se, 0.0L);
        EXPECT_EQ(a.ieee1459.P, 0.0L);
        EXPECT_FALSE(a.ieee1459.PF.has_value());
        EXPECT_FALSE(a.ieee1459.PF1plus.has_value());
        EXPECT_FALSE(a.ieee1459.THDeI.has_value());
        EXPECT_FALSE(a.din40110.lambda.has_value());
        // Work with zero currents is used here only for Ue, which does not depend on them.
        ExpectRelative("Ue", a.ieee1459.Ue, Work(true, w.u, {none, none, none}).Ue);
    }
    {
        SCOPED_TRACE("L1 dead");
        // L2 has fundamental phase 0 at t = 0 here; f1 is found, not given.
        std::array<Wave, 3> u = {none, w.u[1], w.u[2]};
        std::array<Wave, 3> i = {none, w.i[1], w.i[2]};
        // Minus L2's fundamental angle, applied as n·turn to every harmonic of both sets.
        const long double turn = -std::arg(u[1].X[1]);
        for (auto* set : {&u, &i}) {
            for (Wave& wave : *set) {
                for (std::size_t n = 1; n < wave.X.size(); ++n) {
                    wave.X[n] *= std::polar(1.0L, static_cast<long double>(n) * turn);
                }
            }
        }
        const SampledRecord record = Record({{"uR", &u[0]},
                                             {"uS", &u[1]},
                                             {"uT", &u[2]},
                                             {"iR", &i[0]},
                                             {"iS", &i[1]},
                                             {"iT", &i[2]}});
        // No fundamentalHz is given, so the analysis must find the 50 Hz in the record.
        ThreePhaseOptions options;
        options.harmonics.harmonics = kHarmonics;
        std::feclearexcept(FE_ALL_EXCEPT);
        const ThreePhaseAnalysis a = Analyse(record, options);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
        EXPECT_NEAR(static_cast<double>(a.timing.fundamentalHz), 50.0, 50.0 * 1e-9);
        EXPECT_FALSE(a.phases[0].voltage.hasFundamental);
        // L2 sets the time origin, so its fundamental phase comes out as exactly 0.
        EXPECT_EQ(a.phases[1].voltage.spectrum.Phi[1], 0.0L);
        ExpectFigures(a, Work(true, u, i));
    }
    {
        SCOPED_TRACE("a factor too large");
        SampledRecord record = Record({{"u_L1", &w.u[0]},
                                       {"u_L2", &w.u[1]},
                                       {"u_L3", &w.u[2]},
                                       {"i_L1", &w.i[0]},
                                       {"i_L2", &w.i[1]},
                                       {"i_L3", &w.i[2]}});
        ThreePhaseOptions options = Given({});
        // About 333 V times 1e149 is 3.3e151, past the ±1e150 limit. The analysis must refuse with
        // NotAnalysable and name u_L1, without raising a flag.
        options.voltageScale = 1e149;
        std::feclearexcept(FE_ALL_EXCEPT);
        const measurement::ThreePhaseResult result =
            measurement::AnalyzeThreePhase(record, options);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
        ASSERT_TRUE(result.fault.has_value());
        EXPECT_EQ(result.fault->kind, measurement::FaultKind::NotAnalysable);
        EXPECT_NE(measurement::FaultMessage(*result.fault).find("u_L1"), std::string::npos);
        // Currents of about 10 A times 1e140 stay inside.
        options.voltageScale = 1.0;
        // About 14 A times 1e140 is 1.4e141, under the limit, so the record is accepted.
        options.currentScale = 1e140;
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_TRUE(measurement::AnalyzeThreePhase(record, options).value.has_value());
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    }
}

// A record of a million rows (20 000 per period, 50 periods) keeps every figure and is
// analysed in a time that is printed.
TEST(ThreePhase, MillionRowRecord) {
    const FourWire w;
    // 20 000 rows per period over 50 periods gives 1 000 000 rows, and the neutral is a seventh
    // column.
    const SampledRecord record = Record({{"u_L1", &w.u[0]},
                                         {"u_L2", &w.u[1]},
                                         {"u_L3", &w.u[2]},
                                         {"i_L1", &w.i[0]},
                                         {"i_L2", &w.i[1]},
                                         {"i_L3", &w.i[2]},
                                         {"i_N", &w.neutral}},
                                        20000, 50);
    ASSERT_EQ(record.SampleCount(), 1000000U);
    ThreePhaseOptions options;
    options.harmonics.harmonics = kHarmonics;
    const auto start = std::chrono::steady_clock::now();
    // No fundamental is given, so the analysis finds f1 over the whole record.
    const ThreePhaseAnalysis a = Analyse(record, options); // f1 found in the record
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NEAR(static_cast<double>(a.timing.fundamentalHz), 50.0, 50.0 * 1e-9);
    // All 50 whole periods must be taken.
    EXPECT_EQ(a.timing.periods, 50U);
    EXPECT_TRUE(a.neutralMeasured);
    ExpectFigures(a, Work(true, w.u, w.i));
    // Only printed; no time limit is asserted.
    std::cout << "1 000 000 rows, 7 columns, f1 found: " << seconds << " s\n";
}

// ---------------------------------------------------------------------------------------
// Against ngspice

struct NgspiceCircuit {
    const char* name;
    const char* netlist; // writes DATA; `meas` of RMS values (…rms) and of the mean power
    // Options appended after --three-phase. Empty means the columns are chosen by their headers.
    std::vector<std::string> arguments;
};

// Each circuit is fed by 325 V amplitude sources at 0°, −120° and −240°, 50 Hz. The data is
// written from 0.299 s, and meas runs over 0.3 to 0.5 s, the ten periods the test expects the
// analysis to take. Currents are −i(V), the source current turned to flow into the load. DATA is
// replaced by the output path before the run.
const NgspiceCircuit kCircuits[] = {
    {"six-pulse bridge on a three-wire line",
     "* six-pulse diode bridge with a capacitor-filtered load on a three-wire line\n"
     "V1 s1 0 SIN(0 325 50 0 0 0)\n"
     "V2 s2 0 SIN(0 325 50 0 0 -120)\n"
     "V3 s3 0 SIN(0 325 50 0 0 -240)\n"
     "R1 s1 r1 0.2\n"
     "R2 s2 r2 0.2\n"
     "R3 s3 r3 0.2\n"
     "L1 r1 a 300u\n"
     "L2 r2 b 300u\n"
     "L3 r3 c 300u\n"
     "D1 a p DM\n"
     "D3 b p DM\n"
     "D5 c p DM\n"
     "D4 m a DM\n"
     "D6 m b DM\n"
     "D2 m c DM\n"
     "C1 p m 470u\n"
     "Rload p m 60\n"
     "Rp p 0 1e9\n"
     "Rm m 0 1e9\n"
     ".model DM D(Is=1e-12 N=1.5 Rs=0.01)\n"
     ".tran 10u 0.5 0.299 10u\n"
     ".control\n"
     "set wr_singlescale\n"
     "set wr_vecnames\n"
     "run\n"
     "let u12 = v(a)-v(b)\n"
     "let u23 = v(b)-v(c)\n"
     "let u31 = v(c)-v(a)\n"
     "let i1 = -i(v1)\n"
     "let i2 = -i(v2)\n"
     "let i3 = -i(v3)\n"
     "let u1 = (u12-u31)/3\n"
     "let u2 = (u23-u12)/3\n"
     "let u3 = (u31-u23)/3\n"
     "let p = u1*i1 + u2*i2 + u3*i3\n"
     "wrdata DATA u12 u23 u31 i1 i2 i3\n"
     "meas tran u12rms rms u12 from=0.3 to=0.5\n"
     "meas tran u23rms rms u23 from=0.3 to=0.5\n"
     "meas tran u31rms rms u31 from=0.3 to=0.5\n"
     "meas tran u1rms rms u1 from=0.3 to=0.5\n"
     "meas tran u2rms rms u2 from=0.3 to=0.5\n"
     "meas tran u3rms rms u3 from=0.3 to=0.5\n"
     "meas tran i1rms rms i1 from=0.3 to=0.5\n"
     "meas tran i2rms rms i2 from=0.3 to=0.5\n"
     "meas tran i3rms rms i3 from=0.3 to=0.5\n"
     "meas tran pmean avg p from=0.3 to=0.5\n"
     "quit 0\n"
     ".endc\n"
     ".end\n",
     {"--line-voltages", "u12,u23,u31", "--currents", "i1,i2,i3"}},
    {"three single-phase rectifiers on a four-wire line",
     "* three single-phase bridge rectifiers with capacitor loads, one per phase\n"
     "V1 s1 0 SIN(0 325 50 0 0 0)\n"
     "V2 s2 0 SIN(0 325 50 0 0 -120)\n"
     "V3 s3 0 SIN(0 325 50 0 0 -240)\n"
     "R1 s1 r1 0.3\n"
     "R2 s2 r2 0.3\n"
     "R3 s3 r3 0.3\n"
     "L1 r1 a 200u\n"
     "L2 r2 b 200u\n"
     "L3 r3 c 200u\n"
     "Vn nl nr 0\n"
     "Rn nr 0 0.3\n"
     "D11 a p1 DM\n"
     "D12 nl p1 DM\n"
     "D13 m1 a DM\n"
     "D14 m1 nl DM\n"
     "C1 p1 m1 220u\n"
     "Rl1 p1 m1 100\n"
     "D21 b p2 DM\n"
     "D22 nl p2 DM\n"
     "D23 m2 b DM\n"
     "D24 m2 nl DM\n"
     "C2 p2 m2 330u\n"
     "Rl2 p2 m2 80\n"
     "D31 c p3 DM\n"
     "D32 nl p3 DM\n"
     "D33 m3 c DM\n"
     "D34 m3 nl DM\n"
     "C3 p3 m3 150u\n"
     "Rl3 p3 m3 120\n"
     "Rp1 m1 nl 1e6\n"
     "Rq1 p1 nl 1e6\n"
     "Rp2 m2 nl 1e6\n"
     "Rq2 p2 nl 1e6\n"
     "Rp3 m3 nl 1e6\n"
     "Rq3 p3 nl 1e6\n"
     ".model DM D(Is=1e-12 N=1.5 Rs=0.01)\n"
     ".tran 10u 0.5 0.299 10u\n"
     ".control\n"
     "set wr_singlescale\n"
     "set wr_vecnames\n"
     "run\n"
     "let u_l1 = v(a)-v(nl)\n"
     "let u_l2 = v(b)-v(nl)\n"
     "let u_l3 = v(c)-v(nl)\n"
     "let i_l1 = -i(v1)\n"
     "let i_l2 = -i(v2)\n"
     "let i_l3 = -i(v3)\n"
     "let i_n = -i(vn)\n"
     "let p = u_l1*i_l1 + u_l2*i_l2 + u_l3*i_l3\n"
     "wrdata DATA u_l1 u_l2 u_l3 i_l1 i_l2 i_l3 i_n\n"
     "meas tran u1rms rms u_l1 from=0.3 to=0.5\n"
     "meas tran u2rms rms u_l2 from=0.3 to=0.5\n"
     "meas tran u3rms rms u_l3 from=0.3 to=0.5\n"
     "meas tran i1rms rms i_l1 from=0.3 to=0.5\n"
     "meas tran i2rms rms i_l2 from=0.3 to=0.5\n"
     "meas tran i3rms rms i_l3 from=0.3 to=0.5\n"
     "meas tran inrms rms i_n from=0.3 to=0.5\n"
     "meas tran pmean avg p from=0.3 to=0.5\n"
     "quit 0\n"
     ".endc\n"
     ".end\n",
     // The headers name the phases; the neutral current i_n is found with them.
     {}},
};

// Reads the whole file unchanged; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines "name = value from= … to= …" that `meas` prints.
std::map<std::string, double> Measurements(const std::string& log) {
    std::map<std::string, double> values;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, equals, number;
        if (words >> name >> equals >> number && equals == "=") {
            double value = 0.0;
            const auto [end, problem] =
                std::from_chars(number.data(), number.data() + number.size(), value);
            if (problem == std::errc() && end == number.data() + number.size()) {
                values[name] = value;
            }
        }
    }
    return values;
}

// Runs the test once per entry of kCircuits.
class ThreePhaseNgspice : public ::testing::TestWithParam<NgspiceCircuit> {};

TEST_P(ThreePhaseNgspice, RmsValuesAndPowerAgreeWithNgspicesMeasurements) {
    // Path to the simulator, given at build time. If it is empty or does not exist, the test is
    // skipped, or failed when the CI variable is set and not empty.
    const std::string ngspice = TERVALONDA_NGSPICE;
    if (ngspice.empty() || !std::filesystem::exists(ngspice)) {
        if (std::getenv("CI") != nullptr && std::string(std::getenv("CI")) != "") {
            FAIL() << "ngspice is needed in CI (Debian package ngspice)";
        }
        GTEST_SKIP() << "ngspice is not installed: the comparison with it is left out";
    }
    const NgspiceCircuit& circuit = GetParam();
    reader_test::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data.txt";
    std::string netlist = circuit.netlist;
    // Replaces the first DATA in the netlist, the wrdata target, with the path of the data file.
    netlist.replace(netlist.find("DATA"), 4, data.string());
    const auto input = dir.Write("circuit.cir", netlist);
    // Runs the simulator in batch mode with the quoted paths, sending standard output and standard
    // error to two logs. The meas results are then read from the first log.
    const std::string command = "'" + ngspice + "' -b '" + input.string() + "' >'" +
                                (dir.Path() / "out.log").string() + "' 2>'" +
                                (dir.Path() / "err.log").string() + "'";
    // The netlist ends with quit 0, so a non-zero exit means the run failed; its error log is
    // printed.
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir.Path() / "err.log");
    const std::map<std::string, double> meas = Measurements(ReadAll(dir.Path() / "out.log"));
    // Without pmean the meas lines were not read, and none of the comparisons below could run.
    ASSERT_EQ(meas.count("pmean"), 1U) << ReadAll(dir.Path() / "out.log");

    // Through the command, as a user runs it: JSON on standard output.
    std::vector<std::string> arguments = {"--analyze", data.string(), "--three-phase"};
    // The circuit's column options come after --three-phase.
    arguments.insert(arguments.end(), circuit.arguments.begin(), circuit.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(measurement::RunAnalyzeCommand(arguments, out, err), 0) << err.str();
    const nlohmann::json json = nlohmann::json::parse(out.str());
    // Ten periods of 20 ms fit in the simulated span, as meas's window assumes.
    EXPECT_EQ(json["periods"], 10);
    EXPECT_NEAR(json["fundamental_hz"].get<double>(), 50.0, 50.0 * 1e-6);

    // Allows 1e-3 relative to the simulator's value, and prints each deviation, since the sampled
    // data and meas's integration differ slightly.
    const auto expectClose = [&](const char* what, double ours, const std::string& theirs) {
        ASSERT_EQ(meas.count(theirs), 1U) << theirs;
        const double reference = meas.at(theirs);
        EXPECT_LE(std::fabs(ours - reference), 1e-3 * std::fabs(reference))
            << what << ": " << ours << " against ngspice's " << reference;
        std::cout << circuit.name << ": " << what << " " << ours << ", ngspice " << reference
                  << " (" << std::fabs(ours - reference) / std::fabs(reference) << ")\n";
    };
    const nlohmann::json& phases = json["phases"];
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string number = std::to_string(k + 1);
        // The names u1rms..i3rms hold in both netlists. For the bridge, u1rms is (u12 − u31)/3,
        // the voltage against the virtual star point that the analysis also reports.
        expectClose(("U" + number).c_str(), phases[k]["voltage"]["rms"].get<double>(),
                    "u" + number + "rms");
        expectClose(("I" + number).c_str(), phases[k]["current"]["rms"].get<double>(),
                    "i" + number + "rms");
    }
    expectClose("P", json["ieee1459"]["P"].get<double>(), "pmean");
    // The active power must be the same in both sets of figures, and equal to the mean of Σ u·i.
    expectClose("P (DIN 40110-2)", json["din40110"]["P"].get<double>(), "pmean");
    // The three-wire system carries this label and has no neutral.
    if (json["system"] == "Dreileiter") {
        EXPECT_TRUE(json["neutral"].is_null());
        // The line voltages' RMS values behind Ue = √((U12² + U23² + U31²)/9).
        const double lines = std::pow(meas.at("u12rms"), 2) + std::pow(meas.at("u23rms"), 2) +
                             std::pow(meas.at("u31rms"), 2);
        const double ue = json["ieee1459"]["Ue"].get<double>();
        // Checks Ue = √(ΣUkl²/9) against the simulator's line RMS values.
        EXPECT_LE(std::fabs(ue - std::sqrt(lines / 9.0)), 1e-3 * ue);
    } else {
        EXPECT_EQ(json["system"], "Vierleiter");
        EXPECT_EQ(json["neutral"]["measured"], true);
        const double neutral = json["neutral"]["current"]["rms"].get<double>();
        // The second circuit's neutral is the i_n column, found by its header and taken as
        // measured.
        expectClose("IN", neutral, "inrms");
        // The rectifiers' 3rd harmonics add up in the neutral: it carries more than any line.
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_GT(neutral, phases[k]["current"]["rms"].get<double>());
        }
    }
}

// Names the two instances by index, in the order of kCircuits.
INSTANTIATE_TEST_SUITE_P(Circuits, ThreePhaseNgspice, ::testing::ValuesIn(kCircuits),
                         [](const ::testing::TestParamInfo<NgspiceCircuit>& circuit) {
                             return circuit.index == 0 ? std::string("SixPulseBridge")
                                                       : std::string("SinglePhaseRectifiers");
                         });

// ---------------------------------------------------------------------------------------
// The command

struct CommandRun {
    int code = 0;
    std::string out;
    std::string err;
};

// Unlike a run with --analyze added, the caller passes the whole argument list, --analyze
// included.
CommandRun Command(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.code = measurement::RunAnalyzeCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// to_chars without a precision writes the shortest text that reads back as the same double, so the
// CSV holds the record's samples exactly.
std::string Shortest(double value) {
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

// A CSV file with a time column and the given columns of the four-wire set.
std::filesystem::path WriteCsv(const reader_test::TempDir& dir, const std::string& name,
                               const std::vector<std::string>& header,
                               const std::vector<const Wave*>& waves) {
    // header[0] names the time column. Each wave takes header[k + 1], so the header has one entry
    // more than waves.
    const SampledRecord record = [&] {
        std::vector<std::pair<std::string, const Wave*>> columns;
        for (std::size_t k = 0; k < waves.size(); ++k) {
            columns.emplace_back(header[k + 1], waves[k]);
        }
        return Record(columns);
    }();
    std::string text;
    for (std::size_t k = 0; k < header.size(); ++k) {
        text += (k == 0 ? "" : ",") + header[k];
    }
    text += "\n";
    for (std::size_t row = 0; row < record.SampleCount(); ++row) {
        // The time is row·step; the grid starts at 0 as Record sets it.
        text += Shortest(static_cast<double>(row) * record.time.step);
        for (const auto& column : record.columns) {
            text += "," + Shortest(column.samples[row]);
        }
        text += "\n";
    }
    return dir.Write(name, text);
}

// Checks the output's layout. It covers the JSON keys and their order, sizes of the arrays, the
// ieee1459 and din40110 key orders, one value against Work, and the CSV's rows.
TEST(ThreePhaseCommand, JsonHoldsTheKeysInOrder) {
    const FourWire w;
    reader_test::TempDir dir;
    const auto file =
        WriteCsv(dir, "drehstrom.csv", {"t", "u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"},
                 {&w.u[0], &w.u[1], &w.u[2], &w.i[0], &w.i[1], &w.i[2]});
    const CommandRun run = Command(
        {"--analyze", file.string(), "--three-phase", "--fundamental", "50", "--harmonics", "9"});
    ASSERT_EQ(run.code, 0) << run.err;
    // ordered_json keeps the keys in the order they were written, which the key lists below
    // compare.
    const auto json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "format", "samples", "fundamental_hz",
                                              "periods", "harmonics", "system", "phases", "neutral",
                                              "sequences", "ieee1459", "din40110", "notes"}));
    EXPECT_EQ(json["system"], "Vierleiter");
    // 256 per period over 4 periods: 1024 samples.
    EXPECT_EQ(json["samples"], kPerPeriod * kPeriods);
    ASSERT_EQ(json["phases"].size(), 3U);
    EXPECT_EQ(json["phases"][2]["name"], "L3");
    EXPECT_EQ(json["phases"][0]["voltage"]["column"], "u_L1");
    // H + 1 = 10 entries, dc included.
    EXPECT_EQ(json["phases"][0]["voltage"]["amplitude"].size(), kHarmonics + 1);
    EXPECT_EQ(json["neutral"]["measured"], false);
    EXPECT_EQ(json["sequences"]["current"]["negative"].size(), kHarmonics + 1);
    EXPECT_EQ(json["sequences"]["current"]["negative"][0], 0.0);
    std::vector<std::string> ieee;
    for (const auto& item : json["ieee1459"].items()) {
        ieee.push_back(item.key());
    }
    EXPECT_EQ(ieee, (std::vector<std::string>{"Ue",
                                              "Ie",
                                              "Ue1",
                                              "Ie1",
                                              "UeH",
                                              "IeH",
                                              "THDeU_percent",
                                              "THDeI_percent",
                                              "Se",
                                              "Se1",
                                              "SeN",
                                              "SeH",
                                              "DeI",
                                              "DeV",
                                              "P",
                                              "P1",
                                              "PH",
                                              "P1plus",
                                              "Q1plus",
                                              "S1plus",
                                              "SU1",
                                              "PF",
                                              "PF1plus"}));
    std::vector<std::string> din;
    for (const auto& item : json["din40110"].items()) {
        din.push_back(item.key());
    }
    EXPECT_EQ(
        din, (std::vector<std::string>{"U_sigma", "I_sigma", "S_sigma", "P", "Q_sigma", "lambda"}));
    const Expected expected = Work(true, w.u, w.i);
    EXPECT_NEAR(json["ieee1459"]["Se"].get<double>(), static_cast<double>(expected.Se),
                1e-9 * static_cast<double>(expected.Se));

    // CSV: a row per phase and harmonic, then the neutral's.
    const CommandRun csv = Command({"--analyze", file.string(), "--three-phase", "--fundamental",
                                    "50", "--harmonics", "9", "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    // One header row, then 10 rows (n = 0..9) for each of L1, L2, L3 and N: 41 rows.
    ASSERT_EQ(rows.size(), 1 + 4 * (kHarmonics + 1));
    EXPECT_EQ(rows[0], "file,phase,n,frequency_hz,voltage_amplitude,voltage_phase_deg,"
                       "current_amplitude,current_phase_deg,P,Qf");
    // Each row starts with the file path; the 10 characters after it hold phase, n and frequency.
    EXPECT_EQ(rows[1].substr(file.string().size(), 10), ",L1,0,0.0,");
    // Row 1 + 2·10 = 21 is L3's first row.
    EXPECT_EQ(rows[1 + 2 * (kHarmonics + 1)].substr(file.string().size(), 10), ",L3,0,0.0,");
    // Row 1 + 3·10 + 3 = 34 is the neutral's n = 3 row at 3·50 = 150 Hz. Its voltage fields are
    // empty because the neutral has only a current.
    EXPECT_EQ(rows[1 + 3 * (kHarmonics + 1) + 3].substr(file.string().size(), 13), ",N,3,150.0,,,");
}

TEST(ThreePhaseCommand, WrongColumnOptionsExitWithTheirMessage) {
    const FourWire w;
    reader_test::TempDir dir;
    const auto named =
        WriteCsv(dir, "drehstrom.csv", {"t", "u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"},
                 {&w.u[0], &w.u[1], &w.u[2], &w.i[0], &w.i[1], &w.i[2]});
    // u_L1 and U(a) both name L1's voltage.
    const auto ambiguous = WriteCsv(
        dir, "zweideutig.csv", {"t", "u_L1", "U(a)", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"},
        {&w.u[0], &w.u[0], &w.u[1], &w.u[2], &w.i[0], &w.i[1], &w.i[2]});
    // Three names for L1's voltage: "all", not "both".
    const auto threeNames = WriteCsv(
        dir, "dreideutig.csv", {"t", "u_L1", "U(a)", "uR", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"},
        {&w.u[0], &w.u[0], &w.u[0], &w.u[1], &w.u[2], &w.i[0], &w.i[1], &w.i[2]});
    // Headers that name no phases; the four columns are two voltages and two currents.
    const auto unnamed = WriteCsv(dir, "kanaele.csv", {"t", "CH1", "CH2", "CH3", "CH4"},
                                  {&w.u[0], &w.u[1], &w.i[0], &w.i[1]});
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        // Texts that the error message must contain.
        std::vector<const char*> named; // what the message must name
    };
    const std::string file = named.string();
    // In these cases exit code 2 goes with wrong or conflicting options and ambiguous or unnamed
    // headers. Code 3 goes with a column, name or file that is not there.
    const std::vector<Case> cases = {
        {"two phase voltages",
         {file, "--voltages", "1,2", "--currents", "4,5,6"},
         2,
         {"--voltages"}},
        {"two currents in four-wire",
         {file, "--voltages", "1,2,3", "--currents", "4,5"},
         2,
         {"--currents", "--neutral-current"}},
        {"three columns for --aron", {file, "--aron", "1,2,3"}, 2, {"--aron"}},
        {"voltages twice",
         {file, "--voltages", "1,2,3", "--line-voltages", "1,2", "--currents", "4,5,6"},
         2,
         {"--voltages", "--line-voltages", "--aron"}},
        {"currents alone", {file, "--currents", "4,5,6"}, 2, {"--voltages", "--line-voltages"}},
        {"voltages without currents", {file, "--voltages", "1,2,3"}, 2, {"--currents"}},
        {"neutral on a three-wire line",
         {file, "--line-voltages", "1,2", "--currents", "4,5", "--neutral-current", "6"},
         2,
         {"--neutral-current"}},
        {"an empty column in the list",
         {file, "--voltages", "1,,3", "--currents", "4,5,6"},
         2,
         {"--voltages"}},
        {"one-phase option", {file, "--voltage", "1"}, 2, {"--voltage", "--voltages"}},
        {"a column twice", {file, "--voltages", "1,2,1", "--currents", "4,5,6"}, 2, {"u_L1"}},
        {"a column that is not there",
         {file, "--voltages", "1,2,9", "--currents", "4,5,6"},
         3,
         {"9", "u_L1"}},
        {"a name that is not there",
         {file, "--voltages", "u_L1,u_L2,u_X", "--currents", "4,5,6"},
         3,
         {"u_X"}},
        {"ambiguous headers",
         {ambiguous.string()},
         2,
         {"u_L1", "U(a)", "nennen beide die Spannung von L1", "--voltages", "--line-voltages",
          "--aron"}},
        {"three names for one voltage",
         {threeNames.string()},
         2,
         {"„u_L1“ und „U(a)“ und „uR“ nennen alle die Spannung von L1"}},
        {"headers that name no phases", {unnamed.string()}, 2, {"CH1", "--voltages"}},
        {"a file that is not there", {(dir.Path() / "fehlt.csv").string()}, 3, {"fehlt.csv"}},
    };
    // Each case's arguments follow --analyze --three-phase.
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--analyze", "--three-phase"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandRun run = Command(arguments);
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.err;
        // A refused run writes nothing to standard output.
        EXPECT_TRUE(run.out.empty()) << c.name;
        for (const char* part : c.named) {
            EXPECT_NE(run.err.find(part), std::string::npos)
                << c.name << ": " << part << " missing in " << run.err;
        }
    }
    // The four channels of a scope as a two-wattmeter record do fit.
    const CommandRun aron = Command({"--analyze", unnamed.string(), "--three-phase", "--aron",
                                     "CH1,CH2,CH3,CH4", "--fundamental", "50"});
    // Named through the wattmeter option, the unnamed channels do fit, and the record is analysed
    // as a three-wire line.
    EXPECT_EQ(aron.code, 0) << aron.err;
    EXPECT_NE(aron.out.find("\"system\":\"Dreileiter\""), std::string::npos);
}

} // namespace
