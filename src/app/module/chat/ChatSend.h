#pragma once

#include <optional>
#include <string>

#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/Social.pb.h"

/// What the chat sends, worked out apart from the screen.
namespace korvane::chat {

/// The tabs of the chat screen, from 1, and the channels that they show.
enum Tab { system_tab = 1, world_tab, league_tab, team_tab, private_tab };
inline constexpr int kTabCount = 5;

LogicMsg_pb::ChatChannels channelOf(int tab);
/// The tab of a channel; absent for the server channel, which has none.
std::optional<int> tabOf(int channel);

/// Where a line goes: fixed when it is begun, so that a voice reaches whom it was recorded for.
struct Target {
    /// Never the system channel: a line begun there goes to the world.
    LogicMsg_pb::ChatChannels channel = LogicMsg_pb::CHAT_CHANNEL_WORLD;
    /// The partner's role name on the private channel.
    std::string partner;
};

/// The target of a line begun on this tab with this partner selected; absent on the private tab without one.
std::optional<Target> targetOf(int tab, const std::optional<std::string>& partner);

struct Voice {
    int milliseconds = 0;
    std::string url;
};

/// The request, or nothing to send: an empty line, or a voice shorter than a whole second.
std::optional<LogicMsg_pb::ChatSendMsg> buildMessage(const Target& target, const std::string& text,
                                                     const LogicMsg_pb::ItemInfo* item = nullptr,
                                                     const std::optional<Voice>& voice = {});

}  // namespace korvane::chat
