/*
 * Keeps pictures as floats with the colour multiplied by alpha and converts at the borders:
 * decoding multiplies, encoding divides again. In this form drawing, resizing and rotating can add
 * and average pixels directly, without transparent ones tinting the result. SDL surfaces stand
 * between canvases and files, held by an owning pointer that frees them when something throws. PNG
 * is put together here with zlib, while JPEG goes through SDL_image.
 */
#include "tools/bake/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include <SDL_image.h>
#include <zlib.h>

#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership, so the caller must not free the surface. Call it right after the SDL call,
// while SDL_GetError still tells of that failure.
Surface checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// SDL_image would load its codecs on first use, which is not safe on several threads at once.
void loadCodecs() {
    // A static inside a function is initialised once, and other threads that arrive meanwhile wait
    // for it.
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Rows are pitch bytes apart, which may be more than four times the width.
Uint8* rowOf(const Surface& surface, int y) {
    return static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
}

// Without alpha the picture is laid over black, which makes all pixels opaque.
Surface toSurface(const Canvas& canvas, bool keep_alpha) {
    auto surface =
        checked(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32));
    // The cast cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128, and 1 becomes 255.
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F); };
    for (int y = 0; y < canvas.height(); ++y) {
        auto* out = rowOf(surface, y);
        for (int x = 0; x < canvas.width(); ++x) {
            const auto pixel = keep_alpha ? canvas.at(x, y) : canvas.at(x, y).over(kBlack);
            // Undoes the multiplication by alpha: red 0.25 at alpha 0.5 is stored as 0.5. An alpha
            // that rounds to zero gives black, which also avoids dividing by zero.
            const auto straight = pixel * (byte(pixel.a) > 0 ? 1 / pixel.a : 0);
            for (const float component : {straight.r, straight.g, straight.b, pixel.a}) *out++ = byte(component);
        }
    }
    return surface;
}

// The highest byte goes first, as PNG demands, whatever the byte order of the machine.
void put32(std::string& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data but not the length;
// hence start is taken after the length is written.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const auto start = out.size();
    out.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + start);
    put32(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(out.size() - start))));
}

/// Straight RGBA, 8 bits a channel, with every row unfiltered: the loader undoes the other filters a byte at a time,
/// which cost more than half of what decoding a picture took, while these pictures' wide runs of one colour compress
/// about as well without them.
std::string encodePng(const Surface& surface) {
    const auto width = static_cast<std::size_t>(surface->w);
    std::string rows;
    rows.reserve((width * 4 + 1) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Each row begins with its filter type, where 0 means unfiltered. Then come width * 4
        // bytes rather than the pitch, so that padding stays out of the file.
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(rowOf(surface, y)), width * 4);
    }
    // The bound is enough for the worst case. compress2 then sets packed_size to the length really
    // written, and the buffer is cut to that.
    auto packed_size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot write a PNG picture");
    }
    packed.resize(packed_size);

    std::string header;
    put32(header, static_cast<std::uint32_t>(surface->w));
    put32(header, static_cast<std::uint32_t>(surface->h));
    // Eight bits a channel, RGBA, deflate, the one filter method, not interlaced.
    header += std::string{'\x08', '\x06', '\0', '\0', '\0'};
    std::string bytes("\x89PNG\r\n\x1a\n");
    putChunk(bytes, "IHDR", header);
    putChunk(bytes, "IDAT", packed);
    putChunk(bytes, "IEND", {});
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
    // The stream's position after saving is the length of the file; the rest of the buffer is
    // unused.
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
    // No component may exceed alpha, so the sum is capped. Two pure reds at alpha 0.5 add up to 1,
    // but the joint alpha is 0.75 and so is the red.
    const auto sum = source + below;
    const float alpha = source.over(below).a;
    return {std::min(sum.r, alpha), std::min(sum.g, alpha), std::min(sum.b, alpha), alpha};
}

/// Each row averaged down to `length` pixels and written as a column, so that two calls resize both ways.
Canvas resizedAndTransposed(const Canvas& source, int length) {
    Canvas result(source.height(), length);
    // Source pixels count by how much of them is covered. From 3 pixels to 2 the step is 1.5: the
    // first result takes pixel 0 whole and half of pixel 1, divided by 1.5.
    const float step = static_cast<float>(source.width()) / length;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < length; ++x) {
            const float from = x * step;
            // The cap keeps rounding errors from reading past the end of the row.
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

// The surface is owned from the first line on, so it is freed even if the conversion fails.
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
    // The loop below visits only the overlap, but a mask must also clear what lies outside the
    // source. So the source is first put on a clear canvas of full size; opacity is left to the
    // second call, or it would count twice.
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

// The first call sets the width and swaps the axes; the second sets the height and swaps them
// back.
Canvas Canvas::resized(int new_width, int new_height) const {
    return resizedAndTransposed(resizedAndTransposed(*this, new_width), new_height);
}

Canvas Canvas::rotated(double degrees) const {
    const auto sine = static_cast<float>(std::sin(degrees * std::numbers::pi / 180));
    const auto cosine = static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
    // Growing by an even number keeps the centre in place, and the extra pixel leaves room for
    // blended edges. A side may also shrink: 100 by 10 turned by 90 degrees becomes 12 by 102.
    const auto grown = [&](int side, int other) {
        const float needed = std::abs(side * cosine) + std::abs(other * sine);
        return side + 2 * static_cast<int>(std::ceil((needed - side) / 2 + 1));
    };
    Canvas result(grown(columns, rows), grown(rows, columns));
    // Goes backwards from each result pixel to its place in the source, so that no holes appear.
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
    // Both flips are done by now, or none was wanted. For a vertical flip alone, reversing the
    // rows undoes the sideways half of the full reversal.
    if (horizontally == vertically) return;
    for (auto row = data.begin(); row != data.end(); row += columns) std::reverse(row, row + columns);
}

// Blends the four nearest pixels: x = 2.25 takes three quarters of column 2 and one of column 3.
// Outside counts as clear, which softens the edges. floor matters for negative positions, where a
// cast would round towards zero.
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
