#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();
/// Stands in a text for a node. A line may break on either side of it.
inline constexpr char32_t kInlineObject = U'\uFFFC';

/// A character and the room that it takes in a line.
struct Cell {
    char32_t character;
    double width;
};

struct Line {
    /// The cells that show: without the line feed, or the blanks at which the line wrapped.
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
    /// The line ends inside a word that no line could hold.
    bool splits_word = false;
};

std::vector<Cell> measure(std::u32string_view text, const TextStyle& style);
double widthOf(std::span<const Cell> cells);

/// At least one line. Lines wrap between words and between Chinese characters, but so that
/// no line begins with closing punctuation or ends with an opening bracket.
std::vector<Line> breakLines(std::span<const Cell> cells, double width);

/// How well a text goes into its box, from bad to good.
enum class Fit { Overflows, SplitsWord, Whole };

/// `height` is that of the lines together, set at about `font_size`.
Fit fitOf(std::span<const Line> lines, double height, double font_size, Size box);

/// The size, from `size` down to the smallest legible one, that `fit` rates best; the largest of equals,
/// and the smallest when all overflow.
double bestFontSize(double size, const std::function<Fit(double)>& fit);

}  // namespace engine
