/*
 * Runs the rules for heroes, team titles, skills, medals, talent draws and potential layers on
 * small inputs and compares the results with values written out by hand. Where a rule reads table
 * rows, the test builds its own TableFixture, adds the rows and calls load() before it asks the
 * rule. Amounts the player owns are passed in as a Holdings function, so no test needs a player.
 * Most tests loop over cases that sit on either side of a limit, and print the failing inputs.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "app/comm/HeroRoster.h"
#include "app/comm/MedalRules.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/SkillLevels.h"
#include "app/comm/TalentDraws.h"
#include "app/comm/TeamTitle.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The returned function ignores the id it is asked about and gives the same count for each item,
// so a case sets what the player can afford with one number.
Holdings holding(std::int64_t count) {
    return [count](int) { return count; };
}

// The first hero is taken out before the last offer is dropped, and the order matters. Without
// 1001 the offers are 1201 and 1101, which leaves 1201. A first hero that is absent or not offered
// removes nothing, so only the last of the three goes. An empty list stays empty.
TEST(HeroRoster, TheSpecialHeroesAreTheOffersLeftAfterTheFirstHeroWithoutTheLast) {
    const std::vector<int> offers{1201, 1001, 1101};
    EXPECT_THAT(HeroRoster::trimThreeOpens(offers, 1001), ElementsAre(1201));
    EXPECT_THAT(HeroRoster::trimThreeOpens(offers, 1201), ElementsAre(1001));
    EXPECT_THAT(HeroRoster::trimThreeOpens(offers, 1101), ElementsAre(1201));
    EXPECT_THAT(HeroRoster::trimThreeOpens(offers, 1701), ElementsAre(1201, 1001)) << "a first hero not offered";
    EXPECT_THAT(HeroRoster::trimThreeOpens(offers, std::nullopt), ElementsAre(1201, 1001));
    EXPECT_THAT(HeroRoster::trimThreeOpens({}, 1001), ElementsAre());

    // A negative count is treated as nothing owned: -4 of 50 lacks 50, not 54. Owning more than
    // enough lacks 0 and never a negative number.
    for (const auto& [owned, lacking] : {std::pair{30, 20}, {50, 0}, {70, 0}, {-4, 50}})
        EXPECT_EQ(HeroRoster::lackPieceNum(owned, 50), lacking) << owned << " owned";
}

TEST(HeroRoster, TheBestPieceComesByQualityThenLevelThenScoreAndEveryPairKeepsItsOrder) {
    using HeroRoster::PieceRank;
    // A higher use level of a lower quality: an order that ranked pieces by level within a quality not lower than
    // the other's would leave this pair undecided, and with it the order of the whole bag.
    const std::vector<PieceRank> bag{{30, 40, 5}, {40, 20, 1}, {30, 40, 9}, {20, 60, 9}, {40, 20, 3}, {30, 50, 0}};
    auto sorted = bag;
    // Sorting needs a strict weak order. With a comparator that breaks it the behaviour is
    // undefined, which is why the loops below test the comparator by itself as well.
    std::ranges::sort(sorted, HeroRoster::isBetterPiece);
    // Turns a rank into a tuple, which gtest can compare and print member by member. The check of
    // rankOf below uses it too.
    const auto as_tuple = [](const PieceRank& rank) { return std::tuple(rank.quality, rank.use_level, rank.score); };
    std::vector<std::tuple<int, int, int>> order;
    std::ranges::transform(sorted, std::back_inserter(order), as_tuple);
    EXPECT_THAT(order, ElementsAre(std::tuple(40, 20, 3), std::tuple(40, 20, 1), std::tuple(30, 50, 0),
                                   std::tuple(30, 40, 9), std::tuple(30, 40, 5), std::tuple(20, 60, 9)));

    support::TableFixture tables;
    tables.add("item", {{"item_id", 7}, {"quality", 30}});
    tables.load();
    LogicMsg_pb::ItemInfo piece;
    piece.set_item_id(7);
    // Differs from the 30 in the table row on purpose, so that the expected 30 can only have come
    // from the row. Use level and score do come from the message.
    piece.set_quality(10);
    piece.set_use_level(45);
    piece.mutable_equip_info()->set_score(120);
    EXPECT_EQ(as_tuple(HeroRoster::rankOf(piece)), std::tuple(30, 45, 120)) << "the quality of its row";

    // Tries each pair and triple of the bag: no piece is better than itself, no two are each
    // better than the other, and better carries over from a to b to c. A new sort criterion has to
    // keep all three.
    for (const auto& a : bag) {
        EXPECT_FALSE(HeroRoster::isBetterPiece(a, a));
        for (const auto& b : bag) {
            if (HeroRoster::isBetterPiece(a, b)) {
                EXPECT_FALSE(HeroRoster::isBetterPiece(b, a));
            }
            for (const auto& c : bag) {
                if (HeroRoster::isBetterPiece(a, b) && HeroRoster::isBetterPiece(b, c)) {
                    EXPECT_TRUE(HeroRoster::isBetterPiece(a, c));
                }
            }
        }
    }
}

// The power looked up is that of the row one above the current level: level 0 needs the 5000 of lv
// 1, and exactly 5000 is enough. Level 2 has no row after it, so there is no power to show and
// nothing is reached. The largest int must give the same answer, although adding 1 to it would
// overflow.
TEST(TeamTitle, TheNextTitleIsReachedAtItsPowerAndTheLastHasNoneAfterIt) {
    support::TableFixture tables;
    tables.add("battle_effectiveness", {{"lv", 1}, {"power", 5000}});
    tables.add("battle_effectiveness", {{"lv", 2}, {"power", 6500}});
    tables.load();
    const struct {
        int level;
        int power;
        TeamTitle::Standing standing;
    } cases[]{
        {0, 4999, {5000, false}},
        {0, 5000, {5000, true}},
        {1, 9000, {6500, true}},
        {2, 99999, {std::nullopt, false}},
        {std::numeric_limits<int>::max(), 1, {std::nullopt, false}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TeamTitle::standingOf(each.level, each.power), each.standing) << each.level << ", " << each.power;
}

// Skill 1 has its rows in the skill table and skill 2 in the passive table. The limit comes from
// the row of the current level: at level 2 skill 1 asks for owner level 10, not the 15 of row 3.
// The star is demanded of the carrier only, since the hero with star 1 is Ready for a passive that
// needs 3.
TEST(SkillLevels, ASkillRisesWhileItHasANextLevelItsOwnerTheLevelForItAndThePlayerThePrice) {
    using enum SkillLevels::Verdict;
    support::TableFixture tables;
    for (const int level : {1, 2, 3})
        tables.add("skill", {{"id", 1}, {"skill_lv", level}, {"next_player_lv", 5 * level}, {"lvup_consume", 100}});
    for (const int level : {1, 2})
        tables.add("passive", {{"id", 2}, {"skill_lv", level}, {"need_lv", 10}, {"need_star", 3}, {"lvup_diamond", 7}});
    tables.load();
    const SkillLevels::Owner hero{.is_hero = true, .level = 10, .star = 1};
    const SkillLevels::Owner carrier{.is_hero = false, .level = 10, .star = 2};
    const struct {
        int skill;
        int level;
        SkillLevels::Owner owner;
        // The highest level allowed whatever the table holds: with a top of 2, a skill at level 2
        // is Full although row 3 exists.
        int top;
        std::int64_t held;
        SkillLevels::Verdict verdict;
        // The owner level or star that is missing, set for LevelLow and StarLow and 0 for the
        // other verdicts.
        int needed;
    } cases[]{
        {1, 1, hero, 80, 100, Ready, 0},
        {1, 1, hero, 80, 99, Short, 0},
        {1, 2, hero, 80, 0, Short, 0},
        {1, 2, hero, 80, 100, Ready, 0},
        {1, 2, {true, 9, 1}, 80, 100, LevelLow, 10},
        {1, 3, hero, 80, 100, Full, 0},
        {1, 2, hero, 2, 100, Full, 0},
        {1, 0, hero, 80, 100, Locked, 0},
        {9, 1, hero, 80, 100, Unknown, 0},
        {2, 1, hero, 80, 7, Ready, 0},
        {2, 1, carrier, 80, 7, StarLow, 3},
        {2, 1, {false, 9, 3}, 80, 7, LevelLow, 10},
    };
    for (const auto& each : cases) {
        const auto check = SkillLevels::checkLevelUp(each.skill, each.level, each.owner, each.top, holding(each.held));
        EXPECT_EQ(std::pair(check.verdict, check.needed), std::pair(each.verdict, each.needed))
            << "skill " << each.skill << " at " << each.level << " with " << each.held;
    }
    // The cost is filled in even when nothing is held, so it can be shown beside a refusal.
    EXPECT_EQ(SkillLevels::checkLevelUp(2, 1, hero, 80, holding(0)).cost.item_id, ConfigMsg_pb::REWARD_TYPE_POINT);
}

// Level 100 is Full although it has a row, so the cap does not depend on the table ending there.
// Level 5 is Full because it has no row. A medal that is not open and one without a row, item 4,
// are both Closed.
TEST(MedalRules, LevelsCostMeritUpToTheCapStarsTheirItemsAndClosedMedalsNothing) {
    using enum MedalRules::Verdict;
    support::TableFixture tables;
    tables.add("medal", {{"item_id", 1},
                         {"medal_type", 1},
                         {"whether_open", 1},
                         {"promote_id", 9},
                         {"promote_num", 2},
                         {"update_id", 2}});
    tables.add("medal", {{"item_id", 2}, {"medal_type", 1}, {"whether_open", 1}, {"update_id", -1}});
    tables.add("medal", {{"item_id", 3}, {"medal_type", 1}, {"whether_open", 0}, {"update_id", 2}});
    for (const int level : {0, 99, 100})
        tables.add("medal_upgrade", {{"medal_type", 1}, {"lv", level}, {"exploit", 50}});
    tables.load();
    const struct {
        int item_id;
        int level;
        int merit;
        MedalRules::Verdict verdict;
    } levels[]{{1, 0, 50, Ready}, {1, 0, 49, Short},  {1, 99, 50, Ready}, {1, 100, 50, Full},
               {1, 5, 50, Full},  {3, 0, 50, Closed}, {4, 0, 50, Closed}};
    for (const auto& each : levels)
        EXPECT_EQ(MedalRules::checkLevelUp(each.item_id, each.level, each.merit), each.verdict) << each.level;
    // A star takes promote_num items, here 2, so holding 1 is Short. Medal 2, with update_id -1,
    // is Full even with 9 held.
    EXPECT_EQ(MedalRules::checkStarUp(1, holding(2)), Ready);
    EXPECT_EQ(MedalRules::checkStarUp(1, holding(1)), Short);
    EXPECT_EQ(MedalRules::checkStarUp(2, holding(9)), Full);
    EXPECT_EQ(MedalRules::checkStarUp(3, holding(9)), Closed);
}

TEST(TalentDraws, OneOrTenDrawsHaveTheirPricesAndTheShopAsksForItsPoints) {
    support::TableFixture tables;
    tables.add("talent_price",
               {{"hero_type", 1}, {"price_1", 200}, {"score_1", 210}, {"price_10", 2000}, {"score_10", 2200}});
    tables.add("talent_store", {{"id", 5}, {"price", 1000}});
    tables.load();
    EXPECT_EQ(TalentDraws::drawPrice(1, 1), (TalentDraws::Price{200, 210}));
    EXPECT_EQ(TalentDraws::drawPrice(1, 10), (TalentDraws::Price{2000, 2200}));
    // Only one and ten draws have a price. Five draws, or a hero type without a row, give no price
    // rather than a price of zero.
    EXPECT_EQ(TalentDraws::drawPrice(1, 5), std::nullopt);
    EXPECT_EQ(TalentDraws::drawPrice(2, 1), std::nullopt);
    // There are three answers: enough points, too few, and no such row. An optional that holds
    // false still converts to true in a condition, so callers have to look at the value inside.
    EXPECT_EQ(TalentDraws::canBuy(5, 1000), true);
    EXPECT_EQ(TalentDraws::canBuy(5, 999), false);
    EXPECT_EQ(TalentDraws::canBuy(6, 9999), std::nullopt);
}

// A node is current when the ones before it are full and it is not. At levels 3, 1, 0, 0 that is
// node 2, which opens at hero level 20: at 19 it is still current but cannot be activated.
TEST(PotentialUtil, OnlyTheFirstUnfinishedNodeIsCurrentAndItOpensAtItsHeroLevel) {
    support::TableFixture tables;
    for (const int node : {1, 2, 3})
        tables.add("potential_node", {{"potential_id", 1}, {"node", node}, {"hero_lv", 10 * node}, {"max_up", 3}});
    tables.add("potential", {{"potential_id", 1}, {"hero_lv", 40}});
    tables.load();
    // Numbers the nodes from 1 in the order of the given levels, so levels[0] belongs to node 1.
    const auto layerAt = [](std::vector<int> levels) {
        LogicMsg_pb::PotentialInfo layer;
        layer.set_potential_id(1);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            auto& node = *layer.mutable_nodes()->add_list();
            node.set_node(static_cast<int>(i) + 1);
            node.set_level(levels[i]);
        }
        return layer;
    };
    const auto currents = [&](std::vector<int> levels, int hero_level) {
        std::vector<std::pair<bool, bool>> flags;
        for (const auto& state : PotentialUtil::nodeStates(layerAt(levels), hero_level))
            flags.emplace_back(state.is_current, state.can_active);
        return flags;
    };
    using P = std::pair<bool, bool>;
    EXPECT_THAT(currents({3, 1, 0, 0}, 20),
                ElementsAreArray({P{false, false}, {true, true}, {false, false}, {false, false}}));
    EXPECT_THAT(currents({3, 1, 0, 0}, 19),
                ElementsAreArray({P{false, false}, {true, false}, {false, false}, {false, false}}));
    EXPECT_THAT(currents({3, 3, 3, 0}, 40),
                ElementsAreArray({P{false, false}, {false, false}, {false, false}, {true, true}}));
    EXPECT_THAT(currents({3, 3, 3, 1}, 40),
                ElementsAreArray({P{false, false}, {false, false}, {false, false}, {false, false}}));
    // The last node has no potential_node row here. It takes its hero level, 40, from the
    // potential row and is done after a single step. The copy matters, because the list that
    // back() looks into is a temporary.
    const auto super = PotentialUtil::nodeStates(layerAt({3, 3, 3, 1}), 40).back();
    EXPECT_EQ(std::tuple(super.is_last, super.max_up, super.is_done, super.open_level), std::tuple(true, 1, true, 40));
    EXPECT_THAT(currents({0, 0, 0, 0, 0}, 99),
                ElementsAreArray({P{true, true}, {false, false}, {false, false}, {false, false}, {false, false}}))
        << "a node without a row stops the layer";
    // Node 4 has neither a row nor the last place, which is node 5, so it does not become current
    // although the three before it are full.
    EXPECT_EQ(PotentialUtil::nodeStates(layerAt({3, 3, 3, 0, 0}), 99)[3].is_current, false);
}

}  // namespace
}  // namespace korvane
