#include "host/voice/WaveSound.h"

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
    if (get(file, 20, 2) != 1) return std::nullopt;
    const auto byte_rate = get(file, 28, 4);
    // The chunks after the format may be others than the data.
    for (std::size_t at = 12 + 8 + get(file, 16, 4); at + 8 <= file.size();) {
        const auto size = get(file, at + 4, 4);
        if (file.substr(at, 4) == "data") {
            if (byte_rate == 0) return std::nullopt;
            const auto present = std::min<std::uint64_t>(size, file.size() - at - 8);
            return static_cast<int>(present * kMillisecondsInASecond / byte_rate);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace korvane::wave
