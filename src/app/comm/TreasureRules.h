#pragma once

#include <optional>

namespace LogicMsg_pb {
class PlayerFlag;
}

// What the weapon chests' screen and the server agree on: prices, tickets, free draws, limits and the tenth draw.
namespace korvane {

inline constexpr int kCoinChest = 1;
inline constexpr int kDiamondChest = 2;
inline constexpr int kEquipChest = 3;
/// The diamond chest takes these before diamonds, for one draw and for ten.
inline constexpr int kOneDrawTicket = 1600;
inline constexpr int kTenDrawTicket = 1601;
/// The coin chest gives this many free draws a day.
inline constexpr int kFreeCoinDraws = 5;
/// Every tenth draw of a chest draws by the tenth draw's weights.
inline constexpr int kDrawsToTenth = 10;
/// Set in `first_record` once the diamond chest has been drawn.
inline constexpr int kDiamondChestDrawn = 1 << 13;

struct TreasurePrice {
    int item_id = 0;
    int count = 0;
};

/// What one or ten draws of a chest cost without a ticket or a free draw; absent for any other chest or number.
std::optional<TreasurePrice> treasurePrice(int type, int draws);
/// The ticket that pays for that many draws of the chest; absent where none does.
std::optional<int> treasureTicket(int type, int draws);
/// The seconds from a free single draw to the next.
int treasureFreeInterval(int type);
/// The draws of that size left today; absent for a chest without a day's limit.
std::optional<int> treasureDrawsLeft(const LogicMsg_pb::PlayerFlag& flags, int type, int draws);
/// Counts a day's draws of that size.
void countTreasureDraws(LogicMsg_pb::PlayerFlag& flags, int type, int draws);
/// Whether the next single draw is free at that server time.
bool treasureFreeDue(const LogicMsg_pb::PlayerFlag& flags, int type, int now);
/// The draws of a chest within its run of ten so far, from 0 to 9.
int treasureIndex(const LogicMsg_pb::PlayerFlag& flags, int type);
void setTreasureIndex(LogicMsg_pb::PlayerFlag& flags, int type, int index);

}  // namespace korvane
