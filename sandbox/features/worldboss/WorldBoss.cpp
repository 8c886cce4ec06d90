// The world boss: a new boss every half hour of the sandbox's clock, five minutes of preparing and then 25 of fighting,
// a map on which the role meets four bot figures, inspires and a lord's recovery paid in diamonds, one battle at a time
// through the portal with a minute's wait after it, and a paid end to that wait. While the boss prepares, a role may
// back one of three bot candidates once, for coins.

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "app/csv/rows/MonsterRow.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

using LogicMsg_pb::BossInfo;

const Record<BossInfo> kBoss{"world_boss"};
/// The candidates of the boss's quiz, with their backers.
const Record<LogicMsg_pb::AccountIDNameNumList> kCandidates{"world_boss_candidates"};
/// The role's visits to the map: `id` counts them, `value` is 1 while it is there.
const Record<Int32IDValue> kVisit{"world_boss_visit"};
/// The boss, by its appearing time, whose candidate the role backed.
const Record<Int32Value> kBackedBoss{"world_boss_backed"};

constexpr int kMapId = 201;
constexpr int kBossGround = 8101;
constexpr int kBossSeconds = 1800;
constexpr int kPrepareSeconds = 300;
/// The monster that stands for the boss, whose name its table translates.
constexpr int kBossMonster = 110001;
constexpr std::int64_t kBossHealth = 50'000'000;
constexpr int kBuffStep = 20;
constexpr int kBuffMax = 100;
constexpr int kInspireFee = 20;
constexpr int kRecoverFee = 50;
constexpr int kReviveFee = 10;
constexpr int kWaitSeconds = 60;
constexpr std::int64_t kDamagePerBattle = 400'000;
constexpr int kMapBots = 4;
constexpr int kLordBot = 1;
constexpr int kDayRanking = 1;
constexpr int kWeekRanking = 2;
constexpr int kRankedBots = 8;
constexpr int kCoinItem = 1;
constexpr int kDiamondItem = 2;
constexpr int kCandidateBots[] = {2, 3, 5};
constexpr double kWanderSeconds = 3;
/// Half an hour of wandering at most, for a role that went without leaving the map.
constexpr int kWanderTimes = 600;
constexpr std::int64_t kSupportFee = 10'000;

/// The boss's refusals, in the player's words.
Words wordsOf(int error) {
    switch (error) {
        case ERROR_BOSS_NOT_EXIST: return {"首领不在", "The boss is not here"};
        case ERROR_BOSS_NOT_LORD:
            return {"只有领主能恢复首领，而领主不能挑战它",
                    "Only the lord restores the boss, and the lord does not fight it"};
        case ERROR_BOSS_PREPARE_TIME:
            return {"首领尚在准备，请稍后开战", "The boss is still preparing; the fight opens soon"};
        case ERROR_BATTLE_BUFF_MAX: return {"鼓舞已达上限", "You cannot inspire any more"};
        case ERROR_BOSS_NOT_TIME: return {"现在不是时候", "It is not the time for that"};
        case ERROR_BOSS_HP_FULL: return {"首领生命已满", "The boss is at full health"};
        case ERROR_BOSS_GUESSED: return {"你已支持过一位指挥官", "You have backed a commander already"};
        default: return errorText(error);
    }
}

void need(bool holds, int error) {
    if (!holds) refuse(error, wordsOf(error));
}

/// The boss of this half hour, which comes at full health.
BossInfo& bossOf(World& world) {
    auto& boss = world.get(kBoss);
    const auto now = world.now();
    const auto appeared = now - now % kBossSeconds;
    if (boss.appear_time() != appeared) {
        const auto& lord = bot(world, kLordBot).player();
        boss.Clear();
        boss.set_boss_id(1);
        const auto monster = csv<MonsterRow>(kBossMonster);
        boss.set_monster_id(kBossMonster);
        boss.set_boss_name(monster ? monster->name() : "");
        boss.set_boss_level(monster ? monster->lv() : 1);
        boss.set_appear_time(static_cast<int>(appeared));
        boss.set_seconds(kBossSeconds);
        boss.set_prepare_seconds(kPrepareSeconds);
        boss.set_max_hp(kBossHealth);
        boss.set_left_hp(kBossHealth);
        boss.set_lord_account_id(lord.account_id());
        boss.set_lord_name(lord.name());
        world.get(kCandidates).Clear();
    }
    return boss;
}

