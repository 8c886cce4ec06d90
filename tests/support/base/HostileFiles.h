#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Files that cost their reader far more than their size, made in a moment: the pictures and packages of a hostile
/// server or of a file dropped among the resources.

/// A raw deflate stream of `count` zero bytes, some thousand times smaller.
std::string deflatedZeros(std::uint64_t count);
/// A PNG picture of transparent black, each row of the pixels of `width` x `height` a thousandth of its size.
std::string pngOfZeros(int width, int height);
/// The header of a BMP picture of 24-bit pixels, with a few of them.
std::string bmpHeader(int width, int height);
/// A GIF picture of one colour.
std::string gifHeader(int width, int height);
/// The start of a JPEG picture whose frame is coded arithmetically, up to its size.
std::string arithmeticJpegHeader(int width, int height);
/// An entry of `count` zero bytes, whose headers say that it has `declared` bytes.
struct ZeroEntry {
    std::string name;
    std::uint64_t count = 0;
    std::optional<std::uint64_t> declared;
};
/// A zip archive of deflated entries of zeros.
std::string zipOfZeros(const std::vector<ZeroEntry>& entries);

}  // namespace support
