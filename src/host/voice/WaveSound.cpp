#include "host/voice/WaveSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace korvane::wave {
namespace {

constexpr int kRate = 8000;
constexpr int kBytesPerSample = 2;
constexpr int kHeaderSize = 44;
constexpr double kPitch = 330;
constexpr double kLoudness = 6000;
/// The tone swells and fades over this part of a second at both ends, so that it does not click.
constexpr double kRamp = 0.05;
constexpr int kMillisecondsInASecond = 1000;
constexpr std::uint64_t kFormatSize = 16;
constexpr std::uint32_t kMostChannels = 8;
constexpr std::uint32_t kMostBits = 32;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 192'000;

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t get(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::string tone(int milliseconds) {
    const int samples = std::max(0, milliseconds) * kRate / kMillisecondsInASecond;
    const auto data_size = static_cast<std::uint32_t>(samples * kBytesPerSample);
    std::string bytes = "RIFF";
    put(bytes, kHeaderSize - 8 + data_size, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2);
    put(bytes, 1, 2);
    put(bytes, kRate, 4);
    put(bytes, kRate * kBytesPerSample, 4);
    put(bytes, kBytesPerSample, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, data_size, 4);
    const double seconds = static_cast<double>(samples) / kRate;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min({1.0, t / kRamp, (seconds - t) / kRamp});
        const auto sample =
            static_cast<std::int16_t>(kLoudness * envelope * std::sin(2 * std::numbers::pi * kPitch * t));
        put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

std::optional<int> milliseconds(std::string_view file) {
    if (file.size() < kHeaderSize || file.substr(0, 4) != "RIFF" || file.substr(8, 8) != "WAVEfmt ")
        return std::nullopt;
    // Sizes are added in 64 bits: a chunk that claims nearly 4 GB must not wrap round to where it began.
    const std::uint64_t format_size = get(file, 16, 4);
    if (format_size < kFormatSize || 20 + format_size > file.size()) return std::nullopt;
    const auto channels = get(file, 22, 2);
    const auto rate = get(file, 24, 4);
    const auto frame = get(file, 32, 2);
    const auto bits = get(file, 34, 2);
    const bool readable = get(file, 20, 2) == 1 && channels >= 1 && channels <= kMostChannels && bits % 8 == 0 &&
                          bits >= 8 && bits <= kMostBits && frame == channels * bits / 8 && rate >= kLowestRate &&
                          rate <= kHighestRate && get(file, 28, 4) == rate * frame;
    if (!readable) return std::nullopt;
    // The chunks after the format may be others than the data.
    for (std::uint64_t at = 20 + format_size + (format_size & 1); at + 8 <= file.size();) {
        const std::uint64_t size = get(file, at + 4, 4);
        const auto rest = file.size() - at - 8;
        if (file.substr(at, 4) == "data") {
            // A file cut short plays what it holds.
            const auto frames = std::min(size, rest) / frame;
            return static_cast<int>(std::min<std::uint64_t>(frames * kMillisecondsInASecond / rate, kLongestVoice));
        }
        if (size > rest) return std::nullopt;
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace korvane::wave
