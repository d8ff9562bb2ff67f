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

constexpr std::size_t kBlockSamples = 262144; // read at a time, over all channels

Fault Error(std::string message) {
    return Fault::Of(FaultKind::Malformed, std::move(message));
}

ReadResult Fail(Fault error) {
    ReadResult result;
    result.fault = std::move(error);
    return result;
}

// libsndfile reads through these callbacks, so a file and a block of memory are read alike.
struct VirtualFile {
    const ByteSource* source = nullptr;
    sf_count_t position = 0;
};

sf_count_t VirtualLength(void* user) {
    return static_cast<sf_count_t>(static_cast<VirtualFile*>(user)->source->Size());
}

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

sf_count_t VirtualRead(void* buffer, sf_count_t count, void* user) {
    auto* file = static_cast<VirtualFile*>(user);
    if (count <= 0 || file->position < 0) {
        return 0;
    }
    bool failed = false;
    const std::size_t got =
        file->source->ReadAt(static_cast<std::uint64_t>(file->position), static_cast<char*>(buffer),
                             static_cast<std::size_t>(count), failed);
    file->position += static_cast<sf_count_t>(got);
    return static_cast<sf_count_t>(got);
}

sf_count_t VirtualWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t VirtualTell(void* user) {
    return static_cast<VirtualFile*>(user)->position;
}

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

std::uint32_t Little32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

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
    if (source.ReadAt(0, reinterpret_cast<char*>(header), sizeof header, failed) != sizeof header) {
        return Error("Die WAV-Datei ist abgeschnitten: Ihr Kopf ist unvollständig.");
    }
    const bool big = std::string_view(reinterpret_cast<char*>(header), 4) == "RIFX";
    if (std::string_view(reinterpret_cast<char*>(header), 4) == "RF64") {
        return std::nullopt; // the lengths stand in the ds64 chunk; libsndfile checks them
    }
    std::uint64_t offset = 12;
    for (int chunk = 0; chunk < 10000 && offset + 8 <= size; ++chunk) {
        unsigned char head[8];
        if (source.ReadAt(offset, reinterpret_cast<char*>(head), sizeof head, failed) != 8) {
            break;
        }
        const std::uint32_t length = big ? Big32(head + 4) : Little32(head + 4);
        if (std::string_view(reinterpret_cast<char*>(head), 4) == "data") {
            const std::uint64_t available = size - (offset + 8);
            // 0 and 0xFFFFFFFF stand for "unknown" in files that were written as a stream.
            if (length != 0 && length != 0xFFFFFFFFu && length > available) {
                return Error("Die WAV-Datei ist abgeschnitten: Ihr Kopf nennt " +
                             std::to_string(length) + " Byte Messdaten, die Datei enthält nur " +
                             std::to_string(available) + ".");
            }
            return std::nullopt;
        }
        offset += 8 + static_cast<std::uint64_t>(length) + (length & 1u);
    }
    return std::nullopt;
}

std::string EncodingText(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
        return "PCM 8 Bit";
    case SF_FORMAT_PCM_16:
        return "PCM 16 Bit";
    case SF_FORMAT_PCM_24:
        return "PCM 24 Bit";
    case SF_FORMAT_PCM_32:
        return "PCM 32 Bit";
    case SF_FORMAT_FLOAT:
        return "Gleitkomma 32 Bit";
    case SF_FORMAT_DOUBLE:
        return "Gleitkomma 64 Bit";
    case SF_FORMAT_ULAW:
        return "µ-law";
    case SF_FORMAT_ALAW:
        return "A-law";
    default:
        return "komprimiert";
    }
}

struct OpenedWav {
    VirtualFile file;
    SF_INFO info{};
    Sndfile handle;
};

// Opens the source with libsndfile and checks that it is a WAV file with samples.
std::optional<Fault> Open(const ByteSource& source, OpenedWav& wav) {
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
    wav.handle.reset(sf_open_virtual(&io, SFM_READ, &wav.info, &wav.file));
    if (!wav.handle) {
        return Error(std::string("Die WAV-Datei lässt sich nicht lesen (libsndfile: ") +
                     sf_strerror(nullptr) + ").");
    }
    const int major = wav.info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX && major != SF_FORMAT_RF64) {
        return Error("Die Datei ist keine WAV-Datei.");
    }
    if (wav.info.channels < 1 || wav.info.samplerate <= 0) {
        return Error("Die WAV-Datei nennt keine Kanäle oder keine Abtastrate.");
    }
    if (wav.info.frames < 2) {
        return Error("Die WAV-Datei enthält weniger als zwei Abtastwerte je Kanal.");
    }
    // A compressed encoding holds at most a few samples per byte; more is a broken header.
    const auto samples =
        static_cast<std::uint64_t>(wav.info.frames) * static_cast<std::uint64_t>(wav.info.channels);
    if (samples / 16 > source.Size() + 4096) {
        return Error("Die WAV-Datei nennt mehr Abtastwerte, als sie enthalten kann.");
    }
    return std::nullopt;
}

