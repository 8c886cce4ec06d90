/*
 * Turns text into a white canvas scaled to fit a box. The text is split at newlines; each line is
 * rendered at one large type size, set into a band of fixed height, slanted and stacked centred
 * into a block, which is then resized. Either the Latin or the Chinese font serves the whole text.
 * Fonts are opened on first use, under the mutex that also guards rendering.
 */
#include "tools/bake/art/Lettering.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/bake/art/Effects.h"

namespace bake {
namespace {

/// Text is set this large and scaled down, which keeps the letters' shapes at every size.
constexpr int kTypeSize = 112;
constexpr int kLineHeight = kTypeSize * 11 / 10;
/// The height of the middle of a capital, and of a Chinese character, above the baseline.
constexpr int kMiddle = kTypeSize * 35 / 100;
/// The Chinese font has one weight only, so its strokes are thickened by this much.
constexpr float kEmboldening = 2.2F;
/// The Latin face is wide; it is always narrowed to the first share, and down to the second before it shrinks.
constexpr double kLatinWidth = 0.88;
constexpr double kNarrowest = 0.68;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font openFont(const engine::Path& file) {
    Font font(TTF_OpenFont(file.c_str(), kTypeSize), TTF_CloseFont);
    if (!font) engine::fail("{}: {}", file.string(), TTF_GetError());
    return font;
}

// Moves each row right by its height above the bottom row times the slant. A shift need not be
// whole, so a pixel is shared by two columns: at 2.25 it gives 75% to x + 2 and 25% to x + 3,
// where the next pixel adds its own part.
Canvas slanted(const Canvas& upright, float slant) {
    Canvas result(upright.width() + static_cast<int>(std::ceil(upright.height() * slant)) + 1, upright.height());
    for (int y = 0; y < upright.height(); ++y) {
        const float shift = (upright.height() - 1 - y) * slant;
        const auto whole = static_cast<int>(shift);
        for (int x = 0; x < upright.width(); ++x) {
            result.at(x + whole, y) = result.at(x + whole, y) + upright.at(x, y) * (1 - (shift - whole));
            result.at(x + whole + 1, y) = upright.at(x, y) * (shift - whole);
        }
    }
    return result;
}

}  // namespace

// The library is declared first, so it starts before the fonts and quits after they are closed.
struct Lettering::Fonts {
    struct Library {
        Library() {
            if (TTF_Init() != 0) engine::fail("the font library does not start: {}", TTF_GetError());
        }
        ~Library() { TTF_Quit(); }
    } library;
    Font chinese{nullptr, TTF_CloseFont};
    Font latin{nullptr, TTF_CloseFont};
};

Lettering::Lettering(const Options& options) : options(options) {}

Lettering::~Lettering() = default;

Canvas Lettering::draw(const std::string& text, int width, int height, float slant) const {
    const bool latin = std::ranges::all_of(engine::decodeUtf8(text), [](char32_t c) { return c < U'\u2e80'; });
    std::vector<Canvas> lines;
    for (const auto line : engine::split(text, '\n'))
        lines.push_back(slanted(drawLine(std::string(line), latin), slant));
    Canvas block(std::ranges::max_element(lines, {}, &Canvas::width)->width(), kLineHeight * std::ssize(lines));
    for (int i = 0; i < std::ssize(lines); ++i)
        block.draw(lines[i], (block.width() - lines[i].width()) / 2, i * kLineHeight);

    // Latin text is squeezed before it shrinks. A block of 1000 by 123 in a box of 800 by 123
    // keeps down at 1 with across at 0.8; in 500 by 123, down falls to 0.5 / 0.68, about 0.74, and
    // across is 0.5.
    const double fits_across = static_cast<double>(width) / block.width();
    const double down = std::min(static_cast<double>(height) / block.height(), fits_across / (latin ? kNarrowest : 1));
    const double across = std::min(down * (latin ? kLatinWidth : 1), fits_across);
    const auto scaled = [](int length, double scale) { return std::max<int>(1, std::lround(length * scale)); };
    return block.resized(scaled(block.width(), across), scaled(block.height(), down));
}

Canvas Lettering::drawLine(const std::string& line, bool latin) const {
    if (engine::trim(line).empty()) return {1, kLineHeight};
    std::unique_lock lock(in_use);
    if (!fonts) fonts = std::make_unique<Fonts>();
    auto& font = latin ? fonts->latin : fonts->chinese;
    if (!font) font = openFont(latin ? options.display_font : options.main_font);
    const int ascent = TTF_FontAscent(font.get());
    auto* surface = TTF_RenderUTF8_Blended(font.get(), line.c_str(), {255, 255, 255, 255});
    lock.unlock();

    const auto set = Canvas::adopt(surface);
    const auto ink = latin ? set : Effects{.outline = kEmboldening, .outline_color = kWhite}.apply(set);
    Canvas band(ink.width(), kLineHeight);
    // The baseline lies ascent below the top of the set text, so this puts the middle of a capital
    // at the middle of the band. With an ascent of 100 that is 61 + 39 - 100 = 0; an outline that
    // adds 6 rows moves it up by 3.
    band.draw(ink, 0, kLineHeight / 2 + kMiddle - ascent - (ink.height() - set.height()) / 2);
    return band;
}

}  // namespace bake
