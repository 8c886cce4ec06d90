// The factory base: a main building and four mines. The mines fill on the sandbox's clock, one unit every `sec`
// seconds of their row (faster by the boost's percent while it runs), up to `max_capacity`; a unit of coins is
// 10,000. A line turns at least 100 of each ore into the best box whose least amounts they all reach, in the box's
// `cost_time`; its finished box is opened into the bag, or it is finished for a diamond per `point_speed` seconds
// left. Mines rise at once and never above the main building; the main building's upgrade takes its `cost_time`,
// can be finished for a diamond per `point_speed_lvup` seconds left, or given up for `restore_percent` of its coins.

#include "sandbox/features/factory/Factory.h"

#include <algorithm>

#include "app/comm/SpeedUps.h"
#include "app/csv/rows/BoxRow.h"
#include "app/csv/rows/BuildingRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kCoins = 1;
constexpr int kCoinUnit = 10000;
constexpr int kPercent = 100;
constexpr int kUpgradeLater = 0;
constexpr int kUpgradeNow = 1;
constexpr int kLeastOre = 100;
constexpr int kVeteransBox = 17003;
constexpr int kHour = 60 * 60;
constexpr int kMostOre = 9999;

/// The boxes that the role has made, newest last.
const Record<MakeBoxLogList> kBoxLog{"factory_box_log"};

// The range is half-open: 1000 to 1003 pass, while 1004 and the main building's 1010 do not.
// collect and boost use it to turn the main building away, since it yields nothing to take.
bool isMine(int building_id) {
    return building_id >= kFirstMine && building_id < kFirstMine + kMines;
}

// The update time starts at now because produce counts from it. Left at 0, the first visit would
// pay out for the whole span since the epoch.
BuildingInfo newBuilding(int id, int now) {
    BuildingInfo building;
    building.set_building_id(id);
    building.set_lv(1);
    building.set_res_count(0);
    building.set_speed_yield(0);
    building.set_speed_yield_end(0);
    building.set_is_lv_up_ing(false);
    building.set_lv_up_start(0);
    building.set_lv_up_finish(0);
    building.set_update_time(now);
    return building;
}

/// What a mine made from its last visit until `until`. The seconds short of a unit are kept for the next visit.
void produce(BuildingInfo& mine, int until) {
    // The rate comes from the row of the mine's present level, so production has to be settled up
    // to the moment a level changes, before the change.
    const auto row = csv<BuildingRow>(mine.building_id(), mine.lv());
    const int since = mine.update_time();
    // Without a usable row there is no rate, and a sec of 0 would divide by zero below. The update
    // time still moves on, but never backwards, and the clamp below needs since to be no later
    // than until.
    if (!row || row->sec() <= 0 || until <= since) return void(mine.set_update_time(std::max(since, until)));
    // A boost that ended before the last visit clamps to since and adds no seconds; one that
    // outlasts until counts for the whole span.
    const int boosted_end = std::clamp(mine.speed_yield_end(), since, until);
    // Work is counted in hundredths of a second so that the percent needs no fractions. With 600
    // seconds, 300 of them boosted by 50, it is 60,000 + 15,000 = 75,000; at 60 seconds a unit,
    // that makes 12 units with 3,000 left over.
    const std::int64_t worked = static_cast<std::int64_t>(until - since) * kPercent +
                                static_cast<std::int64_t>(boosted_end - since) * mine.speed_yield();
    const std::int64_t per_unit = static_cast<std::int64_t>(row->sec()) * kPercent;
    const std::int64_t units = worked / per_unit;
    const int unit = row->res_id() == kCoins ? kCoinUnit : 1;
    // What goes beyond the capacity is lost: the update time moves on below whether or not the
    // units fitted, so a full mine saves up no time.
    const std::int64_t held = std::min<std::int64_t>(mine.res_count() + units * unit, row->max_capacity());
    mine.set_res_count(static_cast<int>(std::max<std::int64_t>(held, 0)));
    // The part of a unit begun, in plain seconds.
    const auto left = static_cast<int>((worked % per_unit) / kPercent);
    // The leftover is kept by setting the update time back, by 30 seconds in the example above.
    // Boosted work can leave more than the time that passed: 10 seconds at 100 percent leave 20.
    // The cap then holds the update time at since instead of letting it slip further back each
    // visit.
    mine.set_update_time(until - std::min(left, until - since));
    if (mine.speed_yield_end() <= until) mine.set_speed_yield(0);
}

