// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four doubles that the compiler keeps in one AVX register, or two SSE registers, for the
// loops over millions of samples. The order of every sum over lanes is written out, so a
// build with AVX and one without give the same results. The helpers are always inlined:
// called, they would pass a vector one way from an AVX function and expect it another way
// in a plain one (even without optimisation, as in the sanitizer build).

#include <cstddef>
#include <cstring>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace measurement::lanes {

using Lanes = double __attribute__((vector_size(32)));
using Mask = long long __attribute__((vector_size(32)));
inline constexpr std::size_t kLanes = 4;

#define TERVALONDA_LANES_HELPER inline __attribute__((always_inline))

TERVALONDA_LANES_HELPER Lanes Load(const double* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

TERVALONDA_LANES_HELPER bool AllSet(Mask mask) {
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
}

// ((a0 + b0) + (a1 + b1)) + ((a2 + b2) + (a3 + b3)).
TERVALONDA_LANES_HELPER double Sum(Lanes a, Lanes b) {
    return ((a[0] + b[0]) + (a[1] + b[1])) + ((a[2] + b[2]) + (a[3] + b[3]));
}

} // namespace measurement::lanes
