// SPDX-License-Identifier: GPL-3.0-or-later
// Raster geometry: the pixels of thin lines, the cutting of segments to a box, and the
// rectangles that may reach a painter.

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "diagrams/RasterLine.h"
#include "support/LongDoubleAssertions.h"

namespace diagrams {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min(); // -2^31
constexpr int kIntMax = std::numeric_limits<int>::max(); // 2^31 - 1

// Ordered by x first and then by y through the defaulted three-way comparison, which compares the
// members in declaration order, so Sorted can bring drawn and expected pixel lists into one order.
// PrintTo lets gtest show a pixel as (x, y) in failure messages.
struct Pixel {
    int x = 0;
    int y = 0;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
    friend void PrintTo(const Pixel& p, std::ostream* os) {
        *os << "(" << p.x << ", " << p.y << ")";
    }
};

// Takes its list by value and returns the sorted copy, so comparisons ignore the order in which
// runs yield their pixels. Duplicates are kept, so a pixel covered by two runs makes the lists
// differ.
std::vector<Pixel> Sorted(std::vector<Pixel> pixels) {
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// Every pixel of the runs, each run filled in.
std::vector<Pixel> PixelsOf(const std::vector<PixelRun>& runs) {
    std::vector<Pixel> pixels;
    for (const PixelRun& run : runs) {
        // A run covers [y, y + height) by [x, x + width): a run at (2, 1) of width 4 and height 1
        // gives (2, 1) to (5, 1). A width or height of zero or less adds no pixel.
        for (int y = run.y; y < run.y + run.height; ++y) {
            for (int x = run.x; x < run.x + run.width; ++x) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

// One parameter row: the segment from-to drawn with style into an image of the given size, and the
// pixels expected inside that image. PrintTo shows only the name in gtest's messages.
struct LineCase {
    const char* name;
    Point from;
    Point to;
    PenStyle style;
    ImageSize image;
    std::vector<Pixel> pixels;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class ThinLinePixels : public ::testing::TestWithParam<LineCase> {};

// Checks two things: the pixel set, and the shape of every run returned.
TEST_P(ThinLinePixels, CoverExactlyTheLinesPixelsInsideTheImage) {
    const LineCase& c = GetParam();
    const std::vector<PixelRun> runs = ThinLineRuns(c.from, c.to, c.style, c.image);
    for (const PixelRun& run : runs) {
        // Each run must be a horizontal or vertical strip, one pixel tall or one pixel wide.
        EXPECT_TRUE(run.width == 1 || run.height == 1)
            << "run at (" << run.x << ", " << run.y << ") is " << run.width << " x " << run.height;
    }
    // Both sides are sorted, so an expected list may follow the line's order while the runs come
    // in any order. An empty list means no pixel of the line falls inside the image.
    EXPECT_EQ(Sorted(PixelsOf(runs)), Sorted(c.pixels));
}

constexpr PenStyle kSolid = PenStyle::Solid;
constexpr PenStyle kDotted = PenStyle::Dotted;
// The Octants and StraightAndDiagonal cases start at (10, 10) and end within 0 to 19, so none of
// their pixels is cut away by this image.
constexpr ImageSize k20x20{20, 20};

// The other coordinate is the true line's rounded to the nearest pixel, halves towards
// larger coordinates: at the steps k = 0 .. 7 it lies k * 3 / 8 = 0, 0.375, 0.75, 1.125, 1.5,
// 1.875, 2.25, 2.625 pixels from the start's.
INSTANTIATE_TEST_SUITE_P(
    Octants, ThinLinePixels,
    ::testing::Values(
        LineCase{"ShallowRightDown",
                 {10, 10},
                 {18, 13},
                 kSolid,
                 k20x20,
                 {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 12}, {17, 13}}},
        LineCase{"ShallowRightUp",
                 {10, 10},
                 {18, 7},
                 kSolid,
                 k20x20,
                 {{10, 10}, {11, 10}, {12, 9}, {13, 9}, {14, 9}, {15, 8}, {16, 8}, {17, 7}}},
        LineCase{"ShallowLeftDown",
                 {10, 10},
                 {2, 13},
                 kSolid,
                 k20x20,
                 {{10, 10}, {9, 10}, {8, 11}, {7, 11}, {6, 12}, {5, 12}, {4, 12}, {3, 13}}},
        LineCase{"ShallowLeftUp",
                 {10, 10},
                 {2, 7},
                 kSolid,
                 k20x20,
                 {{10, 10}, {9, 10}, {8, 9}, {7, 9}, {6, 9}, {5, 8}, {4, 8}, {3, 7}}},
        LineCase{"SteepDownRight",
                 {10, 10},
                 {13, 18},
                 kSolid,
                 k20x20,
                 {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}, {12, 16}, {13, 17}}},
        LineCase{"SteepUpRight",
                 {10, 10},
                 {13, 2},
                 kSolid,
                 k20x20,
                 {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}, {12, 5}, {12, 4}, {13, 3}}},
        LineCase{"SteepDownLeft",
                 {10, 10},
                 {7, 18},
                 kSolid,
                 k20x20,
                 {{10, 10}, {10, 11}, {9, 12}, {9, 13}, {9, 14}, {8, 15}, {8, 16}, {7, 17}}},
        LineCase{"SteepUpLeft",
                 {10, 10},
                 {7, 2},
                 kSolid,
                 k20x20,
                 {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {9, 6}, {8, 5}, {8, 4}, {7, 3}}}),
    testing::CaseName());

// Horizontal, vertical and 45-degree lines keep their start and leave out their end in
// every direction, like every other line.
INSTANTIATE_TEST_SUITE_P(
    StraightAndDiagonal, ThinLinePixels,
    ::testing::Values(
        LineCase{"Rightwards",
                 {10, 10},
                 {14, 10},
                 kSolid,
                 k20x20,
                 {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        LineCase{
            "Leftwards", {10, 10}, {6, 10}, kSolid, k20x20, {{10, 10}, {9, 10}, {8, 10}, {7, 10}}},
        LineCase{"Downwards", {10, 10}, {10, 13}, kSolid, k20x20, {{10, 10}, {10, 11}, {10, 12}}},
        LineCase{"Upwards", {10, 10}, {10, 7}, kSolid, k20x20, {{10, 10}, {10, 9}, {10, 8}}},
        LineCase{
            "DiagonalDownLeft", {10, 10}, {7, 13}, kSolid, k20x20, {{10, 10}, {9, 11}, {8, 12}}},
        LineCase{
            "DiagonalUpRight", {10, 10}, {13, 7}, kSolid, k20x20, {{10, 10}, {11, 9}, {12, 8}}},
        LineCase{"ZeroLength", {10, 10}, {10, 10}, kSolid, k20x20, {}}),
    testing::CaseName());

// Only pixels with 0 <= x < width and 0 <= y < height are kept. LeavesToTheLeft walks x = 5 down
// to -4 in a 4 x 3 image, leaving out the end at -5: x 5 and 4 fall outside on the right, x -1 to
// -4 on the left, and x 0 to 3 remain. PassesAbove has y between -3 and -1 throughout, so nothing
// is left.
INSTANTIATE_TEST_SUITE_P(
    CutByTheImage, ThinLinePixels,
    ::testing::Values(
        LineCase{
            "LeavesToTheLeft", {5, 1}, {-5, 1}, kSolid, {4, 3}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        // y = -(x / 2) with the half at x 1 rounded up to 0.
        LineCase{"LeavesAtTheTop", {0, 0}, {8, -4}, kSolid, {8, 8}, {{0, 0}, {1, 0}}},
        LineCase{"PassesAbove", {-10, -3}, {20, -1}, kSolid, {8, 8}, {}}),
    testing::CaseName());

// One pixel on, two off, counted from the line's start however far outside it lies.
INSTANTIATE_TEST_SUITE_P(
    Dotted, ThinLinePixels,
    ::testing::Values(
        // On at x -5, -2, 1, 4, 7.
        LineCase{
            "RightwardsFromOutside", {-5, 2}, {10, 2}, kDotted, {8, 4}, {{1, 2}, {4, 2}, {7, 2}}},
        // On at x 12, 9, 6, 3, 0; the end -3 would be the next.
        LineCase{
            "LeftwardsFromOutside", {12, 1}, {-3, 1}, kDotted, {8, 4}, {{6, 1}, {3, 1}, {0, 1}}},
        // y = (x + 4) / 4 rounded, on at x -4, -1, 2, 5, 8, 11.
        LineCase{
            "ShallowFromOutside", {-4, 0}, {12, 4}, kDotted, {10, 6}, {{2, 2}, {5, 2}, {8, 3}}},
        // On at y 20, 17, 14, 11, 8, 5, 2, -1, ...
        LineCase{"UpwardsCutAtBothEnds", {3, 20}, {3, -10}, kDotted, {6, 8}, {{3, 5}, {3, 2}}},
        LineCase{
            "DiagonalFromOutside", {-2, -2}, {9, 9}, kDotted, {8, 8}, {{1, 1}, {4, 4}, {7, 7}}},
        // Step 6 would be on, but it is the end point.
        LineCase{"EndPointLeftOut", {0, 1}, {6, 1}, kDotted, {8, 3}, {{0, 1}, {3, 1}}}),
    testing::CaseName());

// Ends up to 2^31 away: 2 k dy reaches 2^64, and the halves still go up.
INSTANTIATE_TEST_SUITE_P(
    FarAway, ThinLinePixels,
    ::testing::Values(
        // Slope exactly 1/3 over 2^32 - 1 columns; at x = 0 the line is 2^31 columns from
        // its start, and 2^31 = 3 * 715827882 + 2.
        LineCase{"ShallowAcrossTheIntRange",
                 {kIntMin, -715827883},
                 {kIntMax, 715827882},
                 kSolid,
                 {8, 4},
                 {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}}},
        LineCase{"SteepAcrossTheIntRange",
                 {-715827883, kIntMin},
                 {715827882, kIntMax},
                 kSolid,
                 {4, 8},
                 {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}}},
        // Slope exactly 1/2: every odd x is a half, rounded up in either direction.
        LineCase{"HalvesFromFarAway",
                 {kIntMin, -1073741824},
                 {2147483646, 1073741823},
                 kSolid,
                 {8, 5},
                 {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}}},
        LineCase{"HalvesFromFarAwayBackwards",
                 {2147483646, 1073741823},
                 {kIntMin, -1073741824},
                 kSolid,
                 {8, 5},
                 {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}}},
        // dy = dx - 1: y = x - 1 + (1 - (2x + 1) / (2^33 - 2)), just short of the half.
        LineCase{"AlmostDiagonalAcrossTheIntRange",
                 {kIntMin, kIntMin},
                 {kIntMax, kIntMax - 1},
                 kSolid,
                 {8, 8},
                 {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}},
        LineCase{"HorizontalAcrossTheIntRange",
                 {kIntMax, 1},
                 {kIntMin, 1},
                 kSolid,
                 {4, 3},
                 {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        LineCase{"VerticalAcrossTheIntRange",
                 {2, kIntMin},
                 {2, kIntMax},
                 kSolid,
                 {4, 3},
                 {{2, 0}, {2, 1}, {2, 2}}},
        // 2^31 = 2 (mod 3): on where x = 1 (mod 3).
        LineCase{
            "DottedFromIntMin", {kIntMin, 1}, {8, 1}, kDotted, {8, 3}, {{1, 1}, {4, 1}, {7, 1}}},
        LineCase{"DottedShallowAcrossTheIntRange",
                 {kIntMin, -715827883},
                 {kIntMax, 715827882},
                 kDotted,
                 {8, 4},
                 {{1, 0}, {4, 1}, {7, 2}}}),
    testing::CaseName());

// Pixels in a row (shallow line) or a column (steep line) merge into one run, and the runs come in
// the order the line is walked. With rows 0, 0, 1, 1, 1, 1, 2 at x 0 to 6, the first line gives
// runs x 0-1, x 2-5 and x 6. The mirrored line walks leftwards, yet each run still starts at its
// leftmost pixel: x 7 and 6 become the run at 6 with width 2.
TEST(ThinLineRuns, OneRunPerRowOrColumnInTheLinesOrder) {
    struct Case {
        Point from;
        Point to;
        std::vector<PixelRun> runs;
    };
    // At the steps k = 0 .. 6 the line lies 2k / 7 = 0, 0.29, 0.57, 0.86, 1.14, 1.43, 1.71
    // from its start across; the second line is the first mirrored, the third transposed.
    const std::vector<Case> cases = {
        {{0, 0}, {7, 2}, {{0, 0, 2, 1}, {2, 1, 4, 1}, {6, 2, 1, 1}}},
        {{7, 0}, {0, 2}, {{6, 0, 2, 1}, {2, 1, 4, 1}, {1, 2, 1, 1}}},
        {{0, 0}, {2, 7}, {{0, 0, 1, 2}, {1, 2, 1, 4}, {2, 6, 1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRun> runs = ThinLineRuns(c.from, c.to, kSolid, k20x20);
        // Asserted first, so the index i stays in range for c.runs in the loop below.
        ASSERT_EQ(runs.size(), c.runs.size()) << "to (" << c.to.x << ", " << c.to.y << ")";
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i], c.runs[i])
                << "to (" << c.to.x << ", " << c.to.y << "), run " << i << " is (" << runs[i].x
                << ", " << runs[i].y << ") " << runs[i].width << " x " << runs[i].height;
        }
    }
}

// The segment's ends with all their digits.
std::string AllDigits(const RealSegment& s) {
    using analysis::test_support::AllDigits;
    // The using-declaration in this body hides this function from ordinary lookup, and long double
    // arguments bring in no other overload. So the calls below reach the long double version and
    // never recurse.
    return "(" + AllDigits(s.from.x) + ", " + AllDigits(s.from.y) + ") - (" + AllDigits(s.to.x) +
           ", " + AllDigits(s.to.y) + ")";
}

// clipped is nullopt where no part of the segment lies in the box.
struct ClipCase {
    const char* name;
    RealSegment segment;
    std::optional<RealSegment> clipped;
};

// Each end keeps its role: "along the right edge" runs from y 24 down to -40 and is cut to run
// from (8, 8) to (8, -8). A segment lying on an edge counts as inside. "leaves to the right" has
// slope 1/2, so it is cut at x 8, y 4. "past the corner" lies on x + y = 20, while the nearest
// corner (8, 8) has x + y = 16, so it misses the box.
TEST(ClipToBox, CutsToThePartInsideTheBoxAlongTheSameLine) {
    // Powers of two throughout, so every clipped end is exact.
    const RealBox box{-8.0L, -8.0L, 8.0L, 8.0L};
    const std::vector<ClipCase> cases = {
        {"inside", {{-4.0L, 2.0L}, {6.0L, -3.0L}}, RealSegment{{-4.0L, 2.0L}, {6.0L, -3.0L}}},
        {"leaves to the right",
         {{0.0L, 0.0L}, {32.0L, 16.0L}},
         RealSegment{{0.0L, 0.0L}, {8.0L, 4.0L}}},
        {"enters and leaves",
         {{-16.0L, -4.0L}, {16.0L, 4.0L}},
         RealSegment{{-8.0L, -2.0L}, {8.0L, 2.0L}}},
        {"vertical through",
         {{2.0L, -24.0L}, {2.0L, 40.0L}},
         RealSegment{{2.0L, -8.0L}, {2.0L, 8.0L}}},
        {"along the right edge",
         {{8.0L, 24.0L}, {8.0L, -40.0L}},
         RealSegment{{8.0L, 8.0L}, {8.0L, -8.0L}}},
        {"beside the box", {{10.0L, -4.0L}, {10.0L, 4.0L}}, std::nullopt},
        {"past the corner", {{4.0L, 16.0L}, {16.0L, 4.0L}}, std::nullopt},
    };
    for (const ClipCase& c : cases) {
        const std::optional<RealSegment> clipped = ClipToBox(c.segment, box);
        // Asserted first, so *clipped and *c.clipped are only read when both hold a value. The
        // exact EXPECT_EQ depends on the exact powers of two above.
        ASSERT_EQ(clipped.has_value(), c.clipped.has_value()) << c.name;
        if (clipped) {
            EXPECT_EQ(*clipped, *c.clipped)
                << c.name << ": " << AllDigits(*clipped) << " instead of " << AllDigits(*c.clipped);
        }
    }
}

TEST(ClipToBox, PhaseLineFromTwoBillionPixelsAwayEndsAtTheSafeMargin) {
    // The 0-degree line at y 118 up to a tip 2e9 pixels above it, in the window's image.
    const RealSegment far{{770.0L, 118.0L}, {770.0L, 118.0L - 2e9L}};
    // The safe box reaches 1e6 pixels above the image, so the far end is pulled in to y -1e6. The
    // start at y 118 lies inside and comes back unchanged.
    const std::optional<RealSegment> clipped = ClipToBox(far, SafeBox({1024, 740}));
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->from, far.from) << AllDigits(*clipped);
    EXPECT_LD_EQ(clipped->to.x, 770.0L);
    EXPECT_LD_NEAR(clipped->to.y, -1e6L, 1e-6L);
}

// Both bounds are inclusive. The far sides are measured from the width and height themselves: 1024
// + 1000000 = 1001024 is still inside, and 1001025 is outside.
TEST(InsideSafeBox, ReachesOneMillionPixelsBeyondEverySide) {
    const ImageSize image{1024, 740};
    EXPECT_TRUE(InsideSafeBox({-1000000, -1000000}, image));
    EXPECT_TRUE(InsideSafeBox({1001024, 1000740}, image));
    EXPECT_FALSE(InsideSafeBox({-1000001, 0}, image));
    EXPECT_FALSE(InsideSafeBox({0, -1000001}, image));
    EXPECT_FALSE(InsideSafeBox({1001025, 0}, image));
    EXPECT_FALSE(InsideSafeBox({0, 1000741}, image));
}

// Horizontally, a rectangle is kept while its left edge is at most 16 pixels right of the image
// width (1040 = 1024 + 16), or its right edge at most 16 pixels left of 0. One pixel more drops
// it. Edges beyond the safe box are pulled in to it: a band from -2e9 to 2e9 becomes -1000000 to
// 1001024.
TEST(RectangleWithinSafeBox, CullsFarRectanglesAndPullsFarEdgesIn) {
    struct Case {
        const char* name;
        PixelRectangle rectangle;
        std::optional<PixelRectangle> drawn;
    };
    const ImageSize image{1024, 740};
    const std::vector<Case> cases = {
        {"tip square far below", {768, 2000000116, 773, 2000000121}, std::nullopt},
        {"tip square far above", {768, -1999999884, 773, -1999999879}, std::nullopt},
        {"16 pixels right of the image", {1040, 0, 1050, 10}, PixelRectangle{1040, 0, 1050, 10}},
        {"17 pixels right of the image", {1041, 0, 1050, 10}, std::nullopt},
        {"right edge 16 pixels left of it", {-30, 0, -16, 10}, PixelRectangle{-30, 0, -16, 10}},
        {"right edge 17 pixels left of it", {-30, 0, -17, 10}, std::nullopt},
        {"band across",
         {-2000000000, 10, 2000000000, 20},
         PixelRectangle{-1000000, 10, 1001024, 20}},
        {"column across", {5, kIntMin, 9, kIntMax}, PixelRectangle{5, -1000000, 9, 1000740}},
    };
    for (const Case& c : cases) {
        const std::optional<PixelRectangle> drawn = RectangleWithinSafeBox(c.rectangle, image);
        ASSERT_EQ(drawn.has_value(), c.drawn.has_value()) << c.name;
        if (drawn) {
            EXPECT_EQ(*drawn, *c.drawn) << c.name << ": (" << drawn->left << ", " << drawn->top
                                        << ", " << drawn->right << ", " << drawn->bottom << ")";
        }
    }
}

} // namespace
} // namespace diagrams
