// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderRegistry.h"

#include <array>

#include "ReaderText.h"
#include "SpiceRawReader.h"
#include "TextHead.h"
#include "WavReader.h"

namespace measurement::detail {

// The text formats' recognizers, each in the file of its family.
std::optional<LayoutResult> RecognizeLtSpiceText(const TextHead& head);   // LtSpiceText.cpp
std::optional<LayoutResult> RecognizeRigol(const TextHead& head);         // RigolCsv.cpp
std::optional<LayoutResult> RecognizeKeysight(const TextHead& head);      // KeysightCsv.cpp
std::optional<LayoutResult> RecognizeSiglentLegacy(const TextHead& head); // SiglentCsv.cpp
std::optional<LayoutResult> RecognizeSiglent(const TextHead& head);       // SiglentCsv.cpp
std::optional<LayoutResult> RecognizeTektronixTds(const TextHead& head);  // TektronixCsv.cpp
std::optional<LayoutResult> RecognizeTektronixDpo(const TextHead& head);  // TektronixCsv.cpp
std::optional<LayoutResult> RecognizeDigilent(const TextHead& head);      // DigilentCsv.cpp
std::optional<LayoutResult> RecognizePicoScope(const TextHead& head);     // PicoScopeCsv.cpp
std::optional<LayoutResult> RecognizeNgspiceWrdata(const TextHead& head); // NgspiceWrdata.cpp
std::optional<LayoutResult> RecognizeGenericText(const TextHead& head);   // GenericText.cpp

namespace {

using Kind = SampledFileKind;

// The older Siglent layout comes before the Tektronix TDS layout and the newer Siglent one,
// whose first lines it shares; Digilent's and PicoScope's files are tables that generic
// text would take as well.
constexpr std::array kFormats{
    FileFormat{.kind = Kind::Wav,
               .name = "WAV",
               .looksLike = LooksLikeWav,
               .read = ReadWav,
               .preview = PreviewWav},
    FileFormat{.kind = Kind::SpiceRaw,
               .name = "SPICE raw",
               .looksLike = LooksLikeSpiceRaw,
               .read = ReadSpiceRaw,
               .preview = PreviewSpiceRaw},
    FileFormat{
        .kind = Kind::LtSpice, .name = "LTspice-Text", .recognizeLayout = RecognizeLtSpiceText},
    FileFormat{.kind = Kind::Rigol, .name = "Rigol CSV", .recognizeLayout = RecognizeRigol},
    FileFormat{.kind = Kind::Keysight,
               .name = "Keysight InfiniiVision CSV",
               .recognizeLayout = RecognizeKeysight},
    FileFormat{.kind = Kind::SiglentLegacy,
               .name = "Siglent CSV (SDS1000CML+/CFL/DL)",
               .recognizeLayout = RecognizeSiglentLegacy},
    FileFormat{.kind = Kind::TektronixTds,
               .name = "Tektronix TDS/TBS CSV",
               .recognizeLayout = RecognizeTektronixTds},
    FileFormat{.kind = Kind::TektronixDpo,
               .name = "Tektronix DPO/MSO CSV",
               .recognizeLayout = RecognizeTektronixDpo},
    FileFormat{.kind = Kind::Siglent, .name = "Siglent CSV", .recognizeLayout = RecognizeSiglent},
    FileFormat{.kind = Kind::Digilent,
               .name = "Digilent WaveForms CSV",
               .recognizeLayout = RecognizeDigilent},
    FileFormat{
        .kind = Kind::PicoScope, .name = "PicoScope CSV", .recognizeLayout = RecognizePicoScope},
    FileFormat{
        .kind = Kind::Ngspice, .name = "ngspice wrdata", .recognizeLayout = RecognizeNgspiceWrdata},
    FileFormat{.kind = Kind::Text, .name = "Text", .recognizeLayout = RecognizeGenericText},
};

} // namespace

std::span<const FileFormat> FileFormats() {
    return kFormats;
}

const FileFormat* FileFormatOf(SampledFileKind kind) {
    for (const FileFormat& format : kFormats) {
        if (format.kind == kind) {
            return &format;
        }
    }
    return nullptr;
}

ReadError NotOfFormat(const FileFormat& format) {
    return ReadError{"Die Datei hat nicht den Aufbau einer Datei im Format " + Quoted(format.name) +
                         ".",
                     0, false};
}

ReadError NoReaderFor() {
    return ReadError{"Für diese Art Datei gibt es keinen Leser.", 0, false};
}

} // namespace measurement::detail
