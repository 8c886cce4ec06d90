#pragma once

#include <functional>

#include "app/Prelude.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// Watches a request for which a screen has locked itself, and tells the screen when no reply is to be expected any
/// more: the request was not sent, its connection was lost, or the throttle has given it up. Keep it as a member.
class PendingRequest : public Object {
public:
    /// Call it after sending a request of a throttled kind.
    void watch(int cmd, std::function<void()> on_lost);
    /// Call it from the reply's listener.
    void answered() { timer.cancel(); }

private:
    Timer timer;
};

}  // namespace korvane
