/*
 * Discards textures, triangles and fills, yet still runs what clips, masks and fades enclose, so a
 * scene drawn on it is walked in full.
 */
#pragma once

#include "engine/render/Canvas.h"

namespace bench {

/// Draws nothing, which leaves the engine's own work to be measured.
class BlindCanvas final : public engine::Canvas {
public:
    double pixelsPerPoint() const override { return 1; }
    void drawTexture(const engine::Texture&, const engine::Rect&, const engine::Rect&, const engine::Paint&) override {}
    void drawTriangles(const engine::Texture&, std::span<const engine::TexturedVertex>, const engine::Paint&) override {
    }
    void fillRect(const engine::Rect&, const engine::Paint&) override {}
    void fillTriangles(std::span<const engine::Vec2>, const engine::Paint&) override {}
    void clipped(const engine::Rect&, const engine::Transform&, const Drawing& content) override { content(); }
    // Only the second drawing runs; the first is dropped, so its cost is absent from a blind
    // frame.
    void masked(const Drawing&, bool, const Drawing& content) override { content(); }
    void faded(std::uint8_t, const Drawing& content) override { content(); }
};

}  // namespace bench
