#include "engine/render/SdlCanvas.h"

#include <algorithm>

#include "engine/render/SdlTiles.h"

namespace engine {
namespace {

constexpr auto kOpaqueFormat = SDL_PIXELFORMAT_RGB888;
constexpr auto kMaskFormat = SDL_PIXELFORMAT_ARGB8888;
/// Whatever has a coordinate beyond this, or one that is not a number, is not drawn.
constexpr double kFarthest = 1e9;
/// A distance in pixels that nobody can see.
constexpr double kHair = 1e-3;
/// The colours of translucent fills whose solid textures are kept: masks and panels use only a few.
constexpr std::size_t kSolidColors = 4;
/// Textures as large as the frame that no frame has used for this long go, as the tiles do: a screen that has closed
/// leaves its masks and fills behind otherwise, several megabytes each.
constexpr int kIdleFrames = 600;

bool sane(Vec2 point) {
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest;
}

/// Edges that should meet may differ in their last bit; the hair keeps those at exact halves together.
double snap(double coordinate) {
    return std::floor(coordinate + 0.5 + kHair);
}

Rect between(Vec2 first, Vec2 second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(first.x - second.x),
            std::abs(first.y - second.y)};
}

Rect snapped(const Rect& rect) {
    return between({snap(rect.x), snap(rect.y)}, {snap(rect.right()), snap(rect.top())});
}

/// The whole pixels that the rectangle touches.
Rect covering(const Rect& rect) {
    return between({std::floor(rect.x + kHair), std::floor(rect.y + kHair)},
                   {std::ceil(rect.right() - kHair), std::ceil(rect.top() - kHair)});
}

Rect joined(const Rect& first, const Rect& second) {
    return between({std::min(first.x, second.x), std::min(first.y, second.y)},
                   {std::max(first.right(), second.right()), std::max(first.top(), second.top())});
}

Rect boxAround(std::span<const TexturedVertex> corners, Vec2 TexturedVertex::*point) {
    Rect box(corners.front().*point, {});
    for (const auto& corner : corners) box = joined(box, Rect(corner.*point, {}));
    return box;
}

SDL_FPoint toPoint(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_BlendMode blendMode(const Paint& paint, bool opaque) {
    if (paint.additive) return SDL_BLENDMODE_ADD;
    return opaque && paint.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_Texture* styled(SDL_Texture& texture, Color color, SDL_BlendMode mode) {
    SDL_SetTextureColorMod(&texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(&texture, color.a);
    SDL_SetTextureBlendMode(&texture, mode);
    return &texture;
}

SdlTiles::Key tileKey(const Texture& texture, const Rect& region, const Paint& paint) {
    return {&texture, sdl::toRect(region), paint.grey ? std::optional(*paint.grey) : std::nullopt};
}

/// Cuts a convex polygon down to where `side * (position.*axis - limit)` is not negative.
void cutAlong(std::vector<TexturedVertex>& polygon, double Vec2::*axis, double limit, double side) {
    const auto depth = [&](const TexturedVertex& corner) { return side * (corner.position.*axis - limit); };
    if (std::ranges::all_of(polygon, [&](const auto& corner) { return depth(corner) >= 0; })) return;
    std::vector<TexturedVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& from = polygon[i];
        const auto& to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        if ((depth(from) < 0) == (depth(to) < 0)) continue;
        const double share = depth(from) / (depth(from) - depth(to));
        kept.push_back(
            {from.position + (to.position - from.position) * share, from.texel + (to.texel - from.texel) * share});
    }
    polygon = std::move(kept);
}

/// The triangles in pixels, cut to the frame: the software renderer's integers overflow on far corners.
std::vector<TexturedVertex> fitMesh(std::span<const TexturedVertex> corners, const Transform& transform, Size frame) {
    std::vector<TexturedVertex> mesh;
    std::vector<TexturedVertex> polygon;
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        polygon.clear();
        for (const auto& corner : corners.first(3)) polygon.push_back({transform.apply(corner.position), corner.texel});
        if (!std::ranges::all_of(polygon,
                                 [](const auto& corner) { return sane(corner.position) && sane(corner.texel); })) {
            continue;
        }
        cutAlong(polygon, &Vec2::x, 0, 1);
        cutAlong(polygon, &Vec2::y, 0, 1);
        cutAlong(polygon, &Vec2::x, frame.width, -1);
        cutAlong(polygon, &Vec2::y, frame.height, -1);
        for (std::size_t i = 2; i < polygon.size(); ++i)
            mesh.insert(mesh.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return mesh;
}

/// Narrows one axis of a stretch to the whole texels that show between `low` and `high`.
void cropAxis(double& source, double& source_length, double& target, double& target_length, bool mirrored, double low,
              double high) {
    const double texel = target_length / source_length;
    const double before = std::max(std::floor((low - target) / texel), 0.0);
    const double after = std::max(std::floor((target + target_length - high) / texel), 0.0);
    source += mirrored ? after : before;
    source_length -= before + after;
    target += before * texel;
    target_length = source_length * texel;
}

/// Narrows a stretch along one axis to the whole texels that reach into the clip, and the target to the clip itself.
/// False when nothing of it is inside.
bool cropStretchAxis(int& source, int& source_length, int& target, int& target_length, int low, int high) {
    if (target >= low && target + target_length <= high) return true;
    const int from = std::max(target, low);
    const int to = std::min(target + target_length, high);
    if (to <= from || source_length <= 0) return false;
    const double texel = static_cast<double>(target_length) / source_length;
    const int first = std::clamp(static_cast<int>(std::floor((from - target) / texel)), 0, source_length - 1);
    const int last = std::clamp(static_cast<int>(std::ceil((to - target) / texel)), first + 1, source_length);
    source += first;
    source_length = last - first;
    target = from;
    target_length = to - from;
    return true;
}

}  // namespace

/// A rectangle in pixels: where its top left corner has gone, and its upper and left edges from there.
struct SdlCanvas::Quad {
    bool valid() const { return sane(corner) && sane(across) && sane(down); }
    bool upright() const { return std::abs(across.y) < kHair && std::abs(down.x) < kHair; }
    bool sheared() const { return std::abs(across.x * down.x + across.y * down.y) > across.length() / 2; }
    Rect box() const {
        const auto diagonal = between(corner, corner + across + down);
        return upright() ? snapped(diagonal) : covering(joined(diagonal, between(corner + across, corner + down)));
    }

    Vec2 corner;
    Vec2 across;
    Vec2 down;
};

/// Sends drawing elsewhere while it lives.
class SdlCanvas::Redirection {
public:
    Redirection(SdlCanvas& canvas, const Destination& where) : canvas(canvas), previous(canvas.destination) {
        canvas.direct(where);
    }
    Redirection(SdlCanvas& canvas, SDL_Texture& layer) : Redirection(canvas, {&layer, canvas.destination.clip}) {}
    Redirection(const Redirection&) = delete;
    ~Redirection() { canvas.direct(previous); }

private:
    SdlCanvas& canvas;
    Destination previous;
};

/// A texture on loan from a pool.
class SdlCanvas::Scratch {
public:
    Scratch(const SdlCanvas& canvas, Pool& pool) : pool(pool) {
        pool.idle_frames = 0;
        if (pool.free.empty()) pool.free.push_back(canvas.makeLayer(pool.format));
        texture = std::move(pool.free.back());
        pool.free.pop_back();
    }
    ~Scratch() { pool.free.push_back(std::move(texture)); }

    SDL_Texture& operator*() const { return *texture; }

private:
    Pool& pool;
    sdl::Handle<SDL_Texture> texture;
};

// The software renderer wants a surface, although nothing is ever drawn on it.
SdlCanvas::SdlCanvas(Size screen)
    : SdlCanvas(screen, sdl::own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kOpaqueFormat), "cannot make a surface"),
                nullptr) {}

SdlCanvas::SdlCanvas(Size screen, SDL_Renderer& renderer) : SdlCanvas(screen, nullptr, &renderer) {}

SdlCanvas::SdlCanvas(Size screen, sdl::Handle<SDL_Surface> surface, SDL_Renderer* window_renderer)
    : screen(screen),
      own_surface(std::move(surface)),
      own_renderer(own_surface ? sdl::own(SDL_CreateSoftwareRenderer(own_surface.get()), "cannot draw") : nullptr),
      renderer(own_renderer ? own_renderer.get() : window_renderer),
      tiles(std::make_unique<SdlTiles>(*renderer)),
      layers{.format = kOpaqueFormat},
      masks{.format = kMaskFormat} {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software = info.flags & SDL_RENDERER_SOFTWARE;
    pixelsPerPoint(1);
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::pixelsPerPoint(double factor) {
    if (std::exchange(scale, factor) == factor) return;
    extent = {std::max(snap(screen.width * scale), 1.0), std::max(snap(screen.height * scale), 1.0)};
    to_pixels = {.a = scale, .d = -scale, .ty = extent.height};
    layers.free.clear();
    masks.free.clear();
    solids.clear();
    frame_texture = makeLayer(kOpaqueFormat);
}

void SdlCanvas::frame(const Drawing& drawing) {
    const Redirection into_frame(*this, {frame_texture.get(), Rect(extent)});
    fill(Rect(extent), kBlack, SDL_BLENDMODE_NONE);
    drawing();
    tiles->endFrame();
    dropIdle();
}

void SdlCanvas::dropIdle() {
    for (auto* pool : {&layers, &masks}) {
        if (pool->idle_frames++ > kIdleFrames) pool->free.clear();
    }
    std::erase_if(solids, [](Solid& solid) { return solid.idle_frames++ > kIdleFrames; });
}

Bitmap SdlCanvas::pixels() const {
    const auto area = sdl::toRect(Rect(extent));
    Bitmap bitmap(area.w, area.h);
    SDL_SetRenderTarget(renderer, frame_texture.get());
    const int pitch = area.w * static_cast<int>(sizeof(Color));
    const int status = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0) fail("cannot read the frame: {}", SDL_GetError());
    for (auto& pixel : bitmap.pixels()) pixel.a = 255;
    return bitmap;
}

void SdlCanvas::present(Vec2 corner) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    const auto area = sdl::toRect({corner, extent});
    SDL_RenderCopy(renderer, styled(*frame_texture, kWhite, SDL_BLENDMODE_NONE), nullptr, &area);
    SDL_RenderPresent(renderer);
}

