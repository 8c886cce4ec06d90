#pragma once

// For the engine's own .cpp files only.

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/render/Bitmap.h"

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Handle = std::unique_ptr<T, Deleter>;

/// Owns what an SDL call made. When it failed, throws its reason behind `what`.
template <class T>
Handle<T> own(T* made, std::string_view what) {
    if (!made) fail("{}: {}", what, SDL_GetError());
    return Handle<T>(made);
}

/// A surface for reading the bitmap's pixels, which it does not copy.
Handle<SDL_Surface> view(const Bitmap& bitmap);
Bitmap toBitmap(SDL_Surface& surface);

}  // namespace engine::sdl
