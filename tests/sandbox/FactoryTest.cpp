/*
 * Exercises mines, building upgrades, boosts, box lines and raids by sending factory requests and
 * moving a test clock instead of waiting. Time-based results are read back through a new request
 * after the clock moves, and what was paid or gained is checked through the amounts owned. Prices
 * and durations come mostly from the building table through figures, so the tests follow the
 * table, not fixed values. The raid tests also edit roles directly to reach states such as a high
 * enough main building or a day without raids left.
 */
#include <algorithm>

#include "app/csv/rows/BuildingRow.h"
#include "sandbox/features/factory/Factory.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using korvane::PROTO;

constexpr int kStoneMine = 1001;

/// The figures of a building's row, read where the tables are.
struct Figures {
    // Filled by position in figures(), so the order here must match the order there. All the
    // fields are int, and a swapped pair would still compile.
    int sec, max_capacity, res_id, cost_money, cost_time, point_speed_lvup, point_speed_yield, point_speed_cost;
};

class FactoryTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn("ann"); }

    // Copies plain numbers out of the row, so the result can be used after edit has returned. The
    // local of the same name hides the method inside the body.
    Figures figures(int id, int lv) {
        Figures figures{};
        // The tables are the sandbox's.
        edit([&](Role&) {
            const auto row = csv<BuildingRow>(id, lv);
            figures = {row->sec(),
                       row->max_capacity(),
                       row->res_id(),
                       row->cost_money(),
                       row->cost_time(),
                       row->point_speed_lvup(),
                       row->point_speed_yield(),
                       row->point_speed_cost()};
        });
        return figures;
    }
    // Sends a new request on each call, so the answer reflects whatever the clock has brought
    // about since the last one.
    FactoryInfo factory() { return ask<FactoryInfo>(GET_FACTORY_INFO); }
    // When the building is absent it records a failure and returns an empty building. The test
    // then runs on with zeros, and the message with the id explains the mismatches that follow.
    BuildingInfo mine(const FactoryInfo& info, int id) {
        for (const auto& building : info.sub_buildings().list()) {
            if (building.building_id() == id) return building;
        }
        ADD_FAILURE() << "no mine " << id;
        return {};
    }
};

TEST_F(FactoryTest, AMineFillsOnTheClockUpToItsCapacityAndIsEmptiedOnce) {
    const auto row = figures(kStoneMine, 1);
    EXPECT_EQ(mine(factory(), kStoneMine).res_count(), 0);
    // One second short of three units, so two are finished. The reading in between must not
    // restart the unit in progress: one more second has to complete the third.
    clock.advance(row.sec * 3 - 1);
    EXPECT_EQ(mine(factory(), kStoneMine).res_count(), 2) << "a unit begun is not yet made";
    clock.advance(1);
    EXPECT_EQ(mine(factory(), kStoneMine).res_count(), 3) << "the seconds short of a unit were kept";

    const auto stones = owned(row.res_id);
    // The reply already shows the mine emptied. A second collection at the same clock time finds
    // nothing, so the stones owned stay at three more than before.
    EXPECT_EQ(mine(ask<FactoryInfo>(FACTORY_RES_COLLECT, PROTO<Int32ID>(kStoneMine)), kStoneMine).res_count(), 0);
    EXPECT_EQ(owned(row.res_id), stones + 3);
    ask<FactoryInfo>(FACTORY_RES_COLLECT, PROTO<Int32ID>(kStoneMine));
    EXPECT_EQ(owned(row.res_id), stones + 3);

    // Ten units longer than it takes to fill the mine, to show that the count stops at
    // max_capacity.
    clock.advance(row.sec * (row.max_capacity + 10));
    EXPECT_EQ(mine(factory(), kStoneMine).res_count(), row.max_capacity);
    EXPECT_EQ(request(FACTORY_RES_COLLECT, PROTO<Int32ID>(kMainBuilding)).error, ERROR_BUILD_ID);
}

