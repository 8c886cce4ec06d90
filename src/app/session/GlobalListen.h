#pragma once

#include "app/Prelude.h"
#include "app/net/Reply.h"
#include "engine/base/Signal.h"

namespace korvane {

/// Keeps a live session in step with the server: its clock, its heartbeat, the refresh after a re-login, and the
/// pushes, whose handlers stand in "pushes/" by subject. Screens reach it as `state::global_listen()`.
class GlobalListen : public Object {
public:
    void startListen();
    void stopListen();
    bool isListening() const { return listening; }

    /// Raised after the player's record has been merged with a higher level: the main city then checks the tutorial of
    /// levels, and its own. What changed in the records the managers' own signals say.
    Signal<> level_rose;

    /// Every second, except on iOS: the moment to retry the undelivered orders.
    Signal<> order_timer;

private:
    void globalListen(const Reply& reply);
    void getServerTime();
    void askServerTime() const;
    void serverTimeResp(const Reply& reply);
    void onLoginResp(const Reply& reply);

    bool listening = false;
    int server_time_count = 0;
    /// The clock's time up to which the server's clock has been moved on.
    double counted_until = 0;
};

namespace state {

/// What hears the session's pushes. Throws before the first login.
GlobalListen& global_listen();

}  // namespace state

}  // namespace korvane
