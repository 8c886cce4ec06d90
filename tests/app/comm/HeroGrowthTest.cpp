/*
 * Checks how heroes grow through stars, potential and talents, and how the next step is priced.
 * Rows are put into a table fixture local to each test, loaded, and then read by the rules, which
 * combine them with a level, a standing or a hero message. Prices are judged against a holdings
 * function that reports 10 of everything, so a need of 10 passes and 11 fails. That boundary
 * decides the readiness and cost cases.
 */
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "app/comm/HeroGrowth.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/TalentAnalyseHelper.h"
#include "app/comm/TalentUnit.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using testing::ElementsAre;

const Holdings kTenOfAll = [](int) { return 10; };

TEST(HeroGrowth, TheQualitysGrowthAddsThatOfTheStarAndNoStarGrowsAsTheFirst) {
    support::TableFixture tables;
    tables.add("monster", {{"id", 0}});
    tables.add("mercenary", {{"id", 1001},
                             {"hero_type", 1001},
                             {"growth_phy_atk", 10},
                             {"growth_phy_def", 6},
                             {"growth_eng_atk", 8},
                             {"growth_eng_def", 5},
                             {"growth_max_hp", 40},
                             {"growth_crit", 2},
                             {"growth_anti_crit", 1}});
    // The star table shortens some column names, such as growth_p_atk for growth_phy_atk, so each
    // has to be matched to its counterpart before adding.
    tables.add("mercenary_star", {{"id", 1001}, {"star", 1}, {"growth_p_atk", 1}, {"growth_max_hp", 4}});
    tables.add("mercenary_star", {{"id", 1001},
                                  {"star", 3},
                                  {"growth_p_atk", 3},
                                  {"growth_p_def", 2},
                                  {"growth_e_atk", 3},
                                  {"growth_e_def", 2},
                                  {"growth_max_hp", 12},
                                  {"growth_crit", 1},
                                  {"growth_anti_crit", 1}});
    tables.load();
    const auto hero = csv<MercenaryRow>(1001);
    // The order is physical attack and defence, energy attack and defence, health, crit,
    // anti-crit. Star 0 uses the row of star 1: 10 + 1 = 11 and 40 + 4 = 44, while columns left
    // unset there add nothing.
    EXPECT_THAT(HeroGrowth::heroGrowth(hero, 0), ElementsAre(11, 6, 8, 5, 44, 2, 1));
    EXPECT_THAT(HeroGrowth::heroGrowth(hero, 3), ElementsAre(13, 8, 11, 7, 52, 3, 2));
    EXPECT_THAT(HeroGrowth::heroGrowth(hero, 2), ElementsAre(10, 6, 8, 5, 40, 2, 1)) << "no row for the star";
    // An empty hero row grows by nothing, whatever star is asked for.
    EXPECT_THAT(HeroGrowth::heroGrowth(MercenaryRow(), 3), ElementsAre(0, 0, 0, 0, 0, 0, 0));
}

