#pragma once

#include <cstdint>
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

/// Keeps one of SDL's subsystems running. Throws when it cannot start.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

private:
    std::uint32_t flag;
};

}  // namespace engine::sdl
