#pragma once

#include <string_view>

#include "engine/widget/Image.h"

namespace engine {

/// A touchable image with a pressed and a disabled look. Without pictures for those, it darkens and greys its own.
class Button : public Image {
public:
    explicit Button(std::string_view name = {});

    Button& pressedTexture(std::string_view name);
    Button& disabledTexture(std::string_view name);

    /// Keeps the pressed look without a finger, as a selected tab does.
    Button& highlighted(bool on);
    bool highlighted() const { return is_highlighted; }
    /// Off, the button has the disabled look but still takes touches.
    Button& bright(bool on);
    bool bright() const { return is_bright; }
    /// Both bright and touchable, or neither. Switched off, it stays so when it is given a handler.
    Button& enabled(bool on);

    void inspect(Inspection& inspection) const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    bool looksBright() const;
    /// The picture made for the present state, if there is one.
    const Picture* statePicture() const;

    Picture pressed_picture;
    Picture disabled_picture;
    bool is_highlighted = false;
    bool is_bright = true;
};

}  // namespace engine
