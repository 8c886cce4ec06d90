#pragma once

// For the engine's own .cpp files only.

#include <string_view>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlHandle.h"

namespace engine::sdl {

/// Owns what an SDL call made. When it failed, throws its reason behind `what`.
template <class T>
Handle<T> own(T* made, std::string_view what) {
    if (!made) fail("{}: {}", what, SDL_GetError());
    return Handle<T>(made);
}

inline SDL_Rect toRect(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// A surface for reading the bitmap's pixels, which it does not copy.
Handle<SDL_Surface> view(const Bitmap& bitmap);
Bitmap toBitmap(SDL_Surface& surface);

}  // namespace engine::sdl
