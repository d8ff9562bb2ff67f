// SPDX-License-Identifier: GPL-3.0-or-later
#include "RasterLine.h"

#include <algorithm>
#include <cstdlib>

namespace diagrams {

namespace {

__extension__ using Int128 = __int128;

// A dotted line is one pixel on, two off.
constexpr std::int64_t kDotPeriod = 3;

// The minor coordinate of a line at step k of its major axis: minorStart plus k *
// minorDelta / length rounded to the nearest whole pixel, halves upwards, which is
// floor((2 k minorDelta + length) / (2 length)). The quotient and remainder of that division
// are carried from step to step, so a step costs one addition; only the first step needs
// 128 bits, as 2 k minorDelta reaches 2^65 for ends 2^32 apart.
class MinorCoordinate {
public:
    // |minorDelta| <= length, length > 0, firstStep >= 0.
    MinorCoordinate(std::int64_t minorStart, std::int64_t minorDelta, std::int64_t length,
                    std::int64_t firstStep)
        : minorStart_(minorStart), divisor_(2 * length), increment_(2 * minorDelta) {
        const Int128 numerator = Int128{2} * firstStep * minorDelta + length;
        Int128 quotient = numerator / divisor_;
        if (numerator % divisor_ != 0 && numerator < 0) {
            --quotient;
        }
        quotient_ = static_cast<std::int64_t>(quotient);
        remainder_ = static_cast<std::int64_t>(numerator - quotient * divisor_);
    }

    std::int64_t AtCurrentStep() const { return minorStart_ + quotient_; }

    // |increment| <= divisor keeps the remainder within one correction of [0, divisor).
    void NextStep() {
        remainder_ += increment_;
        if (remainder_ >= divisor_) {
            remainder_ -= divisor_;
            ++quotient_;
        } else if (remainder_ < 0) {
            remainder_ += divisor_;
            --quotient_;
        }
    }

private:
    std::int64_t minorStart_;
    std::int64_t divisor_;
    std::int64_t increment_;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;
};

} // namespace

std::vector<PixelRun> ThinLineRuns(Point from, Point to, PenStyle style, ImageSize image) {
    std::vector<PixelRun> runs;
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0) {
        return runs;
    }
    const bool xMajor = std::abs(dx) > std::abs(dy);
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t majorStep = majorDelta > 0 ? 1 : -1;
    const std::int64_t length = std::abs(majorDelta);
    const std::int64_t majorLimit = xMajor ? image.width : image.height;
    const std::int64_t minorLimit = xMajor ? image.height : image.width;

    // Only the steps k (0 <= k < length) whose pixel lies inside the image on the major
    // axis are visited: at most the image's width or height.
    std::int64_t firstStep = 0;
    std::int64_t lastStep = length - 1;
    if (majorStep > 0) {
        firstStep = std::max(firstStep, -majorStart);
        lastStep = std::min(lastStep, majorLimit - 1 - majorStart);
    } else {
        firstStep = std::max(firstStep, majorStart - (majorLimit - 1));
        lastStep = std::min(lastStep, majorStart);
    }
    if (firstStep > lastStep) {
        return runs;
    }

    // Steps runFirst .. runLast at minor coordinate `minor`, kept when that lies inside.
    const auto addRun = [&](std::int64_t runFirst, std::int64_t runLast, std::int64_t minor) {
        if (minor < 0 || minor >= minorLimit) {
            return;
        }
        const std::int64_t low = majorStart + majorStep * (majorStep > 0 ? runFirst : runLast);
        const auto span = static_cast<int>(runLast - runFirst + 1);
        runs.push_back(xMajor ? PixelRun{static_cast<int>(low), static_cast<int>(minor), span, 1}
                              : PixelRun{static_cast<int>(minor), static_cast<int>(low), 1, span});
    };

    MinorCoordinate minor(minorStart, minorDelta, length, firstStep);
    if (style == PenStyle::Dotted) {
        // Counted from the line's start, not from where the image cuts it.
        for (std::int64_t k = firstStep; k <= lastStep; ++k) {
            if (k % kDotPeriod == 0) {
                addRun(k, k, minor.AtCurrentStep());
            }
            minor.NextStep();
        }
        return runs;
    }

    std::int64_t runFirst = firstStep;
    std::int64_t runMinor = minor.AtCurrentStep();
    for (std::int64_t k = firstStep + 1; k <= lastStep; ++k) {
        minor.NextStep();
        if (minor.AtCurrentStep() != runMinor) {
            addRun(runFirst, k - 1, runMinor);
            runFirst = k;
            runMinor = minor.AtCurrentStep();
        }
    }
    addRun(runFirst, lastStep, runMinor);
    return runs;
}

RealBox SafeBox(ImageSize image) {
    const auto margin = static_cast<long double>(kSafeMargin);
    return {-margin, -margin, static_cast<long double>(image.width) + margin,
            static_cast<long double>(image.height) + margin};
}

bool InsideSafeBox(Point point, ImageSize image) {
    return point.x >= -kSafeMargin && point.x <= image.width + kSafeMargin &&
           point.y >= -kSafeMargin && point.y <= image.height + kSafeMargin;
}

std::optional<RealSegment> ClipToBox(const RealSegment& segment, const RealBox& box) {
    const RealPoint start = segment.from;
    const long double dx = segment.to.x - start.x;
    const long double dy = segment.to.y - start.y;
    // The parameters t in [enter, leave] of start + t (dx, dy) that lie inside.
    long double enter = 0.0L;
    long double leave = 1.0L;
    // One boundary: `rate` is how fast the segment moves towards its outside, `distance` how
    // far inside it the start lies.
    const auto boundary = [&](long double rate, long double distance) {
        if (rate == 0.0L) {
            return distance >= 0.0L;
        }
        const long double crossing = distance / rate;
        if (rate < 0.0L) {
            if (crossing > leave) {
                return false;
            }
            enter = std::max(enter, crossing);
        } else {
            if (crossing < enter) {
                return false;
            }
            leave = std::min(leave, crossing);
        }
        return true;
    };
    if (!boundary(-dx, start.x - box.left) || !boundary(dx, box.right - start.x) ||
        !boundary(-dy, start.y - box.top) || !boundary(dy, box.bottom - start.y)) {
        return std::nullopt;
    }
    RealSegment clipped = segment;
    if (enter > 0.0L) {
        clipped.from = {start.x + enter * dx, start.y + enter * dy};
    }
    if (leave < 1.0L) {
        clipped.to = {start.x + leave * dx, start.y + leave * dy};
    }
    return clipped;
}

std::optional<PixelRectangle> RectangleWithinSafeBox(const PixelRectangle& rectangle,
                                                     ImageSize image) {
    const std::int64_t width = image.width;
    const std::int64_t height = image.height;
    if (rectangle.left > width + kRectangleCullMargin || rectangle.right < -kRectangleCullMargin ||
        rectangle.top > height + kRectangleCullMargin || rectangle.bottom < -kRectangleCullMargin) {
        return std::nullopt;
    }
    const auto pullIn = [](int edge, std::int64_t extent) {
        return static_cast<int>(std::clamp<std::int64_t>(edge, -kSafeMargin, extent + kSafeMargin));
    };
    return PixelRectangle{pullIn(rectangle.left, width), pullIn(rectangle.top, height),
                          pullIn(rectangle.right, width), pullIn(rectangle.bottom, height)};
}

} // namespace diagrams
