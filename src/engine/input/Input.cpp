/*
 * Routes one finger, the wheel and typed text to nodes. A press offers the touch to the nodes in
 * touch order until one swallows it, and the nodes that claimed it are sent the moves and the end.
 * Text goes to the focused node, and a press that misses this node takes the focus away first.
 */
#include "engine/input/Input.h"

#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace engine {

void Input::press(Vec2 point) {
    // A press without a release before it ends the old touch as cancelled, so its claimants hear
    // of an end and the list starts out empty.
    cancel();
    if (const auto field = focus(); field && !field->hitTest(point)) focus(nullptr);

    touch = {TouchPhase::Began, point, point, point};
    for (const auto& node : director().touchOrder()) {
        // Claiming runs the nodes' own code, which may take others off the stage, so each is
        // checked right before it is asked.
        if (!node || !node->onStage() || !node->touchable()) continue;
        // A node that fails while it looks at a touch keeps it, so that nothing behind it is pressed by accident.
        auto claim = TouchClaim::Swallow;
        guarded([&] { claim = node->claimTouch(touch); });
        if (claim != TouchClaim::Ignore) claimed.push_back(node);
        if (claim == TouchClaim::Swallow) break;
    }
}

void Input::move(Vec2 point) {
    deliver(TouchPhase::Moved, point);
}

void Input::release(Vec2 point) {
    released_at = runtime().clock.monotonic();
    deliver(TouchPhase::Ended, point);
}

void Input::cancel() {
    deliver(TouchPhase::Cancelled, touch.pos);
}

void Input::wheel(Vec2 point, Vec2 notches) {
    for (const auto& node : director().touchOrder()) {
        // Starts as true, so that a node that fails keeps the wheel from those behind it.
        bool taken = true;
        guarded([&] { taken = node && node->takeWheel(point, notches); });
        if (taken) break;
    }
}

void Input::type(const TextInput& text) {
    if (const auto field = focus()) guarded([&] { field->takeText(text); });
}

void Input::back() {
    if (focus()) {
        focus(nullptr);
    } else {
        back_pressed.emit();
    }
}

Ref<Node> Input::focus() const {
    // A node off stage counts as no focus but stays stored, which is why releaseFocus() compares
    // `focused` itself.
    return focused && focused->onStage() ? focused : nullptr;
}

void Input::focus(Ref<Node> node) {
    if (node == focused) return;
    // The new focus is stored before the old node is told, so a handler that asks for the focus
    // sees the new state.
    if (const auto loser = std::exchange(focused, std::move(node))) {
        guarded([&] { loser->takeText({TextInput::Kind::FocusLost}); });
    }
}

void Input::releaseFocus(const Node& node) {
    if (focused.get() == &node) focus(nullptr);
}

void Input::deliver(TouchPhase phase, Vec2 point) {
    touch = {phase, point, touch.pos, touch.start};
    // Handlers get this copy, because one that starts or cancels a touch overwrites `touch`.
    const auto event = touch;
    // Either way the loop walks a vector of its own: a move copies the claims, and an end takes
    // them out. A handler can thus change `claimed`, and a cancel from within an end finds no one
    // left to tell.
    for (const auto& node : phase == TouchPhase::Moved ? claimed : std::exchange(claimed, {})) {
        if (node && node->onStage()) guarded([&] { node->followTouch(event); });
    }
}

}  // namespace engine
