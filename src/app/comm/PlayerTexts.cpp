#include "app/comm/PlayerTexts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Strings.h"

namespace korvane::player_texts {
namespace {

/// Closed ranges of characters that show nothing, or change the direction of what follows.
constexpr std::pair<char32_t, char32_t> kInvisible[] = {
    {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
constexpr char32_t kIdeographicSpace = 0x3000;
/// The full-width forms of "!" to "~".
constexpr char32_t kFirstWide = 0xFF01;
constexpr char32_t kLastWide = 0xFF5E;
constexpr char32_t kWideOffset = 0xFEE0;

bool isControl(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F);
}

bool isInvisible(char32_t c) {
    return std::ranges::any_of(kInvisible, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

/// The characters of a text that is valid UTF-8, or nothing.
std::optional<std::u32string> charactersOf(std::string_view text) {
    auto characters = engine::decodeUtf8(text);
    // A broken sequence comes back as the replacement character, which encodes to other bytes.
    if (engine::encodeUtf8(characters) != text) return std::nullopt;
    return characters;
}

char32_t lowerCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // The final sigma is the same letter.
    if (c == 0x3C2) return 0x3C3;
    // Latin Extended-A pairs its letters, mostly capital first.
    if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;
    if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
    return c;
}

}  // namespace

bool isValidName(std::string_view name, std::size_t longest) {
    const auto characters = charactersOf(name);
    if (!characters || characters->size() > longest || engine::trim(name).empty()) return false;
    return std::ranges::none_of(*characters, [](char32_t c) { return isControl(c) || isInvisible(c); });
}

std::u32string nameKey(std::string_view name) {
    auto key = engine::decodeUtf8(name);
    for (auto& c : key) {
        if (c == kIdeographicSpace) c = U' ';
        if (c >= kFirstWide && c <= kLastWide) c -= kWideOffset;
        c = lowerCase(c);
    }
    return key;
}

bool isValidNotice(std::string_view notice, std::size_t longest) {
    const auto characters = charactersOf(notice);
    return characters && characters->size() <= longest && std::ranges::none_of(*characters, isControl);
}

}  // namespace korvane::player_texts
