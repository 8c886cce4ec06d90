#include "engine/render/SdlTiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

/// The pixel in the tiles' format.
std::uint32_t packed(Color color) {
    return static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
           static_cast<std::uint32_t>(color.g) << 8 | color.b;
}

constexpr std::uint32_t kAlpha = 0xFF000000;

/// What a tile's pixels have in common.
struct Cut {
    bool opaque = false;
    /// All of one colour, as text is, whatever their alpha.
    bool one_colour = false;
};

/// The region of the texture in the tiles' format, mirrored and greyed as the key says.
Cut cutOut(const SdlTiles::Key& key, SDL_Surface& part) {
    const auto& source = key.texture->pixels();
    const auto [left, top, width, height] = key.region;
    // Every pixel's bits, together: the alpha is opaque only if all are, and the colour is one if it is each one's.
    std::uint32_t all = ~0U;
    std::uint32_t any = 0;
    for (int y = 0; y < height; ++y) {
        const int source_y = top + (key.mirror_y ? height - 1 - y : y);
        const auto* from = source.pixels().subspan(source_y * source.width() + left, width).data();
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(part.pixels) + y * part.pitch);
        if (key.mirror_x || key.grey) {
            for (int x = 0; x < width; ++x) {
                auto pixel = from[key.mirror_x ? width - 1 - x : x];
                if (key.grey) pixel = greyed(pixel, *key.grey);
                row[x] = packed(pixel);
                all &= row[x];
                any |= row[x];
            }
        } else {
            // Most tiles are neither mirrored nor greyed, and this loop is most of what making them costs.
            for (int x = 0; x < width; ++x) {
                row[x] = packed(from[x]);
                all &= row[x];
                any |= row[x];
            }
        }
    }
    return {.opaque = (all & kAlpha) == kAlpha, .one_colour = (all & ~kAlpha) == (any & ~kAlpha)};
}

/// Smoothing mixes in the colour of transparent pixels, which would give every outline a dark fringe.
/// So those next to a visible pixel take its colour: of the last of them, row by row.
void spreadEdgeColors(SDL_Surface& part) {
    const int width = part.w;
    const int height = part.h;
    const auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(part.pixels) + y * part.pitch);
    };
    // Whether a column has a visible pixel in the rows around the one at hand, so that the wide clear parts of a
    // picture cost a look each. The pixels changed keep their transparency, so none of them counts.
    const auto visible = [&](int y, std::vector<std::uint8_t>& columns) {
        const auto* pixels = row(y);
        for (int x = 0; x < width; ++x) columns[x + 1] = (pixels[x] & kAlpha) != 0;
    };
    std::vector<std::uint8_t> above(width + 2);
    std::vector<std::uint8_t> here(width + 2);
    std::vector<std::uint8_t> below(width + 2);
    std::vector<std::uint8_t> near(width + 2);
    visible(0, here);
    for (int y = 0; y < height; ++y) {
        const int first = std::max(y - 1, 0);
        const int last = std::min(y + 1, height - 1);
        if (y + 1 < height) {
            visible(y + 1, below);
        } else {
            std::ranges::fill(below, 0);
        }
        for (int x = 0; x < width + 2; ++x) near[x] = above[x] | here[x] | below[x];
        std::swap(above, here);
        std::swap(here, below);
        auto* pixels = row(y);
        for (int x = 0; x < width; ++x) {
            if ((pixels[x] & kAlpha) != 0 || (near[x] | near[x + 1] | near[x + 2]) == 0) continue;
            for (int r = last; r >= first; --r) {
                const auto* around = row(r);
                const int from = std::min(x + 1, width - 1);
                const int to = std::max(x - 1, 0);
                int column = from;
                while (column >= to && (around[column] & kAlpha) == 0) --column;
                if (column >= to) {
                    pixels[x] = around[column] & ~kAlpha;
                    break;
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
    auto pixels =
        sdl::own(SDL_CreateRGBSurfaceWithFormat(0, key.region.w, key.region.h, 32, kFormat), "cannot cut a picture");
    Tile tile{.source = key.texture};
    const auto made = cutOut(key, *pixels);
    tile.opaque = made.opaque;
    // The clear pixels of a piece of text are of its colour already.
    if (!made.opaque && !made.one_colour) spreadEdgeColors(*pixels);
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
