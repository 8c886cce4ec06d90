#pragma once

#include <optional>
#include <string_view>

#include "app/face/PopupLayer.h"
#include "app/net/ChannelHooks.h"
#include "app/net/Reply.h"

namespace korvane {

/// Covers the scene while the connection is being restored, and logs the player in again once it is back.
class NetStatus : public PopupLayer {
public:
    NetStatus();

    /// Brings the running scene's pop-up into that state, making it if need be. Without a state, removes it.
    static void show(std::optional<NetState> status);
    static bool isShown();

private:
    void onEnter() override;
    void onExit() override;

    void setStatus(NetState status);
    void setString(std::string_view text_key);
    void logInAgain();
    void onLoginResp(const Reply& reply);

    Ref<Node> main_node;
};

}  // namespace korvane
