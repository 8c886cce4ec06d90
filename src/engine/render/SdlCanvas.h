#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlHandle.h"

namespace engine {

class SdlTiles;

/// The canvas on an SDL renderer. Each frame is drawn into a texture, which a window then shows or which is read back.
class SdlCanvas final : public Canvas {
public:
    /// Off-screen; needs no display.
    explicit SdlCanvas(Size screen);
    /// On a window's renderer, which must outlive the canvas.
    SdlCanvas(Size screen, SDL_Renderer& renderer);
    ~SdlCanvas() override;

    double pixelsPerPoint() const override { return scale; }
    void pixelsPerPoint(double factor);

    /// Draws a frame, beginning with black. The drawing functions may only be used within `drawing`.
    void frame(const Drawing& drawing);
    /// The last frame.
    Bitmap pixels() const;
    /// Shows the last frame in the window, on black, with its top left corner at that pixel.
    void present(Vec2 corner);
    /// Whether the last frame drew all that it was given: a frame that meets many pictures for the first time leaves
    /// some of them to the next.
    bool complete() const;
    /// How many parts of textures the renderer holds.
    std::size_t tileCount() const;
    /// How many textures as large as the frame it keeps for effects and fills.
    std::size_t frameTextureCount() const;

    void drawTexture(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) override;
    void drawTriangles(const Texture& texture, std::span<const TexturedVertex> corners, const Paint& paint) override;
    void fillRect(const Rect& rect, const Paint& paint) override;
    void fillTriangles(std::span<const Vec2> corners, const Paint& paint) override;
    void clipped(const Rect& rect, const Transform& transform, const Drawing& content) override;
    void masked(const Drawing& stencil, bool inverted, const Drawing& content) override;
    void faded(std::uint8_t opacity, const Drawing& content) override;

private:
    /// Where drawing goes. Here and below, rectangles are in pixels from the top left.
    struct Destination {
        SDL_Texture* texture = nullptr;
        Rect clip;
    };

    /// Spare textures as large as the frame. Effects that nest borrow one each.
    struct Pool {
        std::vector<sdl::Handle<SDL_Texture>> free;
        std::uint32_t format;
        /// Frames in a row that borrowed none.
        int idle_frames = 0;
    };

    /// An opaque texture as large as the frame, of one colour.
    struct Solid {
        Color color;
        sdl::Handle<SDL_Texture> texture;
        int idle_frames = 0;
    };

    class Redirection;
    class Scratch;
    struct Quad;

    SdlCanvas(Size screen, sdl::Handle<SDL_Surface> surface, SDL_Renderer* window_renderer);

    Quad place(const Rect& rect, const Transform& transform) const;
    bool reaches(const Rect& box);
    bool oversized(Size size) const;
    void drawUpright(const Texture& texture, Rect source, const Quad& quad, const Paint& paint);
    void drawTurned(const Texture& texture, const Rect& source, const Quad& quad, const Paint& paint);
    void drawMesh(const Texture* texture, std::span<const TexturedVertex> corners, const Paint& paint);
    void fill(const Rect& box, Color color, int blend_mode);
    bool fillBySolid(const Rect& box, Color color);
    void copy(SDL_Texture& layer, int blend_mode, std::uint8_t opacity = 255);
    void drawOverBackdrop(SDL_Texture& layer, const Drawing& content);
    void colorMask(SDL_Texture& mask, SDL_Texture& colors);
    void direct(const Destination& where);
    void dropIdle();
    sdl::Handle<SDL_Texture> makeLayer(std::uint32_t format) const;
    /// A texture of one opaque colour.
    sdl::Handle<SDL_Texture> makeSolid(Color color, int width, int height) const;

    const Size screen;
    sdl::Handle<SDL_Surface> own_surface;
    sdl::Handle<SDL_Renderer> own_renderer;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlTiles> tiles;

    double scale = 0;
    Size extent;
    Transform to_pixels;
    sdl::Handle<SDL_Texture> frame_texture;
    Pool layers;
    Pool masks;
    /// The newest last.
    std::vector<Solid> solids;
    /// Whether the renderer blends a fill pixel by pixel, which is much slower than it copies.
    bool software = false;
    Destination destination;
    /// The box around all that was drawn, which tells how far a stencil reaches.
    Rect drawn;
};

}  // namespace engine