TEST_F(FactoryTest, TheMainBuildingsUpgradeRunsOnTheClockAndCanBeFinishedOrGivenUp) {
    // Sets known balances, from which the amounts spent below are subtracted.
    keep(REWARD_TYPE_MONEY, 1'000'000);
    keep(REWARD_TYPE_POINT, 1000);
    const auto row = figures(kMainBuilding, 1);
    ASSERT_GT(row.cost_time, 0);
    // Both buildings are at level 1 here. Near the end of the test the same request succeeds,
    // because the main building has reached level 2 by then.
    EXPECT_EQ(request(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kStoneMine, 0)).error, ERROR_BUILD_LV_MAX)
        << "a mine stays at or below the main building";

    // A value of 0 starts the upgrade for money; further down, 1 ends a running one at once for
    // diamonds.
    auto started = ask<FactoryInfo>(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kMainBuilding, 0));
    EXPECT_TRUE(started.main_building().is_lv_up_ing());
    EXPECT_EQ(started.main_building().lv_up_finish() - started.main_building().lv_up_start(), row.cost_time);
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), 1'000'000 - row.cost_money);
    EXPECT_EQ(request(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kMainBuilding, 0)).error, ERROR_BUILD_LV_UP_ING);

    // Giving up leaves the building at its old level and clears the running upgrade, so a second
    // attempt to quit is refused and the upgrade can be started anew.
    ask<FactoryInfo>(FACTORY_BUILDING_UP_QUIT, PROTO<Int32ID>(kMainBuilding));
    EXPECT_EQ(request(FACTORY_BUILDING_UP_QUIT, PROTO<Int32ID>(kMainBuilding)).error, ERROR_BUILD_NOT_IN_LV_UP);
    EXPECT_EQ(factory().main_building().lv(), 1);

    ask<FactoryInfo>(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kMainBuilding, 0));
    // Leaves point_speed_lvup + 1 seconds to go. If a diamond covered 60 seconds, 61 would be
    // left, and rounding up would make the price 2 diamonds. An exact multiple would not show the
    // rounding.
    clock.advance(row.cost_time - row.point_speed_lvup - 1);
    // Two diamonds for the seconds left, a rate and one more.
    ask<FactoryInfo>(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kMainBuilding, 1));
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 1000 - 2);
    const auto done = factory();
    EXPECT_EQ(done.main_building().lv(), 2);
    EXPECT_FALSE(done.main_building().is_lv_up_ing());

    // A mine's upgrade, which takes no time, is done at once.
    EXPECT_EQ(mine(ask<FactoryInfo>(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kStoneMine, 0)), kStoneMine).lv(), 2);

    // The row of the current level holds the time to the next, so level 2 is looked up for the
    // step to 3. No request finishes this upgrade: asking for the factory after its time has
    // passed is enough.
    ask<FactoryInfo>(FACTORY_BUILDING_UP, PROTO<Int32IDValue>(kMainBuilding, 0));
    clock.advance(figures(kMainBuilding, 2).cost_time);
    EXPECT_EQ(factory().main_building().lv(), 3) << "an upgrade whose time is over is done";
}

TEST_F(FactoryTest, ABoostIsPaidOnceAndSpeedsTheMineWhileItRuns) {
    keep(REWARD_TYPE_POINT, 100);
    // The row is read at level 1, the mine's level throughout this test; the same row gives the
    // boost's rate and its price.
    const auto row = figures(kStoneMine, 1);
    const auto boosted = mine(ask<FactoryInfo>(FACTORY_BUILDING_SPEED_YIELD, PROTO<Int32ID>(kStoneMine)), kStoneMine);
    EXPECT_EQ(boosted.speed_yield(), row.point_speed_yield);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 100 - row.point_speed_cost);
    // A running boost can't be bought again, and the main building, which yields nothing to speed
    // up, is refused with an error of its own.
    EXPECT_EQ(request(FACTORY_BUILDING_SPEED_YIELD, PROTO<Int32ID>(kStoneMine)).error, ERROR_BUILD_IN_SPEED_YIELD);
    EXPECT_EQ(request(FACTORY_BUILDING_SPEED_YIELD, PROTO<Int32ID>(kMainBuilding)).error, ERROR_BUILD_CANT_SPEED_YIELD);

    // Four units of time at 130 percent make five units.
    clock.advance(row.sec * 4);
    // Integer division drops the unfinished part: with a yield of 30, 4 * 130 / 100 = 520 / 100 =
    // 5.
    EXPECT_EQ(mine(factory(), kStoneMine).res_count(), 4 * (100 + row.point_speed_yield) / 100);
    // Time has already run since the purchase, so a full boost length more is sure to be past its
    // end.
    clock.advance(kBoostSeconds);
    EXPECT_EQ(mine(factory(), kStoneMine).speed_yield(), 0);
}