LogicMsg_pb::MapUnit unitOf(Role& role, Base_pb::Position pos, Base_pb::Position target) {
    LogicMsg_pb::MapUnit unit;
    auto& info = *unit.mutable_unit_info();
    const auto& player = role.player();
    info.set_account_id(player.account_id());
    info.set_name(player.name());
    info.set_hero_id(player.hero_id());
    info.set_level(player.level());
    info.set_vip(player.vip());
    *unit.mutable_action()->mutable_pos() = pos;
    *unit.mutable_action()->mutable_target_pos() = target;
    return unit;
}

Base_pb::Position at(float x, float y) {
    Base_pb::Position pos;
    pos.set_x(x);
    pos.set_y(y);
    return pos;
}

/// Where the role comes onto the map: on the portal's line and a moment's walk short of it, so that the portal, which
/// lies near the map's right end, is in sight from the start rather than a screen's width away.
constexpr float kArrivalX = 1250;
constexpr float kArrivalY = 125;

/// Where the bots stop after their first few steps to the left: two in sight, clear of the role's own figure, of the
/// stick at the lower left and of the buttons down both edges on the narrowest and the widest screen, and two further
/// left, out of sight until they wander.
constexpr std::array<std::pair<float, float>, kMapBots> kBotStands{{{1060, 90}, {1420, 180}, {450, 90}, {300, 180}}};
constexpr float kBotWalk = 120;

/// While the role stays on the map, a bot or two walk somewhere else every few seconds.
void wander(Role& role, int visit, int times_left) {
    const auto& seen = role.get(kVisit);
    if (seen.id() != visit || seen.value() == 0 || times_left <= 0) return;
    auto& luck = role.world.random();
    LogicMsg_pb::UnitMoveNotifyList moves;
    for (int i = 1; i <= kMapBots; ++i) {
        if (luck.between(0, 1) == 0) continue;
        auto& move = *moves.add_list();
        move.set_account_id(bot(role.world, i + 1).player().account_id());
        *move.mutable_target_pos() =
            at(static_cast<float>(luck.between(200, 1400)), static_cast<float>(luck.between(60, 180)));
    }
    if (moves.list_size() > 0) role.push(UNIT_MOVE_NOTIFY, moves);
    role.after(kWanderSeconds, [visit, times_left](Role& again) { wander(again, visit, times_left - 1); });
}

LogicMsg_pb::MapObjects enterMap(Role& role, const Int32ID& request) {
    need(request.id() == kMapId, ERROR_BOSS_NOT_EXIST);
    LogicMsg_pb::MapObjects objects;
    auto& list = *objects.mutable_player_list();
    *list.add_list() = unitOf(role, at(kArrivalX, kArrivalY), at(kArrivalX, kArrivalY));
    for (int i = 1; i <= kMapBots; ++i) {
        const auto [x, y] = kBotStands[static_cast<std::size_t>(i - 1)];
        *list.add_list() = unitOf(bot(role.world, i + 1), at(x + kBotWalk, y), at(x, y));
    }
    auto& visit = role.get(kVisit);
    visit.set_id(visit.id() + 1);
    visit.set_value(1);
    role.after(kWanderSeconds, [number = visit.id()](Role& again) { wander(again, number, kWanderTimes); });
    return objects;
}

BossInfo bossInfo(Role& role, const Int32ID&) {
    return bossOf(role.world);
}

void enterBattle(Role& role) {
    auto& boss = bossOf(role.world);
    const auto now = role.world.now();
    need(boss.lord_account_id() != role.player().account_id(), ERROR_BOSS_NOT_LORD);
    need(now >= boss.appear_time() + boss.prepare_seconds(), ERROR_BOSS_PREPARE_TIME);
    need(boss.left_hp() > 0, ERROR_BOSS_NOT_EXIST);
    require(role.flags().boss_next_time() <= now, ERROR_CHALLENGES_IN_CD);
    const int key = beginBattle(role, kBossGround, TABLE_TYPE_WORLD_BOSS);
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_WORLD_BOSS);
    table.set_enemy_team_id(kBossGround);
    table.set_key(key);
    table.set_max_players(1);
    table.set_create_time(static_cast<int>(now));
    *table.mutable_players()->add_list() = battleSide(role, BATTLE_LIST_TYPE_WORLD_BOSS, 1);
    role.push(BATTLE_BEGIN_LOAD, table);
}

