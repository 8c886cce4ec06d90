#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// One event from the keyboard or the input method, for the node that has the focus.
struct TextInput {
    enum class Kind {
        /// Typed, committed or pasted `text`.
        Insert,
        /// The input method's unfinished `text`; empty when it was given up.
        Compose,
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Return,
        /// Another node, or none, has taken the focus.
        FocusLost,
    };

    Kind kind;
    std::string text;
};

/// Hands the player's input to the nodes, front to back. The window and the tests both feed it.
class Input {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    /// When, on the runtime's monotonic clock, a finger last left the screen; far in the past before the first.
    double lastRelease() const { return released_at; }
    /// Ends the touch under way without a tap.
    void cancel();
    /// `notches` is positive for a wheel turned up or to the right.
    void wheel(Vec2 point, Vec2 notches);
    void type(const TextInput& text);
    /// Takes the focus away when a node has it; otherwise raises `back_pressed`.
    void back();

    /// The node that gets typed text, while it is on stage.
    Ref<Node> focus() const;
    void focus(Ref<Node> node);
    /// Takes the focus from that node if it holds it, even off stage.
    void releaseFocus(const Node& node);

    /// The nodes that claimed the touch under way, front to back.
    const std::vector<Ref<Node>>& claimants() const { return claimed; }

    Signal<> back_pressed;

private:
    void deliver(TouchPhase phase, Vec2 point);

    Touch touch;
    std::vector<Ref<Node>> claimed;
    Ref<Node> focused;
    double released_at = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
