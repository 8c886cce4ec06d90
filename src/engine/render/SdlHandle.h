#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(char* text) const;
};

/// Owns one of SDL's objects, without the need for SDL's headers.
template <class T>
using Handle = std::unique_ptr<T, Deleter>;

}  // namespace engine::sdl
