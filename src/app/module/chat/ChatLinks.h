#pragma once

#include <cstdint>
#include <functional>

#include "app/Prelude.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// What a chat line calls when one of its parts is tapped: the scene's handlers.
struct ChatLinks {
    using Line = LogicMsg_pb::ChatReceiveMsg;

    std::function<void(std::int64_t owner, std::int64_t stack_id)> onShowItem;
    std::function<void()> onLeagueMeet;
    std::function<void(const Line&)> onTeamInvite;
    std::function<void(const Line&)> onLeagueInvite;
    std::function<void(const Line&)> onGunGroupView;
    /// A sender's portrait: opens the player menu at the touch.
    std::function<void(Vec2 point, const Line&)> onSender;
};

}  // namespace korvane
