/*
 * Checks how equipment detail text and views are built from table rows: which suit a piece belongs
 * to, the bonus lines of suits and tiers, the marks on suit members, and the colours and pictures
 * chosen by bonus and quality. The suit fixture adds its rows and loads the tables in its
 * constructor, so each of its tests starts from the same rows. Worn pieces and counts come from a
 * hero message that a test writes as text, which lets one suit be tried with different heroes.
 */
#include <gmock/gmock.h>

#include "app/component/PropertyView.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/equip/EquipDetail.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "engine/widget/Text.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using equip_detail::getSuit;
using equip_detail::suitLine;
using equip_detail::tierLine;
using support::msg;

/// Suit 3 of five members, with a percent bonus for two worn and a flat one for three; suit 5 shares its last member;
/// suit 31 lies past the suits that are searched.
/// The first node of this name under `root`.
Ref<Node> named(const Ref<Node>& root, std::string_view name) {
    // The search goes depth first: a child's whole subtree is tried before its next sibling, so a
    // deep match under an early child wins over a direct child further on. `root` itself is not
    // compared, and an empty Ref comes back when nothing matches.
    for (const auto& child : root->children()) {
        if (child->name() == name) return child;
        if (const auto found = named(child, name)) return found;
    }
    return {};
}

// Every row must be added before `load()`, which closes the constructor. Percent columns hold
// hundredths of a percent, so 300 is shown as +3%, while flat columns are shown as they stand.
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
        // Suit 5 raises the same attribute as suit 3 by another percent, so the text of a bonus
        // tells which of the two suits was taken for 7105.
        tables.add("equip_suit", {{"id", 5}, {"equips", "7105;7106"}, {"count2_1", 5}, {"count2_1_percent", 700}});
        // Each piece needs both an item row and an equip row under one id. The slot follows from
        // the id: 7101 goes to slot 1 and 7105 to slot 5.
        for (const int id : {7101, 7102, 7103, 7104, 7105}) {
            tables.add("item", {{"item_id", id},
                                {"name", fmt::format("Piece {}", id)},
                                {"quality", 30},
                                {"item_type", static_cast<int>(ConfigMsg_pb::ITEM_TYPE_EQUIP)}});
            tables.add("equip", {{"id", id}, {"equip_pos", id - 7100}, {"type", 1}});
        }
        tables.add("equip_suit", {{"id", 31}, {"equips", "9001;9002"}, {"count2_1", 1}, {"count2_1_value", 5}});
        tables.load();
    }

    support::TableFixture tables;
};

TEST_F(EquipSuitTest, APieceFindsItsSuitAmongTheFirstThirtyWithTheHerosCount) {
    // The worn count is taken from the value in `suit_list`; this hero lists no worn pieces at all
    // and still counts 2.
    const LogicMsg_pb::MercenaryInfo hero = msg("suit_list { array { id: 3 value: 2 } }");
    const auto suit = getSuit(7105, hero);
    EXPECT_EQ(suit.id, 3);
    EXPECT_EQ(suit.worn, 2);
    EXPECT_THAT(suit.members, testing::ElementsAre(7101, 7102, 7103, 7104, 7105));
    EXPECT_EQ(getSuit(7101, LogicMsg_pb::MercenaryInfo()).worn, 0);
    // The row of suit 31 is complete, so the id of 0 comes from the limit of the search and not
    // from missing data.
    EXPECT_EQ(getSuit(9001, hero).id, 0) << "a suit past the thirtieth";
    EXPECT_EQ(getSuit(1234, hero).id, 0);
}

TEST_F(EquipSuitTest, APieceOfTwoSuitsBelongsToTheFirstInItsTipAsOnItsSlot) {
    EXPECT_EQ(getSuit(7105, LogicMsg_pb::MercenaryInfo()).id, 3);
    // The tip is given an item id and no hero, so it has to settle on suit 3 from the tables
    // alone.
    const auto tip = helper::tip::item(7105).text;
    EXPECT_THAT(tip, testing::HasSubstr("+3%"));
    EXPECT_THAT(tip, testing::Not(testing::HasSubstr("+7%"))) << "suit 5 comes after suit 3";
}