// Payment and the check for a next level are the caller's part. It serves upgrades that ran their
// time and those done at once, for which clearing the times changes nothing.
void finishUpgrade(BuildingInfo& building) {
    building.set_lv(building.lv() + 1);
    building.set_is_lv_up_ing(false);
    building.set_lv_up_start(0);
    building.set_lv_up_finish(0);
}

// Adds just the lines that are missing, so it can run on each visit without touching a line at
// work. At least four are listed even when the row is missing.
void openLines(FactoryInfo& factory) {
    const auto row = csv<BuildingRow>(kMainBuilding, factory.main_building().lv());
    const int open = row ? row->line_num() : 1;
    auto& lines = *factory.mutable_lines()->mutable_list();
    // Every line is listed, the closed ones with the level that opens them.
    for (int index = lines.size() + 1; index <= std::max(open, 4); ++index) {
        auto& line = *lines.Add();
        line.set_index(index);
        // The second line opens at level 6, the third at 11 and the fourth at 16. lineOf compares
        // this level with the main building's, so a line opens by itself when the building rises.
        line.set_open_lv(index == 1 ? 1 : 5 * (index - 1) + 1);
        line.set_is_working(0);
        line.set_can_collect(0);
    }
}

// Gives a reference into the stored base, so what the callers set on it lasts. An unknown id ends
// in refuse, which must not return here.
BuildingInfo& buildingOf(FactoryInfo& factory, int id) {
    if (id == kMainBuilding) return *factory.mutable_main_building();
    for (auto& mine : *factory.mutable_sub_buildings()->mutable_list()) {
        if (mine.building_id() == id) return mine;
    }
    refuse(ERROR_BUILD_ID);
}

// factoryOf has already brought the mine up to now, so the count includes the latest units. An
// empty mine is no error: nothing is granted and the base is sent back as it is.
FactoryInfo collect(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    require(isMine(request.id()), ERROR_BUILD_ID);
    auto& mine = buildingOf(factory, request.id());
    const auto row = require(csv<BuildingRow>(mine.building_id(), mine.lv()), ERROR_BUILD_CONFIG);
    // The count is already in the goods' own amounts, as produce has multiplied coins by their
    // unit, so it is granted as it stands.
    if (mine.res_count() > 0) grant(role, row->res_id(), mine.res_count());
    mine.set_res_count(0);
    return factory;
}

FactoryInfo upgrade(Role& role, const Int32IDValue& request) {
    auto& factory = factoryOf(role);
    auto& building = buildingOf(factory, request.id());
    const int now = role.world.now();
    // Prices and times stand in the row of the level being left. The row of the next level is
    // looked up further down just to see that there is one.
    const auto row = require(csv<BuildingRow>(building.building_id(), building.lv()), ERROR_BUILD_CONFIG);
    // An upgrade whose time is up was finished by factoryOf above, so one found here still has
    // seconds left to pay for. The coins were paid when it began, so this branch takes diamonds
    // alone.
    if (building.is_lv_up_ing()) {
        require(request.value() == kUpgradeNow, ERROR_BUILD_LV_UP_ING);
        pay(role, REWARD_TYPE_POINT,
            korvane::SpeedUps::factoryDiamonds(building.lv_up_finish() - now, row->point_speed_lvup()));
        finishUpgrade(building);
        openLines(factory);
        return factory;
    }
    require(csv<BuildingRow>(building.building_id(), building.lv() + 1), ERROR_BUILD_LV_MAX);
    if (isMine(building.building_id())) {
        // The comparison is strict because the mine is about to gain a level: with the main
        // building at 5, a mine at 4 may rise to 5 and one at 5 may not.
        require(building.lv() < factory.main_building().lv(), ERROR_BUILD_LV_MAX);
    }
    pay(role, REWARD_TYPE_MONEY, row->cost_money());
    // A row without a cost time finishes at once whatever the request asks. Asking for it now
    // costs diamonds on top of the coins paid above.
    if (request.value() == kUpgradeNow || row->cost_time() <= 0) {
        if (request.value() == kUpgradeNow) {
            pay(role, REWARD_TYPE_POINT, korvane::SpeedUps::factoryDiamonds(row->cost_time(), row->point_speed_lvup()));
        }
        finishUpgrade(building);
        // The main building's new row may allow more lines, so they are listed before the reply is
        // copied.
        openLines(factory);
        return factory;
    }
    require(request.value() == kUpgradeLater, ERROR_REQUEST_PARAM_ERROR);
    // The level stays as it is until the finish time. factoryOf raises it on the first visit at or
    // after that time, and quitUpgrade relies on the old level to find the price that was paid.
    building.set_is_lv_up_ing(true);
    building.set_lv_up_start(now);
    building.set_lv_up_finish(now + row->cost_time());
    return factory;
}

