#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/text/TextBlock.h"
#include "engine/widget/Widget.h"

namespace engine {

/// Where a title stands on its picture.
struct TitlePlace {
    /// From the top edge to the title's middle. Without it the title is centred.
    std::optional<double> top;
    Vec2 offset;
    /// The title shrinks to keep this much clear on both sides.
    double padding = 8;
};

/// A picture with an optional title. It takes the size of each picture that it shows until it is given another
/// size; from then on pictures are stretched, or nine-sliced when they have insets.
class Image : public Widget {
public:
    /// By a name as for `loadPicture`.
    explicit Image(std::string_view name = {});

    Image& texture(std::string_view name);
    const Picture& picture() const { return shown; }
    Image& picture(Picture picture);
    /// Nine-slices the present picture with other borders than its own.
    Image& insets(Insets insets);
    /// Shows the picture as large as fits inside the size, in its own proportions.
    Image& fitInside(bool on);

    const std::string& title() const { return title_block.text(); }
    Image& title(std::string text);
    Color titleColor() const { return title_color; }
    Image& titleColor(Color color);
    const TextStyle& titleStyle() const { return title_block.style(); }
    Image& titleStyle(TextStyle style);
    Image& titlePlace(TitlePlace place);
    /// Where the title's lines stand in the node's own space; empty without a title.
    Rect titleBox() const;
    /// The title style's size, or less when the title had to shrink.
    double titleFontSize() const { return title_block.fontSize(); }

    void inspect(Inspection& inspection) const override;

protected:
    void drawWith(const Picture& picture, Canvas& canvas, const Paint& paint) const;
    void draw(Canvas& canvas, const Paint& paint) override { drawWith(shown, canvas, paint); }
    void onResize() override { fitTitle(); }
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    void fitTitle();
    Vec2 titleMiddle() const;

    Picture shown;
    bool fits_inside = false;
    TextBlock title_block;
    Color title_color;
    TitlePlace title_place;
};

}  // namespace engine
