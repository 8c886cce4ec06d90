/*
 * Checks the arithmetic of equipment: slot bonuses, refining, quality rises, accessory stars, suit
 * bonuses, gun resets, composing and selling. SetUp loads one small set of tables before each
 * test, and the rules find everything through those rows by id, level or star. Absence is part of
 * the contract: a missing row ends a ladder, and the rules answer it with nothing, zero or an
 * empty list. The tests share the rows, so changing a number in SetUp shifts expectations in
 * several of them.
 */
#include <gmock/gmock.h>

#include "app/comm/EquipRules.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using namespace EquipRules;
using testing::ElementsAre;
using testing::IsEmpty;

class EquipRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // A purple helmet that refines and rises into a golden one, and a two-star accessory below a top one.
        tables.add("item", {{"item_id", 1}, {"quality", 30}, {"mixture_id", 0}});
        // No mixture or piece is given here, since this item only serves as the golden result.
        tables.add("item", {{"item_id", 2}, {"quality", 40}});
        tables.add("item", {{"item_id", 3}, {"quality", 20}, {"mixture_id", 1}, {"mixture_count", 10}});
        // The semicolon lists run in step with each other. Pieces pair up as 70 x 4 and 71 x 1,
        // and the refine lists hold one entry per level from refine_lv_min on.
        tables.add("equip", {{"id", 1},
                             {"equip_pos", 1},
                             {"update_id", 2},
                             {"need_piece_id", "70;71"},
                             {"need_piece_count", "4;1"},
                             {"quality_up_money", 300},
                             {"refine_lv_min", 1},
                             {"refine_lv_max", 4},
                             {"refine_equip_id", 1},
                             {"refine_equip_cost", "0;0;1"},
                             {"refine_stone", 90},
                             {"refine_stone_cost", "1;2;3;6"},
                             {"add_type1", 2},
                             {"add_count1", "10;20;30;40"}});
        tables.add("equip", {{"id", 2}, {"equip_pos", 1}, {"update_id", -1}});
        // For accessories, exp is what the piece is worth as food and up_exp what it needs for its
        // next star. An update_id of -1 marks the top.
        tables.add("equip", {{"id", 51}, {"equip_pos", 5}, {"update_id", 52}, {"exp", 10}, {"up_exp", 30}});
        tables.add("equip", {{"id", 52}, {"equip_pos", 5}, {"update_id", 53}, {"exp", 15}, {"up_exp", 45}});
        tables.add("equip", {{"id", 53}, {"equip_pos", 5}, {"update_id", -1}, {"exp", 20}, {"up_exp", 60}});
        tables.add("equip_pos_up", {{"pos", 1}, {"lv", 1}, {"phy_def_20", 4}, {"phy_def_30", 6}});
        // The price of a step stands in the row it leads to, so going from level 1 to 2 is paid by
        // this row.
        tables.add("equip_pos_up", {{"pos", 1}, {"lv", 2}, {"stone_id", 100}, {"stone_count", 3}, {"money", 500}});
        // In these columns the first digit is the number of members needed, and the cell holds the
        // attribute that is raised.
        tables.add("equip_suit", {{"id", 1},
                                  {"count2_1", 5},
                                  {"count2_1_percent", 100},
                                  {"count3_1", 2},
                                  {"count3_1_value", 40},
                                  {"count4_1", 1},
                                  {"count4_1_percent", 300}});
        tables.add("gun", {{"id", 9}, {"star", 1}, {"series", 1}, {"gun_group_type", 1}});
        // A gun whose second star names another group: its enhancement was priced by its first star's.
        tables.add("gun", {{"id", 10}, {"star", 1}, {"series", 1}, {"gun_group_type", 1}});
        tables.add("gun", {{"id", 10}, {"star", 2}, {"series", 1}, {"gun_group_type", 2}});
        // Levels between these have no row and cost nothing. Level 1 names item 0 and gives item
        // 121 a count of 0, so neither may turn up in a reset.
        for (const int level : {1, 10, 15})
            tables.add("gunincrease", {{"lv", level},
                                       {"series", 1},
                                       {"gun_group_type", 1},
                                       {"fee", 1000},
                                       {"item1", level == 1 ? 0 : 120},
                                       {"num1", level == 10 ? 2 : 5},
                                       {"item2", 121},
                                       {"num2", level == 1 ? 0 : 2}});
        tables.load();
    }

    support::TableFixture tables;
};

