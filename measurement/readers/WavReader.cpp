// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavReader.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// Counted over all channels together: ReadWav reads kBlockSamples / channels frames per call, so
// with 2 channels each call asks for 131072 frames and the interleaved block holds 262144 doubles.
constexpr std::size_t kBlockSamples = 262144; // read at a time, over all channels

// Used wherever the ByteSource itself failed, so this fault wins over any complaint about the
// file's content.
Fault ReadFailed() {
    return Fault::Of(FaultKind::CannotRead,
                     ShownText("Messung", "Die Datei lässt sich nicht lesen (Lesefehler)."));
}

// libsndfile reads through these callbacks, so a file and a block of memory are read alike.
struct VirtualFile {
    // Borrowed: the source must outlive the libsndfile handle that reads through it.
    const ByteSource* source = nullptr;
    // May stand past the end of the source, since VirtualSeek allows that; reads there get what
    // ReadAt returns there.
    sf_count_t position = 0;
    // Sticky: VirtualRead only ever sets it. Open and ReadWav test it before libsndfile's own
    // error or a short count, so a failed read is reported as such.
    bool failed = false; // the source could not be read: libsndfile's complaint is not the cause
};

sf_count_t VirtualLength(void* user) {
    return static_cast<sf_count_t>(static_cast<VirtualFile*>(user)->source->Size());
}

// SEEK_SET keeps the offset as the target. A negative target returns -1 and leaves the position as
// it was; a target past the end is accepted.
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<VirtualFile*>(user);
    const auto size = static_cast<sf_count_t>(file->source->Size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) {
        target = file->position + offset;
    } else if (whence == SEEK_END) {
        target = size + offset;
    }
    if (target < 0) {
        return -1;
    }
    file->position = target;
    return target;
}

// Reads up to count bytes at the current position and moves on by what arrived. A short count is
// how libsndfile sees the end, and a failure is noted in file->failed rather than returned.
sf_count_t VirtualRead(void* buffer, sf_count_t count, void* user) {
    auto* file = static_cast<VirtualFile*>(user);
    if (count <= 0 || file->position < 0) {
        return 0;
    }
    bool failed = false;
    const std::size_t got =
        file->source->ReadAt(static_cast<std::uint64_t>(file->position), static_cast<char*>(buffer),
                             static_cast<std::size_t>(count), failed);
    file->failed = file->failed || failed;
    file->position += static_cast<sf_count_t>(got);
    return static_cast<sf_count_t>(got);
}

// The handle is opened with SFM_READ only; any write reports zero bytes written.
sf_count_t VirtualWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t VirtualTell(void* user) {
    return static_cast<VirtualFile*>(user)->position;
}

// unique_ptr calls this only for a non-null handle, so a failed sf_open_virtual needs no close.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

