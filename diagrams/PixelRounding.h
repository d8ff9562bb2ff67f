// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding computed positions to whole pixels.

#include <cstdint>

namespace diagrams {

// x rounded to the nearest integer, halves to the even neighbour (Nearest(64.5) = 64,
// Nearest(65.5) = 66).
std::int64_t Nearest(long double x);

// A coordinate worked out in 64 bits, handed to the canvas as int. Every coordinate of an
// accepted input fits; anything beyond the int range is held at its limit rather than
// wrapped.
int ToPixel(std::int64_t coordinate);

} // namespace diagrams
