/*
 * Draws text by copying one cell of a picture for each character, and resizes itself whenever the
 * text or the picture changes.
 */
#include "engine/widget/DigitStrip.h"

#include "engine/render/PictureCache.h"

namespace engine {

DigitStrip::DigitStrip(std::string_view picture, std::string text, StripCells cells)
    : cells(cells), content(std::move(text)) {
    // Checked before texture(), since cellSize() divides by the count.
    if (cells.count < 1) fail("the digit strip {} needs at least one cell", picture);
    texture(picture);
}

DigitStrip& DigitStrip::text(std::string text) {
    content = std::move(text);
    // Counts bytes, so a character of several bytes in UTF-8 takes several cells.
    size(cellSize().width * content.size(), cellSize().height);
    return *this;
}

DigitStrip& DigitStrip::texture(std::string_view picture) {
    strip = loadPicture(picture);
    return text(content);
}

void DigitStrip::inspect(Inspection& inspection) const {
    inspection.texts.push_back({content});
    strip.inspect(inspection);
}

void DigitStrip::draw(Canvas& canvas, const Paint& paint) {
    if (!strip) return;
    const auto cell = cellSize();
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (!has(content[i])) continue;
        // With the default cells, "3" is 51 - 46 = 5 cells into the strip: at a cell width of 10,
        // its source starts 50 from the region's left.
        const Rect source(strip.region.origin() + Vec2(cell.width * (content[i] - cells.first), 0), cell);
        canvas.drawTexture(*strip.texture, source, Rect(Vec2(cell.width * i, 0), cell), paint);
    }
}

}  // namespace engine