// RIFF lengths are little-endian: bytes 10 00 00 00 give 16.
std::uint32_t Little32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// RIFX files store the same fields big-endian: bytes 00 00 00 10 give 16.
std::uint32_t Big32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// libsndfile reads a cut-off file without complaint, as far as it goes; the data chunk's
// stated length tells how much is missing.
std::optional<Fault> CheckComplete(const ByteSource& source) {
    const std::uint64_t size = source.Size();
    unsigned char header[12];
    bool failed = false;
    // The 12 bytes are the RIFF id, its length and the form type. Too few bytes is a read fault if
    // the source failed, and otherwise a cut-off header.
    if (source.ReadAt(0, reinterpret_cast<char*>(header), sizeof header, failed) != sizeof header) {
        if (failed) {
            return ReadFailed();
        }
        return Fault::Of(
            FaultKind::CutShort,
            ShownText("Messung", "Die WAV-Datei ist abgeschnitten: Ihr Kopf ist unvollständig."));
    }
    // Only RIFX switches the chunk lengths to big-endian; RIFF and anything else are read as
    // little-endian.
    const bool big = std::string_view(reinterpret_cast<char*>(header), 4) == "RIFX";
    if (std::string_view(reinterpret_cast<char*>(header), 4) == "RF64") {
        return std::nullopt; // the lengths stand in the ds64 chunk; libsndfile checks them
    }
    // Chunks follow the 12-byte header, each with a 4-byte id and a 4-byte length. The walk stops
    // after 10000 chunks or when no full 8-byte chunk head fits before the end.
    std::uint64_t offset = 12;
    for (int chunk = 0; chunk < 10000 && offset + 8 <= size; ++chunk) {
        unsigned char head[8];
        if (source.ReadAt(offset, reinterpret_cast<char*>(head), sizeof head, failed) != 8) {
            if (failed) {
                return ReadFailed();
            }
            break;
        }
        const std::uint32_t length = big ? Big32(head + 4) : Little32(head + 4);
        if (std::string_view(reinterpret_cast<char*>(head), 4) == "data") {
            // The bytes after the data chunk's head. With size 1000 and the chunk at offset 36
            // this is 956, so a stated length of 2000 yields the cut-off fault naming 2000 and
            // 956.
            const std::uint64_t available = size - (offset + 8);
            // 0 and 0xFFFFFFFF stand for "unknown" in files that were written as a stream.
            if (length != 0 && length != 0xFFFFFFFFu && length > available) {
                return Fault::Of(
                    FaultKind::CutShort,
                    Sentence(ShownText("Messung", "Die WAV-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Byte Messdaten, die Datei enthält "
                                                  "nur %2."),
                             {length, available}));
            }
            return std::nullopt;
        }
        // Chunk bodies are padded to an even length: a length of 7 moves the offset by 8 + 7 + 1 =
        // 16.
        offset += 8 + static_cast<std::uint64_t>(length) + (length & 1u);
    }
    // If no data chunk is found, libsndfile gets the file and judges it.
    return std::nullopt;
}

// Only the subtype bits decide. Any subtype not listed here is shown as compressed.
std::string EncodingText(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
        return ShownText("Messung", "PCM 8 Bit");
    case SF_FORMAT_PCM_16:
        return ShownText("Messung", "PCM 16 Bit");
    case SF_FORMAT_PCM_24:
        return ShownText("Messung", "PCM 24 Bit");
    case SF_FORMAT_PCM_32:
        return ShownText("Messung", "PCM 32 Bit");
    case SF_FORMAT_FLOAT:
        return ShownText("Messung", "Gleitkomma 32 Bit");
    case SF_FORMAT_DOUBLE:
        return ShownText("Messung", "Gleitkomma 64 Bit");
    case SF_FORMAT_ULAW:
        return "µ-law";
    case SF_FORMAT_ALAW:
        return "A-law";
    default:
        return ShownText("Messung", "komprimiert");
    }
}

// The handle keeps the address of file for its callbacks, so an OpenedWav stays where it is built.
// Members are destroyed in reverse order, so the handle closes before file goes away.
struct OpenedWav {
    VirtualFile file;
    SF_INFO info{};
    Sndfile handle;
};

