#include "engine/render/SdlTiles.h"

#include <algorithm>

namespace engine {
namespace {

/// The format that the software renderer blends fastest.
constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kIdleFrames = 600;
/// Whatever grows or shrinks leaves a scaled tile behind in every frame.
constexpr int kIdleFramesWhenScaled = 1;
/// What a frame may spend on making tiles, in pixels decoded, cut and scaled: a few milliseconds. The first new tile of
/// a frame is made whatever it costs; those beyond the budget are made in the frames that follow, so that a screen
/// opened for the first time brings its pictures in over two or three frames rather than stalling one.
constexpr double kWorkPerFrame = 450'000;
/// A size asked for in this many frames in a row gets a tile of its own; until then the renderer stretches the
/// tile of the texture's own size, so that a pop-up growing into place scales nothing beforehand.
constexpr int kFramesBeforeScaling = 3;
/// A scaled tile drawn in this many frames belongs to something at rest, such as the middle of a pop-up's nine-slice,
/// and is kept as long as any other, so that the pop-up opened again need not scale it again.
constexpr int kSettledFrames = 30;

Color greyed(Color color, const GreyFilter& filter) {
    const double grey = toChannel(color.r * filter.red + color.g * filter.green + color.b * filter.blue);
    const auto mix = [&](double channel) { return toChannel(std::lerp(channel, grey, filter.amount / 255.0)); };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

Bitmap cutOut(const SdlTiles::Key& key) {
    const auto& source = key.texture->pixels();
    const auto [left, top, width, height] = key.region;
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        const int source_y = top + (key.mirror_y ? height - 1 - y : y);
        const auto row = part.pixels().subspan(y * width, width);
        std::ranges::copy(source.pixels().subspan(source_y * source.width() + left, width), row.begin());
        if (key.mirror_x) std::ranges::reverse(row);
    }
    if (key.grey) {
        for (auto& pixel : part.pixels()) pixel = greyed(pixel, *key.grey);
    }
    return part;
}

/// Smoothing mixes in the colour of transparent pixels, which would give every outline a dark fringe.
/// So those next to a visible pixel take its colour.
void spreadEdgeColors(Bitmap& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    const auto pixels = bitmap.pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto& pixel = pixels[y * width + x];
            if (pixel.a > 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (const auto next = pixels[row * width + column]; next.a > 0) pixel = next.withAlpha(0);
                }
            }
        }
    }
}

}  // namespace

bool SdlTiles::Key::operator==(const Key& other) const {
    return texture == other.texture && SDL_RectEquals(&region, &other.region) && grey == other.grey &&
           mirror_x == other.mirror_x && mirror_y == other.mirror_y && scaled.x == other.scaled.x &&
           scaled.y == other.scaled.y;
}

std::size_t SdlTiles::Hash::operator()(const Key& key) const {
    auto hash = std::hash<const Texture*>()(key.texture);
    for (const int part : {key.region.x, key.region.y, key.scaled.x, key.scaled.y}) hash = hash * 8191 + part;
    return hash;
}

SdlTiles::SdlTiles(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    software = info.flags & SDL_RENDERER_SOFTWARE;
}

const SdlTiles::Tile* SdlTiles::get(const Key& key) {
    // A new texture may have the address of one that has ended.
    if (const auto known = tiles.find(key); known == tiles.end() || !known->second.source.alive()) {
        const double work = workOf(key);
        if (work_done > 0 && work_done + work > kWorkPerFrame) {
            ++deferred;
            return nullptr;
        }
        work_done += work;
    }
    return &make(key);
}

const SdlTiles::Tile& SdlTiles::make(const Key& key) {
    auto& tile = tiles[key];
    if (!tile.source.alive()) tile = key.scaled.x > 0 ? scale(key) : cut(key);
    tile.idle_frames = 0;
    return tile;
}

double SdlTiles::workOf(const Key& key) const {
    const auto size = key.texture->size();
    double work = key.texture->decoded() ? 0 : size.width * size.height;
    auto original = key;
    original.scaled = {};
    if (const auto known = tiles.find(original); known == tiles.end() || !known->second.source.alive()) {
        work += key.region.w * key.region.h;
    }
    return work + key.scaled.x * key.scaled.y;
}

const SdlTiles::Tile* SdlTiles::get(Key key, int width, int height) {
    if (!software || (width == key.region.w && height == key.region.h)) return get(key);
    auto scaled = key;
    scaled.scaled = {width, height};
    if (const auto known = tiles.find(scaled); known != tiles.end() && known->second.source.alive()) {
        known->second.idle_frames = 0;
        return &known->second;
    }
    auto& asked = asked_sizes[scaled];
    asked.this_frame = true;
    return asked.frames + 1 >= kFramesBeforeScaling ? get(scaled) : get(key);
}

void SdlTiles::endFrame() {
    work_done = 0;
    last_deferred = std::exchange(deferred, 0);
    for (auto entry = asked_sizes.begin(); entry != asked_sizes.end();) {
        auto& [key, asked] = *entry;
        ++asked.frames;
        const bool again = std::exchange(asked.this_frame, false) && !tiles.contains(key);
        entry = again ? std::next(entry) : asked_sizes.erase(entry);
    }
    for (auto entry = tiles.begin(); entry != tiles.end();) {
        auto& [key, tile] = *entry;
        if (tile.idle_frames == 0) ++tile.drawn_frames;
        const bool passing = key.scaled.x > 0 && tile.drawn_frames < kSettledFrames;
        const int patience = passing ? kIdleFramesWhenScaled : kIdleFrames;
        entry = tile.source.alive() && tile.idle_frames++ <= patience ? std::next(entry) : tiles.erase(entry);
    }
}

SdlTiles::Tile SdlTiles::cut(const Key& key) const {
    auto part = cutOut(key);
    Tile tile{.source = key.texture};
    tile.opaque = std::ranges::all_of(part.pixels(), [](Color pixel) { return pixel.a == 255; });
    if (!tile.opaque) spreadEdgeColors(part);
    auto pixels = sdl::own(SDL_ConvertSurfaceFormat(sdl::view(part).get(), kFormat, 0), "cannot convert a picture");
    tile.texture = upload(*pixels);
    if (software) tile.pixels = std::move(pixels);
    return tile;
}

SdlTiles::Tile SdlTiles::scale(Key key) {
    const auto [width, height] = std::exchange(key.scaled, {});
    const auto& original = make(key);
    const auto pixels =
        sdl::own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat), "cannot scale a picture");
    SDL_SoftStretchLinear(original.pixels.get(), nullptr, pixels.get(), nullptr);
    return {.source = key.texture, .texture = upload(*pixels), .opaque = original.opaque};
}

sdl::Handle<SDL_Texture> SdlTiles::upload(SDL_Surface& pixels) const {
    auto texture = sdl::own(SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h),
                            "cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
