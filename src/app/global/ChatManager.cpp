#include "app/global/ChatManager.h"

#include <algorithm>

#include "app/config/GameConfig.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/GlobalObj.h"
#include "app/global/MessageLog.h"
#include "app/global/PlayerManager.h"

namespace korvane {

void ChatManager::addMessage(const Line& msg) {
    if (msg.channel() != LogicMsg_pb::CHAT_CHANNEL_PRIVATE) {
        return appendToLog(channel_msgs[msg.channel()], msg, GameConfig::MAX_CHAT_ROWS);
    }
    const auto& partner = msg.from_id() == state.player().account_id() ? msg.target_name() : msg.from_name();
    appendToLog(private_msgs[partner], msg, GameConfig::MAX_CHAT_ROWS);
    addPrivateTarget(msg.hero_id(), partner);
}

Records<ChatManager::Line> ChatManager::getChannelMsgs(LogicMsg_pb::ChatChannels channel) const {
    return channel_msgs.contains(channel) ? channel_msgs.at(channel) : Records<Line>();
}

std::optional<Records<ChatManager::Line>> ChatManager::getPrivateMsgs(const std::string& name) const {
    if (private_msgs.empty()) return std::nullopt;
    return private_msgs.contains(name) ? private_msgs.at(name) : Records<Line>();
}

std::optional<PrivateTarget> ChatManager::addPrivateTarget(int mercenary_id, const std::string& name) {
    if (std::ranges::count(private_targets, name, &PrivateTarget::name) > 0) return std::nullopt;
    const auto hero = csv<MercenaryRow>(mercenary_id);
    const PrivateTarget added{mercenary_id > 0 && hero ? hero->pic() : "", name};
    private_targets.insert(private_targets.begin(), added);
    if (private_targets.size() > kMostPrivatePartners) {
        private_msgs.erase(private_targets.back().name);
        private_targets.pop_back();
    }
    return added;
}

}  // namespace korvane
