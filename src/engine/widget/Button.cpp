#include "engine/widget/Button.h"

#include "engine/render/PictureCache.h"

namespace engine {

Button::Button(std::string_view name) : Image(name) {
    touchable(true);
}

Button& Button::pressedTexture(std::string_view name) {
    pressed_picture = loadPicture(name);
    return *this;
}

Button& Button::disabledTexture(std::string_view name) {
    disabled_picture = loadPicture(name);
    return *this;
}

Button& Button::highlighted(bool on) {
    is_highlighted = on;
    return *this;
}

Button& Button::bright(bool on) {
    is_bright = on;
    return *this;
}

Button& Button::enabled(bool on) {
    touchable(on);
    return bright(on);
}

const Picture* Button::statePicture() const {
    if (!is_bright) return disabled_picture ? &disabled_picture : nullptr;
    return (is_highlighted || pressed()) && pressed_picture ? &pressed_picture : nullptr;
}

void Button::inspect(Inspection& inspection) const {
    Image::inspect(inspection);
    if (const auto* special = statePicture()) special->inspect(inspection);
}

void Button::draw(Canvas& canvas, const Paint& paint) {
    if (const auto* special = statePicture()) return drawWith(*special, canvas, paint);

    static constexpr GreyFilter kGrey;
    auto look = !is_bright || is_highlighted || pressed() ? paint.tinted(kPressedTint) : paint;
    if (!is_bright) look.grey = &kGrey;
    drawWith(picture(), canvas, look);
}

}  // namespace engine
