/*
 * Draws the filling first and the picture over it, both across the whole panel; a fully
 * transparent filling, which is the default, is skipped.
 */
#include "engine/widget/Panel.h"

#include "engine/render/PictureCache.h"

namespace engine {

Panel& Panel::fill(Color color) {
    filling = color;
    return *this;
}

Panel& Panel::background(std::string_view picture_name) {
    picture = loadPicture(picture_name);
    return *this;
}

void Panel::draw(Canvas& canvas, const Paint& paint) {
    if (filling.a > 0) canvas.fillRect(Rect(size()), paint.tinted(filling));
    picture.draw(canvas, Rect(size()), paint);
}

}  // namespace engine
