/*
 * Paints a recipe by composing its layers in order onto one canvas. A group composes its children
 * on a canvas of its own, which then passes through the same flip, rotation, effects and blending
 * as a single layer. Glyphs and captions arrive as white stencils and get their colour from a
 * gradient.
 */
#include "tools/bake/art/Painter.h"

#include <algorithm>

namespace bake {
namespace {

/// Colours a white stencil with a gradient from the top down, once for each of its lines.
void fill(Canvas& stencil, const std::array<Color, 3>& stops, int lines) {
    for (int y = 0; y < stencil.height(); ++y) {
        // Runs from 0 to just under 2 within each line. At height 200 with 2 lines, row 50 gives
        // 1, the middle stop, and row 100 starts again at 0.
        const float down = 2 * static_cast<float>(y * lines % stencil.height()) / stencil.height();
        const auto color = down < 1 ? mix(stops[0], stops[1], down) : mix(stops[1], stops[2], down - 1);
        for (int x = 0; x < stencil.width(); ++x) stencil.at(x, y) = color * stencil.at(x, y).a;
    }
}

Canvas drawShape(const Layer& layer) {
    const auto drawing = layer.shape->expand(layer.shape_values);
    // The rasteriser takes the size from the last <svg> that states one, so the shape's own root states none.
    return Canvas::decode(fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", layer.width, layer.height, drawing));
}

}  // namespace

Canvas Painter::paint(const Recipe& recipe, Language language) const {
    return compose(recipe.layers, recipe.width, recipe.height, language);
}

Canvas Painter::compose(const std::vector<Layer>& layers, int width, int height, Language language) const {
    Canvas canvas(width, height);
    for (const auto& layer : layers) {
        auto drawn = content(layer, language);
        drawn.flip(layer.flip_x, layer.flip_y);
        if (layer.rotation != 0) drawn = drawn.rotated(layer.rotation);
        // A glyph is coloured after it is turned, so its gradient stays upright; a caption was
        // coloured in content, so its gradient turns with it.
        if (layer.kind == Layer::Kind::Glyph) fill(drawn, layer.fill, 1);
        drawn = layer.effects.apply(std::move(drawn));
        // What is drawn need not have the size of the layer's box, so it is centred there.
        canvas.draw(drawn, layer.x + (layer.width - drawn.width()) / 2, layer.y + (layer.height - drawn.height()) / 2,
                    layer.blend, layer.opacity);
    }
    return canvas;
}

Canvas Painter::content(const Layer& layer, Language language) const {
    switch (layer.kind) {
        case Layer::Kind::Group: return compose(layer.children, layer.width, layer.height, language);
        case Layer::Kind::Shape: return drawShape(layer);
        case Layer::Kind::Glyph: return glyphs.draw(layer.text, std::min(layer.width, layer.height), layer.origin);
        case Layer::Kind::Caption: break;
    }
    const auto& words = language == Language::English && !layer.english.empty() ? layer.english : layer.text;
    auto caption = lettering.draw(words, layer.width, layer.height, layer.slant);
    fill(caption, layer.fill, 1 + static_cast<int>(std::ranges::count(words, '\n')));
    return caption;
}

}  // namespace bake
