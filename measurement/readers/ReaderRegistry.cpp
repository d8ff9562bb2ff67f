// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderRegistry.h"

#include <array>

#include "ReaderText.h"
#include "SpiceRawReader.h"
#include "TextHead.h"
#include "WavReader.h"

namespace measurement::detail {

// The text formats' recognizers, each in the file of its family.
std::optional<Result<TableLayout>> RecognizeLtSpiceText(const TextHead& head);   // LtSpiceText.cpp
std::optional<Result<TableLayout>> RecognizeRigol(const TextHead& head);         // RigolCsv.cpp
std::optional<Result<TableLayout>> RecognizeKeysight(const TextHead& head);      // KeysightCsv.cpp
std::optional<Result<TableLayout>> RecognizeSiglentLegacy(const TextHead& head); // SiglentCsv.cpp
std::optional<Result<TableLayout>> RecognizeSiglent(const TextHead& head);       // SiglentCsv.cpp
std::optional<Result<TableLayout>> RecognizeTektronixTds(const TextHead& head);  // TektronixCsv.cpp
std::optional<Result<TableLayout>> RecognizeTektronixDpo(const TextHead& head);  // TektronixCsv.cpp
std::optional<Result<TableLayout>> RecognizeDigilent(const TextHead& head);      // DigilentCsv.cpp
std::optional<Result<TableLayout>> RecognizePicoScope(const TextHead& head);     // PicoScopeCsv.cpp
std::optional<Result<TableLayout>>
RecognizeNgspiceWrdata(const TextHead& head);                                  // NgspiceWrdata.cpp
std::optional<Result<TableLayout>> RecognizeGenericText(const TextHead& head); // GenericText.cpp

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

// The span points into a constexpr array with static storage, so it stays valid for the whole
// program. The WAV and SPICE raw rows set looksLike, read and preview and leave recognizeLayout
// null. Every other row sets only recognizeLayout, so a caller has to check which pointers are
// set.
std::span<const FileFormat> FileFormats() {
    return kFormats;
}

// A linear search over the table that returns the first row of the kind. Each of the 13 rows has a
// different kind, so at most one row can match. A kind without a row, such as Automatic, gives
// nullptr.
const FileFormat* FileFormatOf(SampledFileKind kind) {
    for (const FileFormat& format : kFormats) {
        if (format.kind == kind) {
            return &format;
        }
    }
    return nullptr;
}

// The message says the file does not have the structure of the given format, and names the format
// through Quoted, which cuts it to about 40 characters. The fault kind is NotOfFormat, so callers
// can tell it apart from malformed data.
Fault NotOfFormat(const FileFormat& format) {
    return Fault::Of(
        FaultKind::NotOfFormat,
        Sentence(ShownText("Messung", "Die Datei hat nicht den Aufbau einer Datei im Format %1."),
                 {Quoted(format.name)}));
}

// This uses the same FaultKind::NotOfFormat as NotOfFormat, so only the message text tells the two
// apart.
Fault NoReaderFor() {
    return Fault::Of(FaultKind::NotOfFormat,
                     ShownText("Messung", "Für diese Art Datei gibt es keinen Leser."));
}

} // namespace measurement::detail
