#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/art/Effects.h"
#include "tools/bake/art/Shape.h"

namespace bake {

enum class Language { Chinese, English };

/// Where the baked tree keeps a language's version of a file.
inline std::string localName(const std::string& name, Language language) {
    return language == Language::English ? "lang/en/" + name : name;
}

/// One step of a recipe, with all styles, variables and arithmetic worked out.
struct Layer {
    enum class Kind { Group, Shape, Glyph, Caption };

    Kind kind = Kind::Group;
    Origin origin;
    /// In the group that holds it, from the top left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double rotation = 0;
    bool flip_x = false;
    bool flip_y = false;
    float opacity = 1;
    Blend blend = Blend::Over;
    Effects effects;

    std::vector<Layer> children;

    const Shape* shape = nullptr;
    Values shape_values;

    /// The name of a glyph, or the words of a caption.
    std::string text;
    std::string english;
    /// The lean of a caption, in pixels across for each pixel up.
    float slant = 0;
    /// What a glyph or caption is filled with: top, middle and bottom.
    std::array<Color, 3> fill;
};

/// What is known of a picture before it is painted.
struct PictureInfo {
    std::string name;
    Origin origin;
    int width = 0;
    int height = 0;
    /// Nine-slice borders: left, top, right, bottom.
    std::optional<std::array<int, 4>> insets;
    /// Whether it differs between the languages.
    bool worded = false;
    /// Changes whenever the pixels would.
    std::string fingerprint;
};

struct Recipe : PictureInfo {
    std::vector<Layer> layers;
};

}  // namespace bake
