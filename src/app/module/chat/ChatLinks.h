#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// What a chat line answers the scene when one of its parts is tapped.
struct ChatLinks {
    using Line = LogicMsg_pb::ChatReceiveMsg;

    Answer<void(std::int64_t owner, std::int64_t stack_id)> onShowItem;
    Answer<void()> onLeagueMeet;
    Answer<void(const Line&)> onTeamInvite;
    Answer<void(const Line&)> onLeagueInvite;
    Answer<void(const Line&)> onGunGroupView;
    /// A sender's portrait: opens the player menu at the touch.
    Answer<void(Vec2 point, const Line&)> onSender;
};

}  // namespace korvane
