// SPDX-License-Identifier: GPL-3.0-or-later
#include "HarmonicFit.h"

#include "VectorLanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace measurement {
namespace {

// Samples are taken in blocks: within a block the products are summed in double, the block
// sums in long double. 256 phasors of 50 harmonics (200 KB) stay in the core's cache.
constexpr std::size_t kBlock = 256;
// Below this many samples a second thread costs more than it saves.
constexpr std::size_t kSamplesPerThread = 1U << 16;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
// A pivot this small against the largest diagonal entry means two harmonics look alike on
// the samples: the fit would only amplify rounding.
constexpr long double kSmallestPivot = 1e-12L;

// Blocks of the moment path: a = n·ω1·step·h at most 3 at the H-th harmonic, where the
// expansion to T_22 leaves 2·(a/2)^23/23! < 1e-17 (below 4e-18 even at the limit 3.3).
constexpr long double kMomentReach = 3.0L;
constexpr std::size_t kSmallestMomentBlock = 256;
constexpr std::size_t kLargestMomentBlock = 8191;

struct Phasor {
    long double re = 0.0L;
    long double im = 0.0L;
};

// A block's double sums, widened for the long double totals.
Phasor Wide(double re, double im) {
    return {static_cast<long double>(re), static_cast<long double>(im)};
}

// Complex product of two long double phasors; for example (0, 1)·(0, 1) gives (−1, 0). The block
// phasors are chained through this to reach start^n.
Phasor Times(Phasor a, Phasor b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// e^(−j·2π·cycles), the whole cycles taken off first so the sine sees a small argument.
Phasor TurnBack(long double cycles) {
    // Taking off the nearest whole number leaves a fraction in [−0.5, 0.5], so the angle stays
    // within ±π. For example, cycles = 2.3 leaves 0.3, an angle of 0.6π, and returns about
    // (−0.309, −0.951).
    const long double fraction = cycles - std::nearbyint(cycles);
    const long double angle = kTwoPi * fraction;
    return {std::cos(angle), -std::sin(angle)};
}

// Per-stretch accumulators. Every member is a plain sum, so the sums of separate block lists, such
// as one per thread, combine by Add. r[s][0] only ever gains a real part, and t has no entries on
// even steps because the even Gram comes from a closed form.
struct StretchSums {
    std::vector<std::vector<Phasor>> r; // [signal][n]: Σ w·x·e^(−j·n·φ), n = 0..H
    std::vector<long double> squares;   // [signal]: Σ w·x²
    std::vector<Phasor> t;              // Σ w·e^(−j·p·φ), p = 0..2·H (uneven steps only)
    long double weight = 0.0L;

    StretchSums(std::size_t signalCount, std::size_t harmonics, bool uneven)
        : r(signalCount, std::vector<Phasor>(harmonics + 1)), squares(signalCount, 0.0L),
          t(uneven ? 2 * harmonics + 1 : 0) {}

    // Both operands must have been built with the same signal count, harmonics and evenness; the
    // loops take their bounds from this object and index `other` alike.
    void Add(const StretchSums& other) {
        for (std::size_t s = 0; s < r.size(); ++s) {
            for (std::size_t n = 0; n < r[s].size(); ++n) {
                r[s][n].re += other.r[s][n].re;
                r[s][n].im += other.r[s][n].im;
            }
            squares[s] += other.squares[s];
        }
        for (std::size_t p = 0; p < t.size(); ++p) {
            t[p].re += other.t[p].re;
            t[p].im += other.t[p].im;
        }
        weight += other.weight;
    }
};

// For direct blocks `first` is a sample index. For moment blocks it is the index of a whole block
// in the moment table, and `count` is that table's block size.
struct Block {
    std::size_t stretch;
    std::size_t first;
    std::size_t count;
};

// The direct blocks, of at most kBlock samples, that cover samples first .. end − 1.
void AddDirectBlocks(std::size_t stretch, std::size_t first, std::size_t end,
                     std::vector<Block>& blocks) {
    // For example, first = 1000 and end = 1600 give blocks (1000, 256), (1256, 256) and (1512,
    // 88). An empty range adds nothing.
    for (std::size_t k = first; k < end; k += kBlock) {
        blocks.push_back({stretch, k, std::min(kBlock, end - k)});
    }
}

// Every stretch as the moment table's whole blocks inside it (when `momentBlock` is not 0)
// and direct blocks for the rest.
void PlanBlocks(std::span<const SampleStretch> stretches, std::size_t momentBlock,
                std::vector<Block>& direct, std::vector<Block>& moments) {
    // Each stretch adds its blocks to one of the two lists, and the stretch index goes with each
    // block so that the workers can add into the right StretchSums.
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        const std::size_t first = stretches[s].first;
        const std::size_t end = first + stretches[s].count;
        if (momentBlock == 0) {
            AddDirectBlocks(s, first, end, direct);
            continue;
        }
        // firstWhole rounds up and endWhole rounds down. For example, with momentBlock 4097, first
        // 1000 and end 20000: firstWhole = 1 and endWhole = 4. Table blocks 1..3 then cover
        // samples 4097..16387, and direct blocks cover 1000..4096 and 16388..19999.
        const std::size_t firstWhole = (first + momentBlock - 1) / momentBlock;
        const std::size_t endWhole = end / momentBlock;
        // A stretch that holds no whole table block is summed directly throughout.
        if (firstWhole >= endWhole) {
            AddDirectBlocks(s, first, end, direct);
            continue;
        }
        AddDirectBlocks(s, first, firstWhole * momentBlock, direct);
        for (std::size_t b = firstWhole; b < endWhole; ++b) {
            moments.push_back({s, b, momentBlock});
        }
        AddDirectBlocks(s, endWhole * momentBlock, end, direct);
    }
}

using lanes::kLanes;
using lanes::Lanes;

// Σ c[j]·x[j] and Σ d[j]·x[j] for one or two signals, eight samples a step in two
// independent sets of lanes held in registers. The order of the additions is fixed, so
// every build sums alike.
template <bool Two>
TERVALONDA_LANES_HELPER void BlockDotsBody(const double* c, const double* d, const double* x,
                                           const double* y, std::size_t count, double* sumC,
                                           double* sumD) {
    // Two accumulators per sum split the additions into two independent chains. The scalar tail
    // takes the samples left over after the last full double step.
    Lanes xc0{}, xc1{}, xd0{}, xd1{}, yc0{}, yc1{}, yd0{}, yd1{};
    std::size_t j = 0;
    for (; j + 2 * kLanes <= count; j += 2 * kLanes) {
        const Lanes c0 = lanes::Load(c + j);
        const Lanes c1 = lanes::Load(c + j + kLanes);
        const Lanes d0 = lanes::Load(d + j);
        const Lanes d1 = lanes::Load(d + j + kLanes);
        const Lanes x0 = lanes::Load(x + j);
        const Lanes x1 = lanes::Load(x + j + kLanes);
        xc0 += c0 * x0;
        xc1 += c1 * x1;
        xd0 += d0 * x0;
        xd1 += d1 * x1;
        // With Two false, y is never read; the wrappers pass x in its place.
        if constexpr (Two) {
            const Lanes y0 = lanes::Load(y + j);
            const Lanes y1 = lanes::Load(y + j + kLanes);
            yc0 += c0 * y0;
            yc1 += c1 * y1;
            yd0 += d0 * y0;
            yd1 += d1 * y1;
        }
    }
    double tailXc = 0.0;
    double tailXd = 0.0;
    double tailYc = 0.0;
    double tailYd = 0.0;
    for (; j < count; ++j) {
        tailXc += c[j] * x[j];
        tailXd += d[j] * x[j];
        if constexpr (Two) {
            tailYc += c[j] * y[j];
            tailYd += d[j] * y[j];
        }
    }
    // Both halves of each sum are reduced together, and the scalar tail is added last, so the
    // order of the additions depends only on count.
    sumC[0] = lanes::Sum(xc0, xc1) + tailXc;
    sumD[0] = lanes::Sum(xd0, xd1) + tailXd;
    if constexpr (Two) {
        sumC[1] = lanes::Sum(yc0, yc1) + tailYc;
        sumD[1] = lanes::Sum(yd0, yd1) + tailYd;
    }
}

// The same for two harmonics at once, c/d and e/f: each sample is loaded once for both,
// which halves the loads per product. One set of lanes per sum, eight sums in flight.
template <bool Two>
TERVALONDA_LANES_HELPER void BlockDotsPairBody(const double* c, const double* d, const double* e,
                                               const double* f, const double* x, const double* y,
                                               std::size_t count, double* sums) {
    // One accumulator per sum and kLanes samples per step. Output layout: sums[4·s + k] for signal
    // s, with k = 0..3 for c, d, e and f.
    Lanes xc{}, xd{}, xe{}, xf{}, yc{}, yd{}, ye{}, yf{};
    std::size_t j = 0;
    for (; j + kLanes <= count; j += kLanes) {
        const Lanes cj = lanes::Load(c + j);
        const Lanes dj = lanes::Load(d + j);
        const Lanes ej = lanes::Load(e + j);
        const Lanes fj = lanes::Load(f + j);
        const Lanes xj = lanes::Load(x + j);
        xc += cj * xj;
        xd += dj * xj;
        xe += ej * xj;
        xf += fj * xj;
        if constexpr (Two) {
            const Lanes yj = lanes::Load(y + j);
            yc += cj * yj;
            yd += dj * yj;
            ye += ej * yj;
            yf += fj * yj;
        }
    }
    // With one signal, tail[4..7] stay zero and sums[4..7] are left unwritten.
    double tail[8] = {};
    for (; j < count; ++j) {
        tail[0] += c[j] * x[j];
        tail[1] += d[j] * x[j];
        tail[2] += e[j] * x[j];
        tail[3] += f[j] * x[j];
        if constexpr (Two) {
            tail[4] += c[j] * y[j];
            tail[5] += d[j] * y[j];
            tail[6] += e[j] * y[j];
            tail[7] += f[j] * y[j];
        }
    }
    // Each sum has only one set of lanes, so it is reduced against a zero set.
    const Lanes zero{};
    sums[0] = lanes::Sum(xc, zero) + tail[0];
    sums[1] = lanes::Sum(xd, zero) + tail[1];
    sums[2] = lanes::Sum(xe, zero) + tail[2];
    sums[3] = lanes::Sum(xf, zero) + tail[3];
    if constexpr (Two) {
        sums[4] = lanes::Sum(yc, zero) + tail[4];
        sums[5] = lanes::Sum(yd, zero) + tail[5];
        sums[6] = lanes::Sum(ye, zero) + tail[6];
        sums[7] = lanes::Sum(yf, zero) + tail[7];
    }
}

// The kernels for one and for two signals, each built for AVX2 and for any x86-64 and
// chosen when the library loads.
__attribute__((target_clones("avx2", "default"))) void
BlockDotsPairOne(const double* c, const double* d, const double* e, const double* f,
                 const double* x, std::size_t count, double* sums) {
    // x stands in for y, which the one-signal body never reads.
    BlockDotsPairBody<false>(c, d, e, f, x, x, count, sums);
}

__attribute__((target_clones("avx2", "default"))) void
BlockDotsPairTwo(const double* c, const double* d, const double* e, const double* f,
                 const double* x, const double* y, std::size_t count, double* sums) {
    BlockDotsPairBody<true>(c, d, e, f, x, y, count, sums);
}

__attribute__((target_clones("avx2", "default"))) void
BlockDotsOne(const double* c, const double* d, const double* x, std::size_t count, double* sumC,
             double* sumD) {
    BlockDotsBody<false>(c, d, x, x, count, sumC, sumD);
}

__attribute__((target_clones("avx2", "default"))) void
BlockDotsTwo(const double* c, const double* d, const double* x, const double* y, std::size_t count,
             double* sumC, double* sumD) {
    BlockDotsBody<true>(c, d, x, y, count, sumC, sumD);
}

// Σ x and Σ x² of a block.
__attribute__((target_clones("avx2", "default"))) void
BlockSumAndSquares(const double* x, std::size_t count, double& sum, double& squares) {
    // Plain and squared sums are kept in two pairs of lanes each, with a scalar tail as in the dot
    // kernels.
    Lanes s0{}, s1{}, q0{}, q1{};
    std::size_t j = 0;
    for (; j + 2 * kLanes <= count; j += 2 * kLanes) {
        const Lanes x0 = lanes::Load(x + j);
        const Lanes x1 = lanes::Load(x + j + kLanes);
        s0 += x0;
        s1 += x1;
        q0 += x0 * x0;
        q1 += x1 * x1;
    }
    double tailSum = 0.0;
    double tailSquares = 0.0;
    for (; j < count; ++j) {
        tailSum += x[j];
        tailSquares += x[j] * x[j];
    }
    sum = lanes::Sum(s0, s1) + tailSum;
    squares = lanes::Sum(q0, q1) + tailSquares;
}

// Any signal count other than 2 takes the one-signal kernel and reads only x[0]; sumC[1] and
// sumD[1] are then left unwritten.
void BlockDotsAny(const double* c, const double* d, const double* const* x, std::size_t signalCount,
                  std::size_t count, double* sumC, double* sumD) {
    if (signalCount == 2) {
        BlockDotsTwo(c, d, x[0], x[1], count, sumC, sumD);
    } else {
        BlockDotsOne(c, d, x[0], count, sumC, sumD);
    }
}

// A block's sums for harmonics 1..H from its moments, four harmonics a step:
// re[n] = Σ(m even) even[m/2][n]·μ_m, im[n] = Σ(m odd) odd[(m − 1)/2][n]·μ_m.
__attribute__((target_clones("avx2", "default"))) void
CombineMoments(const double* even, const double* odd, std::size_t stride, const double* moments,
               double* re, double* im) {
    // stride is a whole number of lanes, so every load is full. The padding columns hold zero
    // coefficients and produce zeros that callers never read. re and im must hold stride entries.
    for (std::size_t g = 0; g < stride; g += kLanes) {
        Lanes sumRe{};
        Lanes sumIm{};
        // moments holds μ_0..μ_kMomentOrder of one block. Even orders build the real part, and odd
        // orders build the imaginary part through their own coefficient rows.
        for (std::size_t m = 0; m <= kMomentOrder; m += 2) {
            sumRe += lanes::Load(even + (m / 2) * stride + g) * moments[m];
        }
        for (std::size_t m = 1; m <= kMomentOrder; m += 2) {
            sumIm += lanes::Load(odd + (m / 2) * stride + g) * moments[m];
        }
        // The lanes are stored out through memcpy, so re and im need no particular alignment.
        std::memcpy(re + g, &sumRe, sizeof sumRe);
        std::memcpy(im + g, &sumIm, sizeof sumIm);
    }
}

// J_m(a) for 0 ≤ a ≤ 3.3 by its power series, Σ (−1)^k·(a/2)^(2k+m)/(k!·(k+m)!); thirty
// terms leave less than 1e-25.
long double BesselJ(std::size_t m, long double a) {
    // The first term is (a/2)^m/m!. Each later term is the previous one times −(a/2)²/(k·(k + m)).
    // For example, m = 0 and a = 2 give 1 − 1 + 1/4 − 1/36 + … ≈ 0.2239.
    const long double half = 0.5L * a;
    long double term = 1.0L;
    for (std::size_t k = 1; k <= m; ++k) {
        term *= half / static_cast<long double>(k);
    }
    long double sum = term;
    for (std::size_t k = 1; k <= 30; ++k) {
        term *= -half * half / static_cast<long double>(k * (k + m));
        sum += term;
    }
    return sum;
}

// T_m(s_j) for m = 0..kMomentRows − 1 (the last row 0) across a block, s_j = (j − h)/h.
std::vector<double> ChebyshevTable(std::size_t blockSize) {
    // Row-major [m][j]: s runs from −1 at j = 0 to +1 at the block's last sample. For a block of
    // 5, s = −1, −0.5, 0, 0.5, 1. Rows past kMomentOrder keep the zero they were filled with;
    // ComputeMoments reads the rows four at a time.
    std::vector<double> table(kMomentRows * blockSize, 0.0);
    const long double half = 0.5L * static_cast<long double>(blockSize - 1);
    for (std::size_t j = 0; j < blockSize; ++j) {
        const long double s = (static_cast<long double>(j) - half) / half;
        long double previous = 1.0L;
        long double current = s;
        table[j] = 1.0;
        table[blockSize + j] = static_cast<double>(s);
        // Chebyshev recurrence T_(m+1) = 2·s·T_m − T_(m−1), carried in long double and rounded
        // only when stored.
        for (std::size_t m = 2; m <= kMomentOrder; ++m) {
            const long double next = 2.0L * s * current - previous;
            table[m * blockSize + j] = static_cast<double>(next);
            previous = current;
            current = next;
        }
    }
    return table;
}

// The expansion's coefficients for harmonics 1..H (padded to whole lanes):
// ε_m·(−j)^m·J_m(a_n), real for even m and imaginary for odd m, a_n = n·2π·f1·step·h.
struct MomentCoefficients {
    // stride is the harmonic count rounded up to whole lanes. With four lanes, for example, 50
    // harmonics give 52, and columns 50 and 51 stay zero.
    std::size_t stride = 0;
    std::vector<double> even; // [m/2][n − 1]
    std::vector<double> odd;  // [(m − 1)/2][n − 1]
};

// Coefficients of the Jacobi–Anger expansion e^(−j·a·s) = Σ ε_m·(−j)^m·J_m(a)·T_m(s), with ε_0 = 1
// and ε_m = 2 otherwise. Combined with a block's Chebyshev moments, they give Σ x·e^(−j·a_n·s)
// without a phasor per sample.
MomentCoefficients MakeMomentCoefficients(long double cyclesPerSample, std::size_t harmonics,
                                          std::size_t blockSize) {
    MomentCoefficients c;
    c.stride = (harmonics + kLanes - 1) / kLanes * kLanes;
    c.even.assign((kMomentOrder / 2 + 1) * c.stride, 0.0);
    c.odd.assign((kMomentOrder / 2 + 1) * c.stride, 0.0);
    const long double half = 0.5L * static_cast<long double>(blockSize - 1);
    for (std::size_t n = 1; n <= harmonics; ++n) {
        // a is the phase that harmonic n gains over half a block, h = (blockSize − 1)/2 samples.
        // FitHarmonics lets this path run only while a at the top harmonic stays within
        // kMomentReachLimit, where the series has converged.
        const long double a = kTwoPi * cyclesPerSample * static_cast<long double>(n) * half;
        for (std::size_t m = 0; m <= kMomentOrder; ++m) {
            const long double weight = (m == 0 ? 1.0L : 2.0L) * BesselJ(m, a);
            // (−j)^m: 1, −j, −1, j, …
            const long double sign = (m / 2) % 2 == 0 ? 1.0L : -1.0L;
            // (m/2) even gives sign +1 for m = 0, 1 and −1 for m = 2, 3. Even m store (−1)^(m/2).
            // Odd m store the imaginary part of −j·(−1)^((m−1)/2), hence −sign: −1 for m = 1 and
            // +1 for m = 3.
            if (m % 2 == 0) {
                c.even[(m / 2) * c.stride + n - 1] = static_cast<double>(sign * weight);
            } else {
                c.odd[(m / 2) * c.stride + n - 1] = static_cast<double>(-sign * weight);
            }
        }
    }
    return c;
}

// Even steps: the phasors e^(−j·n·θ·j) of one block, the same for every block.
struct EvenTable {
    // One row of kBlock phasors per harmonic, starting at the block's first sample. Each block
    // reuses these rows and is turned to its own position by a single phasor in SumEvenBlock.
    std::vector<double> re; // [(n − 1)·kBlock + j]
    std::vector<double> im;
};

EvenTable MakeEvenTable(long double cyclesPerSample, std::size_t harmonics) {
    EvenTable table;
    table.re.resize(harmonics * kBlock);
    table.im.resize(harmonics * kBlock);
    for (std::size_t n = 1; n <= harmonics; ++n) {
        for (std::size_t j = 0; j < kBlock; ++j) {
            // n·j·cyclesPerSample can run to many cycles; TurnBack removes the whole cycles before
            // the long double angle is taken.
            const Phasor z = TurnBack(cyclesPerSample * static_cast<long double>(n * j));
            table.re[(n - 1) * kBlock + j] = static_cast<double>(z.re);
            table.im[(n - 1) * kBlock + j] = static_cast<double>(z.im);
        }
    }
    return table;
}

// Read-only for all workers. The pointers refer to locals of FitHarmonics that outlive the
// threads, because every thread is joined before FitHarmonics moves on.
struct Job {
    const TimeBase* time;
    std::span<const std::span<const double>> signals;
    std::span<const SampleStretch> stretches;
    std::vector<long double> centres; // even: in samples; uneven: in seconds
    long double fundamentalHz;
    long double cyclesPerSample; // even steps only
    std::size_t harmonics;
    const EvenTable* table;               // even steps only
    const MomentTable* moments = nullptr; // where the moment path reaches
    const MomentCoefficients* coefficients = nullptr;
};

// A whole block of the moment table: `block.first` is its index.
void SumMomentBlock(const Job& job, const Block& block, StretchSums& sums) {
    // For the sample k = c + o + h·s, where o is the offset of the block centre from the stretch
    // centre, e^(−j·n·θ·(k − c)) = e^(−j·n·θ·o)·e^(−j·a_n·s). The second factor is expanded
    // through the moments, and the first is turns[n].
    const MomentTable& table = *job.moments;
    const MomentCoefficients& c = *job.coefficients;
    const std::size_t size = table.blockSize;
    // Offset in samples from the stretch centre to this table block's middle sample,
    // block.first·size + (size − 1)/2.
    const long double offset = static_cast<long double>(block.first * size) +
                               0.5L * static_cast<long double>(size - 1) -
                               job.centres[block.stretch];
    // The block's sums of harmonic n turn by start^n, the same for every signal.
    const Phasor start = TurnBack(job.cyclesPerSample * offset);
    // turns[0] is never used: harmonic 0 is moment 0 itself, added straight to r[s][0].
    std::vector<Phasor> turns(job.harmonics + 1);
    turns[1] = start;
    for (std::size_t n = 2; n <= job.harmonics; ++n) {
        turns[n] = Times(turns[n - 1], start);
    }
    std::vector<double> re(c.stride);
    std::vector<double> im(c.stride);
    for (std::size_t s = 0; s < job.signals.size(); ++s) {
        const double* moments = &table.moments[s][block.first * kMomentRows];
        // T_0 = 1, so moment 0 is the block's plain sum Σ x.
        sums.r[s][0].re += static_cast<long double>(moments[0]);
        sums.squares[s] += static_cast<long double>(table.squares[s][block.first]);
        CombineMoments(c.even.data(), c.odd.data(), c.stride, moments, re.data(), im.data());
        for (std::size_t n = 1; n <= job.harmonics; ++n) {
            const Phasor term = Times(turns[n], Wide(re[n - 1], im[n - 1]));
            sums.r[s][n].re += term.re;
            sums.r[s][n].im += term.im;
        }
    }
    // Even steps weigh each sample 1, so the weight grows by the sample count.
    sums.weight += static_cast<long double>(size);
}

// y points to the last signal, which is x itself when there is only one. The one-signal kernels
// then never read it.
void SumEvenBlock(const Job& job, const Block& block, StretchSums& sums) {
    const std::size_t signalCount = job.signals.size();
    const bool two = signalCount == 2;
    const double* x = job.signals[0].data() + block.first;
    const double* y = job.signals[signalCount - 1].data() + block.first;
    for (std::size_t s = 0; s < signalCount; ++s) {
        double sum = 0.0;
        double squares = 0.0;
        BlockSumAndSquares(s == 0 ? x : y, block.count, sum, squares);
        sums.r[s][0].re += static_cast<long double>(sum);
        sums.squares[s] += static_cast<long double>(squares);
    }
    sums.weight += static_cast<long double>(block.count);

    // The block's first sample lies `offset` samples from the stretch's centre; the block's
    // sums of harmonic n turn by start^n.
    const long double offset = static_cast<long double>(block.first) - job.centres[block.stretch];
    const Phasor start = TurnBack(job.cyclesPerSample * offset);
    Phasor turn = start;
    const auto add = [&](std::size_t n, std::size_t s, double re, double im) {
        const Phasor term = Times(turn, Wide(re, im));
        sums.r[s][n].re += term.re;
        sums.r[s][n].im += term.im;
    };
    const std::vector<double>& re = job.table->re;
    const std::vector<double>& im = job.table->im;
    std::size_t n = 1;
    // Harmonics are taken in pairs to share the sample loads. With 5 harmonics the pairs are 1–2
    // and 3–4, and harmonic 5 falls to the single kernel below.
    for (; n + 1 <= job.harmonics; n += 2) {
        double dots[8];
        const std::size_t row = (n - 1) * kBlock;
        if (two) {
            BlockDotsPairTwo(&re[row], &im[row], &re[row + kBlock], &im[row + kBlock], x, y,
                             block.count, dots);
        } else {
            BlockDotsPairOne(&re[row], &im[row], &re[row + kBlock], &im[row + kBlock], x,
                             block.count, dots);
        }
        for (std::size_t s = 0; s < signalCount; ++s) {
            // dots[4·s] and dots[4·s + 1] are signal s's real and imaginary sums for harmonic n;
            // the next two belong to n + 1.
            add(n, s, dots[4 * s], dots[4 * s + 1]);
        }
        // turn must be start^m when harmonic m is added, so it advances once between the two
        // harmonics of a pair and once after them.
        turn = Times(turn, start);
        for (std::size_t s = 0; s < signalCount; ++s) {
            add(n + 1, s, dots[4 * s + 2], dots[4 * s + 3]);
        }
        turn = Times(turn, start);
    }
    // Only an odd harmonic count leaves a last harmonic here, with turn already at start^n.
    if (n == job.harmonics) {
        double dotRe[2];
        double dotIm[2];
        const double* signals[2] = {x, y};
        BlockDotsAny(&re[(n - 1) * kBlock], &im[(n - 1) * kBlock], signals, signalCount,
                     block.count, dotRe, dotIm);
        for (std::size_t s = 0; s < signalCount; ++s) {
            add(n, s, dotRe[s], dotIm[s]);
        }
    }
}

// Each sample is weighed by half the span between its neighbours, clamped at the stretch ends. For
// example, times 0, 1, 3 give weights 0.5, 1.5 and 1.0, which add up to the span of 3. A
// one-sample stretch gets weight 0.
void SumUnevenBlock(const Job& job, const Block& block, StretchSums& sums) {
    const std::vector<double>& t = job.time->points;
    const SampleStretch& stretch = job.stretches[block.stretch];
    const std::size_t last = stretch.first + stretch.count - 1;
    const std::size_t signalCount = job.signals.size();
    const long double centre = job.centres[block.stretch];

    double weights[kBlock];
    double baseRe[kBlock];
    double baseIm[kBlock];
    double turnRe[kBlock];
    double turnIm[kBlock];
    // Only the row of an existing signal is filled. With one signal the second row is never read,
    // since BlockDotsAny then uses x[0] alone.
    double weighted[2][kBlock];
    double weightSum = 0.0;
    std::vector<double> squares(signalCount, 0.0);
    std::vector<double> plain(signalCount, 0.0);
    for (std::size_t j = 0; j < block.count; ++j) {
        const std::size_t k = block.first + j;
        const double next = t[std::min(k + 1, last)];
        const double previous = t[std::max(k, stretch.first + 1) - 1];
        const double w = 0.5 * (next - previous);
        weights[j] = w;
        weightSum += w;
        // The turn in long double, its sine and cosine in double: what is kept of them is
        // double anyway, and double's are many times faster.
        const long double cycles = job.fundamentalHz * (static_cast<long double>(t[k]) - centre);
        // The phase is taken relative to the stretch centre in seconds, reduced to under half a
        // cycle before it becomes double.
        const auto angle = static_cast<double>(kTwoPi * (cycles - std::nearbyint(cycles)));
        baseRe[j] = std::cos(angle);
        baseIm[j] = -std::sin(angle);
        turnRe[j] = baseRe[j];
        turnIm[j] = baseIm[j];
        for (std::size_t s = 0; s < signalCount; ++s) {
            const double value = job.signals[s][k];
            weighted[s][j] = w * value;
            plain[s] += w * value;
            squares[s] += w * value * value;
        }
    }
    sums.weight += static_cast<long double>(weightSum);
    // t[0] = Σ w·e^0, the block's weight.
    sums.t[0].re += static_cast<long double>(weightSum);
    for (std::size_t s = 0; s < signalCount; ++s) {
        sums.r[s][0].re += static_cast<long double>(plain[s]);
        sums.squares[s] += static_cast<long double>(squares[s]);
    }
    const double* x[2] = {weighted[0], weighted[1]};
    double dotRe[2];
    double dotIm[2];
    // The Gram matrix needs the phasor sums up to order 2·H, since products of harmonics a and b
    // bring in a + b. The signal sums r are needed only up to H. turnRe/turnIm hold e^(−j·p·φ) on
    // entry to step p.
    for (std::size_t p = 1; p <= 2 * job.harmonics; ++p) {
        double weightRe = 0.0;
        double weightIm = 0.0;
        for (std::size_t j = 0; j < block.count; ++j) {
            weightRe += weights[j] * turnRe[j];
            weightIm += weights[j] * turnIm[j];
        }
        sums.t[p].re += static_cast<long double>(weightRe);
        sums.t[p].im += static_cast<long double>(weightIm);
        if (p <= job.harmonics) {
            BlockDotsAny(turnRe, turnIm, x, signalCount, block.count, dotRe, dotIm);
            for (std::size_t s = 0; s < signalCount; ++s) {
                sums.r[s][p].re += static_cast<long double>(dotRe[s]);
                sums.r[s][p].im += static_cast<long double>(dotIm[s]);
            }
        }
        // Multiplying by the base phasor moves each sample's phasor from order p to order p + 1
        // for the next step.
        for (std::size_t j = 0; j < block.count; ++j) {
            const double re = turnRe[j] * baseRe[j] - turnIm[j] * baseIm[j];
            turnIm[j] = turnRe[j] * baseIm[j] + turnIm[j] * baseRe[j];
            turnRe[j] = re;
        }
    }
}

// Each block adds only into its own stretch's sums. Since every thread passes its own `sums`
// vector, threads never write the same accumulator.
void SumBlocks(const Job& job, std::span<const Block> blocks, std::span<const Block> momentBlocks,
               std::vector<StretchSums>& sums) {
    for (const Block& block : momentBlocks) {
        SumMomentBlock(job, block, sums[block.stretch]);
    }
    for (const Block& block : blocks) {
        // Moment blocks are only planned on even steps, so the uneven path never meets them.
        if (job.time->IsEven()) {
            SumEvenBlock(job, block, sums[block.stretch]);
        } else {
            SumUnevenBlock(job, block, sums[block.stretch]);
        }
    }
}

// Solves G·x = b for every right-hand side, G symmetric positive definite (row-major,
// size×size), by Cholesky's factorisation in place. False when a pivot is too small.
bool CholeskySolve(std::vector<long double>& g, std::size_t size,
                   std::vector<std::vector<long double>>& rightHandSides) {
    // The pivot threshold is set against the largest diagonal entry, so it scales with the sums'
    // units and the stretch length.
    long double largest = 0.0L;
    for (std::size_t i = 0; i < size; ++i) {
        largest = std::max(largest, g[i * size + i]);
    }
    for (std::size_t j = 0; j < size; ++j) {
        long double pivot = g[j * size + j];
        for (std::size_t k = 0; k < j; ++k) {
            pivot -= g[j * size + k] * g[j * size + k];
        }
        // The negated comparison also rejects a NaN pivot.
        if (!(pivot > kSmallestPivot * largest)) {
            return false;
        }
        const long double root = std::sqrt(pivot);
        // The factor L overwrites g's lower triangle and diagonal; the upper triangle is left as
        // it was and never read again.
        g[j * size + j] = root;
        for (std::size_t i = j + 1; i < size; ++i) {
            long double value = g[i * size + j];
            for (std::size_t k = 0; k < j; ++k) {
                value -= g[i * size + k] * g[j * size + k];
            }
            g[i * size + j] = value / root;
        }
    }
    // Forward substitution solves L·y = b, and back substitution solves Lᵀ·x = y, reading Lᵀ as
    // g[k·size + i]. For example, G = [[4, 2], [2, 5]] gives L = [[2, 0], [1, 2]], and b = (6, 7)
    // goes to y = (3, 2) and then x = (1, 1).
    for (std::vector<long double>& b : rightHandSides) {
        for (std::size_t i = 0; i < size; ++i) {
            long double value = b[i];
            for (std::size_t k = 0; k < i; ++k) {
                value -= g[i * size + k] * b[k];
            }
            b[i] = value / g[i * size + i];
        }
        for (std::size_t i = size; i-- > 0;) {
            long double value = b[i];
            for (std::size_t k = i + 1; k < size; ++k) {
                value -= g[k * size + i] * b[k];
            }
            b[i] = value / g[i * size + i];
        }
    }
    return true;
}

// The normal equations of one stretch: G over the cosines c0..cH, then the sines s1..sH.
// Even steps: symmetric about the centre, so Σ cos·sin vanishes and the sums of the cosines
// are Dirichlet kernels, D(p) = Σ cos(p·θ·k) = sin(p·θ·L/2)/sin(p·θ/2).
std::vector<long double> EvenGram(std::size_t count, long double cyclesPerSample,
                                  std::size_t harmonics) {
    // The samples sit at k = −(L − 1)/2 .. (L − 1)/2 around the centre. By cos a·cos b = ½(cos(a −
    // b) + cos(a + b)), and likewise for the sines with a minus, every entry is a half-sum of two
    // kernels.
    const long double length = static_cast<long double>(count);
    std::vector<long double> kernel(2 * harmonics + 1);
    kernel[0] = length;
    for (std::size_t p = 1; p <= 2 * harmonics; ++p) {
        const long double cycles = static_cast<long double>(p) * cyclesPerSample;
        const long double numeratorCycles = 0.5L * cycles * length;
        // Removing whole cycles from the numerator's phase leaves its sine unchanged. For example,
        // L = 3 with a quarter cycle per sample gives sin(0.75π)/sin(0.25π) = 1, which matches
        // cos(−π/2) + 1 + cos(π/2).
        const long double fraction = numeratorCycles - std::nearbyint(numeratorCycles);
        kernel[p] = std::sin(kTwoPi * fraction) / std::sin(kPi * cycles);
    }
    const std::size_t size = 2 * harmonics + 1;
    std::vector<long double> g(size * size, 0.0L);
    for (std::size_t a = 0; a <= harmonics; ++a) {
        for (std::size_t b = 0; b <= harmonics; ++b) {
            const std::size_t difference = a > b ? a - b : b - a;
            // Rows and columns 0..H are the cosines, and H + a is the sine of harmonic a. The
            // cosine–sine entries stay zero, and the sine row for harmonic 0 does not exist.
            g[a * size + b] = 0.5L * (kernel[difference] + kernel[a + b]);
            if (a > 0 && b > 0) {
                g[(harmonics + a) * size + (harmonics + b)] =
                    0.5L * (kernel[difference] - kernel[a + b]);
            }
        }
    }
    return g;
}

// Uneven steps: from the weighted phasor sums t[p] = Σ w·e^(−j·p·φ).
std::vector<long double> UnevenGram(const std::vector<Phasor>& t, std::size_t harmonics) {
    // S(p) = Σ w·e^(+j·p·φ) for any sign of p.
    const auto re = [&](long long p) { return t[static_cast<std::size_t>(std::llabs(p))].re; };
    // For p ≥ 0, S(p) is the conjugate of t[p], so its imaginary part is −Im t[p]. A negative p
    // flips that sign, and Re S(p) is even in p.
    const auto im = [&](long long p) {
        const long double value = -t[static_cast<std::size_t>(std::llabs(p))].im;
        return p < 0 ? -value : value;
    };
    const std::size_t size = 2 * harmonics + 1;
    std::vector<long double> g(size * size, 0.0L);
    const auto h = static_cast<long long>(harmonics);
    for (long long a = 0; a <= h; ++a) {
        for (long long b = 0; b <= h; ++b) {
            const auto row = static_cast<std::size_t>(a);
            const auto column = static_cast<std::size_t>(b);
            g[row * size + column] = 0.5L * (re(a - b) + re(a + b));
            if (a > 0 && b > 0) {
                g[(harmonics + row) * size + harmonics + column] = 0.5L * (re(a - b) - re(a + b));
            }
            if (b > 0) {
                // cos(a·φ)·sin(b·φ) = ½·(sin((a + b)·φ) − sin((a − b)·φ))
                const long double mixed = 0.5L * (im(a + b) - im(a - b));
                // For a = 0 this gives im(b), which is Σ w·sin(b·φ) because im(−b) = −im(b).
                g[row * size + harmonics + column] = mixed;
                g[(harmonics + column) * size + row] = mixed;
            }
        }
    }
    return g;
}

// The fit of one stretch from its sums; false when the normal equations are singular.
// The same for a G that pairs no row below `split` with one at or above it: each diagonal
// block is factorised alone, at an eighth of the work for two equal halves.
bool CholeskySolveBlocks(const std::vector<long double>& g, std::size_t size, std::size_t split,
                         std::vector<std::vector<long double>>& rightHandSides) {
    // Diagonal blocks [0, split) and [split, size) are solved in turn, each on copies of its rows
    // of G and of the right-hand sides. An empty second block, when split equals size, is skipped.
    // A failure in either block fails the whole solve.
    for (const auto& [begin, end] : {std::pair{std::size_t{0}, split}, std::pair{split, size}}) {
        const std::size_t part = end - begin;
        if (part == 0) {
            continue;
        }
        std::vector<long double> block(part * part);
        for (std::size_t i = 0; i < part; ++i) {
            for (std::size_t j = 0; j < part; ++j) {
                block[i * part + j] = g[(begin + i) * size + begin + j];
            }
        }
        std::vector<std::vector<long double>> parts;
        for (const std::vector<long double>& b : rightHandSides) {
            parts.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(begin),
                               b.begin() + static_cast<std::ptrdiff_t>(end));
        }
        if (!CholeskySolve(block, part, parts)) {
            return false;
        }
        for (std::size_t k = 0; k < rightHandSides.size(); ++k) {
            std::copy(parts[k].begin(), parts[k].end(),
                      rightHandSides[k].begin() + static_cast<std::ptrdiff_t>(begin));
        }
    }
    return true;
}

