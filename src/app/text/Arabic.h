#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Makes Arabic legible on labels that lay glyphs out from left to right and join no letters.
namespace korvane::helper::arabic {

struct Glyph {
    char32_t code = 0;
    /// A lam-alef ligature, which stands for the next character too.
    bool ligature = false;
};

struct DisplayText {
    std::string text;
    bool has_arabic = false;
};

/// Arabic letters, digits and punctuation.
constexpr bool isArabic(char32_t code) {
    return code >= 0x060C && code <= 0x06FE;
}

bool isArabicString(std::string_view text);

/// The form that a character takes between its neighbours; 0 stands for no neighbour.
Glyph transform(char32_t code, char32_t previous, char32_t next);

/// A text in reading order, shaped and put in display order. Bytes that are not UTF-8 pass through as they are.
DisplayText rightOrder(std::string_view text);

struct Character {
    std::string_view text;
    char32_t code = 0;
};

/// The characters point into `text`. A byte that begins no valid character stands alone.
std::vector<Character> splitUTF8(std::string_view text);

}  // namespace korvane::helper::arabic
