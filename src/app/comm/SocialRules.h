#pragma once

#include <string_view>
#include <vector>

#include "app/csv/Cells.h"

namespace LogicMsg_pb {
class FriendInfo;
class PlayerSimpleInfo;
}  // namespace LogicMsg_pb

// The rules of friends, gifts and chat that the screens show and the server keeps.
namespace korvane {

inline constexpr int kFriendMax = 50;
/// Gifts that the player may send to one friend in a day.
inline constexpr int kGiftSendsPerDay = 3;
/// Energy that a friend's gift gives, and how many a day may be taken.
inline constexpr int kEnergyPerGift = 2;
inline constexpr int kEnergyTakesPerDay = 20;
/// Seconds between two lines of one player on one channel, on the channels that have a wait.
inline constexpr int kChatInterval = 5;
/// The longest text of a chat line, in bytes: the server cuts a longer one, and a client shows no more.
inline constexpr std::size_t kChatLongestText = 600;
/// What a voice message in chat may last, in milliseconds.
inline constexpr int kChatLongestVoice = 60'000;
/// Ranks drawn small, to fit their medal.
inline constexpr int kLongRank = 99;

/// `FriendInfo::energy_give`: once given, both later states look alike.
enum class EnergyGiven { No = 0, Yes = 1, Again = 2 };
/// `FriendInfo::energy_receive`.
enum class EnergyWaiting { None = 0, Waiting = 1, Taken = 2 };
/// How a button of the energy page stands.
enum class ButtonState { Hidden, Active, Grey };

ButtonState giveButton(int energy_give);
ButtonState takeButton(int energy_receive);
bool canGiveEnergy(const LogicMsg_pb::FriendInfo& friend_info);
bool canTakeEnergy(const LogicMsg_pb::FriendInfo& friend_info);

bool canSendGift(int gift_send_times);

/// The text as far as a chat line keeps it: `kChatLongestText` bytes at most, and no character cut in two.
std::string_view chatTextShown(std::string_view text);

/// The friends' order: online first, then the higher VIP, power and level. A strict order; equals keep no order.
bool listsBefore(const LogicMsg_pb::PlayerSimpleInfo& first, const LogicMsg_pb::PlayerSimpleInfo& second);

/// Seconds until a player may speak on the channel again: 0 when now. `last` is the time of his last line, or 0.
int chatWaitLeft(int channel, int last, int now);

/// The rewards of the `friend_gift_rewards` band that holds the rank: none for rank 0 or outside all bands.
/// `type` is 1 for gifts sent, 2 for gifts received.
std::vector<cells::Reward> giftBandRewards(int type, int rank);
/// The scale at which a rank's number is drawn.
double rankNumberScale(int rank);

}  // namespace korvane