// `split`: the size of the cosine block where the sines pair with no cosine (even steps),
// else the whole size.
bool SolveStretch(const StretchSums& sums, std::vector<long double> g, std::size_t harmonics,
                  std::size_t split, StretchFit& fit) {
    // Rows follow the Gram layout: cosines 0..H in b[0..H], and the sine of harmonic n in b[H +
    // n].
    const std::size_t size = 2 * harmonics + 1;
    // Right-hand sides: Σ w·x·cos(n·φ) = Re r[n], Σ w·x·sin(n·φ) = −Im r[n].
    std::vector<std::vector<long double>> solutions;
    for (const std::vector<Phasor>& r : sums.r) {
        std::vector<long double> b(size);
        for (std::size_t n = 0; n <= harmonics; ++n) {
            b[n] = r[n].re;
            if (n > 0) {
                b[harmonics + n] = -r[n].im;
            }
        }
        solutions.push_back(std::move(b));
    }
    // The unsolved right-hand sides are kept because the residual needs them. With G·c = b, Σ w·(x
    // − fit)² = Σ w·x² − cᵀ·b.
    const std::vector<std::vector<long double>> rightHandSides = solutions;
    if (!CholeskySolveBlocks(g, size, split, solutions)) {
        return false;
    }
    for (std::size_t k = 0; k < sums.r.size(); ++k) {
        FittedSignal signal;
        signal.cosine.assign(harmonics + 1, 0.0L);
        signal.sine.assign(harmonics + 1, 0.0L);
        long double fitted = 0.0L;
        for (std::size_t i = 0; i < size; ++i) {
            fitted += solutions[k][i] * rightHandSides[k][i];
        }
        for (std::size_t n = 0; n <= harmonics; ++n) {
            signal.cosine[n] = solutions[k][n];
            if (n > 0) {
                // sine[0] stays 0, because harmonic 0 has no sine term.
                signal.sine[n] = solutions[k][harmonics + n];
            }
        }
        signal.meanSquare = sums.squares[k] / sums.weight;
        // Rounding can push Σ w·x² − cᵀ·b slightly below zero for a near-exact fit, so it is held
        // at 0.
        signal.residualMeanSquare = std::max(0.0L, sums.squares[k] - fitted) / sums.weight;
        fit.signals.push_back(std::move(signal));
    }
    return true;
}

