/*
 * Chooses between a picture made for the button's state and its normal picture, tinted or greyed,
 * and leaves the drawing and the title to Image.
 */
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

// Does not touch the button's size: draw() stretches or fits this picture to the size it has.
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
    switchedOn(on);
    return bright(on);
}

bool Button::looksBright() const {
    // A button held for a request looks as it would switched off.
    return is_bright && !held();
}

// The dim look is tested first, so a highlighted button that is not bright never shows its pressed
// picture. Null tells draw() to alter the normal picture instead.
const Picture* Button::statePicture() const {
    if (!looksBright()) return disabled_picture ? &disabled_picture : nullptr;
    return (is_highlighted || pressed()) && pressed_picture ? &pressed_picture : nullptr;
}

void Button::inspect(Inspection& inspection) const {
    Image::inspect(inspection);
    if (const auto* special = statePicture()) special->inspect(inspection);
}

void Button::draw(Canvas& canvas, const Paint& paint) {
    if (const auto* special = statePicture()) return drawWith(*special, canvas, paint);

    // Static, because the paint keeps only a pointer to the filter.
    static constexpr GreyFilter kGrey;
    const bool bright_look = looksBright();
    // Both looks darken the picture, but only the dim one is greyed as well.
    auto look = !bright_look || is_highlighted || pressed() ? paint.tinted(kPressedTint) : paint;
    if (!bright_look) look.grey = &kGrey;
    drawWith(picture(), canvas, look);
}

}  // namespace engine
