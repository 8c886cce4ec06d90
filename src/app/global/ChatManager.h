#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

class GlobalObj;

/// A partner in private chat.
struct PrivateTarget {
    /// The portrait; empty when there is none.
    std::string pic;
    std::string name;
};

/// The latest chat lines of each channel and each private partner, oldest first. Every write merges and says so
/// through the signal of its channel.
class ChatManager {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;
    using Channel = LogicMsg_pb::ChatChannels;
    /// As many partners as lines of each are kept: past them the one listed longest ago goes, with his lines, so
    /// that a flood of senders cannot fill the memory.
    static constexpr std::size_t kMostPrivatePartners = 40;
    /// The writes raise their channel's signal themselves.
    static constexpr bool kAnnouncesItself = true;

    explicit ChatManager(GlobalObj& state) : state(state) {}
    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

    /// Raised after a line of any channel or a partner has been merged in, beside the channel's own signal.
    Changed changed;
    /// Raised after a line of the channel has been merged in; on the private channel also after a partner has been
    /// listed or dropped.
    Changed& channelChanged(Channel channel) { return kept(channel).changed; }

    void addMessage(const Line& msg);
    const Records<Line>& getChannelMsgs(Channel channel) const;
    /// Absent until the first private line from or to anybody.
    std::optional<Records<Line>> getPrivateMsgs(const std::string& name) const;
    /// The line merged last into the channel, of whichever partner on the private channel; empty before the first.
    Record<Line> newest(Channel channel) const;
    /// The line merged last into any channel.
    Record<Line> newest() const { return newest_of_all; }

    /// Newest first.
    const std::vector<PrivateTarget>& getPrivateTargets() const { return held_private->private_targets; }
    /// The new entry; absent when the name is already listed. The oldest entry goes when the list is full.
    std::optional<PrivateTarget> addPrivateTarget(int mercenary_id, const std::string& name);

private:
    struct Kept {
        Changed changed;
        Announced<Records<Line>> lines{changed};
    };
    struct Private {
        std::map<std::string, Records<Line>> lines;
        std::vector<PrivateTarget> private_targets;
        Record<Line> newest;
    };
    Kept& kept(Channel channel);
    static std::optional<PrivateTarget> listPartner(Private& held, int mercenary_id, const std::string& name);

    GlobalObj& state;
    /// Passes each channel's signal on to `changed`.
    Object relay;
    std::map<Channel, Kept> channel_msgs;
    Announced<Private> held_private{channelChanged(LogicMsg_pb::CHAT_CHANNEL_PRIVATE)};
    /// Written in the edit that merges the line, so that it is current when the signals are raised.
    Record<Line> newest_of_all;
};

namespace state {

/// The session's chat channels and lines. Throws before the first login.
ChatManager& chat();

}  // namespace state

}  // namespace korvane