TEST_F(EquipSuitTest, BonusLinesShowAFlatValueOrElseThePercentAndNothingWithoutAnAttribute) {
    // The arguments are the suit, the number of pieces worn, the attribute's column and whether
    // the bonus is active. Here they lead to `count2_1` and its percent, 300 / 100 = 3, and the
    // active flag adds the leading <g>.
    const auto two = suitLine(3, 2, 1, true);
    EXPECT_THAT(two, testing::StartsWith("<g>"));
    EXPECT_THAT(two, testing::EndsWith("+3%"));
    const auto three = suitLine(3, 3, 1, false);
    EXPECT_THAT(three, testing::EndsWith("+40"));
    EXPECT_THAT(three, testing::Not(testing::HasSubstr("<g>")));
    // Suit 3 fills neither a second attribute for two pieces nor a first one for four, and both
    // cases give an empty line.
    EXPECT_EQ(suitLine(3, 2, 2, true), "");
    EXPECT_EQ(suitLine(3, 4, 1, true), "");
    EXPECT_EQ(suitLine(77, 2, 1, true), "") << "no such suit";
    EXPECT_THAT(tierLine(3, 1, true), testing::EndsWith("+12"));
    EXPECT_EQ(tierLine(3, 2, true), "");
}

TEST_F(EquipSuitTest, MembersThatTheHeroLacksAreGreyWithTheirMarkAndWornOnesInColour) {
    logIn();
    const auto layout = Layouts::loadJson("EquipAll.csb");
    const auto infor = layout->child("img_bg/panel_infor");
    const equip_detail::Templates templates{infor->child<Widget>("panel_bottom"), infor->child<Widget>("xingji")};
    const auto view = scene->add<PropertyView>(Size(393, 395));
    LogicMsg_pb::ItemInfo piece = msg("item_id: 7101");
    // Only 7102 is worn. The piece being shown, 7101, is not in `equip_list`, so its own cell
    // counts as lacking too.
    const LogicMsg_pb::MercenaryInfo hero =
        msg("equip_list { list { item_id: 7102 } } suit_list { array { id: 3 value: 1 } }");
    equip_detail::fillPiece(*view, piece, hero, 1, templates);
    for (const auto& [member, worn] : {std::pair{"equip1", false}, {"equip2", true}, {"equip4", false}}) {
        const auto cell = named(view, member);
        // The assertion ends the test here if the cell is missing, because the next line would go
        // through an empty Ref.
        ASSERT_TRUE(cell) << member;
        EXPECT_EQ(cell->child("que")->visible(), !worn) << member;
    }
    EXPECT_FALSE(named(view, "equip5")) << "only the first four members";
    // Held, a member names itself in a bubble of its own width, as high as the name.
    view->jumpToPercent(100);
    // The cell's box is read after the jump, since scrolling moves it on the screen. The press is
    // held through the half second so that the bubble is still open when its width is read.
    player.wait(0.1).pressAt(named(view, "equip2")->worldBox().center()).wait(0.5);
    EXPECT_EQ(player.find<Node>("bubble/box")->size().width, 200);
    player.release();
}

TEST_F(EquipSuitTest, ABaseAttributeNamesItsBonusOrElseIsWhite) {
    struct Case {
        int bonus;
        bool first;
        std::string name, value_start;
    };
    // A bonus decides the colours before `first` does: with one, the name is <o> and the value <w>
    // on any line. Without one the name is <w>, and only the first line's value gets a tag.
    for (const auto& c : {Case{5, true, "<o>Attack", "<w>120<p>("}, Case{0, true, "<w>Attack", "<w>120"},
                          Case{0, false, "<w>Attack", "120"}, Case{3, false, "<o>Attack", "<w>120<p>("}}) {
        const auto [name, value] = equip_detail::baseAttrLine("Attack", 120, c.bonus, "<p>", c.first);
        EXPECT_EQ(name, c.name) << c.bonus << c.first;
        EXPECT_THAT(value, testing::StartsWith(c.value_start)) << c.bonus << c.first;
        // A prefix match would let trailing text pass, so without a bonus the whole value is
        // compared to show that no bracket follows it.
        if (c.bonus == 0) {
            EXPECT_EQ(value, c.value_start);
        }
    }
}

TEST(EquipDetailPictures, AnAccessoryGlowsAndStarsByItsQualitysTier) {
    // The number in the picture's name is one above the quality's tens: 10 gives 2 and 50 gives 6.
    EXPECT_EQ(equip_detail::qualityGlow(10), "icon/state/light_2.png");
    EXPECT_EQ(equip_detail::qualityGlow(50), "icon/state/light_6.png");
    EXPECT_EQ(equip_detail::tierStar(10), "ui/public/green_star.png");
    EXPECT_EQ(equip_detail::tierStar(30), "ui/public/zi_star.png");
    EXPECT_EQ(equip_detail::tierStar(40), "ui/public/hex_star.png");
    EXPECT_EQ(equip_detail::tierStar(50), std::nullopt) << "the red tier keeps the layout's star";
}

}  // namespace
}  // namespace korvane
