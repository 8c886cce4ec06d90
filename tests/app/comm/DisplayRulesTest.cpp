/*
 * Checks what the screens show about items, rewards and guns: colours, picture paths, reward
 * previews, prices and star values. Most cases follow one path: rows are added to the table
 * fixture, load makes them current, and the rule under test looks them up by id. What the player
 * owns comes in as a function from item id to count, so prices can be judged without any player
 * state. Rules that need no rows run as plain tests beside the fixture.
 */
#include <climits>
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "app/comm/GunUtil.h"
#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/comm/Rewards.h"
#include "app/comm/SkillCost.h"
#include "app/config/Colors.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/SkillRow.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace helper::logic;
using Previews = std::vector<RewardPreview>;

class DisplayRulesTest : public testing::Test {
protected:
    static Holdings holding(std::map<int, int> counts) {
        // The map is captured by value because the returned function outlives the parameter. An id
        // that is not listed counts as 0 held.
        return [counts](int item_id) { return counts.contains(item_id) ? counts.at(item_id) : 0; };
    }

    support::TableFixture tables;
};

TEST(QualityTest, GradedCodesAnswerWithTheirColour) {
    // Codes 60 and -1 belong to no grade and fall back to the white tag instead of failing.
    for (const auto& [quality, tag] : std::map<int, std::string>{{0, "~"}, {23, "@"}, {5, "&"}, {60, "w"}, {-1, "w"}}) {
        EXPECT_EQ(getQualityRichTag(quality), tag) << quality;
    }
    EXPECT_EQ(getQualityColor(41), COLOR_GOLDEN);
    EXPECT_EQ(getQualityColor(7), COLOR_PURE_WHITE);
    // The previous grade is not a fixed distance away: 20 leads to 12 and 50 to 42, while 13 and 0
    // both answer 0.
    for (const auto& [quality, before] : std::map<int, int>{{20, 12}, {0, 0}, {13, 0}, {50, 42}}) {
        EXPECT_EQ(getPreQuality(quality), before) << quality;
    }
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // One colour is ten codes, so 20 plus one colour is 30. Near the ends of int the sum is held
    // at the bound, since a wrapped value would land in an unrelated grade.
    for (const auto& [quality, colours, code] :
         {std::tuple{20, 1, 30}, {30, -1, 20}, {kHighest - 3, 1, kHighest}, {kLowest + 3, -1, kLowest}}) {
        EXPECT_EQ(qualityColoursOn(quality, colours), code) << quality << " " << colours;
    }
}

TEST_F(DisplayRulesTest, PicturesWithoutARowFallBack) {
    // The item type selects the folder and the icon column the file name, hence icon/gun/saw.png.
    // Item 8 has no row and is named by its own id in the item folder.
    tables.add("item", {{"item_id", 7}, {"icon", "saw"}, {"item_type", +ITEM_TYPE_GUN_PIECE}});
    tables.load();
    EXPECT_EQ(getItemPath(7), "icon/gun/saw.png");
    EXPECT_EQ(getItemPath(8), "icon/item/8.png");
    EXPECT_EQ(getHeroPath(99), "icon/hero/rook.png");
    EXPECT_EQ(getAvatorPath(99), "icon/avator/rook.png");
    EXPECT_EQ(getHeroHalf("vera"), "half/vera.png");
    EXPECT_EQ(getHeroPortrait("vera", true), "ui/hero/vera_light.png");
    EXPECT_EQ(getHeroPortrait("", false), "ui/hero/rook_normal.png");
}

