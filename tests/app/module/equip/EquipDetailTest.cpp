#include <gmock/gmock.h>

#include "app/module/equip/EquipDetail.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using equip_detail::getSuit;
using equip_detail::suitLine;
using equip_detail::tierLine;
using support::msg;

/// Suit 3 of five members, with a percent bonus for two worn and a flat one for three; suit 31 lies past the
/// suits that are searched.
class EquipSuitTest : public support::KitTest {
protected:
    EquipSuitTest() {
        tables.add("equip_suit", {{"id", 3},
                                  {"equips", "7101;7102;7103;7104;7105"},
                                  {"count2_1", 5},
                                  {"count2_1_percent", 300},
                                  {"count3_1", 1},
                                  {"count3_1_value", 40},
                                  {"quality1", 6},
                                  {"quality1_value", 12}});
        tables.add("equip_suit", {{"id", 31}, {"equips", "9001;9002"}, {"count2_1", 1}, {"count2_1_value", 5}});
        tables.load();
    }

    support::TableFixture tables;
};

TEST_F(EquipSuitTest, APieceFindsItsSuitAmongTheFirstThirtyWithTheHerosCount) {
    const LogicMsg_pb::MercenaryInfo hero = msg("suit_list { array { id: 3 value: 2 } }");
    const auto suit = getSuit(7105, hero);
    EXPECT_EQ(suit.id, 3);
    EXPECT_EQ(suit.worn, 2);
    EXPECT_THAT(suit.members, testing::ElementsAre(7101, 7102, 7103, 7104, 7105));
    EXPECT_EQ(getSuit(7101, LogicMsg_pb::MercenaryInfo()).worn, 0);
    EXPECT_EQ(getSuit(9001, hero).id, 0) << "a suit past the thirtieth";
    EXPECT_EQ(getSuit(1234, hero).id, 0);
}

TEST_F(EquipSuitTest, BonusLinesShowAFlatValueOrElseThePercentAndNothingWithoutAnAttribute) {
    const auto two = suitLine(3, 2, 1, true);
    EXPECT_THAT(two, testing::StartsWith("<g>"));
    EXPECT_THAT(two, testing::EndsWith("+3%"));
    const auto three = suitLine(3, 3, 1, false);
    EXPECT_THAT(three, testing::EndsWith("+40"));
    EXPECT_THAT(three, testing::Not(testing::HasSubstr("<g>")));
    EXPECT_EQ(suitLine(3, 2, 2, true), "");
    EXPECT_EQ(suitLine(3, 4, 1, true), "");
    EXPECT_EQ(suitLine(77, 2, 1, true), "") << "no such suit";
    EXPECT_THAT(tierLine(3, 1, true), testing::EndsWith("+12"));
    EXPECT_EQ(tierLine(3, 2, true), "");
}

}  // namespace
}  // namespace korvane
