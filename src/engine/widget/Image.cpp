/*
 * Shows a picture, stretched or fitted to the widget, with a title over it. Changes to the title's
 * text, style or place, or to the widget's size, go through fitTitle(), which gives the text block
 * its room; drawWith() then places the block by titleMiddle(). Subclasses can pass drawWith()
 * another picture and keep the same layout and title.
 */
#include "engine/widget/Image.h"

#include <algorithm>

#include "engine/render/PictureCache.h"

namespace engine {

Image::Image(std::string_view name) {
    texture(name);
}

Image& Image::texture(std::string_view name) {
    return picture(loadPicture(name));
}

Image& Image::picture(Picture picture) {
    shown = std::move(picture);
    adoptSize(shown.size());
    return *this;
}

// The borders are kept in the shown picture, so the next picture() replaces them.
Image& Image::insets(Insets insets) {
    shown.insets = insets;
    return *this;
}

Image& Image::fitInside(bool on) {
    fits_inside = on;
    return *this;
}

Image& Image::title(std::string text) {
    title_block.text(std::move(text));
    fitTitle();
    return *this;
}

Image& Image::titleColor(Color color) {
    title_color = color;
    return *this;
}

Image& Image::titleStyle(TextStyle style) {
    title_block.style(std::move(style));
    fitTitle();
    return *this;
}

Image& Image::titlePlace(TitlePlace place) {
    title_place = place;
    fitTitle();
    return *this;
}

// Overrides the style's alignment and wrapping. The block is centred on the title's middle, so its
// room reaches equally far both ways: a size of 200 by 60 with a padding of 8 and a top of 20
// leaves 184 by 40.
void Image::fitTitle() {
    if (title().empty()) return;
    auto style = titleStyle();
    style.align = Align::Center;
    style.wraps = false;
    const Size room(size().width - 2 * title_place.padding, title_place.top ? 2 * *title_place.top : size().height);
    title_block.style(style).box(Rect(room).empty() ? std::nullopt : std::optional(room));
    // A second line is the last resort.
    style.wraps = title_block.cutOff();
    title_block.style(style);
}

Vec2 Image::titleMiddle() const {
    auto middle = size().center() + title_place.offset;
    // y runs upwards: at a height of 60, a top of 20 gives 30 + 30 - 20 = 40.
    if (title_place.top) middle.y += size().height / 2 - *title_place.top;
    return middle;
}

Rect Image::titleBox() const {
    if (title().empty()) return {};
    return Rect::around(titleMiddle(), title_block.textSize());
}

void Image::inspect(Inspection& inspection) const {
    shown.inspect(inspection);
    if (!title().empty()) inspection.texts.push_back({title(), title_block.cutOff()});
}

void Image::drawWith(const Picture& picture, Canvas& canvas, const Paint& paint) const {
    auto extent = size();
    // The smaller ratio wins: a 50 by 50 picture in 200 by 100 is doubled to 100 by 100. An empty
    // picture skips the division.
    if (const auto natural = picture.size(); fits_inside && picture) {
        extent = natural * std::min(extent.width / natural.width, extent.height / natural.height);
    }
    picture.draw(canvas, Rect::around(size().center(), extent), paint);
    if (title().empty()) return;

    const auto middle = titleMiddle();
    // Flipping once more keeps the title readable on a flipped picture.
    const auto unflip = Transform::scaling({flipX() ? -1 : 1, flipY() ? -1 : 1}, size().center());
    const auto shift = Transform::translation(middle - title_block.size().center());
    title_block.draw(canvas, {paint.transform * unflip * shift, paint.color * title_color});
}

}  // namespace engine
