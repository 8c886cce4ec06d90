/*
 * Splits and trims views without copying text, and converts between UTF-8 and code points.
 * Decoding repeats popCodePoint() until the view is empty, and encoding writes each code point
 * back as bytes; both put U+FFFD in place of what is not a valid character.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The smallest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kSmallestOfLength{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too: "a,," split at commas gives "a" and two
    // empty pieces, and an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isUTF8(std::string_view text) {
    const auto begins_character = [](unsigned char lead, unsigned char next) {
        return lead >= 0xC2 && lead <= 0xF4 && (next & 0xC0) == 0x80;
    };
    return std::ranges::adjacent_find(text, begins_character) != text.end();
}

char32_t popCodePoint(std::string_view& text) {
    const auto bytes = text;
    const auto lead = static_cast<unsigned char>(bytes.at(0));
    // One byte goes first, so each failure below resumes at the next byte and decodeUtf8() cannot
    // stall; only a valid character takes its full length.
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused; ED A0 80 gives the
    // surrogate 0xD800.
    if (code < kSmallestOfLength[length - 1] || !isCharacter(code)) return kReplacement;
    text = bytes.substr(length);
    return code;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += popCodePoint(text);
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = kReplacement;
        int trailing = 3;
        while (code < kSmallestOfLength[trailing]) --trailing;
        // The low byte holds the length marker. For U+20AC, trailing is 2 and the marker 0xE0, so
        // the bytes are E2 82 AC.
        const char32_t lead_bits = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(lead_bits | code >> 6 * trailing);
        while (trailing-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return bytes;
}

}  // namespace engine
