// Raids on other factory bases. From a main building at level 5 a role is offered up to five bases of other roles and
// bots whose own main building has reached level 5 and whose protection has run out. A raid costs one of the day's
// raids when it starts; a revenge on a lost defence costs none. A win takes a tenth of each of the defender's four
// ores and gives it to the raider; the defender, beaten, is safe from raids for an hour. Both sides keep a record,
// newest first, and a lost defence can be avenged once.

#include <algorithm>

#include "app/csv/rows/BuildingRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/factory/Factory.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

// The stage by which settle tells a raid from other battles.
constexpr int kRaidGround = 8002;
constexpr int kLeastLevel = 5;
constexpr int kOffered = 5;
// A divisor, not a percentage: 3,200 of an ore give up 320.
constexpr int kLootShare = 10;
constexpr int kProtection = 60 * 60;
constexpr int kKeptRecords = 20;
constexpr int kOwnGroup = 1;
constexpr int kRivalGroup = 2;
constexpr int kDefence = 0;
constexpr int kAttack = 1;
constexpr int kOres[] = {kOreGold, kOreCrystal, kOreCopper, kOreIron};
constexpr int kBotOres = 3000;

/// The role's raids, newest first.
const Record<FactoryBattleRecordList> kRaidLog{"factory_raid_log"};
/// The raid being fought: its target and the record it avenges.
const Record<FactoryBattleStart> kRaid{"factory_raid"};

// Reads the stored level without going through factoryOf, so asking builds no base and finishes no
// upgrade. A role without a base counts as level 0 and falls under kLeastLevel.
int mainLevel(Role& role) {
    const auto& factory = role.get(kFactory);
    return factory.has_main_building() ? factory.main_building().lv() : 0;
}

/// A bot's base grows with its strength, and its ores are there to be taken.
void furnishBot(Role& bot, int number) {
    // Once furnished, a bot is at level 5 or above and is left alone, so ores lost to raids are
    // not filled up again by the next search.
    if (mainLevel(bot) >= kLeastLevel) return;
    auto& factory = factoryOf(bot);
    // Low numbers get the high levels: bot 1 gets 14, bot 20 gets 8, and from 27 on the floor of 5
    // holds.
    const int level = std::max(kLeastLevel, 14 - number / 3);
    factory.mutable_main_building()->set_lv(level);
    for (auto& mine : *factory.mutable_sub_buildings()->mutable_list()) {
        // One level below the main building keeps to the limit that upgrades set for mines.
        mine.set_lv(level - 1);
        if (const auto row = csv<BuildingRow>(mine.building_id(), mine.lv())) {
            mine.set_res_count(row->max_capacity() / 2);
        }
    }
    for (const int ore : kOres) {
        // Ore that the bot already owns is left as it is, and an ore it lacks gets an amount that
        // rises with its number: 3,200 for bot 2, 5,000 for bot 20.
        if (amountOwned(bot, ore) == 0) grant(bot, ore, kBotOres + 100 * number);
    }
}

/// What a win over this base takes.
Goods lootOf(Role& target) {
    Goods loot;
    for (const int ore : kOres) {
        // Rounded down, so fewer than 10 of an ore yield nothing and the ore is left out of the
        // list. baseOf shows this figure beforehand, but settle works it out again from what the
        // target owns when the battle ends.
        const auto share = static_cast<int>(amountOwned(target, ore) / kLootShare);
        if (share > 0) loot.push_back({ore, share});
    }
    return loot;
}

Int32IDValueArray arrayOf(const Goods& goods) {
    Int32IDValueArray array;
    for (const auto& [id, count] : goods) {
        auto& entry = *array.add_array();
        entry.set_id(id);
        entry.set_value(static_cast<int>(count));
    }
    return array;
}

// The reply may hold fewer ids than kOffered, or none, when too few bases qualify.
Int64Array match(Role& role) {
    require(mainLevel(role) >= kLeastLevel, ERROR_FACTORY_BATTLE_NOT_OPEN);
    auto& world = role.world;
    // Bots must have their bases before the accounts are gone through, or the level check would
    // pass them over.
    for (int number = 1; number <= kBotCount; ++number) furnishBot(bot(world, number), number);
    const int now = world.now();
    std::vector<std::int64_t> offered;
    for (const auto& account : world.accounts()) {
        auto& other = world.role(account);
        if (&other == &role || mainLevel(other) < kLeastLevel) continue;
        if (other.player().factory_defence_cd() > now) continue;
        offered.push_back(other.player().account_id());
    }
    // Shuffled before the cut, so that the ids kept are drawn from all that qualify and not from
    // the first accounts.
    world.random().shuffle(offered);
    if (offered.size() > kOffered) offered.resize(kOffered);
    Int64Array reply;
    for (const auto id : offered) reply.add_array(id);
    return reply;
}

