#pragma once

#include <memory>
#include <string>

#include "engine/render/Canvas.h"

namespace engine {

struct Inspection;

/// The borders of a nine-slice picture, which keep their thickness when it is stretched.
struct Insets {
    bool operator==(const Insets&) const = default;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A part of a texture, as nodes show it. An empty picture draws nothing. "engine/render/PictureCache.h" loads them.
struct Picture {
    /// All of the texture.
    static Picture of(std::shared_ptr<const Texture> texture, std::string name = {});

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size(); }
    bool sliced() const { return insets != Insets(); }

    /// Fills `target`, nine-sliced when there are insets. Borders that do not fit shrink in proportion.
    void draw(Canvas& canvas, const Rect& target, const Paint& paint) const;
    /// Adds the name to the pictures or to the missing pictures.
    void inspect(Inspection& inspection) const;

    std::shared_ptr<const Texture> texture;
    /// In the texture's pixels, from its top left.
    Rect region;
    Insets insets;
    /// Without a leading "#".
    std::string name;
    /// This is the marker that stands for a picture that was not found.
    bool missing = false;
};

}  // namespace engine