TEST_F(EquipRulesTest, SlotBonusesReadTheWholeTensOfTheQualityAndTheNextRowPricesTheStep) {
    // Quality 23 is read as 20 and finds 4. A column left unset, an attribute without a column and
    // a level without a row all give 0.
    const struct {
        int level, attribute, quality, bonus;
    } cases[] = {{1, 2, 30, 6}, {1, 2, 23, 4}, {1, 2, 50, 0}, {1, 1, 30, 0}, {3, 2, 30, 0}, {1, 9, 30, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(slotBonus(1, c.level, c.attribute, c.quality), c.bonus) << c.level << " " << c.quality;
    EXPECT_EQ(enhanceCost(1, 1), (EnhanceCost{100, 3, 500}));
    EXPECT_EQ(enhanceCost(1, 2), std::nullopt) << "the last level";
}

TEST_F(EquipRulesTest, RefineStepsCostTheirEntriesAndASplitReturnsTheStonesSpent) {
    EXPECT_EQ(firstRefineLevel(1), 1);
    EXPECT_EQ(firstRefineLevel(2), 0);
    EXPECT_THAT(*refineCost(1, 1), ElementsAre(Goods{90, 1}));
    // The third entries apply at level 3: 3 stones and 1 copy of the piece. At level 1 the piece
    // entry is 0 and is left out of the list.
    EXPECT_THAT(*refineCost(1, 3), ElementsAre(Goods{90, 3}, Goods{1, 1}));
    // Level 4 is refine_lv_max, so no step follows even though the stone list has a fourth entry.
    EXPECT_EQ(refineCost(1, 4), std::nullopt);
    EXPECT_EQ(refineCost(2, 0), std::nullopt);
    const auto attributes = refineAttributes(1, 3);
    ASSERT_EQ(attributes.list_size(), 1);
    EXPECT_EQ(std::tuple(attributes.list(0).type(), attributes.list(0).value(), attributes.list(0).lv()),
              std::tuple(2, 30, 3));
    EXPECT_EQ(refineAttributes(1, 0).list_size(), 0);
    // Spent stones are the entries below the level: nothing at level 1, 1 + 2 + 3 = 6 at level 4.
    // Level 9 stops at the end of the list with 12.
    for (const auto& [level, stones] : {std::pair{1, 0}, {2, 1}, {4, 6}, {9, 12}})
        EXPECT_EQ(refineStonesSpent(1, level), (Goods{90, stones})) << level;
}

TEST_F(EquipRulesTest, OnlyAPurplePieceWithANextRowRises) {
    const auto up = qualityUpOf(1);
    ASSERT_TRUE(up);
    EXPECT_EQ(std::tuple(up->next_id, up->money), std::tuple(2, 300));
    EXPECT_THAT(up->pieces, ElementsAre(Goods{70, 4}, Goods{71, 1}));
    // Item 2 is golden and has no next row; item 3 is below purple.
    EXPECT_EQ(qualityUpOf(2), std::nullopt);
    EXPECT_EQ(qualityUpOf(3), std::nullopt);
}

TEST_F(EquipRulesTest, AccessoriesClimbAStarWheneverTheExperienceReachesItsNeedAndStopAtTheTop) {
    // Reaching the need exactly already raises the star, 10 + 20 = 30, and leaves 0. With 25 + 60
    // = 85 two stars follow: 85 - 30 = 55, then 55 - 45 = 10. At the top the store fills to 60 and
    // the rest is dropped, and a negative gain changes nothing.
    const struct {
        int item_id, stored;
        std::int64_t added;
        Accessory grown;
    } cases[] = {
        {51, 0, 20, {51, 20}},   {51, 10, 20, {52, 0}},  {51, 25, 60, {53, 10}},
        {51, 0, 1000, {53, 60}}, {53, 5, 100, {53, 60}}, {51, 5, -40, {51, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(feedAccessory(c.item_id, c.stored, c.added), c.grown) << c.added;
    EXPECT_EQ(feedingExp(52), 15);
    EXPECT_EQ(feedingExp(1), 0) << "no accessory";
}

TEST_F(EquipRulesTest, SuitsGiveEveryBonusUpToTheMembersWorn) {
    EXPECT_THAT(suitBonuses(1, 1), IsEmpty());
    // A bonus reads as attribute, value, percent. Three members earn the bonuses for two and for
    // three; six still earn just the three that exist.
    EXPECT_THAT(suitBonuses(1, 3), ElementsAre(SuitBonus{5, 0, 100}, SuitBonus{2, 40, 0}));
    EXPECT_EQ(suitBonuses(1, 6).size(), 3u);
    EXPECT_THAT(suitBonuses(7, 4), IsEmpty());
}

TEST_F(EquipRulesTest, AResetReturnsTheMaterialsOfEveryLevelButNotTheFees) {
    // Rows 10 and 15 add up to 2 + 5 of item 120 and 2 + 2 of item 121; their coin fees of 1000
    // are absent.
    EXPECT_THAT(gunResetReturns(9, 1, 15), ElementsAre(Goods{120, 7}, Goods{121, 4}));
    EXPECT_THAT(gunResetReturns(9, 1, 9), IsEmpty());
    EXPECT_THAT(gunResetReturns(9, 2, 15), IsEmpty()) << "no row";
    // The group comes from star 1. Group 2 has no enhancement rows, so reading it from star 2
    // would return nothing.
    EXPECT_THAT(gunResetReturns(10, 2, 15), ElementsAre(Goods{120, 7}, Goods{121, 4})) << "the first star's group";
}

TEST_F(EquipRulesTest, ComposingAndSellingCountWide) {
    const auto compose = composeOf(3, 3);
    ASSERT_TRUE(compose);
    // Ten of item 3 make one of item 1, so three rounds cost 30.
    EXPECT_EQ(std::tuple(compose->cost, compose->result), std::tuple(Goods{3, 30}, Goods{1, 3}));
    EXPECT_EQ(composeOf(1, 1), std::nullopt);
    EXPECT_EQ(composeOf(3, 0), std::nullopt);
    // The quotient is rounded down, and a count of 0 per piece answers 0 instead of dividing by
    // it.
    for (const auto& [held, count, most] : {std::tuple(7, 3, 2), {2, 5, 0}, {12, 5, 2}, {5, 0, 0}})
        EXPECT_EQ(composeMax(held, count), most);
    EXPECT_EQ(saleValue(20, 3), 60);
    EXPECT_EQ(saleValue(0, 3), 0);
    // The product exceeds an int, so it has to be widened before multiplying.
    EXPECT_EQ(saleValue(2'000'000'000, 2), 4'000'000'000);
}

}  // namespace
}  // namespace korvane
