#pragma once
// The layout variables that the sections of one drawing pass share, and the rounding of
// computed positions to pixels.

#include <cstdint>

namespace diagrams {

// Each section sets the variables it needs and inherits the others from the section
// before it; they live for one pass only.
struct PassLayout {
    std::int32_t LeftEdge = 0;
    std::int32_t PlotWidth = 0;
    std::int32_t TopEdge = 0;
    std::int32_t PlotHeight = 0;
    std::int32_t ZeroLineY = 0;
};

// x rounded to the nearest integer, halves to the even neighbour (nearest(64.5) = 64,
// nearest(65.5) = 66).
std::int64_t Nearest(long double x);

// A coordinate worked out in 64 bits, handed to the canvas as int. Every coordinate of an
// accepted input fits; anything beyond the int range is held at its limit rather than
// wrapped.
int ToPixel(std::int64_t coordinate);

} // namespace diagrams
