#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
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

/// The latest chat lines of each channel and each private partner, oldest first.
class ChatManager {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;
    /// As many partners as lines of each are kept: past them the one listed longest ago goes, with his lines, so
    /// that a flood of senders cannot fill the memory.
    static constexpr std::size_t kMostPrivatePartners = 40;

    explicit ChatManager(GlobalObj& state) : state(state) {}

    void addMessage(const Line& msg);
    Records<Line> getChannelMsgs(LogicMsg_pb::ChatChannels channel) const;
    /// Absent until the first private line from or to anybody.
    std::optional<Records<Line>> getPrivateMsgs(const std::string& name) const;

    /// Newest first.
    const std::vector<PrivateTarget>& getPrivateTargets() const { return private_targets; }
    /// The new entry; absent when the name is already listed. The oldest entry goes when the list is full.
    std::optional<PrivateTarget> addPrivateTarget(int mercenary_id, const std::string& name);

private:
    GlobalObj& state;
    std::map<LogicMsg_pb::ChatChannels, Records<Line>> channel_msgs;
    std::map<std::string, Records<Line>> private_msgs;
    std::vector<PrivateTarget> private_targets;
};

namespace state {

/// The session's chat channels and lines. Throws before the first login.
ChatManager& chat();

}  // namespace state

}  // namespace korvane
