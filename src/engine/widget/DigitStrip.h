#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// Which characters the cells of a strip show: `count` consecutive ones. By default ".", "/" and "0" to "9".
struct StripCells {
    char first = '.';
    int count = 12;
};

/// A number drawn from a picture that holds its glyphs side by side, in cells of one width.
/// It is as large as its text; a character that the strip lacks leaves a gap.
class DigitStrip : public Widget {
public:
    /// `picture` is a name as for `loadPicture`.
    explicit DigitStrip(std::string_view picture = "", std::string text = "", StripCells cells = {});

    const std::string& text() const { return content; }
    DigitStrip& text(std::string text);
    DigitStrip& texture(std::string_view picture);

    void inspect(Inspection& inspection) const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Size cellSize() const { return {strip.size().width / cells.count, strip.size().height}; }
    bool has(char character) const { return character >= cells.first && character < cells.first + cells.count; }

    Picture strip;
    StripCells cells;
    std::string content;
};

}  // namespace engine
