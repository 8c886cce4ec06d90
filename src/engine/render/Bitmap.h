#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A picture's pixels in memory: RGBA, not premultiplied, row by row from the top left.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;
    /// The most pixels that a picture read from a file may have: room for the largest of the baked sheets, which the
    /// resources' tests hold to it, so that a file dropped among the resources cannot make its decoding cost more
    /// than a few tens of megabytes.
    static constexpr std::int64_t kMaxFilePixels = 4096 * 2048;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Throws an error that names it when it is broken, of another format, or larger than
    /// `kMaxFilePixels`; the last two before anything is decoded.
    static Bitmap load(const Path& file);
    /// The size of the picture in a file, from its header alone. Throws as `load` does before it decodes.
    static Size measure(const Path& file);
    /// Writes a PNG file, and makes missing folders.
    void save(const Path& file) const;

    int width() const { return columns; }
    int height() const { return rows; }
    Size size() const { return {columns, rows}; }
    std::span<Color> pixels() { return data; }
    std::span<const Color> pixels() const { return data; }
    /// Throws outside the bitmap.
    Color& at(int x, int y) { return data[index(x, y)]; }
    Color at(int x, int y) const { return data[index(x, y)]; }

private:
    std::size_t index(int x, int y) const {
        if (x < 0 || y < 0 || x >= columns || y >= rows) failOutside(x, y);
        return static_cast<std::size_t>(y) * columns + x;
    }
    [[noreturn]] void failOutside(int x, int y) const;

    int columns = 0;
    int rows = 0;
    std::vector<Color> data;
};

}  // namespace engine