// An upgrade whose time has run out is finished by factoryOf first, and giving it up is then
// refused.
FactoryInfo quitUpgrade(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    auto& building = buildingOf(factory, request.id());
    require(building.is_lv_up_ing(), ERROR_BUILD_NOT_IN_LV_UP);
    const auto row = require(csv<BuildingRow>(building.building_id(), building.lv()), ERROR_BUILD_CONFIG);
    // The product needs 64 bits: 50,000,000 coins at 80 percent pass through 4,000,000,000, too
    // much for a 32-bit int, before the division brings them to 40,000,000.
    const std::int64_t refund = static_cast<std::int64_t>(row->cost_money()) * row->restore_percent() / kPercent;
    if (refund > 0) grant(role, REWARD_TYPE_MONEY, static_cast<int>(refund));
    building.set_is_lv_up_ing(false);
    building.set_lv_up_start(0);
    building.set_lv_up_finish(0);
    return factory;
}

FactoryInfo boost(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    require(isMine(request.id()), ERROR_BUILD_CANT_SPEED_YIELD);
    auto& mine = buildingOf(factory, request.id());
    const int now = role.world.now();
    // Boosts do not stack or extend one another. The end is 0 for a mine never boosted, and a
    // boost ending this very second counts as over.
    require(mine.speed_yield_end() <= now, ERROR_BUILD_IN_SPEED_YIELD);
    const auto row = require(csv<BuildingRow>(mine.building_id(), mine.lv()), ERROR_BUILD_CONFIG);
    require(row->point_speed_yield() > 0, ERROR_BUILD_CANT_SPEED_YIELD);
    pay(role, REWARD_TYPE_POINT, row->point_speed_cost());
    // produce reads these two together. As factoryOf has just settled the mine up to now, the
    // seconds worked before the boost do not gain from it, save those short of a unit.
    mine.set_speed_yield(row->point_speed_yield());
    mine.set_speed_yield_end(now + kBoostSeconds);
    return factory;
}

// Tells a line that does not exist from one still closed, and measures against the main building's
// level at the time of the call.
ProductLine& lineOf(FactoryInfo& factory, int index) {
    auto* line = findBy(*factory.mutable_lines()->mutable_list(), &ProductLine::index, index);
    if (!line) refuse(ERROR_LINE_INDEX);
    if (line->open_lv() > factory.main_building().lv()) refuse(ERROR_LINE_NOT_OPEN);
    return *line;
}

// A line is free with both marks at 0, at work with is_working at 1, or holding a finished box
// with can_collect at 1. This is the step from the second state to the third, and a finish time
// equal to now counts as reached.
void settleLines(FactoryInfo& factory, int now) {
    for (auto& line : *factory.mutable_lines()->mutable_list()) {
        if (line.is_working() != 0 && line.finish_time() <= now) {
            line.set_is_working(0);
            line.set_can_collect(1);
        }
    }
}

// Puts the line back to free and wipes the box and the ores used, so openBox and quitBox must read
// those before they call it.
void stopLine(ProductLine& line) {
    line.set_is_working(0);
    line.set_can_collect(0);
    line.set_target_item(0);
    line.set_start_time(0);
    line.set_finish_time(0);
    line.set_use_gold(0);
    line.set_use_crystal(0);
    line.set_use_copper(0);
    line.set_use_iron(0);
}

