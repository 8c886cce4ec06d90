// The guild boss: today's floor with hit points shared by the guild, tomorrow's floor, the inspiration, the day's
// attack and the bought ones, the battle that the server starts, and the heroes that members lend each other.

#include <algorithm>

#include "app/comm/GuildGames.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Boss.pb.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/rank/Rankings.h"
#include "sandbox/rules/Battles.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

// The bosses are kept in the world and shared by a guild's members; the hires below are kept in
// the role that made them.
inline const Record<GuildBosses> kGuildBosses{"guild_bosses"};
inline const Record<BossHires> kBossHires{"boss_hires"};

// Added to a floor's number, this gives the id of its EnemyTeamRow: floor 3 is row 12003.
constexpr int kFloorBase = 12'000;
constexpr int kBossTech = 2;
constexpr int kHpPerPower = 40;
constexpr int kAttacksPerDay = 1;
constexpr int kMostPut = 2;
constexpr int kPricePerLevel = 100;  // coins
constexpr int kOwnersShare = 10;     // the owner earns a tenth of the price as contribution
constexpr double kInspiration = 1.2;
/// The bots' share of a fresh floor, in thousandths of its hit points, each.
constexpr int kBotBlows[] = {30, 20};

// Does what require does for a plain condition, but sends words of its own along with the error.
void need(bool condition, int error, Words words) {
    if (!condition) refuse(error, std::move(words));
}

// Finds the guild's boss or adds an empty one, whose day is still unset, so that currentBoss takes
// it for an old day and starts it afresh.
GuildBoss& bossOf(World& world, std::int64_t league_id) {
    auto& bosses = world.get(kGuildBosses);
    if (auto* found = findBy(*bosses.mutable_list(), &GuildBoss::league_id, league_id)) return *found;
    auto& boss = *bosses.add_list();
    boss.set_league_id(league_id);
    return boss;
}

// A floor without a row has 0 hit points. The power is widened before it is multiplied, to keep
// the product in 64 bits: a power of 50,000 makes 2,000,000 hit points.
std::int64_t maxHpOf(int floor) {
    const auto stage = csv<EnemyTeamRow>(kFloorBase + floor);
    return stage ? std::int64_t{stage->power()} * kHpPerPower : 0;
}

// One row for each account, added at its first strike. The name, level and hero are written again
// at every strike, so the list shows them as they were at the latest one, while the damage is left
// for strike to add up.
LogicMsg_pb::AccountIDNameNum& damageRow(GuildBoss& boss, Role& role) {
    const auto id = role.player().account_id();
    auto* row = findBy(*boss.mutable_damage(), &LogicMsg_pb::AccountIDNameNum::account_id, id);
    if (!row) {
        row = boss.add_damage();
        row->set_account_id(id);
    }
    row->set_name(role.player().name());
    row->set_level(role.player().level());
    row->set_hero_id(role.player().hero_id());
    return *row;
}

void strike(GuildBoss& boss, Role& role, std::int64_t damage) {
    // The damage is cut to what the boss has left, so the hit points cannot fall below 0 and the
    // rows do not add up to more than was taken. A blow of 6,000 on a boss with 2,500 left counts
    // as 2,500, here and in the ranking.
    damage = std::clamp<std::int64_t>(damage, 0, boss.hp());
    boss.set_hp(boss.hp() - damage);
    auto& row = damageRow(boss, role);
    row.set_num(row.num() + damage);
    recordGuildBossDamage(role, static_cast<int>(damage));
}

/// A floor that opens has its hit points whole, and the first bot members strike at once.
void openFloor(World& world, LeagueInfo& info, GuildBoss& boss, int floor) {
    info.set_league_boss_id(floor);
    // The floor's foe, which marks the boss as open in the guild's record.
    info.set_league_boss_monster_id(kFloorBase + floor);
    boss.set_day(world.dayStart());
    boss.set_max_hp(maxHpOf(floor));
    boss.set_hp(boss.max_hp());
    boss.clear_damage();
    // Counts the blows already struck, so each goes to a different bot. A floor of 1,000,000 loses
    // 30,000 to the first and 20,000 to the second, and opens for players at 950,000.
    std::size_t blow = 0;
    for (const auto member : guildMembers(world, info.league_id())) {
        auto& other = world.role(member);
        if (!isBot(other.account) || blow == std::size(kBotBlows)) continue;
        strike(boss, other, boss.max_hp() * kBotBlows[blow++] / 1000);
    }
    // The guild's record holds its own copy of the hit points, so it is written after the bots
    // have struck.
    info.set_league_boss_left_hp(static_cast<int>(boss.hp()));
}