PlayerAndFactoryInfo baseOf(Role& role, const Int64ID& request) {
    require(request.id() != role.player().account_id(), ERROR_REQUEST_PARAM_ERROR);
    auto& target = role.world.role(request.id());
    const auto& player = target.player();
    PlayerAndFactoryInfo reply;
    auto& simple = *reply.mutable_simple_info();
    simple.set_account_id(player.account_id());
    simple.set_name(player.name());
    simple.set_level(player.level());
    simple.set_hero_id(player.hero_id());
    simple.set_power(player.arena_power());
    simple.set_factory_lv(mainLevel(target));
    simple.set_factory_defence_times(player.factory_defence_times());
    simple.set_factory_defence_cd(player.factory_defence_cd());
    *simple.mutable_factory_res_rob() = arrayOf(lootOf(target));
    *reply.mutable_factory_info() = factoryOf(target);
    const auto& line_up = target.lineUp(BATTLE_LIST_TYPE_ARENA_DEF);
    for (const auto id : line_up.id_heros().array()) {
        // The marks keep the places of the line-up while the list holds just the heroes present:
        // ids 7, 0, 9 give marks 1, 0, 1 and two heroes. Without the marks the empty place could
        // not be told.
        reply.mutable_mercenary_indexs()->add_array(id != 0 ? 1 : 0);
        if (id != 0) *reply.mutable_mercenary_list()->add_list() = target.hero(id);
    }
    for (const auto id : line_up.id_carriers().array()) {
        if (id != 0) *reply.mutable_carrier_list()->add_list() = target.carrier(id);
    }
    return reply;
}

// Looks for defences alone, because an attack cannot be avenged. The pointer leads into the stored
// list, which keep reorders and trims, so it must not be used after a call to keep.
FactoryBattleRecord* defenceRecord(Role& role, int id) {
    for (auto& record : *role.get(kRaidLog).mutable_list()) {
        if (record.id() == id && record.type() == kDefence) return &record;
    }
    return nullptr;
}

LocalBattleStart start(Role& role, const FactoryBattleStart& request) {
    require(mainLevel(role) >= kLeastLevel, ERROR_FACTORY_BATTLE_NOT_OPEN);
    require(request.target_id() != role.player().account_id(), ERROR_REQUEST_PARAM_ERROR);
    auto& target = role.world.role(request.target_id());
    // A line-up counts as empty when all its places hold 0, whatever its length.
    require(std::ranges::any_of(role.lineUp(BATTLE_LIST_TYPE_ARENA).id_heros().array(),
                                [](std::int64_t id) { return id != 0; }),
            ERROR_BATTLE_LIST_EMPTY);
    auto& flags = role.flags();
    if (request.revenge_id() != 0) {
        const auto* avenged = defenceRecord(role, request.revenge_id());
        // A revenge must name a defence that was lost, is not yet avenged and was against this
        // same target. It then passes by both the day's limit and the target's protection.
        require(avenged && avenged->win() != 1 && avenged->revenged() != 1 &&
                    avenged->vs_account_id() == request.target_id(),
                ERROR_REQUEST_PARAM_ERROR);
    } else {
        require(flags.factory_battle_times() < flags.factory_battle_times_max(), ERROR_FACTORY_BATTLE_TIMES);
        require(target.player().factory_defence_cd() <= role.world.now(), ERROR_CHALLENGES_PROTECT_TIME);
        // Counted at the start, so a raid that is never fought to its end is still spent. The
        // total below counts revenges too.
        flags.set_factory_battle_times(flags.factory_battle_times() + 1);
    }
    flags.set_factory_battle_times_total(flags.factory_battle_times_total() + 1);
    const int key = beginBattle(role, kRaidGround, TABLE_TYPE_SINGLE, request.target_id());
    // Kept for settle, which learns from it at the battle's end whether the raid was a revenge and
    // for which record.
    role.get(kRaid) = request;

    LocalBattleStart reply;
    reply.set_key_id(key);
    reply.set_pass_id(kRaidGround);
    reply.set_target_id(request.target_id());
    *reply.mutable_players()->add_list() = battleSide(role, BATTLE_LIST_TYPE_ARENA, kOwnGroup);
    *reply.mutable_players()->add_list() = battleSide(target, BATTLE_LIST_TYPE_ARENA_DEF, kRivalGroup);
    return reply;
}

