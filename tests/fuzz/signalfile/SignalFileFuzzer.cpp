// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as a signal file: no crash or sanitizer report; either the whole content
// or one German line without control characters; what is read holds values the store can
// hold, and writing it and reading that again gives it back bit for bit.

#include "analysis/SignalFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Aborting makes the fuzzer keep this input as a failing case; the detail is printed by its length
// because the input need not end in a zero byte or be text.
[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Well-formed UTF-8 without C0 controls (a dialog shows the message as one line).
bool IsOneLineOfUtf8(std::string_view text) {
    // The lead byte sets the sequence length: 0xC0, 0xC1 and 0xF5 and above can never lead, nor
    // can a continuation byte (0x80–0xBF), and every following byte must have the form 10xxxxxx.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // A line break, tab or DEL would split or garble the one line the dialog shows.
        if (lead < 0x20 || lead == 0x7F) {
            return false;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else if (lead >= 0x80) {
            return false;
        }
        // A sequence cut off by the end of the text is refused.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void CheckStorable(const analysis::SignalSpectrum& signal, std::string_view text) {
    for (std::size_t n = 0; n < 4; ++n) {
        // Written as "not within" so that a NaN, which fails every comparison, is caught too.
        if (!(std::fabs(signal.A[n]) <= 1e10L) || !(std::fabs(signal.Phi[n]) <= 1e10L)) {
            Fail("a coefficient outside the range", text);
        }
        // signbit also catches −0.0, which a "< 0" test would let through.
        if (n > 0 && std::signbit(signal.A[n])) {
            Fail("a negative harmonic amplitude", text);
        }
    }
    if (signal.Phi[0] != 0.0L) {
        Fail("a DC phase", text);
    }
}

bool SameBits(const analysis::SignalSpectrum& a, const analysis::SignalSpectrum& b) {
    for (std::size_t n = 0; n < 4; ++n) {
        // On x86 the 80-bit long double holds its value in the first ten bytes and the rest is
        // padding, so this compares bit patterns: 0.0 and −0.0 differ here, unlike with ==.
        if (std::memcmp(&a.A[n], &b.A[n], 10) != 0 || std::memcmp(&a.Phi[n], &b.Phi[n], 10) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const analysis::SignalFileReading reading = analysis::ReadSignalFile(text);
    // A refusal must bring a message fit for one dialog line.
    if (!reading.Signal) {
        if (reading.Error.empty()) {
            Fail("refused without a message", text);
        }
        if (!IsOneLineOfUtf8(reading.Error)) {
            Fail("a message that is not one line of UTF-8", reading.Error);
        }
        return 0;
    }
    if (!reading.Error.empty()) {
        Fail("read with a message", reading.Error);
    }
    // Whatever the reader accepts, the quick recognition check must accept too.
    if (!analysis::LooksLikeSignalFile(text)) {
        Fail("read, but not recognised as a signal file", text);
    }
    const analysis::SignalFile& signal = *reading.Signal;
    CheckStorable(signal.Voltage, text);
    CheckStorable(signal.Current, text);

    // Round trip: the written text must read back to the same title, comment and coefficient bits.
    const std::optional<std::string> written = analysis::WriteSignalFile(signal);
    if (!written) {
        Fail("read, but cannot be written", text);
    }
    const analysis::SignalFileReading again = analysis::ReadSignalFile(*written);
    if (!again.Signal) {
        Fail("written, but not read back", again.Error);
    }
    if (again.Signal->Title != signal.Title || again.Signal->Comment != signal.Comment ||
        !SameBits(again.Signal->Voltage, signal.Voltage) ||
        !SameBits(again.Signal->Current, signal.Current)) {
        Fail("written and read back as something else", *written);
    }
    return 0;
}
