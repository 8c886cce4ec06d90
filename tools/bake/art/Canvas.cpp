#include "tools/bake/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <SDL_image.h>
#include <png.h>

#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// SDL_image would load its codecs on first use, which is not safe on several threads at once.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Uint8* rowOf(const Surface& surface, int y) {
    return static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
}

Surface toSurface(const Canvas& canvas, bool keep_alpha) {
    auto surface =
        checked(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32));
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F); };
    for (int y = 0; y < canvas.height(); ++y) {
        auto* out = rowOf(surface, y);
        for (int x = 0; x < canvas.width(); ++x) {
            const auto pixel = keep_alpha ? canvas.at(x, y) : canvas.at(x, y).over(kBlack);
            const auto straight = pixel * (byte(pixel.a) > 0 ? 1 / pixel.a : 0);
            for (const float component : {straight.r, straight.g, straight.b, pixel.a}) *out++ = byte(component);
        }
    }
    return surface;
}

void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// libpng reports a fault by jumping back into this function, so nothing here needs destroying. The rows go
/// unfiltered: the loader undoes the other filters a byte at a time, which cost more than half of what decoding a
/// picture took, while these pictures' wide runs of one colour compress about as well without them.
bool writePng(png_structp png, png_infop info, const Surface& surface, png_bytepp rows, std::string& bytes) {
    if (setjmp(png_jmpbuf(png))) return false;  // NOLINT(cert-err52-cpp): libpng's own way of reporting faults
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, surface->w, surface->h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

std::string encodePng(const Surface& surface) {
    std::vector<png_bytep> rows(surface->h);
    for (int y = 0; y < surface->h; ++y) rows[y] = rowOf(surface, y);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string bytes;
    const bool written = info && writePng(png, info, surface, rows.data(), bytes);
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("cannot write a PNG picture");
    return bytes;
}

template <class Save>
std::string encode(const Surface& surface, Save save) {
    loadCodecs();
    // A JPEG does not come to twice the size of the raw pixels and a header.
    std::string bytes(std::size_t{2} * surface->pitch * surface->h + 4096, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || save(surface.get(), stream.get()) != 0) throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Color blended(const Color& source, const Color& below, Blend blend) {
    switch (blend) {
        case Blend::Over: return source.over(below);
        case Blend::Inside: return source * below.a + below * (1 - source.a);
        case Blend::Erase: return below * (1 - source.a);
        case Blend::Mask: return below * source.a;
        case Blend::Add: break;
    }
    const auto sum = source + below;
    const float alpha = source.over(below).a;
    return {std::min(sum.r, alpha), std::min(sum.g, alpha), std::min(sum.b, alpha), alpha};
}

/// Each row averaged down to `length` pixels and written as a column, so that two calls resize both ways.
Canvas resizedAndTransposed(const Canvas& source, int length) {
    Canvas result(source.height(), length);
    const float step = static_cast<float>(source.width()) / length;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < length; ++x) {
            const float from = x * step;
            const float to = std::min<float>(from + step, source.width());
            Color sum;
            for (int i = static_cast<int>(from); i < to; ++i)
                sum = sum + source.at(i, y) * (std::min<float>(i + 1, to) - std::max<float>(i, from));
            result.at(y, x) = sum * (1 / step);
        }
    }
    return result;
}

}  // namespace

Canvas::Canvas(int width, int height, Color fill)
    : columns(width), rows(height), data(static_cast<std::size_t>(width) * height, fill) {}

Canvas Canvas::decode(std::string_view bytes) {
    loadCodecs();
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

Canvas Canvas::adopt(SDL_Surface* made) {
    auto surface = checked(made);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Canvas canvas(surface->w, surface->h);
    constexpr float kUnit = 1.F / 255;
    for (int y = 0; y < canvas.rows; ++y) {
        const auto* in = rowOf(surface, y);
        for (int x = 0; x < canvas.columns; ++x, in += 4)
            canvas.at(x, y) = Color{in[0] * kUnit, in[1] * kUnit, in[2] * kUnit, 1} * (in[3] * kUnit);
    }
    return canvas;
}

std::string Canvas::png() const {
    return encodePng(toSurface(*this, true));
}

std::string Canvas::jpeg() const {
    return encode(toSurface(*this, false),
                  [](auto* surface, auto* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

void Canvas::draw(const Canvas& source, int left, int top, Blend blend, float opacity) {
    if (blend == Blend::Mask && (left != 0 || top != 0 || source.columns != columns || source.rows != rows)) {
        Canvas whole(columns, rows);
        whole.draw(source, left, top);
        return draw(whole, 0, 0, blend, opacity);
    }
    const int right = std::min(left + source.columns, columns);
    for (int y = std::max(top, 0); y < std::min(top + source.rows, rows); ++y) {
        for (int x = std::max(left, 0); x < right; ++x)
            at(x, y) = blended(source.at(x - left, y - top) * opacity, at(x, y), blend);
    }
}

Canvas Canvas::padded(int margin) const {
    Canvas result(columns + 2 * margin, rows + 2 * margin);
    result.draw(*this, margin, margin);
    return result;
}

Canvas Canvas::resized(int new_width, int new_height) const {
    return resizedAndTransposed(resizedAndTransposed(*this, new_width), new_height);
}

Canvas Canvas::rotated(double degrees) const {
    const auto sine = static_cast<float>(std::sin(degrees * std::numbers::pi / 180));
    const auto cosine = static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
    const auto grown = [&](int side, int other) {
        const float needed = std::abs(side * cosine) + std::abs(other * sine);
        return side + 2 * static_cast<int>(std::ceil((needed - side) / 2 + 1));
    };
    Canvas result(grown(columns, rows), grown(rows, columns));
    for (int y = 0; y < result.rows; ++y) {
        for (int x = 0; x < result.columns; ++x) {
            const float dx = x - (result.columns - 1) / 2.F;
            const float dy = y - (result.rows - 1) / 2.F;
            result.at(x, y) =
                sample(dx * cosine + dy * sine + (columns - 1) / 2.F, dy * cosine - dx * sine + (rows - 1) / 2.F);
        }
    }
    return result;
}

void Canvas::flip(bool horizontally, bool vertically) {
    // Reversing all pixels flips both ways.
    if (vertically) std::ranges::reverse(data);
    if (horizontally == vertically) return;
    for (auto row = data.begin(); row != data.end(); row += columns) std::reverse(row, row + columns);
}

Color Canvas::sample(float x, float y) const {
    const auto pixel = [&](int column, int row) {
        return column < 0 || row < 0 || column >= columns || row >= rows ? Color{} : at(column, row);
    };
    const auto left = static_cast<int>(std::floor(x));
    const auto top = static_cast<int>(std::floor(y));
    return mix(mix(pixel(left, top), pixel(left + 1, top), x - left),
               mix(pixel(left, top + 1), pixel(left + 1, top + 1), x - left), y - top);
}

}  // namespace bake
