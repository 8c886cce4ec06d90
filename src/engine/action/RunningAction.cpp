#include "engine/action/RunningAction.h"

#include "engine/base/Error.h"
#include "engine/scene/Node.h"

namespace engine {

RunningAction::RunningAction(Node& node, Action action, std::optional<int> tag)
    : tag(tag), action(std::move(action)), run{node} {}

void RunningAction::prefetchNode() const {
    // Whether the node is on stage or paused, and its position, lie in its first 64 bytes. As in `advance`, only an
    // active action still has its node.
    constexpr std::size_t kStepBytes = 64;
    if (active()) run.node.prefetch(kStepBytes);
}

void RunningAction::advance(double seconds) {
    // A node stops its actions as it dies, so an active one still has its node.
    if (!active() || !run.node.onStage() || run.node.paused()) return;
    elapsed += seconds;
    const bool last = action.endsBy(elapsed);
    const bool played = guarded([&] {
        if (!playback) playback = action.start(run);
        playback(last ? action.duration() : elapsed, last);
    });
    if (last || !played) stop();
}

}  // namespace engine
