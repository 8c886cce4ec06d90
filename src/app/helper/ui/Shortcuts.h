#pragma once

#include <optional>
#include <string_view>

#include "app/config/Colors.h"
#include "app/helper/ui/Bubble.h"
#include "engine/scene/Node.h"

// The node shortcuts that know of this game's look; `Node` and `Text` have the others. Each returns its node.
namespace korvane {

/// The tutorial's actions carry this tag, so that a screen's `stop()` leaves them running.
inline constexpr int GUIDE_SPECIAL_ACTION_TAG = kPersistentActionTag;

struct GrayOptions {
    /// Also makes the widget touchable, or not.
    std::optional<bool> touch;
    GreyFilter filter{.amount = 200};
};

/// Greys a button or an image, or gives it its colours back. Other nodes take only `touch`.
Ref<Node> gray(Ref<Node> node, bool on = true, const GrayOptions& options = {});

/// Gives a text or a button's title a dark shadow, and spaces out a title of two Chinese characters.
Ref<Node> stroke(Ref<Node> node, Color color = COLOR_STROKE);
/// `stroke` for the descendants at paths such as "img_bg/btn_1, img_bg/btn_2", where they exist.
Ref<Node> childStroke(Ref<Node> node, std::string_view paths, Color color = COLOR_STROKE);

struct UnderlineOptions {
    Color color = kWhite;
    double width = 1;
    /// Kept clear at both ends.
    double inset = 0;
    double y = 0;
};

Ref<Node> underline(Ref<Node> node, const UnderlineOptions& options = {});

struct BubbleOptions {
    /// Seconds that the finger rests before the bubble shows; a touch that ends sooner shows none.
    double delay = 0;
    /// The widgets below see the touch too: an icon in the cell of a list then shows its bubble, and the cell still
    /// takes the tap.
    bool share = false;
};

/// Replaces a widget's touch handler by one that shows a speech bubble while it is pressed.
Ref<Node> bubble(Ref<Node> widget, BubbleContent content, BubbleOptions options = {});
/// Takes the bubble away again.
Ref<Node> bubble(Ref<Node> widget);

}  // namespace korvane
