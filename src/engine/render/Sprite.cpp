/*
 * Passes drawing on to a `Picture`, stretched over the node's current size, whether it was given
 * directly or by name.
 */
#include "engine/render/Sprite.h"

#include "engine/render/PictureCache.h"

namespace engine {

Sprite::Sprite(Picture picture) : shown(std::move(picture)) {
    anchor(kCenter).size(shown.size());
}

Sprite::Sprite(std::string_view name) : Sprite(loadPicture(name)) {}

Sprite& Sprite::texture(std::string_view name) {
    return picture(loadPicture(name));
}

Sprite& Sprite::picture(Picture picture) {
    shown = std::move(picture);
    // Asks `shown`, since the parameter has been moved from.
    size(shown.size());
    return *this;
}

void Sprite::draw(Canvas& canvas, const Paint& paint) {
    shown.draw(canvas, Rect(size()), paint);
}

}  // namespace engine
