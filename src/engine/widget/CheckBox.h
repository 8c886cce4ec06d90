#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A box whose mark a tap switches on and off.
class CheckBox : public Widget {
public:
    CheckBox();

    CheckBox& textures(std::string_view box_name, std::string_view mark_name);
    bool checked() const { return is_checked; }
    CheckBox& checked(bool on);

    void inspect(Inspection& inspection) const override;

    /// The player has changed the state.
    Signal<bool> toggled;

protected:
    void react(const TouchEvent& event) override;
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Picture box_picture;
    Picture mark_picture;
    bool is_checked = false;
};

}  // namespace engine
