#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

/// Drains a picture's colour. `amount` is the share of grey in the result, of 255.
struct GreyFilter {
    bool operator==(const GreyFilter&) const = default;

    float red = 0.299F;
    float green = 0.587F;
    float blue = 0.114F;
    std::uint8_t amount = 255;
};

/// How one thing is drawn.
struct Paint {
    Paint tinted(Color tint) const { return {transform, color * tint, additive, grey}; }

    /// From the thing's own space to the screen's.
    Transform transform;
    /// Fills a shape and tints a texture; its alpha is the opacity.
    Color color;
    bool additive = false;
    const GreyFilter* grey = nullptr;
};

struct TexturedVertex {
    Vec2 position;
    /// In the texture's pixels, from its top left.
    Vec2 texel;
};

/// The two triangles that show `source`, in a texture's pixels from its top left, in `target`.
constexpr std::array<TexturedVertex, 6> quadCorners(const Rect& source, const Rect& target) {
    const auto corner = [&](double x, double y) {
        return TexturedVertex{target.origin() + target.size().at({x, y}),
                              source.origin() + source.size().at({x, 1 - y})};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

/// What nodes draw on: a window or an off-screen surface, measured in points from the bottom left.
class Canvas {
public:
    using Drawing = std::function<void()>;

    virtual ~Canvas() = default;

    virtual double pixelsPerPoint() const = 0;

    /// `source` is in the texture's pixels, from its top left.
    virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) = 0;
    virtual void drawTriangles(const Texture& texture, std::span<const TexturedVertex> corners, const Paint& paint) = 0;
    virtual void fillRect(const Rect& rect, const Paint& paint) = 0;
    virtual void fillTriangles(std::span<const Vec2> corners, const Paint& paint) = 0;

    /// Shows only the part of `content` that lies inside the mapped rectangle. These three nest.
    virtual void clipped(const Rect& rect, const Transform& transform, const Drawing& content) = 0;
    /// Shows `content` only where `stencil` draws or, inverted, only where it does not.
    virtual void masked(const Drawing& stencil, bool inverted, const Drawing& content) = 0;
    /// Shows `content` as one flat picture of the given opacity.
    virtual void faded(std::uint8_t opacity, const Drawing& content) = 0;
};

}  // namespace engine
