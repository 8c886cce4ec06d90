#pragma once

#include "engine/widget/Bar.h"

namespace engine {

/// A bar that the finger sets, in whole percent. Its touch handler already sees the new value.
class Slider : public Bar {
public:
    Slider();

    Slider& thumb(std::string_view picture_name);

    void inspect(Inspection& inspection) const override;

    /// The player has changed the percentage.
    Signal<double> changed;

protected:
    TouchClaim claimTouch(const Touch& touch) override;
    void react(const TouchEvent& event) override;
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Rect thumbBox() const { return Rect::around(tip(), thumb_picture.size()); }

    Picture thumb_picture;
};

}  // namespace engine
