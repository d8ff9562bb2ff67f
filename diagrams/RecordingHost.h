#pragma once
// The window's side of the drawing pass for tests and benchmarks: it clears the surface in
// UpdateEffectiveValues as the window does, and records the calls and the notices instead
// of raising a window or opening a dialog.

#include <cstddef>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "ColorScheme.h"
#include "DiagramPass.h"
#include "RecordingCanvas.h"

namespace diagrams {

class RecordingHost : public DiagramHost {
public:
    struct Call {
        std::string_view name;
        // How many operations the RecordingCanvas held when the call came; 0 on any other
        // canvas.
        std::size_t opsBefore = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    RecordingHost(Canvas& canvas, const ColorScheme& colors) : canvas_(canvas), colors_(colors) {}
    RecordingHost(RecordingCanvas& canvas, const ColorScheme& colors)
        : canvas_(canvas), colors_(colors), recording_(&canvas) {}

    std::vector<Call> calls;
    std::vector<bool> notices; // balanceValid of each notice shown

    void ClearRecords() {
        calls.clear();
        notices.clear();
    }

    void BringToFront() override { Record("BringToFront"); }
    void UpdateEffectiveValues() override {
        Record("UpdateEffectiveValues");
        ClearDrawingSurface(canvas_, colors_);
    }
    void ShowValidityNotice(bool balanceValid) override {
        Record("ShowValidityNotice");
        notices.push_back(balanceValid);
    }

private:
    void Record(std::string_view name) {
        calls.push_back({name, recording_ != nullptr ? recording_->Ops().size() : 0});
    }

    Canvas& canvas_;
    const ColorScheme& colors_;
    const RecordingCanvas* recording_ = nullptr;
};

} // namespace diagrams