TEST_F(FactoryTest, ALineTurnsOresIntoABoxThatIsOpenedOnceOrGivenUpForHalf) {
    for (const int ore : {kOreGold, kOreCrystal, kOreCopper, kOreIron}) keep(ore, 1000);
    // Puts the same amount of all four ores into a wish, so a single number decides whether it is
    // accepted.
    auto make = [](int index, int amount) {
        FactoryMakeBoxReq wish;
        wish.set_line_index(index);
        wish.set_gold(amount);
        wish.set_crystal(amount);
        wish.set_copper(amount);
        wish.set_iron(amount);
        return wish;
    };
    EXPECT_EQ(request(FACTORY_MAKE_BOX, make(1, 99)).error, ERROR_LINE_RES_LESS_MIN);
    EXPECT_EQ(request(FACTORY_MAKE_BOX, make(2, 100)).error, ERROR_LINE_NOT_OPEN);
    const auto working = ask<FactoryInfo>(FACTORY_MAKE_BOX, make(1, 100)).lines().list(0);
    EXPECT_EQ(working.is_working(), 1);
    EXPECT_EQ(working.target_item(), 17001);
    EXPECT_EQ(owned(kOreGold), 900);
    EXPECT_EQ(request(FACTORY_MAKE_BOX, make(1, 100)).error, ERROR_LINE_WORKING);
    EXPECT_EQ(request(FACTORY_BOX_OPEN, PROTO<Int32ID>(1)).error, ERROR_NO_BOX_COLLECT);

    // The duration is taken from the reply's own start and finish times. Until it has passed,
    // opening the box is refused, as the request before this one shows.
    clock.advance(working.finish_time() - working.start_time());
    EXPECT_EQ(factory().lines().list(0).can_collect(), 1);
    const auto contents = ask<MissionRewardList>(FACTORY_BOX_OPEN, PROTO<Int32ID>(1));
    ASSERT_EQ(contents.list_size(), 1);
    EXPECT_EQ(owned(17001), 1);
    EXPECT_EQ(request(FACTORY_BOX_OPEN, PROTO<Int32ID>(1)).error, ERROR_NO_BOX_COLLECT) << "opened once";

    // Iron stands at 900 after the first box. The second takes 400, and giving it up returns half:
    // 900 - 400 + 200 = 700. The log then has two entries, so the abandoned box is recorded as
    // well as the opened one.
    ask<FactoryInfo>(FACTORY_MAKE_BOX, make(1, 400));
    ask<FactoryInfo>(FACTORY_MAKE_BOX_QUIT, PROTO<Int32ID>(1));
    EXPECT_EQ(owned(kOreIron), 900 - 400 + 200);
    EXPECT_EQ(factory().lines().list(0).is_working(), 0);
    EXPECT_EQ(ask<MakeBoxLogList>(FACTORY_GET_BOX_LOG).list_size(), 2);
}

