#include "engine/text/Typeface.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Measuring at one large size makes a text's width proportional to its size, in any window.
constexpr int kMeasuringSize = 2048;
/// The library takes whole sizes only; a low resolution turns them into eighths of a pixel.
constexpr int kSizeSteps = 8;
constexpr int kResolution = 72 / kSizeSteps;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle open(const Path& file, int hinting) {
    FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) fail("{}: {}", file.string(), TTF_GetError());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

struct Library {
    Library() {
        if (TTF_Init() != 0) fail("the font library did not start: {}", TTF_GetError());
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

}  // namespace

struct Typeface::Handles {
    explicit Handles(const Path& file)
        : measuring(open(file, TTF_HINTING_NONE)), drawing(open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

    Library library;
    FontHandle measuring;
    FontHandle drawing;
    int drawing_steps = 0;
};

Typeface::Typeface(const Path& file) : handles(std::make_unique<Handles>(file)) {}

Typeface::~Typeface() = default;

std::optional<double> Typeface::advance(char32_t character) const {
    auto* font = handles->measuring.get();
    int advance = 0;
    if (!TTF_GlyphIsProvided32(font, character)) return std::nullopt;
    if (TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return std::nullopt;
    return static_cast<double>(advance) / kMeasuringSize;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    // The library's own call for this misses the tables that it draws by. Blanks keep overhangs out of the widths.
    const auto width = [&](const std::u32string& text) {
        int pixels = 0;
        TTF_SizeUTF8(handles->measuring.get(), encodeUtf8(U'\u00A0' + text + U'\u00A0').c_str(), &pixels, nullptr);
        return static_cast<double>(pixels) / kMeasuringSize;
    };
    return width({first, second}) - width({first}) - width({second}) + width({});
}

Coverage Typeface::rasterise(const std::string& text, double pixel_size) const {
    auto* font = handles->drawing.get();
    const int steps = std::max(1, static_cast<int>(std::lround(pixel_size * kSizeSteps)));
    // Setting the size, even the same one, empties the library's caches.
    if (steps != handles->drawing_steps && TTF_SetFontSizeDPI(font, steps, kResolution, kResolution) != 0) return {};
    handles->drawing_steps = steps;
    // The palette index of a shaded pixel is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface grows to hold letters that reach left of the pen or above the ascent.
    Coverage coverage{surface->w, surface->h, 0, TTF_FontAscent(font)};
    const auto characters = decodeUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, characters[i], &left, nullptr, nullptr, &top, nullptr);
        if (i == 0) coverage.pen_x = std::max(0, -left);
        coverage.baseline = std::max(coverage.baseline, top);
    }
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
    }
    return coverage;
}

}  // namespace engine