bool unlocked(World& world, const LeagueInfo& info, int floor) {
    const auto stage = csv<EnemyTeamRow>(kFloorBase + floor);
    // The row's player_lv is held against the level of the guild's boss technology, not against
    // the level of a player.
    return stage && stage->player_lv() <= guildTechLevel(world, info.league_id(), kBossTech);
}

/// Where no player holds an office, the bots run the guild, and its head opens a floor each day as a player's would.
bool ledByBots(World& world, const LeagueInfo& info) {
    // One player with an office is enough to make this false; players who are all common members
    // leave the bots in charge.
    return std::ranges::none_of(guildMembers(world, info.league_id()), [&](std::int64_t member) {
        auto& other = world.role(member);
        return !isBot(other.account) && other.player().league_pos() != LEAGUE_POS_COMMON;
    });
}

int highestUnlocked(World& world, const LeagueInfo& info) {
    // Searches from the top down, so the first hit is the highest floor. The 0 returned when none
    // is unlocked keeps currentBoss from opening one.
    for (int floor = korvane::GuildGames::kLastFloor; floor >= 1; --floor) {
        if (unlocked(world, info, floor)) return floor;
    }
    return 0;
}

/// A new day makes tomorrow's floor today's, or the bots' head opens one, and ends the inspiration.
GuildBoss& currentBoss(Role& role, LeagueInfo& info) {
    auto& boss = bossOf(role.world, info.league_id());
    if (boss.day() != role.world.dayStart()) {
        boss.set_day(role.world.dayStart());
        info.set_league_boss_buff(0);
        // Tomorrow's floor is read before its field is cleared, and the fields of the old floor
        // are cleared before openFloor fills them again. In another order the new floor would be
        // lost.
        const int next = info.next_league_boss_id();
        info.set_next_league_boss_id(0);
        info.set_league_boss_id(0);
        info.set_league_boss_monster_id(0);
        boss.clear_damage();
        boss.set_hp(0);
        boss.set_max_hp(0);
        // The floor that an officer chose goes first. Without one the bots may open the highest,
        // and otherwise the boss stays closed, with no hit points, until setFloor opens it.
        if (korvane::GuildGames::validFloor(next)) {
            openFloor(role.world, info, boss, next);
        } else if (const int floor = highestUnlocked(role.world, info); floor > 0 && ledByBots(role.world, info)) {
            openFloor(role.world, info, boss, floor);
        }
        // Offers recalled while hired leave now. The rest lose their hire time, so their owners
        // can again take them back at once.
        removeIf(*boss.mutable_offers(), [](const LogicMsg_pb::HireMercenary& offer) { return offer.to_cancel() > 0; });
        for (auto& offer : *boss.mutable_offers()) offer.set_hire_time(0);
    }
    // The bots' heroes are offered once for each guild, and the flag is not cleared with the day.
    // The offers stay in the list from one day to the next.
    if (!boss.bots_offered()) {
        boss.set_bots_offered(true);
        for (const auto member : guildMembers(role.world, info.league_id())) {
            auto& bot_role = role.world.role(member);
            if (!isBot(bot_role.account)) continue;
            int put = 0;
            for (const auto& hero : bot_role.heroes()) {
                if (hero.unlock() == 0 || put++ == kMostPut) continue;
                auto& offer = *boss.add_offers();
                offer.set_account_id(member);
                *offer.mutable_info() = hero;
                offer.set_price(std::max(hero.level(), 1) * kPricePerLevel);
                offer.set_put_time(role.world.now() - 3600 * put);
            }
        }
    }
    return boss;
}

void tellEveryone(Role& role, const LeagueInfo& info) {
    role.push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    announceGuild(role, info);
}

