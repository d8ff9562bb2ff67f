// SPDX-License-Identifier: GPL-3.0-or-later
// Every coefficient set the store can hold comes back from its signal file bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "analysis/SignalFile.h"

namespace analysis {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TERVALONDA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TERVALONDA_SANITIZED 1
#endif
#endif

// 1.4 million coefficients take about 8 s of one core in an optimised build, most of it in the
// C library's exact decimal conversions of tiny values. Under the sanitizers our own code runs
// unoptimised and instrumented while those conversions do not change, so a tenth of the sets
// there checks the memory handling; the optimised build checks all of them.
#ifdef TERVALONDA_SANITIZED
constexpr int kRandomSets = 10'000;
#else
constexpr int kRandomSets = 100'000;
#endif

// The 10 significant bytes of an x87 extended value: 64-bit significand, then sign and
// 15-bit exponent.
struct ExtendedBits {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

ExtendedBits BitsOf(long double x) {
    ExtendedBits bits{};
    std::memcpy(&bits.Significand, &x, 8);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return bits;
}

long double FromBits(ExtendedBits bits) {
    long double x = 0.0L;
    std::memcpy(&x, &bits.Significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.SignAndExponent, 2);
    return x;
}

std::string Hex(long double x) {
    const ExtendedBits bits = BitsOf(x);
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.SignAndExponent,
                  static_cast<unsigned long long>(bits.Significand));
    return text;
}

constexpr unsigned kExponentBias = 16383;
// 1e10 lies in [2^33, 2^34).
constexpr unsigned kLargestExponent = kExponentBias + 33;

// A canonical extended value within ±1e10 (the integer bit set exactly for the normal ones),
// with extra weight on the edges: zeros and subnormals, the smallest normals, the top of
// the range, and values near 1.
class RandomCoefficients {
public:
    explicit RandomCoefficients(std::uint64_t seed) : random_(seed) {}

    long double Next(bool nonNegative) {
        for (;;) {
            unsigned exponent = 0;
            switch (random_() % 8) {
            case 0:
                exponent = 0; // ±0 and subnormals
                break;
            case 1:
                exponent = 1 + static_cast<unsigned>(random_() % 64);
                break;
            case 2:
                exponent = kLargestExponent - static_cast<unsigned>(random_() % 64);
                break;
            case 3:
                exponent = kExponentBias - 32 + static_cast<unsigned>(random_() % 64);
                break;
            default:
                exponent = static_cast<unsigned>(random_() % (kLargestExponent + 1));
                break;
            }
            std::uint64_t significand = random_();
            if (random_() % 16 == 0) {
                significand &= ~std::uint64_t{0} << (random_() % 64); // short decimal-like tails
            }
            if (exponent == 0) {
                significand &= ~(std::uint64_t{1} << 63);
                if (random_() % 8 == 0) {
                    significand = 0;
                }
            } else {
                significand |= std::uint64_t{1} << 63;
            }
            const bool negative = !nonNegative && random_() % 2 == 1;
            const long double x = FromBits(
                {significand, static_cast<std::uint16_t>(exponent | (negative ? 0x8000U : 0U))});
            if (std::fabs(x) <= 1e10L) {
                return x;
            }
        }
    }

private:
    std::mt19937_64 random_;
};

void Fill(SignalSpectrum& signal, RandomCoefficients& random) {
    for (const CoefficientField field : kPanelFields) {
        // The store keeps harmonic amplitudes as magnitudes.
        FieldOf(signal, field) = random.Next(IsHarmonicAmplitude(field));
    }
}

TEST(SignalFileRoundTripTest, RandomSetsComeBackBitForBit) {
    RandomCoefficients random(19);
    int failures = 0;
    for (int set = 0; set < kRandomSets && failures < 10; ++set) {
        SignalFile original;
        Fill(original.Voltage, random);
        Fill(original.Current, random);
        const std::optional<std::string> text = WriteSignalFile(original);
        ASSERT_TRUE(text.has_value()) << "set " << set;
        const SignalFileReading reading = ReadSignalFile(*text);
        ASSERT_TRUE(reading.Signal.has_value()) << reading.Error << "\n" << *text;
        for (bool voltage : {true, false}) {
            const SignalSpectrum& before = voltage ? original.Voltage : original.Current;
            const SignalSpectrum& after =
                voltage ? reading.Signal->Voltage : reading.Signal->Current;
            for (const CoefficientField field : kPanelFields) {
                const long double x = FieldOf(before, field);
                const long double y = FieldOf(after, field);
                if (std::memcmp(&x, &y, 10) != 0) {
                    ++failures;
                    ADD_FAILURE() << SignalFileKey(voltage, field) << " " << Hex(x)
                                  << " came back as " << Hex(y) << " from \""
                                  << CoefficientText(x).value_or("?") << "\"";
                }
            }
        }
    }
}

TEST(SignalFileRoundTripTest, TheEdgesOfTheRangeComeBackBitForBit) {
    const long double edges[] = {0.0L,
                                 -0.0L,
                                 std::numeric_limits<long double>::denorm_min(),
                                 -std::numeric_limits<long double>::denorm_min(),
                                 LDBL_MIN - std::numeric_limits<long double>::denorm_min(),
                                 LDBL_MIN,
                                 -LDBL_MIN,
                                 1e10L,
                                 -1e10L,
                                 std::nextafter(1e10L, 0.0L),
                                 1.0L,
                                 std::nextafter(1.0L, 2.0L),
                                 std::nextafter(1.0L, 0.0L)};
    for (const long double x : edges) {
        SignalFile original;
        original.Voltage.A[0] = x;
        original.Current.Phi[3] = x;
        original.Current.A[2] = std::fabs(x);
        const std::optional<std::string> text = WriteSignalFile(original);
        ASSERT_TRUE(text.has_value()) << Hex(x);
        const SignalFileReading reading = ReadSignalFile(*text);
        ASSERT_TRUE(reading.Signal.has_value()) << reading.Error;
        for (const long double y : {reading.Signal->Voltage.A[0], reading.Signal->Current.Phi[3]}) {
            EXPECT_EQ(std::memcmp(&x, &y, 10), 0) << Hex(x) << " came back as " << Hex(y);
        }
        const long double magnitude = std::fabs(x);
        EXPECT_EQ(std::memcmp(&magnitude, &reading.Signal->Current.A[2], 10), 0) << Hex(x);
    }
}

} // namespace
} // namespace analysis
