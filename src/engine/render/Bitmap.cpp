#include "engine/render/Bitmap.h"

#include <fstream>

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace engine {
namespace {

double readBigEndian(std::istream& stream, int bytes) {
    double number = 0;
    while (bytes-- > 0) number = number * 256 + stream.get();
    return number;
}

bool startsWith(std::istream& stream, std::string_view signature) {
    std::string start(signature.size(), '\0');
    stream.clear();
    stream.seekg(0).read(start.data(), std::ssize(start));
    return start == signature;
}

std::optional<Size> pngSize(std::istream& stream) {
    using namespace std::string_view_literals;
    if (!startsWith(stream, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return std::nullopt;
    const Size size{readBigEndian(stream, 4), readBigEndian(stream, 4)};
    return stream ? std::optional(size) : std::nullopt;
}

std::optional<Size> jpegSize(std::istream& stream) {
    constexpr int kMarker = 0xFF;
    constexpr int kBaselineFrame = 0xC0;
    constexpr int kProgressiveFrame = 0xC2;
    if (!startsWith(stream, "\xFF\xD8")) return std::nullopt;
    while (stream.get() == kMarker) {
        const int segment = stream.get();
        const auto length = static_cast<int>(readBigEndian(stream, 2));
        if (segment >= kBaselineFrame && segment <= kProgressiveFrame) {
            const double height = readBigEndian(stream.ignore(), 2);
            const double width = readBigEndian(stream, 2);
            return stream ? std::optional(Size(width, height)) : std::nullopt;
        }
        stream.ignore(std::max(length - 2, 0));
    }
    return std::nullopt;
}

/// Absent for a file that only the decoder can judge.
std::optional<Size> headerSize(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    auto size = pngSize(stream);
    if (!size) size = jpegSize(stream);
    if (size && (Rect(*size).empty() || std::max(size->width, size->height) > Bitmap::kMaxSide)) {
        fail("{}: a picture cannot be {} x {} pixels", file.string(), size->width, size->height);
    }
    return size;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : columns(width), rows(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
        fail("a bitmap cannot be {} x {} pixels", width, height);
    }
    data.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::load(const Path& file) {
    // Refuses an absurd size before the decoder allocates for it.
    headerSize(file);
    return sdl::toBitmap(*sdl::own(IMG_Load(file.c_str()), file.string()));
}

Size Bitmap::measure(const Path& file) {
    const auto size = headerSize(file);
    return size ? *size : load(file).size();
}

void Bitmap::save(const Path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(sdl::view(*this).get(), file.c_str()) != 0) fail("{}: {}", file.string(), SDL_GetError());
}

void Bitmap::failOutside(int x, int y) const {
    fail("pixel ({}, {}) is outside a bitmap of {} x {}", x, y, columns, rows);
}

}  // namespace engine
