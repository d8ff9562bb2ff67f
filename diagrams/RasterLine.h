// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raster geometry of a drawing surface that is an image of whole pixels: which pixels a thin
// line covers, and how thick lines and rectangles whose ends lie far outside the image are
// cut back before they reach a painter. Phases of up to 1e10 degrees put line ends 2e9
// pixels away, at the limits of 32-bit arithmetic; everything here is exact for any int
// coordinates.

#include <cstdint>
#include <optional>
#include <vector>

#include "Canvas.h"

namespace diagrams {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A row or column of pixels inside the image: x .. x + width - 1, y .. y + height - 1, one
// of width and height being 1.
struct PixelRun {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

// The pixels of a line of width 1 from `from` to `to` that lie inside the image, as runs
// along the line's longer axis (along y when both axes are equally long).
//
// The line covers one pixel per step k = 0 .. length - 1 of its longer axis, from its start
// up to, not including, its end point, in every direction; its other coordinate is the true
// line's at that step, rounded to the nearest pixel with halves towards larger coordinates.
// A line of length zero covers nothing. A dotted line covers only the steps k = 0, 3, 6, ...,
// one pixel on and two off counted from its start, wherever the image cuts it. A solid line
// gives one run per row (or column) it crosses; a dotted line one run per pixel. The runs
// follow the line from its start.
std::vector<PixelRun> ThinLineRuns(Point from, Point to, PenStyle style, ImageSize image);

// How far beyond the image a coordinate may lie when it reaches a painter. Far wider than
// any pen, so cutting a segment back to it changes nothing that could touch the image.
inline constexpr std::int64_t kSafeMargin = 1'000'000;

struct RealPoint {
    long double x = 0.0L;
    long double y = 0.0L;
    friend bool operator==(const RealPoint&, const RealPoint&) = default;
};

struct RealSegment {
    RealPoint from;
    RealPoint to;
    friend bool operator==(const RealSegment&, const RealSegment&) = default;
};

struct RealBox {
    long double left = 0.0L;
    long double top = 0.0L;
    long double right = 0.0L;
    long double bottom = 0.0L;
};

// The box that reaches kSafeMargin beyond the image on every side, edges included.
RealBox SafeBox(ImageSize image);

// True when `point` lies in SafeBox(image).
bool InsideSafeBox(Point point, ImageSize image);

// The part of `segment` inside `box` (edges included), on the same mathematical line: its
// ends move only along it, and an end inside the box stays exactly where it is. Nothing
// when no part of it lies inside (Liang–Barsky).
std::optional<RealSegment> ClipToBox(const RealSegment& segment, const RealBox& box);

// Rectangle(left, top, right, bottom): outline x left .. right - 1, y top .. bottom - 1.
struct PixelRectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PixelRectangle&, const PixelRectangle&) = default;
};

// How far outside the image a rectangle may lie and still be drawn: more than a thick pen
// reaches beyond an outline.
inline constexpr std::int64_t kRectangleCullMargin = 16;

// The rectangle as it may reach a painter: nothing when it lies more than
// kRectangleCullMargin outside the image; otherwise with every edge that lies beyond the
// safe margin pulled in to it. Edges pulled in stay outside the image, so the outline and
// fill that show are unchanged.
std::optional<PixelRectangle> RectangleWithinSafeBox(const PixelRectangle& rectangle,
                                                     ImageSize image);

} // namespace diagrams
