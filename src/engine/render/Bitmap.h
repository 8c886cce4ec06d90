#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A picture's pixels in memory: RGBA, not premultiplied, row by row from the top left.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Throws an error that names it when it is broken.
    static Bitmap load(const Path& file);
    /// The size of the picture in a file, from its header alone where the format allows.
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