std::string ChannelName(int channel) {
    return "Kanal " + std::to_string(channel + 1);
}

} // namespace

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
        return Fail(std::move(*error));
    }
    const auto channels = static_cast<std::size_t>(wav.info.channels);
    const auto frames = static_cast<std::size_t>(wav.info.frames);

    SampledRecord record;
    record.format = "WAV";
    record.time.start = 0.0;
    record.time.step = 1.0 / static_cast<double>(wav.info.samplerate);
    try {
        record.columns.resize(channels);
        for (std::size_t c = 0; c < channels; ++c) {
            record.columns[c].name = ChannelName(static_cast<int>(c));
            record.columns[c].samples.reserve(frames);
        }
    } catch (const std::bad_alloc&) {
        return Fail(Error("Für " + std::to_string(frames) +
                          " Abtastwerte je Kanal reicht der Arbeitsspeicher nicht."));
    }
    // The samples are fractions of full scale, in no unit: channel 1 is u and channel 2 is
    // i, and each role's factor (its value at full scale) makes volts and amperes of them.
    record.voltageColumn = 0;
    if (channels > 1) {
        record.currentColumn = 1;
    }

    const std::size_t blockFrames = std::max<std::size_t>(1, kBlockSamples / channels);
    std::vector<double> block(blockFrames * channels);
    std::size_t read = 0;
    while (read < frames) {
        const auto wanted = static_cast<sf_count_t>(std::min(blockFrames, frames - read));
        const sf_count_t got = sf_readf_double(wav.handle.get(), block.data(), wanted);
        if (got <= 0) {
            break;
        }
        for (sf_count_t f = 0; f < got; ++f) {
            for (std::size_t c = 0; c < channels; ++c) {
                const double value = block[static_cast<std::size_t>(f) * channels + c];
                if (!std::isfinite(value)) {
                    return Fail(Error("Abtastwert " +
                                      std::to_string(read + static_cast<std::size_t>(f) + 1) +
                                      " in " + ChannelName(static_cast<int>(c)) +
                                      " ist kein endlicher Zahlenwert."));
                }
                record.columns[c].samples.push_back(value);
            }
        }
        read += static_cast<std::size_t>(got);
        if (options.progress &&
            !options.progress(static_cast<double>(read) / static_cast<double>(frames))) {
            return Fail(Fault::Cancel());
        }
    }
    if (read < frames) {
        return Fail(Error("Die WAV-Datei endet nach " + std::to_string(read) + " von " +
                          std::to_string(frames) + " Abtastwerten je Kanal (abgeschnitten)."));
    }

    record.notes.push_back(
        "WAV: " + std::to_string(channels) + (channels == 1 ? " Kanal, " : " Kanäle, ") +
        std::to_string(wav.info.samplerate) + " Hz, " + EncodingText(wav.info.format) + ".");
    record.notes.push_back(
        std::string(channels == 1 ? "Kanal 1 ist u" : "Kanal 1 ist u, Kanal 2 ist i") +
        "; die Werte sind Bruchteile der Vollaussteuerung, bis ein Faktor (der Wert bei "
        "Vollaussteuerung) sie zu Volt und Ampere macht.");
    record.notes.push_back("Der Gleichanteil ist der, den die Datei enthält; eine Soundkarte "
                           "trennt ihn meist ab.");
    ReadResult result;
    result.value = std::move(record);
    return result;
}

std::optional<FilePreview> PreviewWav(const ByteSource& source, Fault* error) {
    OpenedWav wav;
    if (auto failure = Open(source, wav)) {
        if (error != nullptr) {
            *error = std::move(*failure);
        }
        return std::nullopt;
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
    preview.firstLines.push_back(
        std::to_string(wav.info.channels) + (wav.info.channels == 1 ? " Kanal, " : " Kanäle, ") +
        std::to_string(wav.info.samplerate) + " Hz, " + EncodingText(wav.info.format) + ", " +
        std::to_string(wav.info.frames) + " Abtastwerte je Kanal");
    return preview;
}

} // namespace measurement::detail