TEST_F(DisplayRulesTest, AStagePreviewsItsItemsAndOutsideTheStoryItsPools) {
    // Each call adds one row to pool 900; the group and the showing order are what the
    // expectations below turn on.
    const auto pooled = [&](int item_id, int group, int least, int most, int order) {
        tables.add("itemtreasure", {{"type", 900},
                                    {"item_id", item_id},
                                    {"random_group", group},
                                    {"min_num", least},
                                    {"max_num", most},
                                    {"order_showing", order}});
    };
    pooled(11, 1, 2, 3, 2);
    // A second row for item 11 in the same group. The preview joins both into 0~6: the least drops
    // to 0 and the most is the larger of 3 and 6, not their sum.
    pooled(11, 1, 4, 6, 2);
    pooled(12, 2, 5, 7, 1);
    pooled(13, 5, 1, 1, 3);
    pooled(14, 3, 1, 1, 0);
    // The text is read as item, count, chance, with 10000 as certain and a missing last chance
    // counting as certain too. Item 1001 appears as 2 at 5000 and as a sure 3, which makes 3 to 5.
    tables.add("enemyteam", {{"team_id", 1},
                             {"type", +PASS_TYPE_NORMAL_BOSS},
                             {"reward_list_text", "1001,2,5000,0,1,1,900,1,10000,1001,3"}});
    tables.add("enemyteam", {{"team_id", 2},
                             {"type", +PASS_TYPE_HERO_BOSS},
                             {"reward_list_text", "900,1,1,7,2"},
                             {"first_kill_reward_text", "2,50"}});
    tables.load();

    // An entry that names no item is left out and told in the stage's own words.
    std::vector<std::string> faults;
    const auto told = [&](const std::string& fault) { faults.push_back(fault); };
    // Stage 1 has no first kill text, so asking for the first kill falls back to its ordinary
    // list. Being a normal boss stage, it also shows 900 as an item instead of opening the pool.
    EXPECT_EQ(stageRewards(1, {.first_kill = true}, told), (Previews{{1001, 3, 5}, {900, 1, 1}}));
    EXPECT_THAT(faults, testing::ElementsAre("1 reward id error:0"));
    // Here 900 is replaced by its pool, placed after the plain item 7. Group 5 is hidden, which
    // removes item 13, and item 14 with showing order 0 is left out as well.
    EXPECT_EQ(stageRewards(2, {.hidden_group = 5}, told), (Previews{{7, 2, 2}, {12, 5, 7}, {11, 0, 6}}));
    // A first kill text replaces the whole list, pool included.
    EXPECT_EQ(stageRewards(2, {.first_kill = true}, told), (Previews{{2, 50, 50}}));
    EXPECT_EQ(faults.size(), 1);
    // Asked for directly, the pool leaves nothing out and is sorted by showing order, so item 14
    // with order 0 comes first.
    EXPECT_EQ(getTreasureRewards(900), (Previews{{14, 1, 1}, {12, 5, 7}, {11, 0, 6}, {13, 1, 1}}));
    EXPECT_EQ(countText({14, 1, 1}), "1");
    EXPECT_EQ(countText({11, 0, 6}), "0~6");
}

TEST(RewardListTest, MergingKeepsFirstPlacesAndNeverWrapsAround) {
    // Item 1 adds up to 100 + 50 + 25 = 175 and keeps the first place. Item 2 is already at the
    // top of int, so one more leaves it there.
    const auto merged = mergeRewards(rewardList({{1, 100}, {2, INT_MAX}, {1, 50}, {2, 1}, {1, 25}}));
    // Protobuf messages have no equality operator, so their printed forms are compared.
    EXPECT_EQ(merged.DebugString(), rewardList({{1, 175}, {2, INT_MAX}}).DebugString());
}

TEST_F(DisplayRulesTest, ASkillCostsDiamondsBeforeItemsBeforeCoins) {
    tables.add("passive", {{"id", 1}, {"lvup_diamond", 5}, {"lvup_item_id", 70}, {"item_count", 3}});
    tables.add("passive", {{"id", 2}, {"lvup_item_id", 70}, {"item_count", 3}, {"lvup_consume", 9}});
    tables.add("skill", {{"id", 3}, {"lvup_consume", 9}});
    tables.load();
    const auto price = [](const Row& row) {
        // Item 1 stands for coins and item 2 for diamonds. Four diamonds against a price of 5 make
        // the first row unaffordable, and the cost does not move on to item 70, although 3 of 3
        // are held.
        const auto cost = getSkillCost(row, holding({{1, 9}, {2, 4}, {70, 3}}));
        return std::tuple(cost.item_id, cost.cost_num, cost.is_enough);
    };
    EXPECT_EQ(price(csv<PassiveRow>(1, 0)), std::tuple(2, 5, false));
    EXPECT_EQ(price(csv<PassiveRow>(2, 0)), std::tuple(70, 3, true));
    EXPECT_EQ(price(csv<SkillRow>(3, 0)), std::tuple(1, 9, true));
}

