#pragma once

#include <string>

namespace support {

/// A voice message of legal size that is no recording of the recorder's: 2,000,000 bytes of 8-bit mono at 1 kHz,
/// which a listener once decoded to some 350 MB.
inline std::string hostileVoice() {
    constexpr std::string_view kHeader =
        "5249464678841e0057415645666d74201000000001000100e8030000e8030000010008006461746154841e00";
    constexpr int kHex = 16;
    std::string bytes;
    for (std::size_t at = 0; at < kHeader.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(kHeader.substr(at, 2)), nullptr, kHex));
    }
    return bytes + std::string(1'999'956, '\x80');
}

}  // namespace support
