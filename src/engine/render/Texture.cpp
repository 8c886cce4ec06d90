/*
 * Serves pixels that were either given at the start or are decoded from a file on demand, while
 * the size is known from construction on.
 */
#include "engine/render/Texture.h"

#include "engine/base/Error.h"

namespace engine {

Texture::Texture(Bitmap pixels) : extent(pixels.size()), pixels_of_file(std::move(pixels)) {}

Texture::Texture(Path source) : file(std::move(source)), extent(Bitmap::measure(file)) {}

Bitmap Texture::marker(Size size) {
    constexpr int kSquare = 8;
    constexpr Color kMagenta{255, 0, 255};
    Bitmap pattern(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x) {
            pattern.at(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? kMagenta : kBlack;
        }
    }
    return pattern;
}

void Texture::forget() const {
    // Without a file there would be nothing to decode them from again.
    if (!file.empty()) pixels_of_file.reset();
}

const Bitmap& Texture::pixels() const {
    ++read_count;
    if (pixels_of_file) return *pixels_of_file;
    try {
        pixels_of_file = Bitmap::load(file);
        if (pixels_of_file->size() != extent) fail("{}: the picture changed its size while in use", file.string());
    } catch (const Error&) {
        // Stored before the error goes on, so the next call returns it instead of trying the file
        // again. It has the promised size, so regions inside the texture stay valid.
        pixels_of_file = marker(extent);
        throw;
    }
    return *pixels_of_file;
}

}  // namespace engine