Int32IDValue setFloor(Role& role, const Int32IDValue& request) {
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    require(role.player().league_pos() != LEAGUE_POS_COMMON, ERROR_LEAGUE_NO_PRIVILEGE);
    // An id of 1 opens a floor today, and 2 picks the one for tomorrow.
    require(request.id() == 1 || request.id() == 2, ERROR_REQUEST_PARAM_ERROR);
    need(korvane::GuildGames::validFloor(request.value()) && unlocked(role.world, info, request.value()),
         ERROR_LEAGUE_BOSS_NOT_OPEN, {"这一层首领还没有解锁", "That floor is not unlocked yet"});
    if (request.id() == 1) {
        // A killed boss keeps its floor number until the day turns, so a second floor cannot be
        // opened on the same day.
        need(!korvane::GuildGames::validFloor(info.league_boss_id()), ERROR_LEAGUE_BOSS_SAME_DAY,
             {"今天的首领已经开启", "Today's boss has been opened already"});
        openFloor(role.world, info, boss, request.value());
    } else {
        // Tomorrow's choice may be made again: the last one before the day turns counts.
        info.set_next_league_boss_id(request.value());
    }
    tellEveryone(role, info);
    return request;
}

BossDamageTopResp damageList(Role& role) {
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    // This is a copy, so sorting does not disturb the stored rows. The sort is stable: of two
    // members with equal damage, the one who struck first stays ahead.
    auto rows = boss.damage();
    std::ranges::stable_sort(rows, std::greater{}, &LogicMsg_pb::AccountIDNameNum::num);
    BossDamageTopResp reply;
    *reply.mutable_damage_list()->mutable_list() = rows;
    // Holds the role's damage as id and its place, counted from 1, as value; both stay 0 for a
    // member who has not struck.
    auto& self = *reply.mutable_self_rank();
    for (int place = 0; place < rows.size(); ++place) {
        if (rows[place].account_id() != role.player().account_id()) continue;
        self.set_id(rows[place].num());
        self.set_value(place + 1);
    }
    reply.set_boss_hp(static_cast<int>(boss.hp()));
    reply.set_boss_max_hp(static_cast<int>(boss.max_hp()));
    reply.set_type(1);
    return reply;
}

void inspire(Role& role) {
    auto& info = ownGuild(role);
    // Called for its effect alone: on a new day it clears yesterday's inspiration, which would
    // otherwise make the next check refuse.
    currentBoss(role, info);
    need(info.league_boss_buff() == 0, ERROR_LEAGUE_BOSS_BUFF_MAX,
         {"今天已经鼓舞过了", "The guild has been inspired today"});
    pay(role, REWARD_TYPE_POINT, korvane::GuildGames::kFirstAttemptPrice);
    info.set_league_boss_buff(1);
    tellEveryone(role, info);
}

void buyAttempt(Role& role, const Int32ID&) {
    auto& flags = role.flags();
    // The price goes by the number bought so far today, so it must be asked for before that number
    // grows.
    pay(role, REWARD_TYPE_POINT, korvane::GuildGames::attemptPrice(flags.league_boss_buy_times()));
    flags.set_league_boss_buy_times(flags.league_boss_buy_times() + 1);
    flags.set_league_boss_times(flags.league_boss_times() + 1);
}

void enterBoss(Role& role) {
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    need(korvane::GuildGames::validFloor(info.league_boss_id()), ERROR_LEAGUE_BOSS_NOT_OPEN,
         {"今天的首领还没有开启", "Today's boss has not been opened"});
    need(boss.hp() > 0, ERROR_LEAGUE_BOSS_NOT_OPEN, {"首领已被击杀", "The boss has been killed"});
    need(role.flags().league_boss_times() > 0, ERROR_LEAGUE_BOSS_TIMES_MAX,
         {"今天的挑战次数已用完", "No attacks are left today"});
    // The attack is spent on entering, after the last refusal, and not when the battle is settled.
    role.flags().set_league_boss_times(role.flags().league_boss_times() - 1);
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_LEAGUE_BOSS);
    table.set_enemy_team_id(kFloorBase + info.league_boss_id());
    table.set_max_players(1);
    table.set_create_time(role.world.now());
    table.set_key(beginBattle(role, table.enemy_team_id(), TABLE_TYPE_LEAGUE_BOSS));
    // The battle shows the line-up that strikes: the player's heroes and those hired for the boss.
    auto side = battleSide(role, BATTLE_LIST_TYPE_LEAGUE_BOSS, 1);
    // The hired heroes join this battle's side only; the saved line-up is not changed.
    for (const auto& hired : role.get(kBossHires).hired()) addBattleUnit(side, hired.info());
    *table.mutable_players()->add_list() = side;
    role.push(BATTLE_BEGIN_LOAD, table);
}