bool SdlCanvas::complete() const {
    return tiles->complete();
}

std::size_t SdlCanvas::tileCount() const {
    return tiles->count();
}

std::size_t SdlCanvas::frameTextureCount() const {
    return layers.free.size() + masks.free.size() + solids.size();
}

void SdlCanvas::drawTexture(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) {
    const auto quad = place(target, paint.transform);
    if (!quad.valid() || !reaches(quad.box())) return;
    const auto region = covering(source).intersection(Rect(texture.size()));
    if (source.empty() || region.empty()) return;
    if (quad.upright()) {
        drawUpright(texture, region, quad, paint);
    } else if (quad.sheared() || oversized(quad.box().size())) {
        drawMesh(&texture, quadCorners(region, target), paint);
    } else {
        drawTurned(texture, region, quad, paint);
    }
}

void SdlCanvas::drawTriangles(const Texture& texture, std::span<const TexturedVertex> corners, const Paint& paint) {
    drawMesh(&texture, corners, paint);
}

void SdlCanvas::fillRect(const Rect& rect, const Paint& paint) {
    const auto quad = place(rect, paint.transform);
    if (!quad.valid() || !reaches(quad.box())) return;
    if (quad.upright()) {
        fill(quad.box().intersection(destination.clip), paint.color, blendMode(paint, true));
    } else {
        drawMesh(nullptr, quadCorners({}, rect), paint);
    }
}