Int32Value inspire(Role& role) {
    auto& flags = role.flags();
    need(bossOf(role.world).appear_time() != 0, ERROR_BOSS_NOT_TIME);
    need(flags.boss_buff() < kBuffMax, ERROR_BATTLE_BUFF_MAX);
    pay(role, REWARD_TYPE_POINT, kInspireFee);
    flags.set_boss_buff(flags.boss_buff() + kBuffStep);
    return PROTO<Int32Value>(flags.boss_buff());
}

Int64ID recover(Role& role) {
    auto& boss = bossOf(role.world);
    need(boss.lord_account_id() == role.player().account_id(), ERROR_BOSS_NOT_LORD);
    need(boss.left_hp() < boss.max_hp(), ERROR_BOSS_HP_FULL);
    pay(role, REWARD_TYPE_POINT, kRecoverFee);
    boss.set_left_hp(boss.max_hp());
    boss.set_hp_recovers(boss.hp_recovers() + 1);
    return PROTO<Int64ID>(boss.hp_recovers());
}

void revive(Role& role) {
    auto& flags = role.flags();
    require(flags.boss_next_time() > role.world.now(), ERROR_NOT_IN_CD);
    pay(role, REWARD_TYPE_POINT, kReviveFee);
    flags.set_boss_next_time(0);
}

/// The bots' damage falls with their strength; the role stands among them by its own, of the day or of the week.
LogicMsg_pb::BossDamageTopResp ranking(Role& role, const Int32IDValue& request) {
    need(request.id() == kDayRanking || request.id() == kWeekRanking, ERROR_BOSS_NOT_EXIST);
    const bool week = request.id() == kWeekRanking;
    std::vector<LogicMsg_pb::AccountIDNameNum> rows;
    const auto row_of = [](Role& entry, std::int64_t damage) {
        LogicMsg_pb::AccountIDNameNum row;
        row.set_account_id(entry.player().account_id());
        row.set_name(entry.player().name());
        row.set_hero_id(entry.player().hero_id());
        row.set_level(entry.player().level());
        row.set_num(static_cast<int>(damage));
        return row;
    };
    for (int i = 1; i <= kRankedBots; ++i) {
        const std::int64_t damage = (kRankedBots + 1 - i) * kDamagePerBattle * (week ? 5 : 1);
        rows.push_back(row_of(bot(role.world, i), damage));
    }
    const auto& flags = role.flags();
    const std::int64_t own = week ? flags.boss_damage_2() : flags.boss_damage_1();
    if (own > 0) rows.push_back(row_of(role, own));
    std::ranges::stable_sort(rows, std::greater{}, &LogicMsg_pb::AccountIDNameNum::num);
    LogicMsg_pb::BossDamageTopResp reply;
    reply.set_type(request.id());
    for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
        if (rows[place].account_id() != role.player().account_id()) continue;
        reply.mutable_self_rank()->set_id(own);
        reply.mutable_self_rank()->set_value(place + 1);
    }
    for (auto& row : rows) *reply.mutable_damage_list()->add_list() = std::move(row);
    return reply;
}

/// A battle, won or not, wounds the boss, more with each inspire, and the role waits before the next. Its result tells
/// the damage, the day's ranking with the role's place, and the coins of the blow that slew the boss.
void strike(Role& role, const Battle& battle, BattleResult& result) {
    if (battle.table_type() != TABLE_TYPE_WORLD_BOSS) return;
    auto& boss = bossOf(role.world);
    const bool win = battle.report().win() != 0;
    if (result.result_rows_size() > 0) result.mutable_result_rows(0)->set_is_win(win);
    const std::int64_t strength = win ? 2 : 1;
    const auto damage = kDamagePerBattle * strength * (100 + role.flags().boss_buff()) / 100;
    const bool alive = boss.left_hp() > 0;
    boss.set_left_hp(std::max<std::int64_t>(0, boss.left_hp() - damage));
    auto& flags = role.flags();
    flags.set_boss_next_time(static_cast<int>(role.world.now() + kWaitSeconds));
    flags.set_boss_damage_1(static_cast<int>(flags.boss_damage_1() + damage));
    flags.set_boss_damage_2(static_cast<int>(flags.boss_damage_2() + damage));
    result.set_boss_damage(static_cast<int>(damage));
    *result.mutable_boss_rank() = ranking(role, PROTO<Int32IDValue>(kDayRanking, 0));
    if (alive && boss.left_hp() == 0) payFinalBlow(role, result);
}

