#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;

/// A list of typefaces in which each stands in for the characters that those before it lack.
class Font {
public:
    struct Glyph {
        /// Null for a character that shows nothing.
        const Typeface* face = nullptr;
        /// The character itself, or the mark that stands for one that no face has.
        char32_t shown = 0;
        /// In font sizes.
        double advance = 0;
    };

    explicit Font(std::vector<const Typeface*> faces) : faces(std::move(faces)) {}

    const Glyph& glyph(char32_t character);
    /// How far `character` moves the pen when `next` follows it, in font sizes.
    double advance(char32_t character, char32_t next);

private:
    Glyph find(char32_t character) const;

    std::vector<const Typeface*> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, double> kernings;
};

}  // namespace engine
