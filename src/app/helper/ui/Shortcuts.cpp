/*
 * Adds greying, shadows, underlines and press-to-show bubbles to existing nodes. What must outlast
 * a call, the old title colour and the finger's position, is kept as state on the node itself.
 * `bubble` installs one touch handler that follows a press from beginning to end, and its second
 * form removes that handler.
 */
#include "app/helper/ui/Shortcuts.h"

#include "app/config/GameConfig.h"
#include "app/text/MyString.h"
#include "engine/base/Strings.h"
#include "engine/render/Shapes.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

/// Tags the wait of a bubble that shows after a delay.
constexpr int kBubbleDelayTag = 0x42554242;

/// Where the finger is that holds a widget with a bubble.
struct HeldFinger {
    Vec2 pos;
};

struct Greyed {
    Color old_title_color = COLOR_WHITE;
};

void strokeTitle(Button& button, Shadow shadow) {
    auto style = button.titleStyle();
    style.shadow = shadow;
    button.titleStyle(style);
    const auto pieces = helper::mystring::splitUTF8(button.title());
    // A spaced title no longer splits into two pieces, so another call adds no more spaces.
    if (pieces.size() == 2 && isUTF8(button.title())) {
        button.title(pieces[0] + std::string(GameConfig::BUTTON_TEXT_SPACE, ' ') + pieces[1]);
    }
}

void handleTouches(Ref<Node> node, TouchHandler handler) {
    const auto widget = node.as<Widget>();
    if (!widget) fail("{} is no widget, and cannot have a bubble", node->path());
    widget->onTouch(std::move(handler));
}

}  // namespace

Ref<Node> gray(Ref<Node> node, bool on, const GrayOptions& options) {
    if (const auto widget = node.as<Widget>(); widget && options.touch) {
        widget->switchedOn(*options.touch);
    } else if (options.touch) {
        node->touchable(*options.touch);
    }
    // A second greying must stop here, or the grey title colour would be stored as the old one and
    // the button could not get its own back. `touch` has been applied by then, even if the filter
    // does not change.
    if (node->greyFilter().has_value() == on || !node.as<Image>()) return node;
    node->greyFilter(on ? std::optional(options.filter) : std::nullopt);
    if (const auto button = node.as<Button>()) {
        auto& old_color = button->state<Greyed>().old_title_color;
        if (on) old_color = button->titleColor();
        button->titleColor(on ? COLOR_GRAY_BROWN : old_color);
    }
    return node;
}

Ref<Node> stroke(Ref<Node> node, Color color) {
    if (auto* text = dynamic_cast<Text*>(&*node)) text->shadow(Shadow{color}).cascadeColor(true);
    if (const auto button = node.as<Button>()) strokeTitle(*button, {color});
    return node;
}

Ref<Node> childStroke(Ref<Node> node, std::string_view paths, Color color) {
    for (const auto path : split(paths, ',')) {
        if (const auto child = node->child(trim(path))) stroke(child, color);
    }
    return node;
}

Ref<Node> underline(Ref<Node> node, const UnderlineOptions& options) {
    // The width is read once, so the node needs its final size first. Width 100 with inset 10
    // draws from x 10 to 90.
    const Vec2 right_end(node->size().width - options.inset, options.y);
    node->add<Shapes>()->line({options.inset, options.y}, right_end, options.width, options.color).name("underline");
    return node;
}

Ref<Node> bubble(Ref<Node> widget, BubbleContent content, BubbleOptions options) {
    handleTouches(widget, [widget, content = std::move(content), delay = options.delay](const TouchEvent& event) {
        auto& finger = widget->state<HeldFinger>().pos;
        if (event.phase == TouchPhase::Began) {
            finger = event.pos;
            if (delay <= 0 || content.modal) {
                helper::pop::showBubble(event.pos, content);
            } else {
                // The position is read from the state when the wait ends, since the finger may
                // have moved meanwhile.
                widget->perform(
                    [widget, content] { helper::pop::showBubble(widget->state<HeldFinger>().pos, content); }, delay,
                    {.tag = kBubbleDelayTag});
            }
        } else if (content.modal) {
            // A modal bubble stays when the finger moves or lifts.
            return;
        } else if (event.phase == TouchPhase::Moved) {
            finger = event.pos;
            helper::pop::moveBubble(event.pos);
        } else if (widget->acting(kBubbleDelayTag)) {
            // The touch ended during the wait, so this press has shown no bubble yet and only the
            // wait is cancelled.
            widget->stop(kBubbleDelayTag);
        } else {
            helper::pop::hideBubble();
        }
    });
    if (options.share) widget.as<Widget>()->swallows(false);
    return widget;
}

Ref<Node> bubble(Ref<Node> widget) {
    // Read first and put back, so that changing the handler leaves the widget as touchable as it
    // was.
    const bool touchable = widget->touchable();
    handleTouches(widget, nullptr);
    return widget->touchable(touchable);
}

}  // namespace korvane