FactoryInfo makeBox(Role& role, const FactoryMakeBoxReq& request) {
    auto& factory = factoryOf(role);
    auto& line = lineOf(factory, request.line_index());
    // A finished box still waiting blocks the line too, for starting over it would overwrite the
    // box's id.
    require(line.is_working() == 0 && line.can_collect() == 0, ERROR_LINE_WORKING);
    // Testing the smallest of the four amounts covers them all, and turns away zero and negative
    // amounts as well.
    const int least = std::min({request.gold(), request.crystal(), request.copper(), request.iron()});
    require(least >= kLeastOre, ERROR_LINE_RES_LESS_MIN);
    require(std::max({request.gold(), request.crystal(), request.copper(), request.iron()}) <= kMostOre,
            ERROR_REQUEST_PARAM_ERROR);
    int box = 0;
    int seconds = 0;
    for (const auto& row : csvAll<BoxRow>()) {
        // Best means the highest item id, whatever order the rows come in. One low ore is enough
        // to miss a box: 300, 300, 100 and 300 do not reach a row that asks 200 of each.
        if (request.gold() >= row->gold_min() && request.crystal() >= row->crystal_min() &&
            request.copper() >= row->copper_min() && request.iron() >= row->iron_min() && row->item_id() > box) {
            box = row->item_id();
            seconds = row->cost_time();
        }
    }
    // Still 0 when no row's least amounts are reached, which is refused before the ores are paid.
    require(box != 0, ERROR_BOX_CONFIG);
    pay(role, {{kOreGold, request.gold()},
               {kOreCrystal, request.crystal()},
               {kOreCopper, request.copper()},
               {kOreIron, request.iron()}});
    const int now = role.world.now();
    line.set_is_working(1);
    line.set_target_item(box);
    line.set_start_time(now);
    line.set_finish_time(now + seconds);
    // The amounts stay on the line because quitBox works out its refund from them.
    line.set_use_gold(request.gold());
    line.set_use_crystal(request.crystal());
    line.set_use_copper(request.copper());
    line.set_use_iron(request.iron());
    // The log is written when the work starts, and giving the box up later does not take its entry
    // out.
    auto& log = *role.get(kBoxLog).add_list();
    log.set_account_id(role.player().account_id());
    log.set_time(now);
    log.set_name(role.player().name());
    log.set_hero_id(role.player().hero_id());
    log.set_gold(request.gold());
    log.set_crystal(request.crystal());
    log.set_copper(request.copper());
    log.set_iron(request.iron());
    log.set_item_id(box);
    log.set_item_count(1);
    log.set_item_type(1);
    return factory;
}

// Lines that are due were settled by factoryOf, so a box already finished is refused as not at
// work and no diamonds are taken for it.
FactoryInfo speedBox(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    auto& line = lineOf(factory, request.id());
    require(line.is_working() != 0, ERROR_LINE_NOT_WORKING);
    const auto row = require(csv<BoxRow>(line.target_item()), ERROR_BOX_CONFIG);
    pay(role, REWARD_TYPE_POINT,
        korvane::SpeedUps::factoryDiamonds(line.finish_time() - role.world.now(), row->point_speed()));
    line.set_is_working(0);
    line.set_can_collect(1);
    return factory;
}

FactoryInfo quitBox(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    auto& line = lineOf(factory, request.id());
    require(line.is_working() != 0, ERROR_LINE_NOT_WORKING);
    const auto row = csv<BoxRow>(line.target_item());
    // A box whose row is gone gives no ore back, but the line is still freed.
    const int percent = row ? row->restore_percent() : 0;
    // Each ore is rounded down on its own: 150 at 55 percent gives 82. The shares must be taken
    // before stopLine sets the amounts to 0.
    grant(role, {{kOreGold, line.use_gold() * percent / kPercent},
                 {kOreCrystal, line.use_crystal() * percent / kPercent},
                 {kOreCopper, line.use_copper() * percent / kPercent},
                 {kOreIron, line.use_iron() * percent / kPercent}});
    stopLine(line);
    return factory;
}

MissionRewardList openBox(Role& role, const Int32ID& request) {
    auto& factory = factoryOf(role);
    auto& line = lineOf(factory, request.id());
    require(line.can_collect() != 0, ERROR_NO_BOX_COLLECT);
    // Copied out first, since stopLine sets the target to 0 and the grant needs the id.
    const int box = line.target_item();
    stopLine(line);
    return grant(role, box, 1);
}

