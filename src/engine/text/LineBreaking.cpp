/*
 * Measures a text into cells, breaks the cells into lines and rates how well the lines fit a box.
 * `breakLines` works on widths that `measure` has already scaled to the font size, so a new size
 * calls for both again. `bestFontSize` drives such trials through a callback, which can end in the
 * rating of `fitOf`.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// Keeps rounding from wrapping a text in a box of its own measured width.
constexpr double kSlack = 0.01;

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}、。〉》」』】〕〗！％），．：；？］｝～…—·’”";
constexpr std::u32string_view kNeverLast = U"([{〈《「『【〔〖（［｛￥‘“";

bool blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// The scripts that are written without blanks, their punctuation, and pictures.
bool standsAlone(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           c == kInlineObject || c >= 0x1F000;
}

// Needs an `index` of at least 1. The prohibitions come first and overrule the permissions below:
// a line may break after the hyphen of "well-known", but not within "3/4" or before the digit in
// "-5".
bool mayBreakBefore(std::span<const Cell> cells, std::size_t index) {
    const auto before = cells[index - 1].character;
    const auto after = cells[index].character;
    if (blank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    if (blank(before) || standsAlone(before) || standsAlone(after)) return true;
    return (before == U'-' || before == U'/') && !digit(after);
}

}  // namespace

std::vector<Cell> measure(std::u32string_view text, const TextStyle& style) {
    std::vector<Cell> cells;
    if (text.empty()) return cells;
    auto& font = fonts().font(style.font);
    cells.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The last character is paired with a line feed, which has no face and therefore adds no
        // kerning.
        cells.push_back({text[i], font.advance(text[i], i + 1 < text.size() ? text[i + 1] : U'\n') * style.size});
    }
    return cells;
}

double widthOf(std::span<const Cell> cells) {
    double width = 0;
    for (const auto& cell : cells) width += cell.width;
    return width;
}

std::vector<Line> breakLines(std::span<const Cell> cells, double width) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t last_break = 0;
    double used = 0;
    // Ends a line at `end` and starts the next at `next`, which skips the line feed or blanks
    // between them. Setting `last_break` to `begin` means that the new line has no place to break
    // yet.
    const auto close = [&](std::size_t end, std::size_t next, bool splits_word = false) {
        lines.push_back({begin, end, widthOf(cells.subspan(begin, end - begin)), splits_word});
        begin = last_break = next;
    };
    const auto without_blanks = [&](std::size_t end) {
        while (end > begin && blank(cells[end - 1].character)) --end;
        return end;
    };
    // Blanks at the end of a paragraph count as long as there is room for them.
    const auto paragraph_end = [&](std::size_t end) { return used > width + kSlack ? without_blanks(end) : end; };

    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].character == U'\n') {
            close(paragraph_end(i), i + 1);
            used = 0;
            continue;
        }
        if (i > begin && mayBreakBefore(cells, i)) last_break = i;
        // Blanks never cause a wrap; they hang over the edge and are trimmed. With cells 1 wide
        // and a width of 10, "aaaa bbbbbbb" overflows at the sixth b: the line closes as "aaaa",
        // and the five b's before it are carried over as `used`. The loop repeats in case those
        // are still too wide. A cell wider than the line gets a line to itself, as `i > begin`
        // then fails.
        while (i > begin && !blank(cells[i].character) && used + cells[i].width > width + kSlack) {
            const bool splits_word = last_break == begin;
            const auto next = splits_word ? i : last_break;
            close(without_blanks(next), next, splits_word);
            used = widthOf(cells.subspan(begin, i - begin));
        }
        used += cells[i].width;
    }
    // Also yields the one empty line of an empty text, and the one after a final line feed.
    close(paragraph_end(cells.size()), cells.size());
    return lines;
}

Fit fitOf(std::span<const Line> lines, double height, double font_size, Size box) {
    // The air above the first line and below the last may stand out of the box.
    const double air = font_size * (TextStyle::kLineHeight - 1);
    // One line at size 20 is 24 high with 4 of air, so it fits a box of height 20.
    if (box.height > 0 && height - air > box.height + kSlack) return Fit::Overflows;
    if (std::ranges::any_of(lines, [&](const Line& line) { return line.width > box.width + kSlack; })) {
        return Fit::Overflows;
    }
    // A box that grows downwards keeps its size of type, whatever a player has typed into it.
    return box.height > 0 && std::ranges::any_of(lines, &Line::splits_word) ? Fit::SplitsWord : Fit::Whole;
}

// Steps down by whole points and stops at the first size that fits whole. Only a strictly better
// rating replaces the best, so the larger of equals stays. From 12.5 it tries 12.5 and 11.5; if
// both overflow it returns 11 without having rated it.
double bestFontSize(double size, const std::function<Fit(double)>& fit) {
    const double smallest = std::min(size, TextStyle::kSmallestLegible);
    double best = smallest;
    auto best_fit = Fit::Overflows;
    for (; best_fit != Fit::Whole && size >= smallest; size -= 1) {
        if (const auto rating = fit(size); rating > best_fit) {
            best = size;
            best_fit = rating;
        }
    }
    return best;
}

}  // namespace engine
