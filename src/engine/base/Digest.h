#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
/// The same of a file's bytes, read a piece at a time. Throws when the file cannot be read.
std::string md5HexOfFile(const std::filesystem::path& file);
/// The HMAC-SHA256 of the bytes under the key, in 64 lower-case hexadecimal digits.
std::string hmacHex(std::string_view key, std::string_view bytes);
std::uint32_t adler32(std::uint32_t seed, std::string_view bytes);
std::string base64Encode(std::string_view bytes);
/// Absent when the text is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