TEST_F(FactoryTest, ARaidCostsOneOfTheDaysRaidsAndAWinTakesATenthOfTheDefendersOres) {
    // Refused until the edit below lifts the main building to level 5. The same edit limits the
    // day to one raid, so that the second start can be refused.
    EXPECT_EQ(request(FACTORY_BATTLE_MATCH).error, ERROR_FACTORY_BATTLE_NOT_OPEN);
    edit([](Role& role) {
        factoryOf(role).mutable_main_building()->set_lv(5);
        role.flags().set_factory_battle_times_max(1);
    });
    const auto offered = ask<Int64Array>(FACTORY_BATTLE_MATCH);
    ASSERT_FALSE(offered.array().empty());
    EXPECT_LE(offered.array_size(), 5);
    const auto target_id = offered.array(0);
    const auto base = ask<PlayerAndFactoryInfo>(GET_PLAYER_AND_FACTORY_INFO, PROTO<Int64ID>(target_id));
    EXPECT_EQ(base.simple_info().account_id(), target_id);
    EXPECT_GE(base.factory_info().main_building().lv(), 5);
    EXPECT_FALSE(base.mercenary_list().list().empty());
    ASSERT_EQ(base.simple_info().factory_res_rob().array_size(), 4);
    // The id says which ore and the value how much a win would take: a tenth of what the defender
    // holds, rounded down, so 1234 would give 123.
    const auto loot = base.simple_info().factory_res_rob().array(0);
    // Reads any account through the world, since the defender is not the player who is logged in.
    auto held = [&](std::int64_t account_id) {
        std::int64_t count = 0;
        edit([&](Role& role) { count = amountOwned(role.world.role(account_id), loot.id()); });
        return count;
    };
    // Both holdings must be read before the raid is reported, as the win moves ore from one to the
    // other.
    const auto theirs = held(target_id);
    EXPECT_EQ(loot.value(), theirs / 10);

    FactoryBattleStart raid;
    raid.set_target_id(target_id);
    const auto mine = owned(loot.id());
    const auto start = ask<LocalBattleStart>(FACTORY_BATTLE_START, raid);
    EXPECT_EQ(start.players().list_size(), 2);
    EXPECT_EQ(request(FACTORY_BATTLE_START, raid).error, ERROR_FACTORY_BATTLE_TIMES);
    // The key from the start reply ties the report to that battle. The same report is sent twice
    // on purpose, and the loot may be moved once.
    BattleSingleFinish report;
    report.set_key(start.key_id());
    report.set_win(1);
    request(TABLE_SINGLE_RESULT, report);
    request(TABLE_SINGLE_RESULT, report);
    EXPECT_EQ(owned(loot.id()), mine + loot.value()) << "a report sent twice counts once";
    EXPECT_EQ(held(target_id), theirs - loot.value());

    const auto records = ask<FactoryBattleRecordList>(FACTORY_BATTLE_RECORD_GET);
    ASSERT_EQ(records.list_size(), 1);
    // Type 1 marks a raid the player made; the next test looks for type 0 to find a defence.
    EXPECT_EQ(records.list(0).type(), 1);
    EXPECT_EQ(records.list(0).win(), 1);
    EXPECT_EQ(records.list(0).vs_account_id(), target_id);
    EXPECT_EQ(records.list(0).res_array().array(0).value(), loot.value());
    const auto beaten = ask<PlayerAndFactoryInfo>(GET_PLAYER_AND_FACTORY_INFO, PROTO<Int64ID>(target_id));
    // Losing gives the defender a cooldown and adds one to the defence count, and during it the
    // base is no longer offered as a target.
    EXPECT_GT(beaten.simple_info().factory_defence_cd(), 0);
    EXPECT_EQ(beaten.simple_info().factory_defence_times(), base.simple_info().factory_defence_times() + 1);
    const auto again = ask<Int64Array>(FACTORY_BATTLE_MATCH);
    EXPECT_EQ(std::ranges::count(again.array(), target_id), 0) << "a beaten base is safe for a while";
}

TEST_F(FactoryTest, ALostDefenceIsAvengedOnceWithoutARaidOfTheDay) {
    logIn(kVeteran);
    const auto records = ask<FactoryBattleRecordList>(FACTORY_BATTLE_RECORD_GET);
    // Looks for a lost defence not yet avenged. The iterators found here point into records, so
    // that list has to stay alive and unchanged until the test ends.
    const auto open = std::ranges::find_if(records.list(), [](const FactoryBattleRecord& record) {
        return record.type() == 0 && record.win() == 0 && record.revenged() == 0;
    });
    ASSERT_NE(open, records.list().end());
    const auto won = std::ranges::find_if(records.list(), [](const auto& record) { return record.win() == 1; });
    ASSERT_NE(won, records.list().end());
    // Uses up the day's raids, so the later start can succeed just because revenge does not count
    // as one.
    edit([](Role& role) { role.flags().set_factory_battle_times(role.flags().factory_battle_times_max()); });

    FactoryBattleStart revenge;
    // A target and record that belong together, so the refusal is due to the fight having been
    // won.
    revenge.set_target_id(won->vs_account_id());
    revenge.set_revenge_id(won->id());
    EXPECT_EQ(request(FACTORY_BATTLE_START, revenge).error, ERROR_REQUEST_PARAM_ERROR) << "a won fight";
    revenge.set_target_id(open->vs_account_id());
    revenge.set_revenge_id(open->id());
    const auto start = ask<LocalBattleStart>(FACTORY_BATTLE_START, revenge);
    BattleSingleFinish report;
    report.set_key(start.key_id());
    report.set_win(1);
    request(TABLE_SINGLE_RESULT, report);
    const auto after = ask<FactoryBattleRecordList>(FACTORY_BATTLE_RECORD_GET);
    // The list was fetched anew, so the record is found again by its id and not through the old
    // iterator.
    const auto avenged =
        std::ranges::find_if(after.list(), [&](const auto& record) { return record.id() == open->id(); });
    ASSERT_NE(avenged, after.list().end());
    EXPECT_EQ(avenged->revenged(), 1);
    EXPECT_EQ(request(FACTORY_BATTLE_START, revenge).error, ERROR_REQUEST_PARAM_ERROR) << "avenged once";
}

}  // namespace
}  // namespace sandbox
