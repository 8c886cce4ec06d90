#include "tests/support/base/HostileFiles.h"

#include <array>
#include <string_view>

#include <zlib.h>

#include "engine/base/Error.h"

namespace support {
namespace {

constexpr std::size_t kChunk = 1 << 20;
constexpr std::uint32_t kAdlerModulus = 65521;

void putLittle(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}

void putBig(std::string& bytes, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// Deflates `size` zeros and flushes, so that the stream is whole at a byte and forgets what came before it.
std::string flushedZeros(z_stream& stream, std::size_t size, int flush) {
    static const std::string kZeros(kChunk, '\0');
    std::string out(deflateBound(&stream, size) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(kZeros.data()));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, flush);
    if (result != Z_OK && result != Z_STREAM_END) engine::fail("cannot deflate: {}", result);
    out.resize(out.size() - stream.avail_out);
    return out;
}

std::uint32_t crcOfZeros(std::uint64_t count) {
    static const std::string kZeros(kChunk, '\0');
    const auto chunk = crc32(0, reinterpret_cast<const Bytef*>(kZeros.data()), kChunk);
    uLong crc = 0;
    for (std::uint64_t left = count; left > 0;) {
        const auto size = std::min<std::uint64_t>(left, kChunk);
        crc = crc32_combine(crc, size == kChunk ? chunk : crc32(0, reinterpret_cast<const Bytef*>(kZeros.data()), size),
                            static_cast<z_off_t>(size));
        left -= size;
    }
    return static_cast<std::uint32_t>(crc);
}

void putChunk(std::string& png, std::string_view type, std::string_view data) {
    putBig(png, data.size(), 4);
    const auto start = png.size();
    png.append(type).append(data);
    putBig(png, crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start), 4);
}

}  // namespace

std::string deflatedZeros(std::uint64_t count) {
    z_stream stream{};
    constexpr int kRaw = -15;
    constexpr int kMemory = 9;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRaw, kMemory, Z_DEFAULT_STRATEGY) != Z_OK)
        engine::fail("cannot deflate");
    std::string out;
    // After a full flush each chunk of zeros comes out as the one before it.
    std::string repeated;
    for (std::uint64_t left = count; left > 0;) {
        const auto size = std::min<std::uint64_t>(left, kChunk);
        if (size == kChunk && !repeated.empty()) {
            out += repeated;
        } else {
            const auto piece = flushedZeros(stream, size, Z_FULL_FLUSH);
            if (size == kChunk && out.size() > 0) repeated = piece;
            out += piece;
        }
        left -= size;
    }
    out += flushedZeros(stream, 0, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

std::string pngOfZeros(int width, int height) {
    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    putBig(header, width, 4);
    putBig(header, height, 4);
    constexpr char kEightBitRgba[] = {8, 6, 0, 0, 0};
    header.append(kEightBitRgba, sizeof kEightBitRgba);
    putChunk(png, "IHDR", header);
    // Each row has its filter's byte.
    const std::uint64_t bytes = static_cast<std::uint64_t>(height) * (static_cast<std::uint64_t>(width) * 4 + 1);
    std::string data("\x78\xDA", 2);
    data += deflatedZeros(bytes);
    putBig(data, ((bytes % kAdlerModulus) << 16) | 1, 4);
    putChunk(png, "IDAT", data);
    putChunk(png, "IEND", "");
    return png;
}

std::string bmpHeader(int width, int height) {
    constexpr int kHeaders = 54;
    constexpr int kPixels = 16;
    std::string bmp = "BM";
    putLittle(bmp, kHeaders + 3ULL * width * height, 4);
    putLittle(bmp, 0, 4);
    putLittle(bmp, kHeaders, 4);
    putLittle(bmp, 40, 4);
    putLittle(bmp, width, 4);
    putLittle(bmp, height, 4);
    putLittle(bmp, 1, 2);
    putLittle(bmp, 24, 2);
    putLittle(bmp, 0, 4 * 6);
    return bmp + std::string(kPixels, '\x7F');
}

std::string gifHeader(int width, int height) {
    std::string gif = "GIF89a";
    putLittle(gif, width, 2);
    putLittle(gif, height, 2);
    putLittle(gif, 0, 3);
    gif += '\x2C';
    putLittle(gif, 0, 4);
    putLittle(gif, width, 2);
    putLittle(gif, height, 2);
    gif += '\0';
    // The smallest code size, a clear code, a pixel and the end code, then the end of the file.
    gif.append("\x02\x02\x44\x01\x00\x3B", 6);
    return gif;
}

std::string arithmeticJpegHeader(int width, int height) {
    std::string jpeg("\xFF\xD8\xFF\xC9", 4);
    putBig(jpeg, 11, 2);
    jpeg += '\x08';
    putBig(jpeg, height, 2);
    putBig(jpeg, width, 2);
    jpeg.append("\x01\x01\x11\x00", 4);
    return jpeg;
}

std::string zipOfZeros(const std::vector<ZeroEntry>& entries) {
    constexpr int kVersion = 20;
    constexpr int kDeflated = 8;
    constexpr int kFirstDay = 0x21;
    std::string zip;
    std::string directory;
    for (const auto& entry : entries) {
        const auto data = deflatedZeros(entry.count);
        const auto common = [&](std::string& bytes) {
            putLittle(bytes, kVersion, 2);
            putLittle(bytes, 0, 2);
            putLittle(bytes, kDeflated, 2);
            putLittle(bytes, 0, 2);
            putLittle(bytes, kFirstDay, 2);
            putLittle(bytes, crcOfZeros(entry.count), 4);
            putLittle(bytes, data.size(), 4);
            putLittle(bytes, entry.declared.value_or(entry.count), 4);
            putLittle(bytes, entry.name.size(), 2);
            putLittle(bytes, 0, 2);
        };
        const auto offset = zip.size();
        putLittle(zip, 0x04034b50, 4);
        common(zip);
        zip += entry.name;
        zip += data;
        putLittle(directory, 0x02014b50, 4);
        putLittle(directory, kVersion, 2);
        common(directory);
        // No comment, the first disk, no attributes.
        putLittle(directory, 0, 2 + 2 + 2 + 4);
        putLittle(directory, offset, 4);
        directory += entry.name;
    }
    const auto directory_at = zip.size();
    zip += directory;
    putLittle(zip, 0x06054b50, 4);
    putLittle(zip, 0, 4);
    putLittle(zip, entries.size(), 2);
    putLittle(zip, entries.size(), 2);
    putLittle(zip, directory.size(), 4);
    putLittle(zip, directory_at, 4);
    putLittle(zip, 0, 2);
    return zip;
}

}  // namespace support
