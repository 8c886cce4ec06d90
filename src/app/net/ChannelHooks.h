#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvane {

/// The states of the connection-status pop-up.
enum class NetState { Login, Closed, Failure };

/// What the channel needs of the layers above it. They fill these in at start-up; an empty one is skipped.
struct ChannelHooks {
    std::function<void(NetState)> show_status;
    /// Sets or clears one reason for the waiting indicator.
    std::function<void(std::string_view reason, bool waiting)> set_waiting;
    /// Whether a session exists and its `logined` flag is set.
    std::function<bool()> is_logined;
    /// Called whenever a login request is sent.
    std::function<void()> clear_logined;
    /// Hands a request to the resend monitor, also while there is no connection.
    std::function<void(int cmd, const std::string& body)> monitor;
    /// Called by `reset` while the registry is empty: the moment to make a new resend monitor.
    std::function<void()> renew_monitor;
};

}  // namespace korvane