TEST_F(DisplayRulesTest, AnEnhancementIsPricedUpToTheFirstShortageOrTheCap) {
    using GunUtil::Expend;
    tables.add("gun", {{"id", 50}, {"star", 1}, {"gun_group_type", 2}});
    for (const int level : {1, 2, 3}) {
        // Item 71 is named without a count, so it must not appear among the priced items.
        tables.add("gunincrease", {{"lv", level},
                                   {"series", 1},
                                   {"gun_group_type", 2},
                                   {"fee", 100 * level},
                                   {"item1", 70},
                                   {"num1", 2},
                                   {"item2", 71}});
    }
    tables.load();
    const auto price = [](int from, int to, int coins, int items, bool allow_short = true) {
        return GunUtil::calcExpend({50, 1, from, to, allow_short}, holding({{1, coins}, {70, items}}));
    };
    // An expected Expend reads as level reached, coins, items, then the shortage of coins and of
    // items. An item entry holds its id, the need, whether it is short, and the number held.
    EXPECT_EQ(price(0, 1, 100, 2), (Expend{1, 100, {{70, 2, false, 2}}}));
    EXPECT_EQ(price(0, 3, 99, 9), (Expend{1, 100, {{70, 2, false, 9}}, true, false}));
    // Two levels cost 100 + 200 coins and 2 + 2 items. Only 3 items are held, so pricing stops at
    // level 2 and includes the level that fell short; without allow_short it ends at level 1.
    EXPECT_EQ(price(0, 3, 999, 3), (Expend{2, 300, {{70, 4, true, 3}}, false, true}));
    EXPECT_EQ(price(0, 3, 999, 3, false), (Expend{1, 100, {{70, 2, false, 3}}}));
    // Level 4 has no row, so the result stays at level 3 with nothing to pay.
    EXPECT_EQ(price(3, 4, 999, 9), Expend{3});
    // A level from a server that is beyond any next one.
    constexpr int kHighest = INT_MAX;
    EXPECT_EQ(GunUtil::calcExpend({.gun_id = 50, .series = 1, .from_level = kHighest}, holding({{1, 999}})),
              Expend{kHighest});
    // A gun that no row knows is priced at nothing, as at its cap.
    for (const int unknown : {51, 0, -1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(GunUtil::calcExpend({.gun_id = unknown, .series = 1, .from_level = 2}, holding({{1, 999}})),
                  Expend{2});
    }
}

TEST(GunSetTest, ABonusHoldsWhenEveryGunIsOwnedAtItsStar) {
    // A row below the first star still wants every gun owned, and a gun beyond the set view's three slots counts too.
    const struct {
        // Stars are compared gun by gun and never summed, so two guns at 4 miss a bonus at 8. A
        // star of 0 marks a gun that is not owned, and an empty set reaches nothing.
        std::vector<int> stars;
        int level_star;
        bool reached;
    } cases[] = {{{3, 4}, 3, true},  {{3, 2}, 3, false}, {{5, 5, 5}, 5, true}, {{4, 4}, 8, false},
                 {{0, 5}, 1, false}, {{}, 1, false},     {{0, 3}, 0, false},   {{5, 5, 5, 1}, 2, false}};
    for (const auto& c : cases) EXPECT_EQ(GunUtil::setLevelReached(c.stars, c.level_star), c.reached) << c.level_star;
}

TEST_F(DisplayRulesTest, SegmentsLeadFromOneStarToTheNext) {
    using GunUtil::SegValue;
    tables.add("gun", {{"id", 50}, {"star", 3}, {"phy_atk", 12}});
    tables.add("gun", {{"id", 50}, {"star", 4}, {"phy_atk", 15}, {"segments", 3}});
    tables.load();
    const auto row = csv<GunRow>(50, 3);
    EXPECT_EQ(GunUtil::segValue(row, "phy_atk"), (SegValue{12, 15}));
    // The number of segments comes from the row of the next star: (15 - 12) / 3 gives 1 per
    // segment, so one filled segment makes 13. A second number limits the target in the same way,
    // 12 + 2 = 14.
    EXPECT_EQ(GunUtil::segValue(row, "phy_atk", {1}), (SegValue{13, 15}));
    EXPECT_EQ(GunUtil::segValue(row, "phy_atk", {1, 2}), (SegValue{13, 14}));
    // Star 4 has no row above it, so the value stands alone and the segment is ignored.
    EXPECT_EQ(GunUtil::segValue(csv<GunRow>(50, 4), "phy_atk", {2}), SegValue{15});
    EXPECT_FALSE(GunUtil::segValue(row, "crit"));
    EXPECT_FALSE(GunUtil::segValue(row, "no_such_column"));
}

TEST_F(DisplayRulesTest, AGunIsFoundByItsItemInWhicheverTablesAreLoaded) {
    tables.add("gun", {{"id", 50}, {"star", 1}, {"item_id", 0}});
    tables.load();
    // Item id 0 means that a gun has no item, so it must not match the row that stores 0.
    EXPECT_FALSE(GunUtil::getCsvByItemID(0));
    EXPECT_FALSE(GunUtil::isUpstar(50));
    // A gun without a row throws, while gun 50, which has only its first star, merely answers
    // false.
    EXPECT_THROW(GunUtil::isUpstar(51), Error);

    tables.add("gun", {{"id", 51}, {"star", 2}, {"item_id", 5151}});
    // Loading again must also renew the lookup from item to gun; an index kept from the first load
    // would miss item 5151.
    tables.load();
    EXPECT_EQ(GunUtil::getCsvByItemID(5151), csv<GunRow>(51, 2));

    // Every screen that turns a gun item into its gun takes the same row when two rows claim one item.
    tables.add("gun", {{"id", 52}, {"star", 1}, {"item_id", 5252}});
    tables.add("gun", {{"id", 53}, {"star", 1}, {"item_id", 5252}});
    tables.load();
    // Of two claimants the row of gun 53 wins, the later and higher one.
    EXPECT_EQ(GunUtil::getCsvByItemID(5252), csv<GunRow>(53, 1));
}

}  // namespace
}  // namespace korvane
