#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace engine {

/// How much of each pixel the letters cover, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Where the pen starts, from the top left.
    int pen_x = 0;
    int baseline = 0;
    std::vector<std::uint8_t> alpha;
};

/// One font file.
class Typeface {
public:
    /// Throws when the file is no font.
    explicit Typeface(const Path& file);
    ~Typeface();

    /// How far the character moves the pen, in font sizes; absent when the face lacks it.
    std::optional<double> advance(char32_t character) const;
    /// What is added to the first character's advance when the second follows it.
    double kerning(char32_t first, char32_t second) const;
    Coverage rasterise(const std::string& text, double pixel_size) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace engine
