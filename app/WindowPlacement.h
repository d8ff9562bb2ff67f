// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window goes on the primary screen. Pure arithmetic, no Qt.

namespace app {

// The window's outer size, frame included.
inline constexpr int kOuterWidth = 1024;
inline constexpr int kOuterHeight = 740;

// Height kept free for a task bar when the window is centred vertically.
inline constexpr int kTaskBarAllowance = 28;

struct WindowPosition {
    int left = 0;
    int top = 0;
    friend constexpr bool operator==(WindowPosition, WindowPosition) = default;
};

// Top-left corner of the window's frame. The halves truncate toward zero, so a screen
// smaller than the window gives negative coordinates, which are used as they are.
constexpr WindowPosition PlaceWindow(int screenWidth, int screenHeight, int outerWidth,
                                     int outerHeight) {
    return {(screenWidth - outerWidth) / 2, (screenHeight - kTaskBarAllowance - outerHeight) / 2};
}

} // namespace app
