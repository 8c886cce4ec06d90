// The co-op stages' runs and the apart-group team battle's score, ranking and reward bands.

#include "app/comm/TeamRooms.h"
#include "app/csv/rows/ApartRewardsRow.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Rooms.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

namespace rooms = korvane::team_rooms;

/// One more rewarded co-op run costs this many diamonds for each already bought today.
constexpr int kRunFeeStep = 20;
constexpr int kRunsToBuy = 5;
/// The bots that stand in the ranking, and the score of the best of them.
constexpr int kRankedBots = 10;
constexpr int kBestBotScore = 3000;
constexpr int kBotScoreStep = 250;
/// What each objective of an apart-group battle scores, and how long the raid lasts.
constexpr int kPointsPerHostage = 300;
constexpr int kPointsPerSecondLeft = 5;
constexpr int kPointsPerKill = 20;
constexpr int kPointsPerSupply = 50;
constexpr int kApartRaidMilliseconds = 180'000;
constexpr int kMillisecondsPerSecond = 1000;

void refreshFees(Role& role) {
    auto& flags = role.flags();
    flags.set_pass_group_buy_max(kRunsToBuy);
    flags.set_pass_group_buy_fee(kRunFeeStep * (flags.pass_group_buy() + 1));
}

Int32ID buyRun(Role& role, const Int32ID& request) {
    require(request.id() == PASS_TYPE_NIGHTMARE, ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    require(flags.pass_group_buy() < kRunsToBuy, ERROR_TODAY_TIMES_MAX);
    pay(role, Goods{{REWARD_TYPE_POINT, kRunFeeStep * (flags.pass_group_buy() + 1)}});
    flags.set_pass_group_buy(flags.pass_group_buy() + 1);
    flags.set_pass_group_max(flags.pass_group_max() + 1);
    return request;
}

/// The ranking as the server keeps it: the best first, and of equal scores the one that reached it first, so the
/// bots before the role.
AccountIDNameNumList scoreList(Role& role) {
    AccountIDNameNumList reply;
    for (int number = 1; number <= kRankedBots; ++number) {
        auto& entry = *reply.add_list();
        const auto& player = bot(role.world, number).player();
        entry.set_account_id(player.account_id());
        entry.set_name(player.name());
        entry.set_num(kBestBotScore - kBotScoreStep * (number - 1));
    }
    if (const int score = role.flags().apart_group_score(); score > 0) {
        auto& entry = *reply.add_list();
        entry.set_account_id(role.player().account_id());
        entry.set_name(role.player().name());
        entry.set_num(score);
    }
    std::ranges::stable_sort(*reply.mutable_list(), std::greater{}, &AccountIDNameNum::num);
    return reply;
}

/// The role's place in that ranking, from 1; 0 without a score.
int rankOf(Role& role) {
    const auto ranking = scoreList(role);
    const auto& list = ranking.list();
    const auto mine = std::ranges::find(list, role.player().account_id(), &AccountIDNameNum::account_id);
    return mine == list.end() ? 0 : static_cast<int>(mine - list.begin()) + 1;
}

RewardQueryList rewardBands(Role& role) {
    RewardQueryList reply;
    for (const auto& row : csvList<ApartRewardsRow>()) {
        auto& band = *reply.add_list();
        band = rewardList(row->reward_text());
        band.set_type(row->rank_min());
        band.set_temp_item_type(row->rank_max());
    }
    reply.set_p1(rankOf(role));
    return reply;
}

/// A co-op battle that the server started pays as the stage does; each won co-op battle uses a rewarded run, or
/// else a help run.
void settleCoop(Role& role, const Battle& battle, BattleResult& result) {
    const auto stage = csv<EnemyTeamRow>(battle.stage());
    if (!stage || stage->type() != PASS_TYPE_NIGHTMARE || !battle.report().win()) return;
    auto& row = *result.mutable_result_rows(0);
    if (battle.table_type() == TABLE_TYPE_GROUP_HERO) {
        auto won = winStage(role, battle.stage(), battle.report().done_wave());
        won.set_cost_time(row.cost_time());
        won.set_kill_enemy(row.kill_enemy());
        won.set_hurt_sum(row.hurt_sum());
        row = won;
    }
    // In the hours that the stage list marks, the coins and goods of the battle come twice.
    if (korvane::team_rooms::isDoubleRewardHour(role.world.calendar())) {
        Goods again{{REWARD_TYPE_MONEY, row.money()}};
        for (const auto& reward : row.rewards().list()) again.push_back({reward.type_id(), reward.num()});
        grant(role, again);
        row.set_money(row.money() * 2);
        for (auto& reward : *row.mutable_rewards()->mutable_list()) reward.set_num(reward.num() * 2);
        row.set_is_double_reward(true);
    }
    auto& flags = role.flags();
    if (flags.pass_group() < flags.pass_group_max()) {
        flags.set_pass_group(flags.pass_group() + 1);
        row.set_pass_group_reward(1);
    } else if (flags.pass_group_help() < flags.pass_group_help_max()) {
        flags.set_pass_group_help(flags.pass_group_help() + 1);
    }
}

/// A team-mate's row of a co-op battle: who fought beside the role, and its line-up as it stands, for the sandbox
/// lets no bot grow.
BattleResultRow mateRow(Role& mate, bool win) {
    auto row = plainRow(mate);
    row.set_is_win(win);
    for (const auto id : mate.lineUp(BATTLE_LIST_TYPE_NIGHTMARE).id_heros().array()) {
        if (id == 0) continue;
        const auto& hero = mate.hero(id);
        auto& unit = *row.mutable_unit_infos()->add_list();
        unit.set_id_unit(id);
        unit.set_mercenary_id(hero.mercenary_id());
        unit.set_quality(hero.quality());
        unit.set_lv_before(hero.level());
        unit.set_exp_before(hero.exp());
        unit.set_lv_after(hero.level());
        unit.set_exp_after(hero.exp());
    }
    return row;
}

/// The result of a battle that a room went into names the role's team-mates too, after the role's own row.
void addMates(Role& role, const Battle& battle, BattleResult& result) {
    for (const auto id : battle.seats()) {
        if (id != role.player().account_id())
            *result.add_result_rows() = mateRow(role.world.role(id), battle.report().win());
    }
}

/// An apart-group battle scores its objectives: hostages saved, seconds left of the raid, enemies killed and supplies
/// picked up.
void scoreApartObjectives(const BattleSingleFinish& report, BattleResultRow& row) {
    row.set_save_hostages_num(report.save_hostages_num());
    row.set_save_hostages_score(kPointsPerHostage * report.save_hostages_num());
    const int left = std::max(kApartRaidMilliseconds - report.cost_time(), 0);
    row.set_left_time(left);
    row.set_left_time_score(kPointsPerSecondLeft * (left / kMillisecondsPerSecond));
    row.set_kill_enemy(report.kill_count());
    row.set_kill_enemy_score(kPointsPerKill * report.kill_count());
    row.set_pick_item(report.pick_item());
    row.set_pick_item_score(kPointsPerSupply * report.pick_item());
    row.set_score(row.save_hostages_score() + row.left_time_score() + row.kill_enemy_score() + row.pick_item_score());
}

void settleApart(Role& role, const Battle& battle, BattleResult& result) {
    if (battle.stage() != rooms::kApartStage) return;
    const auto team = apartRunIsTeam(role);
    endApartRun(role);
    auto& flags = role.flags();
    if (team.value_or(false)) {
        flags.set_pass_apart_group(flags.pass_apart_group() + 1);
    } else {
        flags.set_pass_apart_group_single(flags.pass_apart_group_single() + 1);
    }
    if (!battle.report().win()) return;
    auto& row = *result.mutable_result_rows(0);
    scoreApartObjectives(battle.report(), row);
    role.flags().set_apart_group_score(role.flags().apart_group_score() + row.score());
}

}  // namespace

void addTeamStages(Rules& rules) {
    rules.on<Int32ID>(PASS_BUY_PASS_TIMES, buyRun);
    rules.on(APART_GROUP_SCORE_LIST, scoreList);
    rules.on(APART_GROUP_REWARD_QUERY, rewardBands);
    rules.on_refresh.push_back(refreshFees);
    rules.on_new_role.push_back(refreshFees);
    rules.on_battle_end.push_back(settleCoop);
    rules.on_battle_end.push_back(addMates);
    rules.on_battle_end.push_back(settleApart);
}

}  // namespace sandbox
