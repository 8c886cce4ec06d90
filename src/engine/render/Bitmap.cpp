/*
 * Holds pixels in memory and moves them from and to picture files through SDL_image. Loading first
 * reads the size from the PNG or JPEG header with plain stream reads, refuses empty or overlarge
 * pictures, and only then runs the decoder for that format. `measure` stops after the header. The
 * probing functions share one stream: each rewinds it, checks a signature and reads on from just
 * behind it.
 */
#include "engine/render/Bitmap.h"

#include <fstream>

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace engine {
namespace {

// The bytes 0x01 0x2C give 300. At the end of the file `get` returns -1 and the stream fails, so
// callers must test the stream before they trust the number.
double readBigEndian(std::istream& stream, int bytes) {
    double number = 0;
    while (bytes-- > 0) number = number * 256 + stream.get();
    return number;
}

bool startsWith(std::istream& stream, std::string_view signature) {
    std::string start(signature.size(), '\0');
    // An earlier probe of a short file may have left the stream failed, and it would then refuse
    // to read.
    stream.clear();
    stream.seekg(0).read(start.data(), std::ssize(start));
    return start == signature;
}

std::optional<Size> pngSize(std::istream& stream) {
    using namespace std::string_view_literals;
    // The signature reaches through the length and name of the first chunk, so width and height
    // come next. The `sv` suffix keeps the zero bytes, at which a plain literal would end.
    if (!startsWith(stream, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return std::nullopt;
    const Size size{readBigEndian(stream, 4), readBigEndian(stream, 4)};
    return stream ? std::optional(size) : std::nullopt;
}

/// Every start of frame, whatever its coding, gives the size; the markers between them that are no frame's are the
/// Huffman and arithmetic tables.
bool isFrame(int marker) {
    constexpr int kFirstFrame = 0xC0;
    constexpr int kLastFrame = 0xCF;
    constexpr int kHuffmanTables = 0xC4;
    constexpr int kJpegExtension = 0xC8;
    constexpr int kArithmeticTables = 0xCC;
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kJpegExtension &&
           marker != kArithmeticTables;
}

std::optional<Size> jpegSize(std::istream& stream) {
    constexpr int kMarker = 0xFF;
    if (!startsWith(stream, "\xFF\xD8")) return std::nullopt;
    // Walks from segment to segment: 0xFF, a marker, then a two-byte length. At the end of the
    // file `get` returns -1, which ends the loop.
    while (stream.get() == kMarker) {
        const int segment = stream.get();
        const auto length = static_cast<int>(readBigEndian(stream, 2));
        if (isFrame(segment)) {
            // Skips the byte of sample precision; the height is stored before the width.
            const double height = readBigEndian(stream.ignore(), 2);
            const double width = readBigEndian(stream, 2);
            return stream ? std::optional(Size(width, height)) : std::nullopt;
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip. A cut-off length reads as
        // negative, and the maximum turns it into 0.
        stream.ignore(std::max(length - 2, 0));
    }
    return std::nullopt;
}

enum class Format { Png, Jpeg };

struct Header {
    Format format;
    Size size;
};

/// What the file says of itself, before a decoder reads it: only the formats that the game ships, of a size that a
/// picture of the game may have.
Header readHeader(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("{}: cannot be read", file.string());
    std::optional<Header> header;
    if (const auto size = pngSize(stream)) {
        header = {Format::Png, *size};
    } else if (const auto size = jpegSize(stream)) {
        header = {Format::Jpeg, *size};
    }
    if (!header) fail("{}: not a PNG or JPEG picture whose header gives its size", file.string());
    const auto [width, height] = header->size;
    // Both sides are doubles, so the product of two 32-bit sizes cannot overflow.
    if (Rect(header->size).empty() || width * height > static_cast<double>(Bitmap::kMaxFilePixels)) {
        fail("{}: a picture cannot be {} x {} pixels", file.string(), width, height);
    }
    return *header;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : columns(width), rows(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
        fail("a bitmap cannot be {} x {} pixels", width, height);
    }
    // The cast makes the multiplication run in size_t instead of int.
    data.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::load(const Path& file) {
    const auto header = readHeader(file);
    // The decoder of the format that the header showed, and no other: a guess by the content could pick another.
    auto* const read = SDL_RWFromFile(file.c_str(), "rb");
    auto* const surface = !read ? nullptr : header.format == Format::Png ? IMG_LoadPNG_RW(read) : IMG_LoadJPG_RW(read);
    // The two loaders do not close the stream they are given, so it is closed here whether or not
    // decoding worked.
    if (read) SDL_RWclose(read);
    const auto decoded = sdl::own(surface, file.string());
    // Ensures that the size that was checked, and that `measure` reports, is the size of the
    // decoded pixels.
    if (Size(decoded->w, decoded->h) != header.size) fail("{}: its header does not give its size", file.string());
    return sdl::toBitmap(*decoded);
}

Size Bitmap::measure(const Path& file) {
    // A picture that `load` refuses for its header throws here as well.
    return readHeader(file).size;
}

void Bitmap::save(const Path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(sdl::view(*this).get(), file.c_str()) != 0) fail("{}: {}", file.string(), SDL_GetError());
}

void Bitmap::failOutside(int x, int y) const {
    fail("pixel ({}, {}) is outside a bitmap of {} x {}", x, y, columns, rows);
}

}  // namespace engine