// The sums of a stretch moved to another centre: every term n turns by e^(−j·n·ω·shift),
// `cyclesShift` being ω·shift/2π.
void AddShifted(StretchSums& into, const StretchSums& from, long double cyclesShift) {
    // With the phase measured from a centre, φ_new = φ_old + ω·(oldCentre − newCentre), so term n
    // gains e^(−j·n·ω·shift). Squares and weights do not depend on phase and are added unchanged.
    const auto turn = [&](std::size_t n, Phasor value) {
        return Times(value, TurnBack(cyclesShift * static_cast<long double>(n)));
    };
    for (std::size_t s = 0; s < from.r.size(); ++s) {
        for (std::size_t n = 0; n < from.r[s].size(); ++n) {
            const Phasor moved = turn(n, from.r[s][n]);
            into.r[s][n].re += moved.re;
            into.r[s][n].im += moved.im;
        }
        into.squares[s] += from.squares[s];
    }
    for (std::size_t p = 0; p < from.t.size(); ++p) {
        const Phasor moved = turn(p, from.t[p]);
        into.t[p].re += moved.re;
        into.t[p].im += moved.im;
    }
    into.weight += from.weight;
}

} // namespace

// Even steps reduce work in three ways: one phasor table serves every block, a closed-form Gram
// replaces the t sums, and whole table blocks come from precomputed moments when the block is
// short enough.
HarmonicFitResult FitHarmonics(const TimeBase& time,
                               std::span<const std::span<const double>> signals,
                               std::span<const SampleStretch> stretches, long double fundamentalHz,
                               std::size_t harmonics, const FitOptions& options) {
    // One or two signals and at least one harmonic are accepted; anything else returns an empty,
    // unsolvable result.
    if (signals.empty() || signals.size() > 2 || harmonics == 0) {
        return {{}, false};
    }
    const bool even = time.IsEven();
    Job job{&time, signals, stretches, {}, fundamentalHz, 0.0L, harmonics, nullptr};
    EvenTable table;
    // Even steps use sample units: for example, first 100 and count 200 put the centre at 199.5.
    // Uneven steps use the midpoint between the first and last time.
    const auto centreOf = [&](std::size_t first, std::size_t count) {
        if (even) {
            return static_cast<long double>(first) + 0.5L * static_cast<long double>(count - 1);
        }
        return 0.5L * (static_cast<long double>(time.points[first]) +
                       static_cast<long double>(time.points[first + count - 1]));
    };
    for (const SampleStretch& stretch : stretches) {
        job.centres.push_back(centreOf(stretch.first, stretch.count));
    }
    MomentCoefficients coefficients;
    std::size_t momentBlock = 0;
    if (even) {
        job.cyclesPerSample = fundamentalHz * static_cast<long double>(time.step);
        table = MakeEvenTable(job.cyclesPerSample, harmonics);
        job.table = &table;
        const MomentTable* moments = options.moments;
        // A table is used only if it holds moments for exactly as many signals as are being
        // fitted.
        if (moments != nullptr && moments->blockSize > 0 &&
            moments->moments.size() == signals.size()) {
            const long double reach = kTwoPi * job.cyclesPerSample *
                                      static_cast<long double>(harmonics) * 0.5L *
                                      static_cast<long double>(moments->blockSize - 1);
            // reach is a at the top harmonic for this block size; beyond the limit the truncated
            // series would lose accuracy, so the direct path is kept.
            if (reach <= kMomentReachLimit) {
                momentBlock = moments->blockSize;
                coefficients =
                    MakeMomentCoefficients(job.cyclesPerSample, harmonics, moments->blockSize);
                job.moments = moments;
                job.coefficients = &coefficients;
            }
        }
    }

    std::vector<Block> blocks;
    std::vector<Block> momentBlocks;
    PlanBlocks(stretches, momentBlock, blocks, momentBlocks);
    std::size_t samples = 0;
    for (const SampleStretch& stretch : stretches) {
        samples += stretch.count;
    }
    // hardware_concurrency may report 0, hence the floor of one.
    std::size_t threadCount =
        options.threads != 0 ? options.threads : std::max(1U, std::thread::hardware_concurrency());
    // Each thread needs at least kSamplesPerThread samples, and there are no more threads than
    // blocks in the larger list. For example, 200 000 samples cap the count at 3, and fewer than
    // 65 536 samples give one thread.
    threadCount =
        std::max<std::size_t>(1, std::min({threadCount, samples / kSamplesPerThread,
                                           std::max(blocks.size(), momentBlocks.size())}));

    const auto emptySums = [&] {
        return std::vector<StretchSums>(stretches.size(),
                                        StretchSums(signals.size(), harmonics, !even));
    };
    // One full set of stretch sums per thread, so no locks are needed. partial is not resized
    // afterwards, so the references the workers hold stay valid.
    std::vector<std::vector<StretchSums>> partial(threadCount, emptySums());
    {
        std::vector<std::thread> workers;
        for (std::size_t w = 0; w < threadCount; ++w) {
            // Contiguous, near-equal shares: for example, 10 blocks over 3 threads split at 0, 3,
            // 6 and 10.
            const auto shareOf = [&](const std::vector<Block>& all) {
                const std::size_t begin = all.size() * w / threadCount;
                const std::size_t end = all.size() * (w + 1) / threadCount;
                return std::span<const Block>(all.data() + begin, end - begin);
            };
            const std::span<const Block> share = shareOf(blocks);
            const std::span<const Block> momentShare = shareOf(momentBlocks);
            // The last share runs on the calling thread while the workers run theirs.
            if (w + 1 == threadCount) {
                SumBlocks(job, share, momentShare, partial[w]);
            } else {
                workers.emplace_back([&job, share, momentShare, &sums = partial[w]] {
                    SumBlocks(job, share, momentShare, sums);
                });
            }
        }
        // All workers must finish before partial is read below.
        for (std::thread& worker : workers) {
            worker.join();
        }
    }
    // Partials are added in thread order, so for a given thread count the result does not depend
    // on which thread finished first.
    std::vector<StretchSums> sums = emptySums();
    for (const std::vector<StretchSums>& part : partial) {
        for (std::size_t s = 0; s < sums.size(); ++s) {
            sums[s].Add(part[s]);
        }
    }

    // The union of adjacent stretches, from their sums moved to its centre.
    std::vector<SampleStretch> solved(stretches.begin(), stretches.end());
    // The union's sums, stretch and centre are appended after the stretches' own, so the loop
    // below solves them like any other stretch.
    std::vector<long double> centres = job.centres;
    // The union runs from the first stretch's first sample to the last stretch's end. Each
    // stretch's sums are turned to the union's centre: on even steps the shift is in samples times
    // cycles per sample, and on uneven steps it is seconds times Hz.
    if (options.fitUnion && !stretches.empty()) {
        const std::size_t first = stretches.front().first;
        const std::size_t end = stretches.back().first + stretches.back().count;
        const long double centre = centreOf(first, end - first);
        StretchSums whole(signals.size(), harmonics, !even);
        for (std::size_t s = 0; s < stretches.size(); ++s) {
            const long double shift = job.centres[s] - centre;
            AddShifted(whole, sums[s], even ? job.cyclesPerSample * shift : fundamentalHz * shift);
        }
        sums.push_back(std::move(whole));
        solved.push_back({first, end - first});
        centres.push_back(centre);
    }

    HarmonicFitResult result;
    for (std::size_t s = 0; s < solved.size(); ++s) {
        StretchFit fit;
        // Even-step centres are sample positions and are turned into time by start and step;
        // uneven centres are already in seconds.
        fit.centre = even ? static_cast<long double>(time.start) +
                                centres[s] * static_cast<long double>(time.step)
                          : centres[s];
        std::vector<long double> g = even
                                         ? EvenGram(solved[s].count, job.cyclesPerSample, harmonics)
                                         : UnevenGram(sums[s].t, harmonics);
        // On even steps the sines pair with no cosine, so the split at H + 1 solves two
        // independent blocks. On uneven steps the whole matrix is solved at once.
        if (!SolveStretch(sums[s], std::move(g), harmonics,
                          even ? harmonics + 1 : 2 * harmonics + 1, fit)) {
            // The first singular stretch ends the fit, returning the stretches solved before it
            // with solvable set to false.
            result.solvable = false;
            return result;
        }
        result.stretches.push_back(std::move(fit));
    }
    return result;
}

