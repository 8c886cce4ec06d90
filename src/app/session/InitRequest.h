#pragma once

#include <cstddef>
#include <functional>

#include "app/Prelude.h"
#include "app/net/Reply.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// Fills a new registry: it asks the server for the player's lists, one at a time. Either handler may destroy it.
class InitRequest : public Object {
public:
    /// `lost_handler` runs in place of the completion when a reply does not come or does not decode.
    explicit InitRequest(std::function<void()> lost_handler) : lost_handler(std::move(lost_handler)) {}

    void go(std::function<void()> on_done);

private:
    void sendNext();
    void onReply(const Reply& reply);
    void oneResp(int cmd);
    void end(std::function<void()> outcome);

    std::function<void()> done_handler;
    std::function<void()> lost_handler;
    std::size_t response_count = 0;
    Timer deadline;
};

}  // namespace korvane
