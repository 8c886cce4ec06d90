#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// Actions with this tag outlast `Node::stop()` without a tag.
inline constexpr int kPersistentActionTag = 73562890;

/// One run of an action on one node.
struct ActionRun {
    Node& node;
    /// Set when the action is stopped, perhaps by one of its own steps.
    bool stopped = false;
};

/// A change to a node over time. It is only a description: copy it, and run it on any number of nodes.
/// "engine/action/Actions.h" makes them.
class Action {
public:
    /// Brings the node to its state `elapsed` seconds after the start; `last` is set in the final call.
    /// Under an easing that overshoots, `elapsed` can lie outside the duration.
    using Playback = std::function<void(double elapsed, bool last)>;
    using Starter = std::function<Playback(ActionRun&)>;

    Action(double duration, Starter starter);

    /// In seconds; infinite for an action that never ends.
    double duration() const { return seconds; }
    bool endsBy(double elapsed) const;
    Playback start(ActionRun& run) const { return (*starter)(run); }

private:
    double seconds;
    std::shared_ptr<const Starter> starter;
};

}  // namespace engine