/// The bands from rank 1 on, and the lord's: diamonds and coins that shrink down the ranks.
LogicMsg_pb::RewardQueryList rewardBands(Role&) {
    constexpr std::pair<int, int> kBands[] = {{0, 0}, {1, 1}, {2, 3}, {4, 10}, {11, 50}};
    LogicMsg_pb::RewardQueryList reply;
    int share = 5;
    for (const auto& [first, last] : kBands) {
        auto& band = *reply.add_list();
        band.set_type(first);
        band.set_temp_item_type(last);
        auto& diamonds = *band.add_list();
        diamonds.set_type_id(kDiamondItem);
        diamonds.set_num(100 * share);
        auto& coins = *band.add_list();
        coins.set_type_id(kCoinItem);
        coins.set_num(20000 * share);
        share = std::max(1, share - 1);
    }
    return reply;
}

LogicMsg_pb::AccountIDNameNumList& candidatesOf(World& world) {
    bossOf(world);
    auto& candidates = world.get(kCandidates);
    if (candidates.list_size() == 0) {
        int backers = 30;
        for (const int number : kCandidateBots) {
            const auto& player = bot(world, number).player();
            auto& candidate = *candidates.add_list();
            candidate.set_account_id(player.account_id());
            candidate.set_name(player.name());
            candidate.set_hero_id(player.hero_id());
            candidate.set_level(player.level());
            candidate.set_num(backers);
            backers -= 9;
        }
    }
    return candidates;
}

/// A role's backing counts for the boss of its time only.
void forgetOldBacking(Role& role) {
    if (role.get(kBackedBoss).value() != bossOf(role.world).appear_time()) role.flags().set_boss_guess(0);
}

LogicMsg_pb::AccountIDNameNumList candidateList(Role& role) {
    forgetOldBacking(role);
    return candidatesOf(role.world);
}

Int64ID support(Role& role, const Int64ID& request) {
    const auto& boss = bossOf(role.world);
    need(role.world.now() < boss.appear_time() + boss.prepare_seconds(), ERROR_BOSS_NOT_TIME);
    forgetOldBacking(role);
    need(role.flags().boss_guess() == 0, ERROR_BOSS_GUESSED);
    auto& candidates = *candidatesOf(role.world).mutable_list();
    const auto backed = std::ranges::find(candidates, request.id(), &LogicMsg_pb::AccountIDNameNum::account_id);
    need(backed != candidates.end(), ERROR_BOSS_NOT_EXIST);
    pay(role, REWARD_TYPE_MONEY, kSupportFee);
    backed->set_num(backed->num() + 1);
    role.flags().set_boss_guess(request.id());
    role.get(kBackedBoss).set_value(boss.appear_time());
    return request;
}

}  // namespace

void makeWorldBossLord(World& world, std::int64_t account_id, const std::string& name) {
    auto& boss = bossOf(world);
    boss.set_lord_account_id(account_id);
    boss.set_lord_name(name);
}

void woundWorldBoss(World& world, std::int64_t damage) {
    auto& boss = bossOf(world);
    boss.set_left_hp(std::max<std::int64_t>(0, boss.left_hp() - damage));
}

void addWorldBoss(Rules& rules) {
    rules.on<Int32ID>(PLAYER_ENTER_MAP, enterMap);
    rules.on<Base_pb::Position>(PLAYER_MOVE, [](Role&, const Base_pb::Position&) {});
    rules.withoutReply(PLAYER_MOVE);
    rules.on(PLAYER_LEAVE_MAP, [](Role& role) { role.get(kVisit).set_value(0); });
    // A new login is on no map.
    rules.on_login.push_back([](Role& role) { role.get(kVisit).set_value(0); });
    rules.on<Int32ID>(WORLD_BOSS_INFO, bossInfo);
    rules.on(WORLD_BOSS_HP, [](Role& role) { return PROTO<Int64ID>(bossOf(role.world).left_hp()); });
    rules.on(WORLD_BOSS_ENTER_BATTLE, enterBattle);
    rules.on(WORLD_BOSS_GET_BUFF, inspire);
    rules.on(WORLD_BOSS_LORD_RECOVER, recover);
    rules.on(WORLD_BOSS_CLEAN_CD, revive);
    rules.on<Int32IDValue>(WORLD_BOSS_DAMAGE_LIST, ranking);
    rules.on(WORLD_BOSS_GUESS_LIST, candidateList);
    rules.on<Int64ID>(WORLD_BOSS_GUESS, support);
    rules.on(WORLD_BOSS_ALL_REWARD_QUERY, rewardBands);
    rules.on_battle_end.push_back(strike);
}

}  // namespace sandbox