TEST(PotentialUtil, BonusesAddUpAndEachPartOfAPriceIsJudged) {
    using namespace PotentialUtil;
    // Each level adds 104 more than the one before: 309, then 413, then 517, which sum to 1239 at
    // level 3. Level 0 has no bonus.
    for (const auto& [level, bonus] : {std::pair{0, 0}, {1, 309}, {2, 722}, {3, 1239}})
        EXPECT_EQ(caclValueGrow(309, 104, level), bonus);
    // A level that the server garbled stops at the bounds of an int.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // The price is linear in the level, so the lowest level ends at the lowest int. The bonus
    // grows with its square, so the same level ends at the highest.
    for (const auto& [level, price, bonus] : {std::tuple{kLeast, kLeast, kMost}, {kMost, kMost, kMost}}) {
        EXPECT_EQ(caclCostGrow(4, 250, level), price) << level;
        EXPECT_EQ(caclValueGrow(309, 104, level), bonus) << level;
    }

    support::TableFixture tables;
    tables.add("potential_node",
               {{"money", 4}, {"money_grow", 3}, {"item_id2", 70}, {"item_count2", 1}, {"count_grow2", 5}});
    tables.add("potential", {{"point", 11}, {"money", 10}});
    tables.load();
    // Level 3 adds the growth twice: 4 + 2 x 3 = 10 coins, just affordable, and 1 + 2 x 5 = 11 of
    // item 70, one too many. A single short part makes the whole price not enough.
    const auto node = calcNormalCost(csv<PotentialNodeRow>(0, 0), 3, kTenOfAll);
    EXPECT_EQ(std::tuple(node.money, node.money_enough, node.enough), std::tuple(10, true, false));
    EXPECT_THAT(node.items, ElementsAre(CostEntry{70, 11, 10, false}));
    // Points are judged like the other parts, so 11 against 10 fails the layer although the coins
    // suffice and no item is asked for.
    const auto layer = calcSuperCost(csv<PotentialRow>(0), kTenOfAll);
    EXPECT_EQ(std::tuple(layer.point_enough, layer.money_enough, layer.enough, layer.items.size()),
              std::tuple(false, true, false, 0u));
}

TEST(TalentUnit, ReadinessWeighsConditionsAndTheNextLevelsPrice) {
    support::TableFixture tables;
    tables.add("gift_active", {{"id", 1}, {"step", 4}, {"max_lv", 3}, {"active_type2", 7}, {"active_type3", 13}});
    for (const int level : {1, 2})
        tables.add("gift", {{"id", 1}, {"lv", level}, {"item2", 70}, {"item_num2", 9 + level}});
    tables.load();
    const struct {
        int level;
        std::optional<int> standing;
        bool ok;
    } cases[]{{0, 0, true}, {0, {}, false}, {1, 0, false}, {2, 0, false}, {3, {}, true}};
    // A standing of 0 passes and an empty one fails. From level 0 the price of 10 is met, from
    // level 1 the 11 is not, and from level 2 the next row is missing. At max_lv the talent is
    // ready even though its conditions fail, because nothing is left to buy.
    for (const auto& each : cases) {
        const auto readiness = TalentUnit::checkCondition(
            1, each.level, [&](auto&) { return each.standing; }, kTenOfAll);
        EXPECT_EQ(readiness, (TalentUnit::Readiness{4, 3, each.ok})) << "at level " << each.level;
    }
}

TEST(TalentAnalyseHelper, OnlyTheAttributeBonusesOfActiveTalentsAreSummed) {
    using TalentAnalyseHelper::BonusTotal;
    support::TableFixture tables;
    // Level 0 gets the same bonuses as level 1, so counting the hero's inactive talent would show
    // up as a larger total.
    for (const int level : {0, 1}) {
        tables.add("gift", {{"id", 1},
                            {"lv", level},
                            {"add_type1", 1},
                            {"sub_type1", 5},
                            {"per1", 300},
                            {"add_type2", 11},
                            {"sub_type2", 5},
                            {"per2", 900}});
    }
    tables.add("gift", {{"id", 2},
                        {"lv", 2},
                        {"add_type1", 1},
                        {"sub_type1", 5},
                        {"per1", 200},
                        {"add_type3", 1},
                        {"sub_type3", 2},
                        {"value3", 40}});
    tables.load();
    const auto hero = support::msg(
        "gifts { list { nodes { list { id: 1 lv: 1 } list { id: 1 } } } list { nodes { list { id: 2 lv: 2 } } } }");
    // Totals are ordered by sub type and read as type, percent, value. The 300 and 200 of type 5
    // are hundredths of a percent, giving 5. The second node has no level and is skipped; with it
    // the total would be 8.
    EXPECT_THAT(TalentAnalyseHelper::HeroPropertyData(hero), ElementsAre(BonusTotal{2, 0, 40}, BonusTotal{5, 5, 0}));
}

}  // namespace
}  // namespace korvane
