/*
 * Resolves a character to the first face in the list that has it, and takes its width from there.
 * `advance` works through `glyph`, which calls `find` only for a character not met before; glyphs
 * and kernings then stay in their maps.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
/// Latin, Greek and Cyrillic.
constexpr char32_t kKernedBelow = 0x500;

/// Control characters, joiners, direction marks and variation selectors.
bool invisible(char32_t c) {
    return c < U' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

const Font::Glyph& Font::glyph(char32_t character) {
    const auto known = glyphs.find(character);
    return known != glyphs.end() ? known->second : glyphs.emplace(character, find(character)).first->second;
}

double Font::advance(char32_t character, char32_t next) {
    // This reference survives the insertion that `glyph(next)` may make, since an unordered_map
    // does not move its elements.
    const auto& own = glyph(character);
    if (std::max(character, next) >= kKernedBelow || !own.face || own.face != glyph(next).face) return own.advance;
    // Both characters are below 0x500 here, so each pair has a key of its own: 'A' before 'V'
    // gives 65 * 1280 + 86 = 83286.
    const auto [pair, fresh] = kernings.try_emplace(character * kKernedBelow + next);
    if (fresh) pair->second = own.face->kerning(own.shown, glyph(next).shown);
    return own.advance + pair->second;
}

Font::Glyph Font::find(char32_t character) const {
    if (character == U'\t') return find(U' ');
    if (invisible(character)) return {};
    for (const auto* face : faces) {
        if (const auto advance = face->advance(character)) return {face, character, *advance};
    }
    // The mark itself may be lacking too; this check ends the recursion.
    return character == kReplacement ? Glyph() : find(kReplacement);
}

}  // namespace engine
