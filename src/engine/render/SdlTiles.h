#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"

namespace engine {

/// A renderer's copies of the parts of textures that it draws. Each is mirrored, greyed and (for the software
/// renderer) scaled beforehand, so that drawing it is a plain copy, and none can pick up its neighbours in a sheet.
class SdlTiles {
public:
    struct Key {
        bool operator==(const Key& other) const;

        const Texture* texture;
        /// Not empty, and inside the texture.
        SDL_Rect region;
        std::optional<GreyFilter> grey;
        bool mirror_x = false;
        bool mirror_y = false;
        /// The size to scale to; zero for the region's own.
        SDL_Point scaled{};
    };

    struct Tile {
        Owner source;
        sdl::Handle<SDL_Texture> texture;
        /// Kept where scaled tiles are made from it.
        sdl::Handle<SDL_Surface> pixels;
        bool opaque = false;
        int idle_frames = 0;
        int drawn_frames = 0;
    };

    explicit SdlTiles(SDL_Renderer& renderer);

    /// Null when this frame has made as many new tiles as it may: the next frames make it.
    const Tile* get(const Key& key);
    /// The tile for covering that many pixels.
    const Tile* get(Key key, int width, int height);
    /// Drops the tiles whose texture has ended or that were not drawn for a while.
    void endFrame();
    std::size_t count() const { return tiles.size(); }
    /// Whether the last frame had every tile that it asked for.
    bool complete() const { return last_deferred == 0; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    const Tile& make(const Key& key);
    double workOf(const Key& key) const;
    Tile cut(const Key& key) const;
    Tile scale(Key key);
    sdl::Handle<SDL_Texture> upload(SDL_Surface& pixels) const;

    /// A size that has no tile yet, and the frames in a row that have asked for it.
    struct Asked {
        int frames = 0;
        bool this_frame = false;
    };

    SDL_Renderer& renderer;
    bool software = false;
    std::unordered_map<Key, Tile, Hash> tiles;
    std::unordered_map<Key, Asked, Hash> asked_sizes;
    /// This frame's, in pixels decoded, cut and scaled.
    double work_done = 0;
    int deferred = 0;
    int last_deferred = 0;
};

}  // namespace engine
