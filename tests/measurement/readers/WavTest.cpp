// SPDX-License-Identifier: GPL-3.0-or-later
// WAV files, written here through libsndfile: channel 1 is u, channel 2 is i, as fractions
// of full scale (the analysis scales each role); a cut-off file is refused.

#include <gtest/gtest.h>

#include <sndfile.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

using measurement::FaultKind;
using measurement::ReadResult;

// Frames of two channels: u goes 0, 1000, 2000, … and i goes 0, -500, -1000, … of the
// 32768 steps of 16-bit full scale. A 16-bit file gets the integers themselves, a float file
// the same fractions of full scale.
constexpr std::size_t kFrames = 4000;

// Writes kFrames frames at 20000 Hz to dir/name and returns the path; PCM 16 files get the short
// values, every other encoding gets the same values divided by 32768, so both files hold the same
// fractions of full scale.
std::filesystem::path WriteWav(const reader_test::TempDir& dir, const std::string& name, int format,
                               int channels) {
    const std::filesystem::path path = dir.Path() / name;
    SF_INFO info{};
    info.samplerate = 20000;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // EXPECT_NE records the failure but does not stop the test, so sf_strerror's text appears in
    // the report next to the failed open.
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<short> integers;
    std::vector<double> fractions;
    for (std::size_t k = 0; k < kFrames; ++k) {
        for (int c = 0; c < channels; ++c) {
            // k % 30 repeats the ramp every 30 frames so the largest step, 29 × 1000 = 29000,
            // stays inside a short; for example k = 37 gives 7, so u is 7000 and i is -3500.
            const int steps = (c == 0 ? 1000 : -500) * static_cast<int>(k % 30);
            integers.push_back(static_cast<short>(steps));
            fractions.push_back(static_cast<double>(steps) / 32768.0);
        }
    }
    // The sub-format bits pick the writer; the WAV container bits are masked away.
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        sf_writef_short(file, integers.data(), static_cast<sf_count_t>(kFrames));
    } else {
        sf_writef_double(file, fractions.data(), static_cast<sf_count_t>(kFrames));
    }
    sf_close(file);
    return path;
}

// Reads the whole file as raw bytes, for the readers that take memory and for cutting a file
// short.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Wav, TwoChannelsAreUAndIAsFractionsOfFullScale) {
    reader_test::TempDir dir;
    // Both passes write the same name, so the second file replaces the first before it is read.
    for (const int encoding : {SF_FORMAT_PCM_16, SF_FORMAT_FLOAT}) {
        const auto path = WriteWav(dir, "aufnahme.wav", SF_FORMAT_WAV | encoding, 2);
        const ReadResult result = measurement::ReadSampledFile(path);
        ASSERT_TRUE(result.value) << result.fault->detail;
        const auto& record = *result.value;
        EXPECT_EQ(record.format, "WAV");
        ASSERT_EQ(record.SampleCount(), kFrames);
        ASSERT_TRUE(record.time.IsEven());
        EXPECT_EQ(record.time.start, 0.0);
        // The step is the reciprocal of the 20000 Hz sample rate written by WriteWav.
        EXPECT_EQ(record.time.step, 1.0 / 20000.0);
        EXPECT_EQ(record.columns[0].name, "Kanal 1");
        EXPECT_EQ(record.columns[0].unit, "");
        EXPECT_EQ(record.columns[1].unit, "");
        EXPECT_EQ(record.voltageColumn, 0u);
        EXPECT_EQ(record.currentColumn, 1u);
        // Full scale is 32768 for 16-bit samples.
        for (const std::size_t k : {std::size_t{0}, std::size_t{7}, std::size_t{29}}) {
            EXPECT_EQ(record.columns[0].samples[k], static_cast<double>(k * 1000) / 32768.0);
            EXPECT_EQ(record.columns[1].samples[k], -static_cast<double>(k * 500) / 32768.0);
        }
        const std::string encodingText =
            encoding == SF_FORMAT_PCM_16 ? "PCM 16 Bit" : "Gleitkomma 32 Bit";
        EXPECT_EQ(record.notes,
                  (std::vector<std::string>{
                      "WAV: 2 Kanäle, 20000 Hz, " + encodingText + ".",
                      "Kanal 1 ist u, Kanal 2 ist i; die Werte sind Bruchteile der "
                      "Vollaussteuerung, bis ein Faktor (der Wert bei Vollaussteuerung) sie zu "
                      "Volt und Ampere macht.",
                      "Der Gleichanteil ist der, den die Datei enthält; eine Soundkarte trennt "
                      "ihn meist ab."}));
    }
}

// The .csv name does not match the content, so the format can only be found from the bytes
// themselves.
TEST(Wav, IsRecognisedFromItsContentInMemoryToo) {
    reader_test::TempDir dir;
    const std::string bytes =
        Bytes(WriteWav(dir, "messung.csv", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1));
    const ReadResult result = measurement::ReadSampledBytes(bytes);
    ASSERT_TRUE(result.value) << result.fault->detail;
    ASSERT_EQ(result.value->columns.size(), 1u);
    EXPECT_EQ(result.value->voltageColumn, 0u);
    // With one channel only u is assigned, and the current column stays empty.
    EXPECT_FALSE(result.value->currentColumn);
    // Frame 3 holds 3 × 1000 steps, so the expected value is 3000 / 32768.
    EXPECT_EQ(result.value->columns[0].samples[3], 3000.0 / 32768.0);
    EXPECT_EQ(result.value->notes.front(), "WAV: 1 Kanal, 20000 Hz, PCM 16 Bit.");
    EXPECT_EQ(result.value->notes[1],
              "Kanal 1 ist u; die Werte sind Bruchteile der Vollaussteuerung, bis ein Faktor (der "
              "Wert bei Vollaussteuerung) sie zu Volt und Ampere macht.");

    const auto preview = measurement::PreviewSampledBytes(bytes);
    ASSERT_TRUE(preview) << preview.fault->detail;
    EXPECT_EQ(preview.value->format, "WAV");
    EXPECT_EQ(preview.value->columnNames, std::vector<std::string>{"Kanal 1"});
    EXPECT_EQ(preview.value->firstLines,
              std::vector<std::string>{"1 Kanal, 20000 Hz, PCM 16 Bit, 4000 Abtastwerte je Kanal"});
}

TEST(Wav, ACutOffFileIsRefused) {
    reader_test::TempDir dir;
    const std::string whole = Bytes(WriteWav(dir, "ganz.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2));
    // 44 bytes of header, then 4 bytes a frame; the cut leaves 999 frames and a half.
    const std::string cut = whole.substr(0, 44 + 999 * 4 + 2);
    const ReadResult result = measurement::ReadSampledFile(dir.Write("kurz.wav", cut));
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, FaultKind::CutShort);
    EXPECT_EQ(measurement::FaultMessage(*result.fault),
              "Die WAV-Datei ist abgeschnitten: Ihr Kopf nennt 16000 Byte Messdaten, die Datei "
              "enthält nur 3998.");
    // At 30 bytes the header itself is incomplete, so the fault is Malformed rather than CutShort,
    // because no data length can be compared.
    const ReadResult headerOnly = measurement::ReadSampledBytes(whole.substr(0, 30));
    ASSERT_TRUE(headerOnly.fault);
    EXPECT_EQ(headerOnly.fault->kind, FaultKind::Malformed);
    // What is wrong comes from libsndfile, in its words.
    EXPECT_NE(headerOnly.fault->detail.find("Die WAV-Datei lässt sich nicht lesen (libsndfile: "),
              std::string::npos)
        << headerOnly.fault->detail;
}

} // namespace
