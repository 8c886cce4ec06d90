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
constexpr std::uint32_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kMono = 1;
constexpr std::uint32_t kBits = 16;
constexpr std::uint64_t kMostSamples = std::uint64_t{kLongestVoice} * kRate / kMillisecondsInASecond;

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t get(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The header of a recording with that many bytes of samples.
std::string header(std::uint32_t data_size) {
    std::string bytes = "RIFF";
    put(bytes, kHeaderSize - 8 + data_size, 4);
    bytes += "WAVEfmt ";
    put(bytes, kFormatSize, 4);
    put(bytes, kPcm, 2);
    put(bytes, kMono, 2);
    put(bytes, kRate, 4);
    put(bytes, kRate * kBytesPerSample, 4);
    put(bytes, kBytesPerSample, 2);
    put(bytes, kBits, 2);
    bytes += "data";
    put(bytes, data_size, 4);
    return bytes;
}

/// The samples of a recording in the recorder's format, as far as the file holds them and a voice may last.
std::optional<std::string_view> samplesOf(std::string_view file) {
    if (file.size() < kHeaderSize || file.substr(0, 4) != "RIFF" || file.substr(8, 8) != "WAVEfmt ")
        return std::nullopt;
    // Sizes are added in 64 bits: a chunk that claims nearly 4 GB must not wrap round to where it began.
    const std::uint64_t format_size = get(file, 16, 4);
    if (format_size < kFormatSize || 20 + format_size > file.size()) return std::nullopt;
    // Only the recorder's own format is read: any other could take far more to decode than its length says.
    constexpr std::uint32_t rate = kRate;
    constexpr std::uint32_t frame = kBytesPerSample;
    const bool recorded = get(file, 20, 2) == kPcm && get(file, 22, 2) == kMono && get(file, 24, 4) == rate &&
                          get(file, 28, 4) == rate * frame && get(file, 32, 2) == frame && get(file, 34, 2) == kBits;
    if (!recorded) return std::nullopt;
    // The chunks after the format may be others than the data.
    for (std::uint64_t at = 20 + format_size + (format_size & 1); at + 8 <= file.size();) {
        const std::uint64_t size = get(file, at + 4, 4);
        const auto rest = file.size() - at - 8;
        if (file.substr(at, 4) == "data") {
            // A file cut short plays what it holds.
            const auto samples = std::min({size, rest, kMostSamples * kBytesPerSample}) / kBytesPerSample;
            return file.substr(at + 8, samples * kBytesPerSample);
        }
        if (size > rest) return std::nullopt;
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::string tone(int milliseconds) {
    const int samples = std::max(0, milliseconds) * kRate / kMillisecondsInASecond;
    auto bytes = header(static_cast<std::uint32_t>(samples * kBytesPerSample));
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

std::optional<std::string> playable(std::string_view file) {
    const auto samples = samplesOf(file);
    if (!samples) return std::nullopt;
    return header(static_cast<std::uint32_t>(samples->size())) + std::string(*samples);
}

std::optional<int> milliseconds(std::string_view file) {
    const auto samples = samplesOf(file);
    if (!samples) return std::nullopt;
    return static_cast<int>(samples->size() / kBytesPerSample * kMillisecondsInASecond / kRate);
}

}  // namespace korvane::wave
