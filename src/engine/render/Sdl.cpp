#include "engine/render/Sdl.h"

#include <algorithm>

namespace engine::sdl {

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Deleter::operator()(char* text) const {
    SDL_free(text);
}

Subsystem::Subsystem(std::uint32_t flag) : flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail("{}", SDL_GetError());
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Handle<SDL_Surface> view(const Bitmap& bitmap) {
    auto* pixels = const_cast<Color*>(bitmap.pixels().data());
    const int pitch = bitmap.width() * static_cast<int>(sizeof(Color));
    return own(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width(), bitmap.height(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
        "cannot make a surface");
}

Bitmap toBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // Pixels of their own colours go straight into the bitmap; a palette or a transparent colour needs the surface's
    // own conversion, which a copy of the whole picture costs.
    const int pitch = surface.w * static_cast<int>(sizeof(Color));
    if (!SDL_ISPIXELFORMAT_INDEXED(surface.format->format) && !SDL_HasColorKey(&surface) &&
        SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), pitch) == 0) {
        return bitmap;
    }
    const auto rgba = own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a surface");
    // Rows of four-byte pixels have no padding.
    std::copy_n(static_cast<const Color*>(rgba->pixels), bitmap.pixels().size(), bitmap.pixels().begin());
    return bitmap;
}

}  // namespace engine::sdl
