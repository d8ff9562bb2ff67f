// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to one reader (the build chooses which through TERVALONDA_FUZZ_KIND; the
// automatic one recognises every kind): no crash or sanitizer report, exactly one of record
// and fault, a fault with a sentence in valid UTF-8 and a column only on a line, and a
// record that keeps every promise of SampledRecord: equal columns of at least two finite
// samples, a time base that rises, valid indices for u and i, names, units and notes in
// valid UTF-8.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "measurement/readers/SampledBytes.h"

namespace {

constexpr measurement::SampledFileKind kKind = measurement::SampledFileKind::TERVALONDA_FUZZ_KIND;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "sampled reader fuzzer: %s\n", what);
    std::abort();
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
        } else if (c >= 0xE0) {
            length = 3;
        } else if (c >= 0xC2) {
            length = 2;
        } else if (c >= 0x80) {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// A fault says why in valid UTF-8; its column belongs to a line. Nothing here cancels, and
// an internal fault is a reader's bug.
void CheckFault(const measurement::Fault& fault) {
    if (fault.detail.empty() || !IsValidUtf8(measurement::FaultMessage(fault))) {
        Fail("fault without a valid sentence");
    }
    if (fault.column != 0 && fault.line == 0) {
        Fail("fault with a column but no line");
    }
    if (fault.kind == measurement::FaultKind::Cancelled ||
        fault.kind == measurement::FaultKind::Internal) {
        Fail("fault of a kind that no input may cause");
    }
}

void Check(const measurement::ReadResult& result) {
    if (result.value.has_value() == result.fault.has_value()) {
        Fail("not exactly one of record and fault");
    }
    if (result.fault) {
        CheckFault(*result.fault);
        return;
    }
    const measurement::SampledRecord& record = *result.value;
    const std::size_t count = record.SampleCount();
    if (record.columns.empty() || count < 2 || record.format.empty()) {
        Fail("record without columns, samples or format");
    }
    for (const auto& column : record.columns) {
        if (column.samples.size() != count) {
            Fail("columns of unequal length");
        }
        if (!IsValidUtf8(column.name) || column.name.empty()) {
            Fail("column name empty or not UTF-8");
        }
        // "V", "A", another unit as the file writes it ("m", "°C"), or none.
        if (!IsValidUtf8(column.unit) || column.unit.size() > 16) {
            Fail("unit not UTF-8 or longer than a unit");
        }
        for (const double value : column.samples) {
            if (!std::isfinite(value)) {
                Fail("sample not finite");
            }
        }
    }
    if (record.time.IsEven()) {
        if (!std::isfinite(record.time.start) || !std::isfinite(record.time.step) ||
            !(record.time.step > 0.0)) {
            Fail("even time base without a positive finite step");
        }
    } else {
        if (record.time.points.size() != count) {
            Fail("time points and samples differ in number");
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (!std::isfinite(record.time.points[k]) ||
                (k > 0 && !(record.time.points[k] > record.time.points[k - 1]))) {
                Fail("time points not finite and rising");
            }
        }
    }
    if ((record.voltageColumn && *record.voltageColumn >= record.columns.size()) ||
        (record.currentColumn && *record.currentColumn >= record.columns.size())) {
        Fail("u or i column out of range");
    }
    for (const std::string& note : record.notes) {
        if (!IsValidUtf8(note)) {
            Fail("note not UTF-8");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    measurement::ReadOptions options;
    // A stepped run needs a step; the input's length picks one of the first three.
    options.step = 1 + size % 3;
    Check(measurement::ReadSampledBytes(bytes, options, kKind));
    Check(measurement::ReadSampledBytes(bytes, {}, kKind));

    const auto preview = measurement::PreviewSampledBytes(bytes, kKind);
    if (preview.value.has_value() == preview.fault.has_value()) {
        Fail("not exactly one of preview and fault");
    }
    if (preview.fault) {
        CheckFault(*preview.fault);
        return 0;
    }
    if (preview.value->format.empty() || preview.value->firstLines.size() > 10) {
        Fail("preview without format or with too many lines");
    }
    for (const std::string& line : preview.value->firstLines) {
        if (!IsValidUtf8(line)) {
            Fail("preview line not UTF-8");
        }
    }
    return 0;
}