/// The line-up's power and the hired heroes' strike the boss; the inspiration adds a fifth.
std::int64_t powerOf(Role& role) {
    std::int64_t power = 0;
    const auto& line_up = role.lineUp(BATTLE_LIST_TYPE_LEAGUE_BOSS);
    // An id of 0 is an empty place in the line-up.
    for (const auto id : line_up.id_heros().array()) {
        if (id != 0) power += static_cast<std::int64_t>(role.hero(id).attrs().power());
    }
    for (const auto& hired : role.get(kBossHires).hired())
        power += static_cast<std::int64_t>(hired.info().attrs().power());
    // The power has a floor of 100 for each player level, even with an empty line-up: at level 20
    // it is at least 2,000.
    return std::max<std::int64_t>(power, role.player().level() * 100);
}

void settle(Role& role, const Battle& battle, BattleResult& result) {
    // A role that has left its guild since entering has no boss to strike, so it must leave before
    // ownGuild is asked.
    if (battle.table_type() != TABLE_TYPE_LEAGUE_BOSS || role.player().league_id() == 0) return;
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    // powerOf leaves the inspiration out, and it is multiplied in here: a power of 5,000 strikes
    // for 6,000. Whether the battle was won plays no part.
    const double boost = info.league_boss_buff() > 0 ? kInspiration : 1.0;
    const auto before = boss.hp();
    strike(boss, role, static_cast<std::int64_t>(static_cast<double>(powerOf(role)) * boost));
    result.set_boss_damage(static_cast<int>(before - boss.hp()));
    result.set_boss_hp(static_cast<int>(boss.hp()));
    // Several members may be fighting at once. A battle that ends after the boss has fallen finds
    // 0 hit points before its strike, so the final blow is paid for once.
    if (before > 0 && boss.hp() == 0) payFinalBlow(role, result);
    *result.mutable_boss_rank() = damageList(role);
    // The guild's record must have the new hit points before it is sent out below.
    info.set_league_boss_left_hp(static_cast<int>(boss.hp()));
    tellEveryone(role, info);
}

// Hiring.

int kindOf(const LogicMsg_pb::MercenaryInfo& hero) {
    // Heroes without a row share kind 0, so hireHero takes them for the same kind.
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    return row ? row->hero_type() : 0;
}

HireMercenaryList offersOf(Role& role, bool own) {
    auto& info = ownGuild(role);
    HireMercenaryList list;
    for (const auto& offer : currentBoss(role, info).offers()) {
        const bool mine = offer.account_id() == role.player().account_id();
        // Owners also see their offers that wait to be recalled. The open list hides those, but it
        // does include the role's own heroes, which hireHero refuses.
        if (own ? mine : offer.to_cancel() == 0) *list.add_list() = offer;
    }
    return list;
}

HireMercenary putHero(Role& role, const Int64ID& request) {
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    const auto& hero = role.hero(request.id());
    require(hero.unlock() != 0, ERROR_HERO_LOCKED);
    const auto mine = [&](const HireMercenary& offer) { return offer.account_id() == role.player().account_id(); };
    // A hired hero that has been recalled still counts here, because its offer stays in the list
    // until the day turns.
    need(std::ranges::count_if(boss.offers(), mine) < kMostPut, ERROR_LEAGUE_BOSS_HIRE_PUT_MAX,
         {"最多派出两名英雄", "At most two heroes can be offered"});
    need(
        std::ranges::none_of(boss.offers(), [&](const HireMercenary& offer) { return offer.info().id() == hero.id(); }),
        ERROR_LEAGUE_BOSS_HIRE_PUT_MAX, {"这名英雄已经派出", "That hero is offered already"});
    auto& offer = *boss.add_offers();
    offer.set_account_id(role.player().account_id());
    *offer.mutable_info() = hero;
    // The offer holds a copy of the hero, and its price is fixed now: at level 30 it is 3,000
    // coins, and later levels change neither.
    offer.set_price(std::max(hero.level(), 1) * kPricePerLevel);
    offer.set_put_time(role.world.now());
    return offer;
}

