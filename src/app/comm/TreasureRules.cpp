/*
 * Maps a chest type and a number of draws to prices, tickets and the player's flag fields. Daily
 * counters go through counterOf, which picks the fields once for both reading and counting; free
 * times and indexes use plain switches. Only countTreasureDraws and setTreasureIndex write to the
 * flags, so a caller must record a draw itself after asking about it.
 */
#include "app/comm/TreasureRules.h"

#include "app/comm/Bounds.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

using F = LogicMsg_pb::PlayerFlag;
using ConfigMsg_pb::REWARD_TYPE_MONEY;
using ConfigMsg_pb::REWARD_TYPE_POINT;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Pointers to the getter, setter and limit of one daily counter in the player's flags.
struct Counter {
    std::int32_t (F::*done)() const;
    void (F::*set_done)(std::int32_t);
    std::int32_t (F::*most)() const;
};

std::optional<Counter> counterOf(int type, int draws) {
    // Every number but 10 selects the single-draw fields, whereas treasurePrice refuses numbers
    // such as 3.
    const bool ten = draws == 10;
    if (type == kDiamondChest) {
        return ten ? Counter{&F::point_treasure_ten_times, &F::set_point_treasure_ten_times, &F::point_treasure_ten_max}
                   : Counter{&F::point_treasure_times, &F::set_point_treasure_times, &F::point_treasure_max};
    }
    if (type == kEquipChest) {
        return ten ? Counter{&F::equip_treasure_ten_times, &F::set_equip_treasure_ten_times, &F::equip_treasure_ten_max}
                   : Counter{&F::equip_treasure_times, &F::set_equip_treasure_times, &F::equip_treasure_max};
    }
    // The coin chest ends here too, so its draws left are absent rather than 0.
    return std::nullopt;
}

}  // namespace

std::optional<TreasurePrice> treasurePrice(int type, int draws) {
    if (draws != 1 && draws != 10) return std::nullopt;
    const bool ten = draws == 10;
    switch (type) {
        case kCoinChest: return TreasurePrice{REWARD_TYPE_MONEY, ten ? 90'000 : 10'000};
        // Ten draws cost 2280 rather than 2400, so the price cannot be derived from the single
        // one.
        case kDiamondChest: return TreasurePrice{REWARD_TYPE_POINT, ten ? 2280 : 240};
        case kEquipChest: return TreasurePrice{REWARD_TYPE_POINT, ten ? 680 : 75};
        default: return std::nullopt;
    }
}

std::optional<int> treasureTicket(int type, int draws) {
    if (type != kDiamondChest) return std::nullopt;
    if (draws == 1) return kOneDrawTicket;
    if (draws == 10) return kTenDrawTicket;
    return std::nullopt;
}

int treasureFreeInterval(int type) {
    switch (type) {
        case kCoinChest: return 10 * kMinute;
        case kDiamondChest: return 48 * kHour;
        // Covers the equipment chest and also any unknown type.
        default: return 24 * kHour;
    }
}

std::optional<int> treasureDrawsLeft(const F& flags, int type, int draws) {
    const auto counter = counterOf(type, draws);
    if (!counter) return std::nullopt;
    // The outer parentheses are required, because a call binds tighter than `.*`.
    return timesLeft((flags.*counter->most)(), (flags.*counter->done)());
}

void countTreasureDraws(F& flags, int type, int draws) {
    // Ten draws bought together take one nextOf step on the ten-draw counter and leave the
    // single-draw counter alone. A chest without a counter is passed over.
    if (const auto counter = counterOf(type, draws)) (flags.*counter->set_done)(nextOf((flags.*counter->done)()));
}

bool treasureFreeDue(const F& flags, int type, int now) {
    switch (type) {
        // The coin chest must pass both tests: after 5 free draws it is not due, however long ago
        // its time came. For all three chests a draw is due from the very second stored.
        case kCoinChest: return flags.treasure_times_1() < kFreeCoinDraws && flags.treasure_free_time_1() <= now;
        case kDiamondChest: return flags.treasure_free_time_2() <= now;
        case kEquipChest: return flags.treasure_free_time_3() <= now;
        default: return false;
    }
}

int treasureIndex(const F& flags, int type) {
    switch (type) {
        case kCoinChest: return flags.treasure_index_1();
        case kDiamondChest: return flags.treasure_index_2();
        case kEquipChest: return flags.treasure_index_3();
        default: return 0;
    }
}

// Stores the index as given, so keeping it from 0 to 9 is up to the caller; an unknown type
// changes nothing.
void setTreasureIndex(F& flags, int type, int index) {
    switch (type) {
        case kCoinChest: flags.set_treasure_index_1(index); break;
        case kDiamondChest: flags.set_treasure_index_2(index); break;
        case kEquipChest: flags.set_treasure_index_3(index); break;
        default: break;
    }
}

}  // namespace korvane
