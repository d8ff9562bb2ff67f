#pragma once
// The one drawing pass over the right-hand part of the window: both waveform plots, the
// amplitude and phase spectra of both signals, the power table and the validity notice.

#include <string>
#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "analysis/SignalModel.h"

namespace diagrams {

// What the pass needs from the window it draws on.
class DiagramHost {
public:
    virtual ~DiagramHost() = default;
    // Raise the window (showing it if hidden).
    virtual void BringToFront() = 0;
    // Recompute the effective values, refresh the panels and clear the drawing surface
    // (the window calls ClearDrawingSurface on the pass's canvas).
    virtual void UpdateEffectiveValues() = 0;
    // Modal; returns when the user has closed the notice.
    virtual void ShowValidityNotice(bool balanceValid) = 0;
};

struct DiagramInputs {
    const analysis::SignalSpectrum& Voltage;
    const analysis::SignalSpectrum& Current;
    const ColorScheme& Colors;
    const PowerHighlight& Highlight;
    std::string_view DecimalSeparator;
};

// The area the pass owns: x 222..1019, y 0..739.
inline constexpr int kSurfaceLeft = 222;
inline constexpr int kSurfaceRight = 1020; // exclusive
inline constexpr int kSurfaceTop = 0;
inline constexpr int kSurfaceBottom = 740; // exclusive

// Fills the drawing surface with the window colour, then leaves the brush clear and the
// pen in the foreground colour, the state the pass starts from.
void ClearDrawingSurface(Canvas& canvas, const ColorScheme& colors);

void DrawDiagrams(Canvas& canvas, DiagramHost& host, const DiagramInputs& inputs);

// The text of the notice that ends every pass (UTF-8, lines separated by a bare CR):
// the special-case text when S² = P² + Qf² + Qd² may be used, the general one otherwise.
std::string ValidityNoticeText(bool balanceValid);

} // namespace diagrams
