#pragma once

#include <optional>
#include <string>

#include "app/component/LongToucher.h"
#include "engine/widget/Image.h"

namespace korvane {

struct PageArrowOptions {
    /// Empty for the common arrow of the axis.
    std::string picture;
    /// False for a picture that points the way of the second arrow.
    bool mirror_second = true;
    /// The first arrow, which counts as the left one, is then the lower.
    bool vertical = false;
};

/// Two bobbing arrows, "arrow1" and "arrow2", about `distance` apart around the node's position.
/// A tap gives one step, and a hold repeats it.
class PageArrow : public Node {
public:
    PageArrow(double distance, Answer<void(bool is_left)> arrow_callback, const PageArrowOptions& options = {});

    /// An absent value leaves that arrow as it is.
    void setArrowVisible(std::optional<bool> left, std::optional<bool> right);
    /// Brings an arrow to rest.
    void setArrowStop(bool is_left);
    /// Lets an arrow bob anew; a fast one calls for attention.
    void arrowSpeed(bool is_left, bool fast);
    Ref<Image> arrow(bool is_left) const { return is_left ? left_arrow : right_arrow; }

protected:
    void onExit() override { long_toucher.stop(); }

private:
    Vec2 outwards(bool is_left) const { return is_left ? -axis : axis; }
    void onArrowClick(const TouchEvent& event);
    bool oneProcess(Ref<Widget> touched) const;

    Answer<void(bool is_left)> arrow_callback;
    Vec2 axis;
    double reach;
    Ref<Image> left_arrow = add<Image>();
    Ref<Image> right_arrow = add<Image>();
    LongToucher long_toucher;
};

}  // namespace korvane
