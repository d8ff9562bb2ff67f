// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the command line's benchmark file: `time,u,i`, ROWS rows (10 million by default)
// at 1 MHz, a 49.98 Hz mains voltage with a little 5th harmonic and a rectifier-like
// current rich in odd harmonics, in the scientific form scopes and simulators write.
//   make_benchmark_csv FILE [ROWS]

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_benchmark_csv FILE [ROWS]\n", stderr);
        return 2;
    }
    const std::size_t rows = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10'000'000;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr double kTwoPi = 6.283185307179586;
    std::string buffer = "time,u,i\n";
    std::array<char, 64> number{};
    const auto append = [&](double value, std::chars_format format, int precision) {
        const auto end =
            std::to_chars(number.data(), number.data() + number.size(), value, format, precision)
                .ptr;
        buffer.append(number.data(), end);
    };
    for (std::size_t k = 0; k < rows; ++k) {
        const double t = 1e-6 * static_cast<double>(k);
        const double phase = kTwoPi * 49.98 * t;
        const double u = 325.0 * std::sin(phase) + 6.0 * std::sin(5.0 * phase + 0.3);
        double i = 0.0;
        for (int n = 1; n <= 39; n += 2) {
            i += 8.0 / n * std::sin(n * (phase - 0.2));
        }
        append(t, std::chars_format::scientific, 7);
        buffer += ',';
        append(u, std::chars_format::general, 9);
        buffer += ',';
        append(i, std::chars_format::general, 9);
        buffer += '\n';
        if (buffer.size() > (1U << 20)) {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}