/// A base grown for a while: the main building at 16 with all four lines open, the mines below it and partly full.
/// One line holds a finished box, one is at work and two are free, and the log holds boxes of both kinds.
void buildVeteransBase(Role& role) {
    auto& factory = factoryOf(role);
    const int now = role.world.now();
    auto& main = *factory.mutable_main_building();
    main.set_lv(16);
    main.set_update_time(now);
    int level = 11;
    for (auto& mine : *factory.mutable_sub_buildings()->mutable_list()) {
        // The mines get levels 11, 10, 9 and 8 in list order, all below the main building's 16.
        mine.set_lv(level--);
        mine.set_update_time(now);
        if (const auto row = csv<BuildingRow>(mine.building_id(), mine.lv())) {
            mine.set_res_count(row->max_capacity() / 3);
        }
    }
    openLines(factory);
    // A box waits on the first line, and the second is at work for another hour.
    auto& lines = *factory.mutable_lines()->mutable_list();
    // Indexing without a check relies on openLines, which lists four lines or more.
    lines[0].set_can_collect(1);
    lines[0].set_target_item(kVeteransBox);
    lines[1].set_is_working(1);
    lines[1].set_target_item(kVeteransBox + 2);
    lines[1].set_start_time(now - kHour);
    lines[1].set_finish_time(now + kHour);
    // Supply boxes and material boxes, as the log groups them, the newest last.
    int age = 5;
    for (const auto& [amount, kind] :
         {std::pair(150, 1), std::pair(200, 1), std::pair(120, 1), std::pair(300, 3), std::pair(250, 3)}) {
        auto& log = *role.get(kBoxLog).add_list();
        log.set_account_id(role.player().account_id());
        // The age counts down from 5 to 1, so the entries are 10, 8, 6, 4 and 2 hours old, in the
        // order in which makeBox would have added them.
        log.set_time(now - 2 * kHour * age--);
        log.set_name(role.player().name());
        log.set_hero_id(role.player().hero_id());
        log.set_gold(amount);
        log.set_crystal(amount);
        log.set_copper(amount);
        log.set_iron(amount);
        log.set_item_id(kVeteransBox);
        log.set_item_count(1);
        log.set_item_type(kind);
    }
}

}  // namespace

// Callers go through here before they read or change a base. The reference is to the stored
// record, so their changes last, while handlers that return FactoryInfo send a copy.
FactoryInfo& factoryOf(Role& role) {
    auto& factory = role.get(kFactory);
    const int now = role.world.now();
    if (!factory.has_main_building()) {
        *factory.mutable_main_building() = newBuilding(kMainBuilding, now);
        for (int mine = 0; mine < kMines; ++mine) {
            *factory.mutable_sub_buildings()->add_list() = newBuilding(kFirstMine + mine, now);
        }
    }
    auto& main = *factory.mutable_main_building();
    // The main building comes first, as its level decides below which lines are listed and what
    // the player's record shows.
    if (main.is_lv_up_ing() && main.lv_up_finish() <= now) finishUpgrade(main);
    for (auto& mine : *factory.mutable_sub_buildings()->mutable_list()) {
        if (mine.is_lv_up_ing() && mine.lv_up_finish() <= now) {
            // The time is split where the upgrade ended. For a mine last seen an hour ago whose
            // upgrade ended 10 minutes ago, 50 minutes count at the old level's rate and 10 at the
            // new one's.
            produce(mine, mine.lv_up_finish());
            finishUpgrade(mine);
        }
        produce(mine, now);
    }
    openLines(factory);
    settleLines(factory, now);
    // The player's record carries the main building's level, which opens the raids.
    if (role.player().factory_lv() != main.lv()) role.player().set_factory_lv(main.lv());
    return factory;
}

void addFactory(Rules& rules) {
    rules.on(GET_FACTORY_INFO, [](Role& role) { return factoryOf(role); });
    rules.on<Int32ID>(FACTORY_RES_COLLECT, collect);
    rules.on<Int32IDValue>(FACTORY_BUILDING_UP, upgrade);
    rules.on<Int32ID>(FACTORY_BUILDING_UP_QUIT, quitUpgrade);
    rules.on<Int32ID>(FACTORY_BUILDING_SPEED_YIELD, boost);
    rules.on<FactoryMakeBoxReq>(FACTORY_MAKE_BOX, makeBox);
    rules.on<Int32ID>(FACTORY_MAKE_BOX_SPEED, speedBox);
    rules.on<Int32ID>(FACTORY_MAKE_BOX_QUIT, quitBox);
    rules.on<Int32ID>(FACTORY_BOX_OPEN, openBox);
    rules.on(FACTORY_GET_BOX_LOG, [](Role& role) { return role.get(kBoxLog); });
    // Queued before addFactoryRaids queues its own veteran step, so the base stands before the
    // raids are recorded.
    rules.on_veteran.push_back(buildVeteransBase);
    addFactoryRaids(rules);
}

}  // namespace sandbox
