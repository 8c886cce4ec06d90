// What a role's level and the passing of time decide: limits, daily counters and energy.

#include "app/comm/ArenaRules.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/csv/rows/VipRow.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/State.pb.h"

namespace sandbox {
namespace {

constexpr int kSecondsPerEnergy = 6 * 60;

using F = PlayerFlag;
// A setter of PlayerFlag and what to pass to it. An entry without a value passes 0, which is how
// the counts of uses start again.
struct DailyValue {
    void (F::*set)(std::int32_t);
    int value = 0;
};

/// What each morning puts into the flags: a day's limits, each beside its count of uses.
// clang-format off
const DailyValue kMorning[] = {
    {&F::set_buy_energy_times},                 {&F::set_point_to_money_times},  // limited by the VIP level
    {&F::set_max_point_to_prestige_times, 10},  {&F::set_point_to_prestige_times},
    {&F::set_arena_challenge_buy_max, korvane::kArenaDailyPurchases}, {&F::set_challenge_buy},
    {&F::set_remain_challenges, korvane::kArenaDailyChallenges},
    {&F::set_tower_reset_max, 2},               {&F::set_tower_resets},
    {&F::set_tech_up_times_max, 10},            {&F::set_tech_up_times},
    {&F::set_factory_battle_times_max, 10},     {&F::set_factory_battle_times},
    {&F::set_pass_group_max, 3},                {&F::set_pass_group}, {&F::set_pass_group_buy},
    {&F::set_pass_group_help_max, 5},           {&F::set_pass_group_help},
    {&F::set_intelligence_times_max, 3},        {&F::set_intelligence_times},
    {&F::set_point_treasure_max, 50},           {&F::set_point_treasure_times},
    {&F::set_point_treasure_ten_max, 20},       {&F::set_point_treasure_ten_times},
    {&F::set_equip_treasure_max, 50},           {&F::set_equip_treasure_times},
    {&F::set_equip_treasure_ten_max, 20},       {&F::set_equip_treasure_ten_times},
    {&F::set_nice_shop_refresh_max, 10},        {&F::set_nice_shop_refresh_times},
    {&F::set_equip_shop_refresh_max, 10},       {&F::set_equip_shop_refresh_times},
    {&F::set_honor_shop_refresh_max, 10},       {&F::set_honor_shop_refresh_times},
    {&F::set_league_shop_refresh_max, 10},      {&F::set_league_shop_refresh_times},
    {&F::set_remote_arena_shop_refresh_max, 10}, {&F::set_remote_arena_shop_refresh_times},
    {&F::set_slot_machine_max, 20},             {&F::set_slot_machine_times},
    {&F::set_monopoly_point_select_max, 20},    {&F::set_monopoly_point_select_times},
    {&F::set_pet_talent_wash_times_max, 50},    {&F::set_pet_talent_wash_times},
    {&F::set_pass_apart_group_max, 3},          {&F::set_pass_apart_group}, {&F::set_pass_apart_group_single},
    {&F::set_pass_money_max, 2},                {&F::set_pass_money}, {&F::set_pass_money_2}, {&F::set_pass_money_3},
    {&F::set_pass_hero_reset_max, 3},
    {&F::set_treasure_times_1},
};
// clang-format on

void refreshLimits(Role& role) {
    // Derives the limits from the level and VIP level alone, so it can run again at any time. At
    // the top level, where the table has no next row, the experience still needed is 0; at the top
    // VIP level the fee shown is that of the level already reached.
    auto& player = role.player();
    const auto level = csv<RoleLvRow>(player.level());
    player.set_next_exp(csv<RoleLvRow>(player.level() + 1) ? level->exp() : 0);
    const auto next_vip = csv<VipRow>(player.vip() + 1);
    player.set_next_vip_exp((next_vip ? next_vip : csv<VipRow>(player.vip()))->fee());
    role.flags().set_max_energy_recover(level->max_energy());
}

// Works out energy from the time that has passed, so no timer is needed. With 800 seconds since
// energy_time, 2 points are gained and energy_time moves on by 720, which leaves 80 seconds
// counting towards the next point.
void recoverEnergy(Role& role) {
    auto& ledger = role.get(kLedger);
    auto& flags = role.flags();
    const std::int64_t now = role.world.now();
    const auto gained = (now - ledger.energy_time()) / kSecondsPerEnergy;
    // Division drops the fraction, so less than six minutes either way changes nothing, and the
    // time already waited is kept.
    if (gained == 0) return;
    // A clock that was set back starts the count again.
    ledger.set_energy_time(gained < 0 ? now : ledger.energy_time() + gained * kSecondsPerEnergy);
    // Energy may stand above the limit, since grants do not stop at it; room is then 0 and nothing
    // is taken away. Time spent at the limit is not saved up, because energy_time has moved on
    // regardless.
    const auto room = std::max(flags.max_energy_recover() - flags.energy(), 0);
    flags.set_energy(flags.energy() + static_cast<int>(std::clamp<std::int64_t>(gained, 0, room)));
}

}  // namespace

void addAllowances(Rules& rules) {
    rules.on_new_role.push_back([](Role& role) {
        // The limit must be set first, as the next line fills the energy up to it.
        refreshLimits(role);
        role.flags().set_energy(role.flags().max_energy_recover());
        role.get(kLedger).set_energy_time(role.world.now());
    });
    // Limits are written anew along with the counts, so a limit that was raised during the day
    // falls back to its value in kMorning.
    rules.on_new_day.push_back([](Role& role) {
        for (const auto& [set, value] : kMorning) (role.flags().*set)(value);
    });
    // Recovery reads max_energy_recover, which refreshLimits keeps in step with the level.
    rules.on_request.push_back(recoverEnergy);
    rules.on_refresh.push_back(refreshLimits);
}

}  // namespace sandbox
