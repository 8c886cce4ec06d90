/*
 * Answers the badge rules for rewards and notices that wait to be collected. Most read the
 * player's flags, some compare them with table rows or the server's time, and the activity rules
 * ask the activity manager. Nothing here changes state.
 */
#include "app/comm/ArenaRules.h"
#include "app/comm/Bits.h"
#include "app/csv/rows/ArenaBestRewardsRow.h"
#include "app/csv/rows/ArenaScoreRow.h"
#include "app/csv/rows/VipRow.h"
#include "app/global/ActivityManager.h"
#include "app/global/CommManager.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

constexpr int kFreeCoinChestsADay = 5;

}  // namespace

bool FriendCheck() {
    return FriendApplyCheck() || FriendPowerCheck();
}

bool FriendApplyCheck() {
    return player().flag_friend_red() == 1;
}

bool FriendPowerCheck() {
    return player().flag_energy_receive_red() == 1;
}

bool MailCheck() {
    return player().flag_temp_item_red() == 1;
}

bool FuLiCheck() {
    // The pages are asked through `isLit`, not by calling their rules, so a tutorial gate on a
    // kind, as on `Sign`, holds here too. `singlePay` has no such gate.
    return state::activity().singlePay() || isLit(RedTypes::Sign) || isLit(RedTypes::ZaiXian) || isLit(RedTypes::Vip) ||
           isLit(RedTypes::ActivityType("PLAYER_LEVEL_REWARD"));
}

bool SignCheck() {
    return player().is_sign_today() == 0;
}

bool ZaiXianCheck() {
    return player().flag_online_reward_red() == 1;
}

bool VipCheck() {
    // The walk starts at level 0 and ends at the first level without a row, so the table's levels
    // must run without gaps. If the first flag holds levels 0 to 2 and the second 0 and 1, level 2
    // lights the badge.
    for (int vip = 0; csv<VipRow>(vip); ++vip) {
        if (hasBit(player().flag_vip_reward_flag_1(), vip) && !hasBit(player().flag_vip_reward_flag_2(), vip))
            return true;
    }
    return false;
}

bool VipBuyCheck(const std::optional<ConfigMsg_pb::ConfigShopList>& shop) {
    // One offer must pass all three tests by itself; a price equal to the player's points passes.
    // No shop means no badge.
    return shop && any_of(shop->list(), [](const auto& offer) {
               return offer.vip_level() <= player().vip() && offer.price() <= player().point() && offer.max_buy() >= 1;
           });
}

bool TreasureCheck() {
    const auto now = state::comm().serverTime();
    // The daily limit binds only the first chest: after 5 uses it no longer counts, even when its
    // time has come. The other two need only their time.
    return (player().flag_treasure_free_time_1() <= now && player().flag_treasure_times_1() < kFreeCoinChestsADay) ||
           player().flag_treasure_free_time_2() <= now || player().flag_treasure_free_time_3() <= now;
}

bool ActivityCheak() {
    return state::activity().RedCheck();
}

bool ActivityTypeCheak(const std::string& key) {
    return state::activity().CanActivity(key);
}

bool SportRewardCheak() {
    return any_of(csvAll<ArenaBestRewardsRow>(), [](const auto& row) {
        const bool reached = Comm_ArenaBestRankReached(row->rank(), player().best_rank());
        return Comm_ArenaMilestoneClaimable(reached, row->id(), player().flag_arena_best_rewards());
    });
}

bool SportRewardScoreCheak() {
    return any_of(csvAll<ArenaScoreRow>(), [](const auto& row) {
        const bool reached = Comm_ArenaScoreReached(row->score(), player().arena_score());
        return Comm_ArenaMilestoneClaimable(reached, row->id(), player().arena_score_rewards());
    });
}

}  // namespace korvane::red_rules
