#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Typeface;
struct Cell;

/// A text, laid out and ready to draw. Without a box it is as large as its lines. In a box it wraps, and
/// shrinks until it fits; a box of height 0 grows downwards instead. Only drawing rasterises.
class TextBlock {
public:
    explicit TextBlock(std::string text = "", TextStyle style = {}, std::optional<Size> box = std::nullopt);

    const std::string& text() const { return content; }
    TextBlock& text(std::string text);
    const TextStyle& style() const { return text_style; }
    TextBlock& style(TextStyle style);
    const std::optional<Size>& box() const { return text_box; }
    TextBlock& box(std::optional<Size> box);

    /// What the block takes up: its box, or else its lines.
    Size size() const;
    /// What the lines take up.
    Size textSize() const { return lines_size; }
    /// The style's size, or less when the text had to shrink.
    double fontSize() const { return font_size; }
    /// The text does not fit its box even at the smallest size, and ends in an ellipsis.
    bool cutOff() const { return cut_off; }

    /// Draws from (0, 0) to `size()`. The paint's colour is the letters'; outline and shadow take only its opacity.
    void draw(Canvas& canvas, const Paint& paint) const;

private:
    /// Characters of one line and one typeface, which are rasterised together.
    struct Run {
        const Typeface* face;
        std::string text;
        Vec2 pen;
        double width = 0;
    };

    template <class T>
    TextBlock& change(T& field, T value);
    void layOut();
    void addRuns(std::span<const Cell> cells, Vec2 pen);
    void drawRuns(Canvas& canvas, const Paint& paint, double spread, Vec2 offset) const;

    std::string content;
    TextStyle text_style;
    std::optional<Size> text_box;

    std::vector<Run> runs;
    Size lines_size;
    double font_size = 0;
    bool cut_off = false;
};

}  // namespace engine