// Gives the longest odd block whose top-harmonic phase over half a block, a = radians·halfWidth,
// stays within kMomentReach. For example, 1e-5 cycles per sample and 50 harmonics give radians ≈
// 0.00314, halfWidth = 954 and size 1909. A harmonic count of 0 is treated as 1.
std::size_t MomentBlockSize(long double cyclesPerSample, std::size_t harmonics) {
    const long double radians =
        kTwoPi * cyclesPerSample * static_cast<long double>(std::max<std::size_t>(harmonics, 1));
    // A zero, negative or NaN phase step returns 0, meaning no moment table.
    if (!(radians > 0.0L)) {
        return 0;
    }
    const long double halfWidth = std::floor(kMomentReach / radians);
    // Once the half-width reaches kLargestMomentBlock/2, the size is capped at
    // kLargestMomentBlock, which is itself odd.
    if (!(halfWidth < static_cast<long double>(kLargestMomentBlock / 2))) {
        return kLargestMomentBlock;
    }
    const std::size_t size = 2 * static_cast<std::size_t>(halfWidth) + 1;
    // An odd size puts a sample at the block's centre, where s = 0. Blocks shorter than
    // kSmallestMomentBlock return 0, so no table is built.
    return size < kSmallestMomentBlock ? 0 : size;
}

