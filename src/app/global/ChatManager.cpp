/*
 * Files each incoming line under its channel or, for private chat, under the partner's name, and
 * answers reads from there. Writes to the lines run inside an edit, so followers are called once
 * the lines and the newest-line records agree.
 */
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
        return kept(msg.channel()).lines.edit([&](Records<Line>& lines) {
            appendToLog(lines, msg, GameConfig::MAX_CHAT_ROWS);
            newest_of_all = lines.back();
        });
    }
    // The partner is the other side: the target of a line the player sent, otherwise the sender,
    // so both directions share one log.
    const auto& partner = msg.from_id() == state.player().account_id() ? msg.target_name() : msg.from_name();
    held_private.edit([&](Private& held) {
        auto& lines = held.lines[partner];
        appendToLog(lines, msg, GameConfig::MAX_CHAT_ROWS);
        held.newest = lines.back();
        newest_of_all = lines.back();
        listPartner(held, msg.hero_id(), partner);
    });
}

// Makes the channel's entry on first use and links it to the relay just that once; a second link
// would raise `changed` twice per line. Construction already gets here through `held_private`, so
// `relay` and `channel_msgs` must be declared before it.
ChatManager::Kept& ChatManager::kept(Channel channel) {
    const auto [place, made] = channel_msgs.try_emplace(channel);
    if (made) place->second.changed.connect(&relay, [this] { changed.emit(); });
    return place->second;
}

const Records<ChatManager::Line>& ChatManager::getChannelMsgs(Channel channel) const {
    static const Records<Line> none;
    const auto found = channel_msgs.find(channel);
    return found == channel_msgs.end() ? none : *found->second.lines;
}

std::optional<Records<ChatManager::Line>> ChatManager::getPrivateMsgs(const std::string& name) const {
    const auto& lines = held_private->lines;
    if (lines.empty()) return std::nullopt;
    return lines.contains(name) ? lines.at(name) : Records<Line>();
}

Record<ChatManager::Line> ChatManager::newest(Channel channel) const {
    // The private channel's entry in `channel_msgs` serves for its signal and holds no lines.
    if (channel == LogicMsg_pb::CHAT_CHANNEL_PRIVATE) return held_private->newest;
    const auto& lines = getChannelMsgs(channel);
    return lines.empty() ? Record<Line>() : lines.back();
}

std::optional<PrivateTarget> ChatManager::addPrivateTarget(int mercenary_id, const std::string& name) {
    // Checked before the edit, since an edit raises the signals even when nothing was added.
    if (std::ranges::count(held_private->private_targets, name, &PrivateTarget::name) > 0) return std::nullopt;
    std::optional<PrivateTarget> added;
    held_private.edit([&](Private& held) { added = listPartner(held, mercenary_id, name); });
    return added;
}

std::optional<PrivateTarget> ChatManager::listPartner(Private& held, int mercenary_id, const std::string& name) {
    if (std::ranges::count(held.private_targets, name, &PrivateTarget::name) > 0) return std::nullopt;
    const auto hero = csv<MercenaryRow>(mercenary_id);
    const PrivateTarget added{mercenary_id > 0 && hero ? hero->pic() : "", name};
    held.private_targets.insert(held.private_targets.begin(), added);
    // A new partner beside 40 listed makes 41. The lines go first, because their key is read from
    // the entry about to be popped.
    if (held.private_targets.size() > kMostPrivatePartners) {
        held.lines.erase(held.private_targets.back().name);
        held.private_targets.pop_back();
    }
    return added;
}

}  // namespace korvane
