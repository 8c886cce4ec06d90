#include "app/comm/PlayerTexts.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace korvane::player_texts {
namespace {

using Ranges = std::pair<char32_t, char32_t>;

/// Closed ranges of characters that show nothing.
constexpr Ranges kInvisible[] = {
    {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200D},   {0x2028, 0x2029},   {0x202F, 0x202F},
    {0x205F, 0x2065}, {0x206A, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
/// Closed ranges of the characters that change the direction of what follows them.
constexpr Ranges kDirection[] = {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

bool inRanges(std::span<const Ranges> ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool isControl(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F);
}

bool isDirection(char32_t c) {
    return inRanges(kDirection, c);
}

bool isHidden(char32_t c) {
    return isControl(c) || isDirection(c) || inRanges(kInvisible, c);
}

bool isSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool isCombining(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

/// The characters of a text that is valid UTF-8, or nothing.
std::optional<std::u32string> charactersOf(std::string_view text) {
    auto characters = engine::decodeUtf8(text);
    // A broken sequence comes back as the replacement character, which encodes to other bytes.
    if (engine::encodeUtf8(characters) != text) return std::nullopt;
    return characters;
}

void check(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status)) engine::fail("{}: {}", what, u_errorName(status));
}

/// Unicode's table of the characters that look alike, which knows every script.
const USpoofChecker& spoofChecker() {
    static const auto kChecker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(uspoof_open(&status), uspoof_close);
        check(status, "the table of look-alike characters cannot be opened");
        return checker;
    }();
    return *kChecker;
}

/// Each run of white space as one space, and none at either end.
std::u32string singleSpaced(const std::u32string& text) {
    std::u32string spaced;
    for (const char32_t c : text) {
        if (!isSpace(c)) {
            spaced += c;
        } else if (!spaced.empty() && spaced.back() != U' ') {
            spaced += U' ';
        }
    }
    if (!spaced.empty() && spaced.back() == U' ') spaced.pop_back();
    return spaced;
}

/// The look of a text: each character as the one of its kind that the others are taken for.
icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    check(status, "a name's look cannot be found");
    return skeleton;
}

std::string keyOf(const icu::UnicodeString& look) {
    std::string key;
    look.toUTF8String(key);
    return engine::encodeUtf8(singleSpaced(engine::decodeUtf8(key)));
}

}  // namespace

bool isValidName(std::string_view name, std::size_t longest) {
    const auto characters = charactersOf(name);
    if (!characters || characters->empty() || characters->size() > longest) return false;
    if (isSpace(characters->front()) || isSpace(characters->back()) || isCombining(characters->front())) return false;
    return std::ranges::none_of(*characters, isHidden) &&
           std::ranges::any_of(*characters, [](char32_t c) { return u_isalnum(static_cast<UChar32>(c)); });
}

NameKey nameKey(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* compatible = icu::Normalizer2::getNFKCInstance(status);
    check(status, "the compatible forms cannot be read");
    const auto plain = compatible->normalize(icu::UnicodeString::fromUTF8(name), status);
    check(status, "a name cannot be normalised");
    auto folded = plain;
    auto shaped = skeletonOf(plain);
    return {keyOf(skeletonOf(folded.foldCase())), keyOf(shaped.foldCase())};
}

bool mistakable(const NameKey& one, const NameKey& other) {
    return one.folded == other.folded || one.shaped == other.shaped;
}

bool isValidNotice(std::string_view notice, std::size_t longest) {
    const auto characters = charactersOf(notice);
    return characters && characters->size() <= longest &&
           std::ranges::none_of(*characters, [](char32_t c) { return isControl(c) || isDirection(c); });
}

std::string withoutDirectionMarks(std::string_view notice) {
    auto characters = charactersOf(notice);
    // Broken UTF-8 stays as it came, for the check of the notice to refuse.
    if (!characters) return std::string(notice);
    std::erase_if(*characters, isDirection);
    return engine::encodeUtf8(*characters);
}

}  // namespace korvane::player_texts