// Opens the source with libsndfile and checks that it is a WAV file with samples.
std::optional<Fault> Open(const ByteSource& source, OpenedWav& wav) {
    // Runs before libsndfile, whose reader would otherwise accept a truncated file as far as it
    // goes.
    if (auto error = CheckComplete(source)) {
        return error;
    }
    SF_VIRTUAL_IO io{};
    io.get_filelen = VirtualLength;
    io.seek = VirtualSeek;
    io.read = VirtualRead;
    io.write = VirtualWrite;
    io.tell = VirtualTell;
    wav.file.source = &source;
    // On success libsndfile has filled info with format, channels, samplerate and frames from the
    // header.
    wav.handle.reset(sf_open_virtual(&io, SFM_READ, &wav.info, &wav.file));
    if (!wav.handle) {
        // A failed read of the source outranks libsndfile's message, which would only describe its
        // consequence.
        if (wav.file.failed) {
            return ReadFailed();
        }
        // What is wrong, in libsndfile's words (English).
        return Fault::Of(
            FaultKind::Malformed,
            Sentence(ShownText("Messung", "Die WAV-Datei lässt sich nicht lesen (libsndfile: %1)."),
                     {sf_strerror(nullptr)}));
    }
    // libsndfile also opens other container types through the same callbacks; only the WAV family
    // is accepted here.
    const int major = wav.info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX && major != SF_FORMAT_RF64) {
        return Fault::Of(FaultKind::NotOfFormat,
                         ShownText("Messung", "Die Datei ist keine WAV-Datei."));
    }
    if (wav.info.channels < 1 || wav.info.samplerate <= 0) {
        return Fault::Of(
            FaultKind::Malformed,
            ShownText("Messung", "Die WAV-Datei nennt keine Kanäle oder keine Abtastrate."));
    }
    // Fewer than two frames cannot give a time step to analyse.
    if (wav.info.frames < 2) {
        return Fault::Of(
            FaultKind::NotAnalysable,
            ShownText("Messung", "Die WAV-Datei enthält weniger als zwei Abtastwerte je Kanal."));
    }
    // A compressed encoding holds at most a few samples per byte; more is a broken header.
    const auto samples =
        static_cast<std::uint64_t>(wav.info.frames) * static_cast<std::uint64_t>(wav.info.channels);
    // Allows at most 16 samples per byte plus slack: a 1,000,000-byte file may state up to about
    // 16.07 million samples over all channels.
    if (samples / 16 > source.Size() + 4096) {
        return Fault::Of(
            FaultKind::Malformed,
            ShownText("Messung", "Die WAV-Datei nennt mehr Abtastwerte, als sie enthalten kann."));
    }
    return std::nullopt;
}

// Channels count from 1 in what the user sees: index 0 is named with 1.
std::string ChannelName(int channel) {
    return Sentence(ShownText("Messung", "Kanal %1"), {channel + 1});
}

} // namespace

// A sniff on the first bytes only; bytes 8 to 11 must read WAVE. Open does the real check.
bool LooksLikeWav(std::string_view head) {
    if (head.size() < 12) {
        return false;
    }
    const std::string_view riff = head.substr(0, 4);
    return (riff == "RIFF" || riff == "RIFX" || riff == "RF64") && head.substr(8, 4) == "WAVE";
}

