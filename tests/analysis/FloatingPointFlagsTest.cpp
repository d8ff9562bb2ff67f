// SPDX-License-Identifier: GPL-3.0-or-later
// No accepted input may raise invalid-operation, division-by-zero or overflow anywhere in
// the computations or number forms: the values below are the extremes an entry accepts.

#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDecomposition.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <random>

#include "support/ExtremeInputs.h"
#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

using test_support::Filled;
using test_support::kExtremes;
using test_support::kWatchedFlags;

// Everything the program computes and writes from one pair of signals. The texts are
// written only for the flags that writing them may raise; NumberFormatTest checks them.
void ExerciseEverything(const SignalSpectrum& u, const SignalSpectrum& i) {
    // The effective values are inputs to ComputePowerDecomposition, so they come first. Every
    // figure shown is then formatted once, and its string is thrown away.
    const EffectiveValues ue = ComputeEffectiveValues(u);
    const EffectiveValues ie = ComputeEffectiveValues(i);
    const PowerDecomposition d = ComputePowerDecomposition(u, i, ue, ie);
    for (const EffectiveValues* e : {&ue, &ie}) {
        for (const long double x : e->Xeff) {
            FormatNumber(x, ",");
        }
        FormatExponent(e->XeffTotal, ".");
        if (e->DistortionFactor) {
            FormatPercent(*e->DistortionFactor, ".");
        }
    }
    for (const long double x : d.P) {
        FormatNumber(x, ".");
    }
    for (const long double x : d.Qf) {
        FormatNumber(x, ".");
    }
    for (const auto& row : d.S2Term) {
        for (const long double x : row) {
            FormatNumber(x, ".");
        }
    }
    for (const long double x : {d.PTotal, d.QfTotal, d.Qd2Total, d.S2Total}) {
        FormatNumber(x, ".");
    }
    // What the edits show is read back when the focus passes through them.
    for (const SignalSpectrum* s : {&u, &i}) {
        for (const CoefficientField f : kPanelFields) {
            // Each field is formatted with a comma and read back with a leading space, the way an
            // edit hands it over. A formatted extreme must come back Accepted.
            const EntryResult r = ReadEntry(" " + FormatNumber(FieldOf(*s, f), ","));
            EXPECT_EQ(r.outcome, EntryOutcome::Accepted) << r.normalizedText;
        }
    }
}

// Every triple of extremes for voltage amplitude, phase and current amplitude; the current gets
// the negated phase. Flags are cleared just before each call, so only that call can raise them.
TEST(FloatingPointFlagsTest, ExtremesRaiseNoWatchedFlag) {
    for (const long double a : kExtremes) {
        for (const long double phi : kExtremes) {
            for (const long double b : kExtremes) {
                std::feclearexcept(FE_ALL_EXCEPT);
                ExerciseEverything(Filled(a, phi), Filled(b, -phi));
                // ASSERT stops at the first flagged triple and prints its inputs with all their
                // digits.
                ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0)
                    << "a " << test_support::AllDigits(a) << " phi " << test_support::AllDigits(phi)
                    << " b " << test_support::AllDigits(b);
            }
        }
    }
}

// Sets one field at a time through ValueToStore, as an entry would store it, first in the voltage
// and then in the current. All other fields keep the start-up example.
TEST(FloatingPointFlagsTest, EachFieldAloneAtEachExtreme) {
    for (const CoefficientField f : kPanelFields) {
        for (const long double x : kExtremes) {
            for (const bool inVoltage : {true, false}) {
                SignalSpectrum u = DefaultVoltage();
                SignalSpectrum i = DefaultCurrent();
                FieldOf(inVoltage ? u : i, f) = ValueToStore(f, x);
                std::feclearexcept(FE_ALL_EXCEPT);
                ExerciseEverything(u, i);
                ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0)
                    << "field " << static_cast<int>(f) << " of " << (inVoltage ? "u" : "i")
                    << " set to " << test_support::AllDigits(x);
            }
        }
    }
}

TEST(FloatingPointFlagsTest, RandomMixturesOfExtremes) {
    // A fixed seed repeats the same 2000 rounds on every run, so a failing round number can be
    // replayed.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, kExtremes.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        SignalSpectrum s[2];
        for (auto& signal : s) {
            for (const CoefficientField f : kPanelFields) {
                FieldOf(signal, f) = ValueToStore(f, kExtremes[pick(random)]);
            }
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        ExerciseEverything(s[0], s[1]);
        ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0) << "round " << round;
    }
}

// Reading alone must stay quiet too, on its hardest accepted texts. These include underflowing
// exponents, mantissas without digits, and long mantissas with offsetting exponents.
TEST(FloatingPointFlagsTest, ReadingAcceptedTextsRaisesNoWatchedFlag) {
    for (const char* text :
         {"1e10", "-1e10", "1e-4950", "1e-5119", "1e-6000", "-.", ".", "E5",
          "0.00000000000000000000000000000000000000000001e40", "99999999999999999999999999e-16"}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const EntryResult r = ReadEntry(text);
        EXPECT_EQ(r.outcome, EntryOutcome::Accepted) << text;
        EXPECT_EQ(std::fetestexcept(kWatchedFlags), 0) << text;
    }
}

} // namespace
} // namespace analysis
