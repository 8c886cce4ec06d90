#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/art/Color.h"

struct SDL_Surface;

namespace bake {

enum class Blend {
    Over,
    Add,
    /// Only where something is drawn already.
    Inside,
    /// Cuts its outline out of what is drawn.
    Erase,
    /// Keeps only what it covers.
    Mask,
};

/// A picture being worked on. Rows run from the top down.
class Canvas {
public:
    Canvas(int width, int height, Color fill = {});

    /// From the content of a PNG, JPEG or SVG file.
    static Canvas decode(std::string_view bytes);
    /// Takes over a surface that SDL has just made; a null one throws SDL's error.
    static Canvas adopt(SDL_Surface* surface);
    std::string png() const;
    std::string jpeg() const;

    int width() const { return columns; }
    int height() const { return rows; }
    Color& at(int x, int y) { return data[y * columns + x]; }
    const Color& at(int x, int y) const { return data[y * columns + x]; }
    std::vector<Color>& pixels() { return data; }
    const std::vector<Color>& pixels() const { return data; }

    void draw(const Canvas& source, int left, int top, Blend blend = Blend::Over, float opacity = 1);
    /// With a clear margin on every side.
    Canvas padded(int margin) const;
    Canvas resized(int new_width, int new_height) const;
    /// Clockwise about the centre, on a canvas that is large enough and has the same centre.
    Canvas rotated(double degrees) const;
    void flip(bool horizontally, bool vertically);

private:
    Color sample(float x, float y) const;

    int columns;
    int rows;
    std::vector<Color> data;
};

}  // namespace bake
