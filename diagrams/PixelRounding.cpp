// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelRounding.h"

#include <cmath>
#include <limits>

namespace diagrams {

std::int64_t Nearest(long double x) {
    // llrint is only defined inside the int64 range; no accepted input comes near it, but an
    // out-of-contract value must not raise FE_INVALID.
    constexpr long double kLimit = 0x1p62L;
    if (x > kLimit) {
        return std::int64_t{1} << 62;
    }
    if (x < -kLimit) {
        return -(std::int64_t{1} << 62);
    }
    return std::llrint(x); // the default rounding mode rounds halves to even
}

int ToPixel(std::int64_t coordinate) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (coordinate < kMin) {
        return static_cast<int>(kMin);
    }
    if (coordinate > kMax) {
        return static_cast<int>(kMax);
    }
    return static_cast<int>(coordinate);
}

} // namespace diagrams