ReadResult ReadWav(const ByteSource& source, const ReadOptions& options) {
    OpenedWav wav;
    if (auto error = Open(source, wav)) {
        return ReadResult::Failed(std::move(*error));
    }
    const auto channels = static_cast<std::size_t>(wav.info.channels);
    const auto frames = static_cast<std::size_t>(wav.info.frames);

    SampledRecord record;
    record.format = "WAV";
    record.time.start = 0.0;
    // The grid comes from the header alone: 48000 Hz gives a step of about 20.83 µs, starting at
    // 0.
    record.time.step = 1.0 / static_cast<double>(wav.info.samplerate);
    // Reserving every channel's full length up front turns a lack of memory into an OutOfMemory
    // fault naming the frame count, before any sample is read.
    try {
        record.columns.resize(channels);
        for (std::size_t c = 0; c < channels; ++c) {
            record.columns[c].name = ChannelName(static_cast<int>(c));
            record.columns[c].samples.reserve(frames);
        }
    } catch (const std::bad_alloc&) {
        return ReadResult::Failed(
            Fault::Of(FaultKind::OutOfMemory,
                      Sentence(ShownText("Messung", "Für %1 Abtastwerte je Kanal reicht der "
                                                    "Arbeitsspeicher nicht."),
                               {frames})));
    }
    // The samples are fractions of full scale, in no unit: channel 1 is u and channel 2 is
    // i, and each role's factor (its value at full scale) makes volts and amperes of them.
    record.voltageColumn = 0;
    if (channels > 1) {
        record.currentColumn = 1;
    }

    // At least one frame per call, even with more channels than kBlockSamples.
    const std::size_t blockFrames = std::max<std::size_t>(1, kBlockSamples / channels);
    std::vector<double> block(blockFrames * channels);
    std::size_t read = 0;
    while (read < frames) {
        // Never asks past the stated frame count.
        const auto wanted = static_cast<sf_count_t>(std::min(blockFrames, frames - read));
        const sf_count_t got = sf_readf_double(wav.handle.get(), block.data(), wanted);
        // End of data or an error ends the loop; what was missed is judged after it.
        if (got <= 0) {
            break;
        }
        for (sf_count_t f = 0; f < got; ++f) {
            for (std::size_t c = 0; c < channels; ++c) {
                // Frames are interleaved: with 2 channels, frame 3 of channel 1 stands at index 7.
                const double value = block[static_cast<std::size_t>(f) * channels + c];
                if (!std::isfinite(value)) {
                    // The sample number counts from 1 within its channel: read + f + 1.
                    return ReadResult::Failed(Fault::Of(
                        FaultKind::Malformed,
                        Sentence(ShownText("Messung",
                                           "Abtastwert %1 in %2 ist kein endlicher Zahlenwert."),
                                 {read + static_cast<std::size_t>(f) + 1,
                                  ChannelName(static_cast<int>(c))})));
                }
                record.columns[c].samples.push_back(value);
            }
        }
        read += static_cast<std::size_t>(got);
        // Called once per block with the fraction done; a false return cancels the read.
        if (options.progress &&
            !options.progress(static_cast<double>(read) / static_cast<double>(frames))) {
            return ReadResult::Failed(Fault::Cancel());
        }
    }
    // Checked before the shortfall, since a failed read also leaves read below frames.
    if (wav.file.failed) {
        return ReadResult::Failed(ReadFailed());
    }
    // The header's frame count is the yardstick: fewer frames delivered means the file ends early.
    if (read < frames) {
        return ReadResult::Failed(Fault::Of(
            FaultKind::CutShort,
            Sentence(ShownText("Messung", "Die WAV-Datei endet nach %1 von %2 Abtastwerten je "
                                          "Kanal (abgeschnitten)."),
                     {read, frames})));
    }

    record.notes.push_back(
        Sentence(channels == 1 ? ShownText("Messung", "WAV: %1 Kanal, %2 Hz, %3.")
                               : ShownText("Messung", "WAV: %1 Kanäle, %2 Hz, %3."),
                 {channels, wav.info.samplerate, EncodingText(wav.info.format)}));
    record.notes.push_back(
        channels == 1
            ? ShownText("Messung", "Kanal 1 ist u; die Werte sind Bruchteile der "
                                   "Vollaussteuerung, bis ein Faktor (der Wert bei "
                                   "Vollaussteuerung) sie zu Volt und Ampere macht.")
            : ShownText("Messung", "Kanal 1 ist u, Kanal 2 ist i; die Werte sind Bruchteile der "
                                   "Vollaussteuerung, bis ein Faktor (der Wert bei "
                                   "Vollaussteuerung) sie zu Volt und Ampere macht."));
    record.notes.push_back(ShownText("Messung", "Der Gleichanteil ist der, den die Datei enthält; "
                                                "eine Soundkarte trennt ihn meist ab."));
    return ReadResult::Of(std::move(record));
}

// Runs the same checks as ReadWav but reads no samples; the frame count shown is the header's.
Result<FilePreview> PreviewWav(const ByteSource& source) {
    OpenedWav wav;
    if (auto fault = Open(source, wav)) {
        return Result<FilePreview>::Failed(std::move(*fault));
    }
    FilePreview preview;
    preview.format = "WAV";
    for (int c = 0; c < wav.info.channels; ++c) {
        preview.columnNames.push_back(ChannelName(c));
    }
    preview.voltageColumn = 0;
    if (wav.info.channels > 1) {
        preview.currentColumn = 1;
    }
    // Open() makes sure of two samples at least.
    preview.firstLines.push_back(Sentence(
        wav.info.channels == 1
            ? ShownText("Messung", "%1 Kanal, %2 Hz, %3, %4 Abtastwerte je Kanal")
            : ShownText("Messung", "%1 Kanäle, %2 Hz, %3, %4 Abtastwerte je Kanal"),
        {wav.info.channels, wav.info.samplerate, EncodingText(wav.info.format), wav.info.frames}));
    return Result<FilePreview>::Of(std::move(preview));
}

} // namespace measurement::detail
