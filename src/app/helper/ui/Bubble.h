#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// What a speech bubble holds: `{"<g>Rifle"}`, `{.text = tip, .width = 360}` or `{.build = makeCard, .modal = true}`.
struct BubbleContent {
    static constexpr double kDefaultWidth = 250;

    /// Rich-text markup.
    std::string text;
    /// Of the box around a text, whose height follows from the lines.
    double width = kDefaultWidth;
    /// Makes a node to show in place of a text, each time that the bubble opens.
    std::function<Ref<Node>()> build;
    /// The bubble stands in the middle of the dimmed screen, until that is tapped.
    bool modal = false;
};

}  // namespace korvane

/// The shared bubble, of which one shows at a time. For a widget's tooltip, see `bubble` in "Shortcuts.h".
namespace korvane::helper::pop {

/// Points at a spot of the screen, and belongs to `parent` or else to the running scene. Returns its root.
Ref<Node> showBubble(Vec2 where, const BubbleContent& content, Ref<Node> parent = {});
void moveBubble(Vec2 where);
void hideBubble();
/// Forgets the bubble without removing it, as it leaves with its scene.
void resetBubble();

}  // namespace korvane::helper::pop

/// A widget's own bubble, which can stand above a modal one.
namespace korvane::helper::tip {

Ref<Node> showBubble(Ref<Node> widget, Vec2 where, std::string text);
void moveBubble(Ref<Node> widget, Vec2 where);
void hideBubble(Ref<Node> widget);

}  // namespace korvane::helper::tip
