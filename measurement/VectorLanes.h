// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four doubles that the compiler keeps in one AVX register, or two SSE registers, for the
// loops over millions of samples. The order of every sum over lanes is written out, so a
// build with AVX and one without give the same results. Only functions inside this
// library's own files take or return them, so how the ABI would pass one does not matter.

#include <cstddef>
#include <cstring>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace measurement::lanes {

using Lanes = double __attribute__((vector_size(32)));
using Mask = long long __attribute__((vector_size(32)));
inline constexpr std::size_t kLanes = 4;

inline Lanes Load(const double* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

inline bool AllSet(Mask mask) {
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
}

} // namespace measurement::lanes