void SdlCanvas::fillTriangles(std::span<const Vec2> corners, const Paint& paint) {
    std::vector<TexturedVertex> mesh;
    for (const auto corner : corners) mesh.push_back({corner});
    drawMesh(nullptr, mesh, paint);
}

void SdlCanvas::clipped(const Rect& rect, const Transform& transform, const Drawing& content) {
    const auto quad = place(rect, transform);
    if (rect.empty() || !quad.valid()) return;
    const auto clip = quad.box().intersection(destination.clip);
    if (clip.empty()) return;
    const Redirection inside(*this, {destination.texture, clip});
    if (quad.upright()) {
        content();
    } else {
        masked([&] { fillRect(rect, {transform}); }, false, content);
    }
}

// The stencil is drawn on a clear layer for its alpha alone. That layer is then given the colours that belong
// inside the stencil and laid over the rest. This needs only the blend modes that every renderer has.
void SdlCanvas::masked(const Drawing& stencil, bool inverted, const Drawing& content) {
    const Scratch mask(*this, masks);
    const auto drawn_before = std::exchange(drawn, {});
    {
        const Redirection into_mask(*this, *mask);
        fill(destination.clip, kBlack.withAlpha(0), SDL_BLENDMODE_NONE);
        stencil();
    }
    const Destination stencil_area{destination.texture,
                                   std::exchange(drawn, drawn_before).intersection(destination.clip)};
    if (stencil_area.clip.empty()) {
        if (inverted) content();
        return;
    }

    {
        const Redirection narrowed(*this, stencil_area);
        if (inverted) {
            colorMask(*mask, *destination.texture);
        } else {
            const Scratch layer(*this, layers);
            drawOverBackdrop(*layer, content);
            colorMask(*mask, *layer);
        }
    }
    if (inverted) content();
    const Redirection narrowed(*this, stencil_area);
    copy(*mask, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::faded(std::uint8_t opacity, const Drawing& content) {
    if (opacity == 255) {
        content();
    } else if (opacity > 0) {
        const Scratch layer(*this, layers);
        drawOverBackdrop(*layer, content);
        copy(*layer, SDL_BLENDMODE_BLEND, opacity);
    }
}

SdlCanvas::Quad SdlCanvas::place(const Rect& rect, const Transform& transform) const {
    return {to_pixels.apply(transform.apply({rect.x, rect.top()})),
            Vec2(transform.a, -transform.b) * (rect.width * scale),
            Vec2(-transform.c, transform.d) * (rect.height * scale)};
}

/// Whether something in this box can be seen. If so, it counts as drawn.
bool SdlCanvas::reaches(const Rect& box) {
    const auto& clip = destination.clip;
    if (box.empty() || box.x >= clip.right() || box.right() <= clip.x || box.y >= clip.top() || box.top() <= clip.y) {
        return false;
    }
    drawn = drawn.empty() ? box : joined(drawn, box);
    return true;
}

/// Too large to be scaled as a whole for the sake of the part that shows.
bool SdlCanvas::oversized(Size size) const {
    return std::max(size.width, size.height) > 2 * std::max(extent.width, extent.height);
}

void SdlCanvas::drawUpright(const Texture& texture, Rect source, const Quad& quad, const Paint& paint) {
    const bool mirror_x = quad.across.x < 0;
    const bool mirror_y = quad.down.y < 0;
    auto box = quad.box();
    if (oversized(box.size())) {
        cropAxis(source.x, source.width, box.x, box.width, mirror_x, 0, extent.width);
        cropAxis(source.y, source.height, box.y, box.height, mirror_y, 0, extent.height);
        box = snapped(oversized(box.size()) ? box.intersection(Rect(extent)) : box);
        if (source.empty() || box.empty()) return;
    }
    auto key = tileKey(texture, source, paint);
    key.mirror_x = mirror_x;
    key.mirror_y = mirror_y;
    auto area = sdl::toRect(box);
    const auto* tile = tiles->get(key, area.w, area.h);
    if (!tile) return;
    SDL_Rect part{};
    SDL_QueryTexture(tile->texture.get(), nullptr, nullptr, &part.w, &part.h);
    // The software renderer stretches a picture that reaches past its target's edge into a copy of its whole size
    // first, which for a logo zooming in from three times its size costs more than the rest of the frame. Only the
    // whole texels within the clip are stretched instead, onto the clip: they may be drawn less than a texel wider.
    if (software && (part.w != area.w || part.h != area.h)) {
        const auto clip = sdl::toRect(destination.clip);
        if (!cropStretchAxis(part.x, part.w, area.x, area.w, clip.x, clip.x + clip.w) ||
            !cropStretchAxis(part.y, part.h, area.y, area.h, clip.y, clip.y + clip.h))
            return;
    }
    SDL_RenderCopy(renderer, styled(*tile->texture, paint.color, blendMode(paint, tile->opaque)), &part, &area);
}

void SdlCanvas::drawTurned(const Texture& texture, const Rect& source, const Quad& quad, const Paint& paint) {
    const Size size{snap(quad.across.length()), snap(quad.down.length())};
    if (Rect(size).empty()) return;
    auto key = tileKey(texture, source, paint);
    key.mirror_y = quad.across.x * quad.down.y < quad.across.y * quad.down.x;
    const auto* tile = tiles->get(key, static_cast<int>(size.width), static_cast<int>(size.height));
    if (!tile) return;

    const auto origin = toPoint(quad.corner + (quad.across + quad.down) / 2 - size.center());
    const SDL_FRect area{origin.x, origin.y, static_cast<float>(size.width), static_cast<float>(size.height)};
    const double degrees = std::atan2(quad.across.y, quad.across.x) / radians(1);
    SDL_RenderCopyExF(renderer, styled(*tile->texture, paint.color, blendMode(paint, false)), nullptr, &area, degrees,
                      nullptr, SDL_FLIP_NONE);
}

void SdlCanvas::drawMesh(const Texture* texture, std::span<const TexturedVertex> corners, const Paint& paint) {
    const auto mesh = fitMesh(corners, to_pixels * paint.transform, extent);
    if (mesh.empty() || !reaches(covering(boxAround(mesh, &TexturedVertex::position)))) return;

    Rect region{0, 0, 1, 1};
    SDL_Texture* tile = nullptr;
    if (texture) {
        region = covering(boxAround(corners, &TexturedVertex::texel)).intersection(Rect(texture->size()));
        if (region.empty()) return;
        const auto* made = tiles->get(tileKey(*texture, region, paint));
        if (!made) return;
        tile = styled(*made->texture, kWhite, blendMode(paint, false));
    }
    std::vector<SDL_Vertex> vertices;
    for (const auto& [position, texel] : mesh) {
        const Vec2 share{std::clamp((texel.x - region.x) / region.width, 0.0, 1.0),
                         std::clamp((texel.y - region.y) / region.height, 0.0, 1.0)};
        const auto [r, g, b, a] = paint.color;
        vertices.push_back({toPoint(Vec2(snap(position.x), snap(position.y))), {r, g, b, a}, toPoint(share)});
    }
    SDL_SetRenderDrawBlendMode(renderer, blendMode(paint, true));
    SDL_RenderGeometry(renderer, tile, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlCanvas::fill(const Rect& box, Color color, int blend_mode) {
    if (blend_mode == SDL_BLENDMODE_BLEND && fillBySolid(box, color)) return;
    const auto area = sdl::toRect(box);
    SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(blend_mode));
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &area);
}

// The software renderer blends a translucent fill pixel by pixel, but copies an opaque texture with one alpha for all
// of it several times faster: a dimming mask over the whole screen took a quarter of a frame. The copy would make
// the pixels of a mask opaque, so masks are filled as before.
bool SdlCanvas::fillBySolid(const Rect& box, Color color) {
    std::uint32_t format = 0;
    if (!software || color.a == 0 || color.a == 255 || !destination.texture ||
        SDL_QueryTexture(destination.texture, &format, nullptr, nullptr, nullptr) != 0 || format != kOpaqueFormat) {
        return false;
    }
    const auto area = sdl::toRect(box);
    const auto bounds = sdl::toRect(Rect(extent));
    SDL_Rect part{};
    if (!SDL_IntersectRect(&area, &bounds, &part)) return true;

    const auto opaque = color.withAlpha(255);
    auto known = std::ranges::find(solids, opaque, &Solid::color);
    if (known == solids.end()) {
        if (solids.size() == kSolidColors) solids.erase(solids.begin());
        solids.push_back({opaque, makeSolid(color, bounds.w, bounds.h)});
        known = std::prev(solids.end());
    } else {
        std::rotate(known, std::next(known), solids.end());
        known = std::prev(solids.end());
    }
    known->idle_frames = 0;
    SDL_RenderCopy(renderer, styled(*known->texture, kWhite.withAlpha(color.a), SDL_BLENDMODE_BLEND), &part, &part);
    return true;
}

void SdlCanvas::copy(SDL_Texture& layer, int blend_mode, std::uint8_t opacity) {
    const auto area = sdl::toRect(destination.clip);
    SDL_RenderCopy(renderer, styled(layer, kWhite.withAlpha(opacity), static_cast<SDL_BlendMode>(blend_mode)), &area,
                   &area);
}

/// Starting from what is drawn already keeps layers opaque, so that all blending on them comes out as it would in
/// place.
void SdlCanvas::drawOverBackdrop(SDL_Texture& layer, const Drawing& content) {
    auto& backdrop = *destination.texture;
    const Redirection into_layer(*this, layer);
    copy(backdrop, SDL_BLENDMODE_NONE);
    content();
}

/// Adding white and then multiplying replaces the mask's colours, and neither touches its alpha.
void SdlCanvas::colorMask(SDL_Texture& mask, SDL_Texture& colors) {
    const Redirection into_mask(*this, mask);
    fill(destination.clip, kWhite, SDL_BLENDMODE_ADD);
    copy(colors, SDL_BLENDMODE_MOD);
}

void SdlCanvas::direct(const Destination& where) {
    destination = where;
    SDL_SetRenderTarget(renderer, where.texture);
    const auto clip = sdl::toRect(where.clip);
    SDL_RenderSetClipRect(renderer, where.texture ? &clip : nullptr);
}

// Filled where it lies: a surface of the colour copied into it cost a pop-up's first frame two more screens of
// pixels to write.
sdl::Handle<SDL_Texture> SdlCanvas::makeSolid(Color color, int width, int height) const {
    auto texture = sdl::own(SDL_CreateTexture(renderer, kOpaqueFormat, SDL_TEXTUREACCESS_STREAMING, width, height),
                            "cannot make a fill");
    const std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)> format(SDL_AllocFormat(kOpaqueFormat),
                                                                             SDL_FreeFormat);
    void* pixels = nullptr;
    int pitch = 0;
    if (!format || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        fail("cannot make a fill: {}", SDL_GetError());
    }
    const auto value = SDL_MapRGB(format.get(), color.r, color.g, color.b);
    for (int y = 0; y < height; ++y) std::fill_n(static_cast<std::uint32_t*>(pixels) + y * pitch / 4, width, value);
    SDL_UnlockTexture(texture.get());
    return texture;
}

sdl::Handle<SDL_Texture> SdlCanvas::makeLayer(std::uint32_t format) const {
    const auto area = sdl::toRect(Rect(extent));
    return sdl::own(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, area.w, area.h),
                    "cannot make a layer");
}

}  // namespace engine