// The blocks are laid from the first sample of the signals. Samples after the last whole block get
// no entry, and PlanBlocks sums them directly, since its table blocks never pass the end of a
// stretch.
MomentTable ComputeMoments(std::span<const std::span<const double>> signals, std::size_t blockSize,
                           unsigned threads) {
    MomentTable table;
    if (blockSize == 0 || signals.empty() || signals.size() > 2) {
        return table;
    }
    table.blockSize = blockSize;
    // For example, 10 000 samples in blocks of 1909 give 5 blocks, leaving the last 455 samples
    // untabled.
    table.blockCount = signals.front().size() / blockSize;
    table.moments.assign(signals.size(), std::vector<double>(table.blockCount * kMomentRows));
    table.squares.assign(signals.size(), std::vector<double>(table.blockCount));
    const std::vector<double> chebyshev = ChebyshevTable(blockSize);
    const bool two = signals.size() == 2;
    const auto work = [&](std::size_t begin, std::size_t end) {
        for (std::size_t b = begin; b < end; ++b) {
            const double* x = signals.front().data() + b * blockSize;
            const double* y = signals.back().data() + b * blockSize;
            // Each step takes four Chebyshev rows against the block's samples and fills rows
            // m..m+3 of the block's moments for every signal.
            for (std::size_t m = 0; m < kMomentRows; m += 4) {
                double dots[8];
                const double* row = &chebyshev[m * blockSize];
                if (two) {
                    BlockDotsPairTwo(row, row + blockSize, row + 2 * blockSize, row + 3 * blockSize,
                                     x, y, blockSize, dots);
                } else {
                    BlockDotsPairOne(row, row + blockSize, row + 2 * blockSize, row + 3 * blockSize,
                                     x, blockSize, dots);
                }
                for (std::size_t s = 0; s < signals.size(); ++s) {
                    for (std::size_t k = 0; k < 4; ++k) {
                        // dots[4·s + k] is signal s's moment of order m + k, following the pair
                        // kernel's output layout.
                        table.moments[s][b * kMomentRows + m + k] = dots[4 * s + k];
                    }
                }
            }
            for (std::size_t s = 0; s < signals.size(); ++s) {
                double sum = 0.0;
                // Only the squares are kept; the plain sum equals moment 0, which is already
                // stored.
                BlockSumAndSquares(s == 0 ? x : y, blockSize, sum, table.squares[s][b]);
            }
        }
    };
    std::size_t threadCount =
        threads != 0 ? threads : std::max(1U, std::thread::hardware_concurrency());
    // As in FitHarmonics, each thread needs at least kSamplesPerThread tabled samples.
    threadCount = std::max<std::size_t>(
        1, std::min(threadCount, table.blockCount * blockSize / kSamplesPerThread));
    std::vector<std::thread> workers;
    // Workers take the first threadCount − 1 contiguous ranges of blocks. Each writes only its own
    // blocks' entries, which were allocated beforehand.
    for (std::size_t w = 0; w + 1 < threadCount; ++w) {
        workers.emplace_back(work, table.blockCount * w / threadCount,
                             table.blockCount * (w + 1) / threadCount);
    }
    // The calling thread takes the last range and then waits for the workers before the table is
    // returned.
    work(table.blockCount * (threadCount - 1) / threadCount, table.blockCount);
    for (std::thread& worker : workers) {
        worker.join();
    }
    return table;
}

} // namespace measurement
