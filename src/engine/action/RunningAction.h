#pragma once

#include <optional>

#include "engine/action/Action.h"
#include "engine/base/Object.h"

namespace engine {

/// An action under way. Its node finds it by tag and the director advances it.
class RunningAction {
public:
    RunningAction(Node& node, Action action, std::optional<int> tag);

    /// Does nothing while the node is off stage or paused.
    void advance(double seconds);
    void stop() { run.stopped = true; }
    /// See `Node::prefetch`: the action's node, before `advance` reads it.
    void prefetchNode() const;
    bool active() const { return !run.stopped; }

    const std::optional<int> tag;

private:
    Action action;
    ActionRun run;
    Action::Playback playback;
    double elapsed = 0;
};

}  // namespace engine
