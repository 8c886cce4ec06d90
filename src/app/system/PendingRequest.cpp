/*
 * Polls the connection each frame while a request is pending, holding one watch at a time.
 */
#include "app/system/PendingRequest.h"

#include "app/MyApp.h"
#include "app/net/MsgCenter.h"
#include "engine/base/Runtime.h"

namespace korvane {

void PendingRequest::watch(int cmd, std::function<void()> on_lost) {
    timer.cancel();
    timer = runtime().scheduler.eachFrame(this, [this, cmd, on_lost = std::move(on_lost)](double) {
        const auto& net = app().net();
        if (net.isConnected() && !net.canSend(cmd)) return;
        // Cancelled first, so that `on_lost` may start a new watch.
        timer.cancel();
        on_lost();
    });
}

}  // namespace korvane
