/*
 * Judges whether a stage may be fought, settles what a win costs and gives, and builds the
 * messages that describe a battle. beginBattle runs checkStage itself, but winStage does not, and
 * leaves the lock, level and daily limits to an earlier check. winStage fills one BattleResultRow
 * step by step, and later helpers read what earlier steps put there, such as the star count and
 * the first-win mark. Values from before the battle must be read before anything is granted, and
 * those from after it last.
 */
#include "sandbox/rules/Battles.h"

#include "app/comm/SweepRules.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "sandbox/core/Rules.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Stages.h"
#include "sandbox/rules/Units.h"

namespace sandbox {
namespace {

// The states of a reward that is given once.
constexpr int kNotEarned = -1;
// The two earned states differ in payment: only this one makes grantNightmareRewards hand out the
// goods, while kEarnedBefore just tells the client.
constexpr int kEarnedNow = 0;
constexpr int kEarnedBefore = 1;

/// The coins of the blow that slays a boss.
constexpr int kFinalBlowCoins = 50'000;

bool isStoryStage(int type) {
    return type >= PASS_TYPE_NORMAL_NORMAL && type <= PASS_TYPE_NORMAL_BIG_BOSS;
}

// Gives null when the role has no record of the stage, so callers must test the result.
MapBattleScore* scoreOf(Role& role, int stage_id) {
    return findBy(role.stages(), &MapBattleScore::enemy_team_id, stage_id);
}

BattleListTypes lineUpFor(int type) {
    if (type == PASS_TYPE_TOWER) return BATTLE_LIST_TYPE_TOWER;
    return type == PASS_TYPE_NIGHTMARE || type == PASS_TYPE_INTELLIGENCE ? BATTLE_LIST_TYPE_NIGHTMARE
                                                                         : BATTLE_LIST_TYPE_COMMON;
}

/// An item that drops twice is shown once.
void grantDrops(Role& role, const std::vector<cells::Drop>& drops, MissionRewardList& shown) {
    // Goods are rolled, given to the role and then merged into shown, which may already hold
    // entries from an earlier call. If item 7 is granted as 2 and again as 3, the list shows it
    // once with 5, while the role receives both grants.
    const auto granted = grant(role, rollDrops(role, drops));
    for (const auto& reward : granted.list()) {
        auto* entry = findBy(*shown.mutable_list(), &MissionReward::type_id, reward.type_id());
        if (!entry) entry = shown.add_list();
        entry->set_type_id(reward.type_id());
        entry->set_num(entry->num() + reward.num());
        entry->set_rate(1);
    }
}

/// A nightmare stage drops nothing but a reward for its first win and one for its first three stars.
void grantNightmareRewards(Role& role, const EnemyTeamRow& stage, BattleResultRow& row) {
    // The states for the row must be read before the marks in score are set, or a first win would
    // look like an old one. A first win below kMostStars gives kEarnedNow and kNotEarned; a later
    // perfect win gives kEarnedBefore and kEarnedNow.
    auto& score = role.stage(stage->team_id());
    const bool perfect = row.star_lv() == kMostStars;
    row.set_first_pass_reward(score.first_pass_reward() ? kEarnedBefore : kEarnedNow);
    row.set_three_star_reward(score.three_star_reward() ? kEarnedBefore : perfect ? kEarnedNow : kNotEarned);
    score.set_first_pass_reward(1);
    if (perfect) score.set_three_star_reward(1);
    if (row.first_pass_reward() == kEarnedNow) {
        grantDrops(role, stage->first_kill_reward_text(), *row.mutable_first_rewards());
    }
    if (row.three_star_reward() == kEarnedNow) grantDrops(role, stage->reward_list_text(), *row.mutable_rewards());
}

// Relies on star_lv and is_first_pass being set in the row already. Outside the nightmare stages,
// first-win goods join the usual drops in the same list, so equal items are added together.
void grantRewards(Role& role, const EnemyTeamRow& stage, BattleResultRow& row) {
    if (stage->type() == PASS_TYPE_NIGHTMARE_NORMAL || stage->type() == PASS_TYPE_NIGHTMARE_BOSS) {
        return grantNightmareRewards(role, stage, row);
    }
    grantDrops(role, stage->reward_list_text(), *row.mutable_rewards());
    if (row.is_first_pass()) grantDrops(role, stage->first_kill_reward_text(), *row.mutable_rewards());
}

/// A resource stage's result says what its goods are made of: the stage's coins are the base and what it dropped the
/// drop bonus, or, on a stage that pays in another resource, what it dropped is the base.
void noteResourceBonuses(const EnemyTeamRow& stage, BattleResultRow& row) {
    // Counts pieces across all reward entries, whatever they are. A stage with 1000 coins that
    // dropped 30 pieces notes a base of 1000 and a drop bonus of 30; a stage without coins notes
    // only a base of 30.
    std::int64_t dropped = 0;
    for (const auto& reward : row.rewards().list()) dropped += reward.num();
    auto& bonuses = *row.mutable_reward_ups();
    const auto add = [&](BattleRewardUps kind, std::int64_t value) {
        *bonuses.add_array() = PROTO<Int32IDValue>(kind, static_cast<int>(value));
    };
    if (stage->money() > 0) {
        add(BATTLE_REWARD_UP_BASE, stage->money());
        add(BATTLE_REWARD_UP_DROP, dropped);
    } else {
        add(BATTLE_REWARD_UP_BASE, dropped);
    }
}

// Each hero's level and experience are copied before and after addHeroExp, so that the client can
// show the gain. Every hero in the line-up gets the full hero_exp, not a share of it.
void trainHeroes(Role& role, const EnemyTeamRow& stage, BattleResultRow& row) {
    row.set_team_exp(stage->hero_exp());
    for (const auto id : role.lineUp(lineUpFor(stage->type())).id_heros().array()) {
        // An id of 0 is an empty place in the line-up.
        if (id == 0) continue;
        auto& hero = role.hero(id);
        auto& unit = *row.mutable_unit_infos()->add_list();
        unit.set_id_unit(id);
        unit.set_mercenary_id(hero.mercenary_id());
        unit.set_quality(hero.quality());
        unit.set_add_exp(stage->hero_exp());
        unit.set_lv_before(hero.level());
        unit.set_exp_before(hero.exp());
        addHeroExp(role, hero, stage->hero_exp());
        unit.set_lv_after(hero.level());
        unit.set_exp_after(hero.exp());
    }
}

void noteLevelAfter(const PlayerInfo& player, BattleResultRow& row) {
    row.set_lv_after(player.level());
    row.set_exp_after(player.exp());
    row.set_next_exp_after(player.next_exp());
}

void reportWin(Role& role, const EnemyTeamRow& stage) {
    // Missions know the story as kind 1 and the elite stages as kind 2.
    const int type = stage->type();
    // Other types keep their own number, so one deed name serves all kinds of stage.
    role.report({"battle_win_type", isStoryStage(type) ? 1 : isEliteStage(type) ? 2 : type});
    role.report({"pass_win", stage->team_id()});
}

}  // namespace

bool isEliteStage(int pass_type) {
    return pass_type >= PASS_TYPE_HERO_NULL && pass_type <= PASS_TYPE_HERO_BIG_BOSS;
}

void payFinalBlow(Role& role, BattleResult& result) {
    result.set_finish_boss_account_id(role.player().account_id());
    result.set_boss_money(kFinalBlowCoins);
    grant(role, REWARD_TYPE_MONEY, kFinalBlowCoins);
}

// Changes nothing, and refuses at the first rule that fails. Energy is only compared here;
// winStage takes it.
void checkStage(Role& role, int stage_id) {
    const auto stage = require(csv<EnemyTeamRow>(stage_id), ERROR_NO_ENEMY_TEAM);
    // Without a record of the stage, the lock, level and daily win rules are all passed over, and
    // just the resource runs and the energy are checked. A max_win of 0 or less means no daily
    // limit.
    if (const auto* score = scoreOf(role, stage_id)) {
        require(score->score() != kStageLocked, ERROR_PASS_NOT_OPEN);
        require(role.player().level() >= stage->player_lv(), ERROR_PLAYER_LEVEL_LESS);
        require(score->max_win() <= 0 || score->today_won() < score->max_win(), ERROR_TODAY_TIMES_MAX);
    }
    // Resource stages share a count of runs by kind, kept in the flags, on top of any limit in the
    // stage's own record.
    if (const auto kind = moneyKindOf(stage->type())) {
        require(moneyRunsLeft(role.flags(), *kind) > 0, ERROR_TODAY_TIMES_MAX);
    }
    require(amountOwned(role, REWARD_TYPE_ENERGY) >= stage->energy(), ERROR_ENERGY_NOT_ENOUGH);
}

// Must be called before the role is given anything, since it copies the present level and
// experience as the before values. The after values start out equal to them, which is right for a
// battle that gives nothing.
BattleResultRow plainRow(Role& role) {
    const auto& player = role.player();
    BattleResultRow row;
    row.set_group(1);
    row.set_account_id(player.account_id());
    row.set_name(player.name());
    row.set_hero_id(player.hero_id());
    row.set_lv_before(player.level());
    row.set_exp_before(player.exp());
    row.set_next_exp_before(player.next_exp());
    noteLevelAfter(player, row);
    return row;
}

BattleResultRow winStage(Role& role, int stage_id, int stars) {
    const auto stage = require(csv<EnemyTeamRow>(stage_id), ERROR_NO_ENEMY_TEAM);
    // Paying comes first, so that a role short of energy is refused before its score or goods
    // change.
    pay(role, Goods{{REWARD_TYPE_ENERGY, stage->energy()}});
    auto row = plainRow(role);
    row.set_is_win(true);
    row.set_star_lv(std::clamp(stars, 1, kMostStars));
    // Sets one bit for each star reached: 1 star gives 1, 2 stars give 3.
    row.set_star_status((1 << row.star_lv()) - 1);
    if (auto* score = scoreOf(role, stage_id)) {
        // Must be read before the score is raised on the next line. A stage without a record is
        // not marked as a first win.
        row.set_is_first_pass(score->score() <= 0);
        score->set_score(std::max(score->score(), row.star_lv()));
        // The best score and all star bits ever earned are kept, so a poorer win takes nothing
        // away.
        score->set_score_status(score->score_status() | row.star_status());
        score->set_today_won(score->today_won() + 1);
    }
    if (const auto kind = moneyKindOf(stage->type())) countMoneyRun(role.flags(), *kind);

    row.set_money(stage->money());
    row.set_exp(stage->team_exp());
    grant(role, {{REWARD_TYPE_MONEY, stage->money()}, {REWARD_TYPE_EXP, stage->team_exp()}});
    grantRewards(role, stage, row);
    // Needs the reward list that grantRewards has just filled.
    if (moneyKindOf(stage->type())) noteResourceBonuses(stage, row);
    trainHeroes(role, stage, row);
    // A win of the guide stage pays like any other but does not count as a deed.
    if (stage_id != GameConfig::GUIDE_PASS_ID) reportWin(role, stage);
    // The experience granted above may have raised the level, so the after values replace those
    // from plainRow here, at the end.
    noteLevelAfter(role.refreshed(role.player()), row);
    return row;
}

int beginBattle(Role& role, int stage_id, TableTypes table_type, std::int64_t target_id) {
    // A refusal here leaves the earlier battle as it was.
    checkStage(role, stage_id);
    auto& battle = role.get(kBattle);
    // The key must be read before Clear wipes it. Counting on from the old one gives each new
    // battle of the role a different key, so after key 4 comes 5.
    const int key = battle.key() + 1;
    battle.Clear();
    battle.set_key(key);
    battle.set_stage(stage_id);
    battle.set_table_type(table_type);
    battle.set_target_id(target_id);
    // Hooks run once the record is complete, so they can read the stage and target and add to it.
    for (const auto& hook : role.world.rules().on_battle_start) hook(role, battle);
    return key;
}

CommonBattle_pb::BattleHPlayerInfo battleSide(Role& role, BattleListTypes type, int group) {
    const auto& player = role.player();
    CommonBattle_pb::BattleHPlayerInfo side;
    auto& team = *side.mutable_info();
    team.set_account_id(player.account_id());
    team.set_team_name(player.name());
    team.set_team_level(player.level());
    team.set_group(group);
    team.set_player_head_hero_id(player.hero_id());
    // The team's power is the stored arena power, not a sum over the heroes added below.
    team.set_team_power(player.arena_power());
    for (const auto id : role.lineUp(type).id_heros().array()) {
        if (id != 0) addBattleUnit(side, role.hero(id));
    }
    return side;
}

void addBattleUnit(CommonBattle_pb::BattleHPlayerInfo& side, const MercenaryInfo& hero) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    // A hero whose id is not in the table is left out of the side without an error.
    if (!row) return;
    auto& unit = *side.mutable_info()->mutable_mercenary_list()->add_mercenary_info();
    unit.set_name(row->name());
    unit.set_level(hero.level());
    unit.set_hero_id(hero.mercenary_id());
    unit.set_monster_id(row->monster_id());
    unit.set_power(hero.attrs().power());
}

}  // namespace sandbox
