/*
 * Puts a glyph set and a lettering behind one painter, and handles nested layers by letting
 * compose and content call each other.
 */
#pragma once

#include "tools/bake/Options.h"
#include "tools/bake/art/GlyphSet.h"
#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Recipe.h"

namespace bake {

/// Turns recipes into pixels. Safe on any thread.
class Painter {
public:
    // Lettering keeps a reference to the options, so they must outlive the painter.
    explicit Painter(const Options& options) : glyphs(options.glyphs), lettering(options) {}

    Canvas paint(const Recipe& recipe, Language language = Language::Chinese) const;

private:
    Canvas compose(const std::vector<Layer>& layers, int width, int height, Language language) const;
    Canvas content(const Layer& layer, Language language) const;

    GlyphSet glyphs;
    Lettering lettering;
};

}  // namespace bake