void keep(Role& role, FactoryBattleRecord record) {
    auto& list = *role.get(kRaidLog).mutable_list();
    int last = 0;
    for (const auto& each : list) last = std::max(last, each.id());
    // One above the highest id in the list, or 1 for an empty list. As the oldest are dropped
    // first, the highest id stays and numbers are not given twice.
    record.set_id(last + 1);
    record.set_account_id(role.player().account_id());
    list.Add(std::move(record));
    // Brings the entry just added at the end to the front and keeps the others in order: C, B, A,
    // D becomes D, C, B, A. The oldest then stand last, where the trimming takes them.
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
    while (list.size() > kKeptRecords) list.RemoveLast();
}

// The record is written from its owner's side: other is the opponent, and win says whether the
// owner won. The id and the owner's account are filled in by keep.
FactoryBattleRecord against(Role& other, int type, bool win, int time, const Goods& goods) {
    const auto& player = other.player();
    FactoryBattleRecord record;
    record.set_type(type);
    record.set_win(win ? 1 : 0);
    record.set_time(time);
    record.set_vs_account_id(player.account_id());
    record.set_vs_hero_id(player.hero_id());
    record.set_vs_name(player.name());
    record.set_vs_level(player.level());
    record.set_vs_power(player.arena_power());
    record.set_revenged(0);
    *record.mutable_res_array() = arrayOf(goods);
    return record;
}

void settle(Role& role, const Battle& battle, BattleResult& result) {
    // This runs at the end of battles of other kinds as well, which must pass through untouched.
    if (battle.stage() != kRaidGround) return;
    // Copied, because the stored raid is cleared two lines on while its ids are still needed.
    // Clearing it keeps one raid from being settled twice.
    const auto raid = role.get(kRaid);
    if (raid.target_id() != battle.target_id()) return;
    role.get(kRaid).Clear();
    auto& target = role.world.role(raid.target_id());
    const bool win = battle.report().win() != 0;
    const int now = role.world.now();
    Goods loot;
    if (win) {
        // Worked out once, before the target pays, so that the payment, the reward and both
        // records agree.
        loot = lootOf(target);
        pay(target, loot);
        *result.mutable_result_rows(0)->mutable_rewards() = grant(role, loot);
        target.player().set_factory_defence_cd(now + kProtection);
        // Marked on a win alone, so a revenge that is lost can be tried again. The record is
        // looked up before keep moves the list.
        if (auto* avenged = raid.revenge_id() != 0 ? defenceRecord(role, raid.revenge_id()) : nullptr) {
            avenged->set_revenged(1);
        }
    }
    result.mutable_result_rows(0)->set_is_win(win);
    target.player().set_factory_defence_times(target.player().factory_defence_times() + 1);
    // The two records mirror each other: a raider's win is the defender's loss, with the same
    // goods in both. After a lost raid the goods are empty.
    keep(role, against(target, kAttack, win, now, loot));
    keep(target, against(role, kDefence, !win, now, loot));
}

/// A few raids behind the veteran: one lost to a bot waits to be avenged, one was avenged, one held, one won.
void recordVeteransRaids(Role& role) {
    const int now = role.world.now();
    constexpr int kHour = 60 * 60;
    auto& strong = bot(role.world, 2);
    auto& weak = bot(role.world, 20);
    furnishBot(strong, 2);
    furnishBot(weak, 20);
    // Entered from the oldest to the latest, since keep puts each new record in front.
    keep(role, against(weak, kAttack, true, now - 30 * kHour, {{kOreGold, 320}, {kOreIron, 150}}));
    keep(role, against(weak, kDefence, true, now - 26 * kHour, {}));
    auto avenged = against(strong, kDefence, false, now - 5 * kHour - 20 * 60, {{kOreCrystal, 210}});
    avenged.set_revenged(1);
    keep(role, avenged);
    keep(role, against(weak, kAttack, false, now - 3 * kHour, {}));
    // The one lost defence here without the revenged mark, so a revenge on bot 2 can start from
    // it.
    keep(role, against(strong, kDefence, false, now - 40 * 60, {{kOreGold, 400}, {kOreCopper, 180}}));
}

}  // namespace

void addFactoryRaids(Rules& rules) {
    rules.on(FACTORY_BATTLE_MATCH, match);
    rules.on<Int64ID>(GET_PLAYER_AND_FACTORY_INFO, baseOf);
    rules.on<FactoryBattleStart>(FACTORY_BATTLE_START, start);
    rules.on(FACTORY_BATTLE_RECORD_GET, [](Role& role) { return role.get(kRaidLog); });
    rules.on_battle_end.push_back(settle);
    rules.on_veteran.push_back(recordVeteransRaids);
}

}  // namespace sandbox
