// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two colour schemes and the power-table highlight flags.

#include <cstdint>

namespace diagrams {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kLime{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kSkyBlue{166, 202, 240};
inline constexpr Color kMoneyGreen{192, 220, 192};

struct ColorScheme {
    Color ForegroundColor;
    Color HighlightColor;
    Color VoltageColor;
    Color CurrentColor;
    Color VoltagePanelColor;
    Color CurrentPanelColor;
    Color WindowColor;
};

constexpr ColorScheme MakeColorScheme(bool whiteBackground) {
    if (whiteBackground) {
        return {kBlack, kRed, kGreen, kBlue, kMoneyGreen, kSkyBlue, kWhite};
    }
    return {kWhite, kYellow, kLime, kSkyBlue, kMoneyGreen, kSkyBlue, kBlack};
}

// At most one flag is set; it selects the highlighted column of the power table.
struct PowerHighlight {
    bool ActivePower = false;
    bool ApparentPower = false;
    bool FieldReactive = false;
    bool DistortionReactive = false;
};

} // namespace diagrams