/// An offer that nobody has hired today comes back at once; a hired one at the day's end.
Int64ID cancelHero(Role& role, const Int64ID& request) {
    auto& info = ownGuild(role);
    auto& offers = *currentBoss(role, info).mutable_offers();
    HireMercenary* offer = nullptr;
    for (auto& each : offers) {
        if (each.account_id() == role.player().account_id() && each.info().id() == request.id()) offer = &each;
    }
    need(offer && offer->to_cancel() == 0, ERROR_LEAGUE_BOSS_CANCEL_HERO,
         {"这名英雄无法召回", "That hero cannot be recalled"});
    if (offer->hire_time() > 0) {
        // currentBoss tests this only for being above 0; until then the hero is hidden from new
        // hirers, while those who hired it keep their copies.
        offer->set_to_cancel(role.world.dayStart() + 24 * 3600);
    } else {
        removeIf(offers, [&](const HireMercenary& each) { return each.info().id() == request.id(); });
    }
    return request;
}

HireMercenary hireHero(Role& role, const Int64ID& request) {
    auto& info = ownGuild(role);
    auto& boss = currentBoss(role, info);
    HireMercenary* offer = nullptr;
    for (auto& each : *boss.mutable_offers()) {
        // The hire time is not looked at, so one offer can be hired by several members on the same
        // day.
        if (each.info().id() == request.id() && each.to_cancel() == 0) offer = &each;
    }
    require(offer, ERROR_TARGET_NOT_EXIST);
    require(offer->account_id() != role.player().account_id(), ERROR_REQUEST_PARAM_ERROR);
    auto& hired = *role.get(kBossHires).mutable_hired();
    need(hired.size() < korvane::GuildGames::kMostHired, ERROR_LEAGUE_BOSS_HIRE_MAX,
         {"最多雇佣两名英雄", "At most two heroes can be hired"});
    const int kind = kindOf(offer->info());
    need(std::ranges::none_of(hired, [&](const HireMercenary& each) { return kindOf(each.info()) == kind; }),
         ERROR_LEAGUE_BOSS_HIRE_MAX, {"已经雇佣了同类英雄", "A hero of that kind is hired already"});
    pay(role, REWARD_TYPE_MONEY, offer->price());
    offer->set_hire_time(role.world.now());
    offer->set_contribution(offer->contribution() + offer->price() / kOwnersShare);
    // The owner gains contribution at once, and no coins: a price of 3,000 brings 300. The offer
    // keeps a sum of its own, for all its hires.
    auto& owner = role.world.role(offer->account_id());
    auto& membership = owner.get(kMembership);
    membership.set_contribution(membership.contribution() + offer->price() / kOwnersShare);
    *hired.Add() = *offer;
    return *offer;
}

}  // namespace

void addLeagueBoss(Rules& rules) {
    rules.on<Int32IDValue>(LEAGUE_BOSS_SET_BOSS_ID, setFloor);
    rules.on(LEAGUE_BOSS_DAMAGE_LIST, damageList);
    rules.on(LEAGUE_BOSS_BUFF, inspire);
    rules.on<Int32ID>(LEAGUE_BOSS_BUY_TIMES, buyAttempt);
    rules.on(LEAGUE_BOSS_ENTER_BOSS, enterBoss);
    rules.on(LEAGUE_BOSS_MY_HIRE, [](Role& role) {
        HireMercenaryList list;
        *list.mutable_list() = role.get(kBossHires).hired();
        return list;
    });
    rules.on(LEAGUE_BOSS_MY_PUT, [](Role& role) { return offersOf(role, true); });
    rules.on(LEAGUE_BOSS_HIRE_LIST, [](Role& role) { return offersOf(role, false); });
    rules.on<Int64ID>(LEAGUE_BOSS_PUT_HERO, putHero);
    rules.on<Int64ID>(LEAGUE_BOSS_CANCEL_HERO, cancelHero);
    rules.on<Int64ID>(LEAGUE_BOSS_HIRE_HERO, hireHero);
    rules.on_battle_end.push_back(settle);
    // Resets what belongs to the role alone: its attacks, its purchases and its hired heroes. The
    // guild's side of the new day is left to currentBoss.
    const auto fresh_day = [](Role& role) {
        role.flags().set_league_boss_times(kAttacksPerDay);
        role.flags().set_league_boss_buy_times(0);
        role.get(kBossHires).Clear();
    };
    rules.on_new_role.push_back(fresh_day);
    rules.on_new_day.push_back(fresh_day);
}

}  // namespace sandbox
