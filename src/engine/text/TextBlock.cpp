/*
 * Lays a text out into runs, each a stretch of one line in one typeface with its pen position, and
 * draws them from cached labels. The constructor and any setter that changes a value call
 * `layOut`, which picks the font size, breaks and elides the lines, and rebuilds the runs through
 * `addRuns`. `draw` then only reads them, so the runs must always match the content, style and
 * box. Coordinates have y upwards, with (0, 0) at the bottom left of the block.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"
#include "engine/text/LabelCache.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

/// In points. It keeps every texture within the limits of a graphics card, however long the line.
constexpr double kLongestRun = 600;

/// Ends the line in an ellipsis, for which characters give way until it fits.
void elide(std::vector<Cell>& line, const TextStyle& style, double width) {
    const auto ellipsis = measure(U"...", style);
    // The widths are summed once and each dropped cell is subtracted. If the line runs empty, the
    // ellipsis is still added, even where it is wider than the room.
    for (double excess = widthOf(line) + widthOf(ellipsis) - width; excess > 0 && !line.empty(); line.pop_back()) {
        excess -= line.back().width;
    }
    line.insert(line.end(), ellipsis.begin(), ellipsis.end());
}

/// Moves an upright text by less than a pixel so that its pixels meet the screen's, which keeps it sharp.
Transform snapped(Transform transform, double pixels_per_point) {
    if (!transform.upright()) return transform;
    // At 2 pixels per point, 10.3 becomes 20.6 pixels, is rounded to 21 and comes back as 10.5.
    transform.tx = std::round(transform.tx * pixels_per_point) / pixels_per_point;
    transform.ty = std::round(transform.ty * pixels_per_point) / pixels_per_point;
    return transform;
}

}  // namespace

TextBlock::TextBlock(std::string text, TextStyle style, std::optional<Size> box)
    : content(std::move(text)), text_style(std::move(style)), text_box(box) {
    layOut();
}

template <class T>
TextBlock& TextBlock::change(T& field, T value) {
    // An equal value leaves the layout alone, so setting the same text in every frame costs only a
    // comparison.
    if (field == value) return *this;
    field = std::move(value);
    layOut();
    return *this;
}

TextBlock& TextBlock::text(std::string text) {
    return change(content, std::move(text));
}

TextBlock& TextBlock::style(TextStyle style) {
    return change(text_style, std::move(style));
}

TextBlock& TextBlock::box(std::optional<Size> box) {
    return change(text_box, box);
}

Size TextBlock::size() const {
    if (!text_box) return lines_size;
    return {text_box->width, text_box->height > 0 ? text_box->height : lines_size.height};
}

void TextBlock::layOut() {
    const auto characters = decodeUtf8(content);
    // Without a box the width is infinite and the height 0, which `fitOf` takes as no limit, so
    // such a text is never cut off.
    const auto room = text_box.value_or(Size(kUnlimited, 0));
    auto style = text_style;
    std::vector<Cell> cells;
    std::vector<Line> lines;
    // Leaves its size, cells and lines in the variables above, where the rest of the layout reads
    // those of the last call.
    const auto set_at = [&](double size) {
        style.size = size;
        cells = measure(characters, style);
        lines = breakLines(cells, style.wraps ? room.width : kUnlimited);
        return fitOf(lines, lines.size() * size * TextStyle::kLineHeight, size, room);
    };
    font_size = TextStyle::usableSize(style.size);
    if (text_box) font_size = bestFontSize(font_size, set_at);
    // The last size tried need not be the one chosen, so the text is set once more at the chosen
    // one.
    cut_off = set_at(font_size) == Fit::Overflows && !content.empty();

    const double line_height = font_size * TextStyle::kLineHeight;
    auto shown = lines.size();
    if (cut_off && room.height > 0) {
        // The first line needs only the font size, since its air may stand out, and each further
        // one a full line height. At size 11 a box 60 high gives 1 + 49 / 13.2 = 4.7, so 4 lines
        // show. At least one always does.
        shown = static_cast<std::size_t>(std::clamp<double>(1 + (room.height - font_size) / line_height, 1, shown));
    }
    std::vector<std::vector<Cell>> rows;
    lines_size = {0, shown * line_height};
    for (const auto& line : std::span(lines).first(shown)) {
        auto& row = rows.emplace_back(cells.begin() + line.begin, cells.begin() + line.end);
        const bool more_follows = rows.size() == shown && shown < lines.size();
        // The ellipsis goes on the last line shown if others are dropped, and on any line that is
        // itself too wide.
        if (cut_off && (more_follows || line.width > room.width)) elide(row, style, room.width);
        lines_size.width = std::max(lines_size.width, widthOf(row));
    }

    runs.clear();
    // Starts at the top edge of the lines and moves down a line per row. In a box 100 high, two
    // lines of 24 set in the middle start at 48 + 52 * 0.5 = 74, and the first has its bottom at
    // 50.
    double bottom = lines_size.height + (size().height - lines_size.height) * shareBelow(style.vertical_align);
    for (const auto& row : rows) {
        bottom -= line_height;
        const double left = (size().width - widthOf(row)) * shareBefore(style.align);
        addRuns(row, {left, bottom + font_size * TextStyle::kBaseline});
    }
}

void TextBlock::addRuns(std::span<const Cell> cells, Vec2 pen) {
    if (cells.empty()) return;
    auto& font = fonts().font(text_style.font);
    const auto first_run = runs.size();
    for (const auto& cell : cells) {
        const auto& glyph = font.glyph(cell.character);
        // A glyph without a face has no advance either, so skipping it leaves the pen right.
        if (!glyph.face) continue;
        // The comparison with `first_run` keeps a row from continuing the run of the row before.
        // The length is checked before adding, so a run may pass the limit by one cell.
        if (runs.size() == first_run || runs.back().face != glyph.face || runs.back().width > kLongestRun) {
            runs.push_back({glyph.face, "", pen});
        }
        // Takes the character that stands in, not the cell's own: a tab is drawn as a blank.
        runs.back().text += encodeUtf8({&glyph.shown, 1});
        runs.back().width += cell.width;
        pen.x += cell.width;
    }
}

void TextBlock::draw(Canvas& canvas, const Paint& paint) const {
    const auto in_color = [&](Color color) {
        auto other = paint;
        other.color = color * kWhite.withAlpha(paint.color.a);
        return other;
    };
    const auto& outline = text_style.outline;
    const double spread = outline ? outline->width : 0;
    // From back to front: shadow, outline, letters. The shadow is thickened like the outline, so
    // that it matches the outlined shape.
    if (const auto& shadow = text_style.shadow) drawRuns(canvas, in_color(shadow->color), spread, shadow->offset);
    if (outline) drawRuns(canvas, in_color(outline->color), spread, {});
    drawRuns(canvas, paint, 0, {});
}

void TextBlock::drawRuns(Canvas& canvas, const Paint& paint, double spread, Vec2 offset) const {
    const double density = canvas.pixelsPerPoint();
    const Rect screen(screenSize());
    auto& cache = director().service<LabelCache>();
    for (const auto& run : runs) {
        auto placed = paint;
        placed.transform = snapped(paint.transform * Transform::translation(run.pen + offset), density);
        // Most of a long list lies off the screen, and need not be rasterised.
        const Rect reach(-font_size, -font_size, run.width + 2 * font_size, 3 * font_size);
        // The bounds reach a font size past either end, one below the baseline and two above it,
        // for letters that overhang. A run skipped here spends nothing of the frame's budget.
        if (placed.transform.bounds(reach).intersection(screen).empty()) continue;

        const auto& label = cache.label({run.face, run.text, font_size, spread, density});
        // The texture is also null for a piece that has to wait for a later frame; it is then left
        // out of this one.
        if (label.texture) canvas.drawTexture(*label.texture, label.source, label.target, placed);
    }
}

}  // namespace engine
