/*
 * Keeps the rules of energy gifts, the friend list and chat as functions of the values passed in;
 * only the gift bands come from a table. The energy rules rest on the button states: giving or
 * taking is allowed exactly when its button would be active, so the two cannot drift apart.
 */
#include "app/comm/SocialRules.h"

#include <tuple>

#include "app/csv/rows/FriendGiftRewardsRow.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

ButtonState giveButton(int energy_give) {
    return energy_give == static_cast<int>(EnergyGiven::No) ? ButtonState::Active : ButtonState::Grey;
}

ButtonState takeButton(int energy_receive) {
    switch (static_cast<EnergyWaiting>(energy_receive)) {
        case EnergyWaiting::None: return ButtonState::Hidden;
        case EnergyWaiting::Waiting: return ButtonState::Active;
        // Values outside the enum turn grey, as Taken does.
        default: return ButtonState::Grey;
    }
}

bool canGiveEnergy(const LogicMsg_pb::FriendInfo& friend_info) {
    return giveButton(friend_info.energy_give()) == ButtonState::Active;
}

bool canTakeEnergy(const LogicMsg_pb::FriendInfo& friend_info) {
    return takeButton(friend_info.energy_receive()) == ButtonState::Active;
}

bool canSendGift(int gift_send_times) {
    return gift_send_times < kGiftSendsPerDay;
}

bool listsBefore(const LogicMsg_pb::PlayerSimpleInfo& first, const LogicMsg_pb::PlayerSimpleInfo& second) {
    const auto keys = [](const LogicMsg_pb::PlayerSimpleInfo& player) {
        return std::tuple(player.is_online() == 1, player.vip(), player.power(), player.level());
    };
    // Tuples compare from left to right, so power counts only between players of equal VIP. The
    // comparison is false for equals, as sorting requires.
    return keys(first) > keys(second);
}

int chatWaitLeft(int channel, int last, int now) {
    const bool waits = channel == LogicMsg_pb::CHAT_CHANNEL_WORLD || channel == LogicMsg_pb::CHAT_CHANNEL_SERVER;
    if (!waits || last <= 0) return 0;
    // With a last line at 100, a player at 103 waits 2 more seconds, and from 105 on none.
    return std::max(0, last + kChatInterval - now);
}

std::vector<cells::Reward> giftBandRewards(int type, int rank) {
    if (rank <= 0) return {};
    // The first matching band in table order wins, and both of its ends count as inside.
    for (const auto& band : csvList<FriendGiftRewardsRow>()) {
        if (band->type() == type && band->rank_min() <= rank && rank <= band->rank_max()) return band->reward_text();
    }
    return {};
}

double rankNumberScale(int rank) {
    constexpr double kSmall = 0.4;
    // Rank 99 keeps the full size; 100 is the first small one.
    return rank > kLongRank ? kSmall : 1.0;
}

std::string_view chatTextShown(std::string_view text) {
    if (text.size() <= kChatLongestText) return text;
    // This is the first byte to be dropped. While it continues a character, the cut moves back to
    // that character's start: with a three-byte character at bytes 599 to 601, 599 bytes remain.
    auto end = kChatLongestText;
    // The bytes that go on a character begin with the bits 10.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace korvane
