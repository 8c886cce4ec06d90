/*
 * Covers a chest draw from the price line over the preview to the reveal of what was drawn. The
 * result layer gets its drawn items and the guns owned beforehand as arguments, shows them one by
 * one, and turns a gun the player already has into pieces. The preview builds its pages from the
 * treasure table and the player's level, or from a given list. Some tests call the rules directly;
 * the others tap through the layers.
 */
#include <gmock/gmock.h>

#include "app/comm/TreasureRules.h"
#include "app/component/GunDisplay.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/TreasureRow.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/module/treasure/DrawResult.h"
#include "app/module/treasure/DrawReveal.h"
#include "app/module/treasure/Install.h"
#include "app/module/treasure/TreasurePre.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

// The login in the fixture writes this id out as 5015, so the two have to change together.
constexpr int kOwnedGun = 5015;
constexpr int kNewGun = 5008;
// An item that is no gun, used to fill the slots that do not matter.
constexpr int kPlain = 4000;

GunRow gun(int gun_id) {
    return csv<GunRow>(gun_id, 1);
}

// Logs in with a single gun, kOwnedGun, so that a draw can hold both a known gun and a new one.
class DrawResultTest : public support::KitTest {
protected:
    DrawResultTest() { logIn({.guns = "list { id: 1 gun_id: 5015 star: 1 }"}); }

    Ref<DrawResult> open(DrawResultArgs args) {
        // The owned kinds are read before the layer exists and travel with the arguments, so a gun
        // that arrives later does not change what counts as new.
        args.owned_guns = GunUtil::ownedGunKinds();
        const auto layer = makeDrawResult(std::move(args)).as<DrawResult>();
        scene->addChild(layer);
        return layer;
    }

    /// Taps past every gun on show until the last icon stands.
    void revealAll(const Ref<DrawResult>& layer) {
        player.waitFor(
            "the reveal",
            [&] {
                // Text_16 is on show while a gun is presented, and the reveal goes no further
                // without a tap. The condition is asked again and again, so one loop gets past any
                // number of guns.
                if (!layer->revealed() && player.sees("panel_bg/Text_16")) player.tapAt({480, 300});
                return layer->revealed();
            },
            60);
    }
};

TEST_F(DrawResultTest, AGunOwnedBeforeOrEarlierInTheDrawComesAsItsPiecesAndANewOneOnce) {
    const auto fresh = gun(kNewGun);
    const auto owned = gun(kOwnedGun);
    // The new gun stands at indexes 1 and 6 and the owned one at 3; the rest are plain items.
    std::vector<DrawnItem> drawn(10, {kPlain, 1});
    drawn[1] = {fresh->item_id(), 1};
    drawn[3] = {owned->item_id(), 1};
    drawn[6] = {fresh->item_id(), 1};
    const auto layer = open({.type = kDiamondChest, .drawn = drawn});
    // The draw's push has brought the new gun before the reveal shows it.
    LogicMsg_pb::GunInfoList pushed;
    auto& added = *pushed.add_list();
    added.set_id(2);
    added.set_gun_id(kNewGun);
    added.set_star(1);
    // From here on the weapon state lists the new gun as owned. A reveal that asked the state
    // instead of its arguments would present it as an old one.
    state::weapon().changeGunList(pushed);

    player.wait(0.1);
    layer->onBtnMoreOnce();
    EXPECT_FALSE(layer->revealed()) << "again waits for the last icon";
    player.waitFor(
        "the first gun", [&] { return player.sees("panel_bg/Text_16"); }, 10);
    EXPECT_FALSE(player.sees("panel_bg/Text_15")) << "new, whatever again did";
    revealAll(layer);

    // The list as the player sees it, with repeated guns already exchanged for pieces.
    const auto& shown = layer->shown();
    EXPECT_EQ(shown[1].id, fresh->item_id());
    EXPECT_EQ(shown[3].id, owned->piece_id());
    EXPECT_EQ(shown[3].count, owned->to_piece_num());
    // The second copy turns into pieces because the first came earlier in the same draw, not
    // because the player owned it before.
    EXPECT_EQ(shown[6].id, fresh->piece_id());
    EXPECT_THAT(layer->newGuns(), testing::ElementsAre(kNewGun));
    for (int slot = 1; slot <= 10; ++slot) EXPECT_TRUE(player.sees(fmt::format("panel_bg/icon_item{}", slot))) << slot;
}

TEST_F(DrawResultTest, ThePremiumBoxShowsTenAsARowOfSixAndThenOfFour) {
    const auto layer = open({.type = DrawResultArgs::PremiumBox, .drawn = std::vector<DrawnItem>(10, {kPlain, 1})});
    player
        .waitFor(
            "the first row", [&] { return player.sees("panel_bg/icon_item6"); }, 10)
        .wait(0.5);
    // Six icons stand, but four items are still to come, so the layer does not count as finished.
    EXPECT_FALSE(layer->revealed());
    revealAll(layer);
    // The second row uses the same icon slots from 1 again, which is why slot 5 has to be empty by
    // now.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(player.sees(fmt::format("panel_bg/icon_item{}", slot))) << slot;
    EXPECT_FALSE(player.sees("panel_bg/icon_item5")) << "the first row is cleared";
    player.expectText("panel_bg/bt_more", LANG("MIlITARYBOX_MORE"));
}

TEST_F(DrawResultTest, AScoreBoxSingleHidesItsTitleAndASingleGunSpinsInAtTheCentre) {
    const auto fresh = gun(kNewGun);
    // A title is passed on purpose: the hidden name then comes from the type of box and not from a
    // missing text.
    const auto layer = open({.type = DrawResultArgs::ScoreBox, .drawn = {{fresh->item_id(), 1}}, .title = "title"});
    revealAll(layer);
    EXPECT_FALSE(player.sees("panel_bg/name"));
    EXPECT_TRUE(player.sees("panel_bg/icon_item1"));
    EXPECT_THAT(layer->newGuns(), testing::ElementsAre(kNewGun));
}

TEST_F(DrawResultTest, AnItemThatIsNoGunOrAGunWithoutARowShowsAsItIs) {
    // The arguments are the drawn items, an index into them and the gun kinds owned before. The
    // result is empty for an item that is no gun and for an index past the end.
    EXPECT_FALSE(revealGun({{kPlain, 1}}, 0, {}));
    EXPECT_FALSE(revealGun({{kPlain, 1}}, 3, {})) << "past the end";
    const auto owned = gun(kOwnedGun);
    // The same item is owned or new depending on the third argument alone, although the login has
    // given the player this gun.
    EXPECT_TRUE(revealGun({{owned->item_id(), 1}}, 0, {kOwnedGun})->owned);
    EXPECT_FALSE(revealGun({{owned->item_id(), 1}}, 0, {})->owned);
    // The pieces written in place of an owned gun are no gun.
    EXPECT_FALSE(revealGun({{owned->piece_id(), 8}, {owned->item_id(), 1}}, 1, {})->owned);
}

TEST_F(DrawResultTest, ThePriceLineSaysFreeTicketsOrThePrice) {
    struct Case {
        ChestPriceState state;
        std::string line;
    };
    // A free coin draw is still offered after 4 draws that day but not after 5, and a tenfold coin
    // draw is not free at all. Tickets show up only for their own size of draw: three single
    // tickets leave the tenfold diamond draw at its plain price.
    const Case cases[] = {
        {{.type = kCoinChest, .draws = 1, .free_due = true, .coin_draws_today = 4}, LANG("TREASURE_TIME_END")},
        {{.type = kCoinChest, .draws = 1, .free_due = true, .coin_draws_today = 5}, LANG("TREASURE_MONEY_1")},
        {{.type = kCoinChest, .draws = 10, .free_due = true}, LANG("TREASURE_MONEY_2")},
        {{.type = kDiamondChest, .draws = 1, .one_draw_tickets = 3}, "<*20>3  " + LANG("TREASURE_MONEY_3")},
        {{.type = kDiamondChest, .draws = 1}, LANG("TREASURE_MONEY_3")},
        {{.type = kDiamondChest, .draws = 10, .one_draw_tickets = 3}, LANG("TREASURE_MONEY_4")},
        {{.type = kDiamondChest, .draws = 10, .ten_draw_tickets = 2}, " <*21>2  " + LANG("TREASURE_MONEY_4")},
        {{.type = kEquipChest, .draws = 1, .free_due = true}, LANG("TREASURE_TIME_END")},
        {{.type = kEquipChest, .draws = 10}, LANG("TREASURE_MONEY_6")},
    };
    for (const auto& [state, line] : cases) {
        EXPECT_EQ(chestPriceLine(state), line) << state.type << " " << state.draws;
    }
}

TEST_F(DrawResultTest, APreviewListsTheChestsItemsForTheLevelInTheirOrder) {
    const auto rows = csvList<TreasureRow>();
    for (const int type : {kCoinChest, kDiamondChest, kEquipChest}) {
        const auto items = chestPreviewItems(type, 1);
        ASSERT_FALSE(items.empty()) << type;
        for (std::size_t place = 0; place < items.size(); ++place) {
            // Places count from 0 and sequences from 1. The match on the exact number also demands
            // that the sequences of the shipped table have no gap at this level.
            EXPECT_TRUE(std::ranges::any_of(rows,
                                            [&](const TreasureRow& row) {
                                                return row->type() == type && row->item_id() == items[place] &&
                                                       row->sequence() == int(place) + 1;
                                            }))
                << type << " " << items[place];
        }
    }
    // Pieces stand in the diamond chest with no place in its preview.
    const auto diamond = chestPreviewItems(kDiamondChest, 1);
    EXPECT_EQ(std::ranges::count(diamond, gun(kNewGun)->piece_id()), 0);
    EXPECT_TRUE(chestPreviewItems(kDiamondChest, 0).empty()) << "below every row's level";
}

TEST_F(DrawResultTest, APlaceThatNoRowFillsAtTheLevelLeavesTheRowsAfterItInThePreview) {
    support::TableFixture tables;
    // The rows are added out of order, so the result has to be sorted by sequence. Item 12 fits
    // levels 5 to 10 only, 14 has sequence 0 and with it no place, and 15 belongs to another
    // chest.
    const struct {
        int type, item, min_lv, max_lv, sequence;
    } rows[] = {
        {kDiamondChest, 11, 1, 999, 3}, {kDiamondChest, 12, 5, 10, 2}, {kDiamondChest, 13, 1, 999, 1},
        {kDiamondChest, 14, 1, 999, 0}, {kCoinChest, 15, 1, 999, 4},
    };
    for (const auto& row : rows) {
        tables.add("treasure", {{"type", row.type},
                                {"item_id", row.item},
                                {"min_lv", row.min_lv},
                                {"max_lv", row.max_lv},
                                {"sequence", row.sequence}});
    }
    // Loaded once after the last row has been added, and before the preview asks for them.
    tables.load();

    // Level 5 is the first to include item 12 and level 11 the first beyond it, so both limits
    // belong to the range. Without it, item 11 simply moves up instead of being lost behind the
    // gap.
    const struct {
        int level;
        std::vector<int> items;
    } cases[] = {{1, {13, 11}}, {5, {13, 12, 11}}, {11, {13, 11}}};
    for (const auto& [level, items] : cases) EXPECT_EQ(chestPreviewItems(kDiamondChest, level), items) << level;
}

TEST_F(DrawResultTest, APreviewOfAGivenListLeavesOutItsFirstEntryAndPagesByTen) {
    // 23 entries less the first make 22, which at ten to a page fill two pages and leave 2 for a
    // third.
    std::vector<DrawnItem> list(23, {kPlain, 1});
    const auto preview = make<TreasurePre>(TreasurePreArgs{.type = TreasurePreArgs::kGivenList, .reward_list = list});
    scene->addChild(preview);
    player.wait(0.5);
    EXPECT_EQ(preview->items().size(), 22u);
    EXPECT_EQ(preview->pageCount(), 3);
    // arrow1 leads back and arrow2 onward; either disappears at its end of the pages.
    EXPECT_FALSE(player.sees("TreasurePre/arrow1"));
    EXPECT_TRUE(player.sees("TreasurePre/arrow2"));
    player.tap("TreasurePre/arrow2").wait(0.5).tap("TreasurePre/arrow2").wait(0.5);
    EXPECT_TRUE(player.sees("TreasurePre/arrow1"));
    EXPECT_FALSE(player.sees("TreasurePre/arrow2"));

    // With one entry nothing is left to show, which gives no page at all instead of an empty one.
    const auto alone =
        make<TreasurePre>(TreasurePreArgs{.type = TreasurePreArgs::kGivenList, .reward_list = {list[0]}});
    scene->addChild(alone);
    player.wait(0.1);
    EXPECT_TRUE(alone->items().empty());
    EXPECT_EQ(alone->pageCount(), 0);
}

// Logs in at level 4, one below the level that the late row of the test asks for.
class TreasurePreTest : public support::BilingualKitTest {
protected:
    TreasurePreTest() { logIn({.player = "level: 4"}); }
};
INSTANTIATE_TEST_SUITE_P(, TreasurePreTest, support::kBothLanguages, support::languageName);

// A chest's preview follows the player's level while it stands open: a level that reaches a row more shows it and
// pages on to it, and a write that leaves the level's items as they were keeps the page where it stands.
TEST_P(TreasurePreTest, AChestsPreviewFollowsThePlayersLevel) {
    support::TableFixture tables;
    // One row more than a page holds: the first page is open from level 1, and the last row waits
    // for level 5.
    for (int place = 1; place <= TreasurePre::kPerPage + 1; ++place) {
        const bool late = place == TreasurePre::kPerPage + 1;
        tables.add("treasure", {{"type", kDiamondChest},
                                {"item_id", kPlain},
                                {"min_lv", late ? 5 : 1},
                                {"max_lv", 999},
                                {"sequence", place}});
    }
    tables.load();
    const auto preview = make<TreasurePre>(TreasurePreArgs{.type = kDiamondChest});
    scene->addChild(preview);
    player.wait(0.5);
    EXPECT_EQ(preview->pageCount(), 1);
    EXPECT_FALSE(player.sees("TreasurePre/arrow2"));

    // The preview stays open during this write, and the new row and second page have to appear
    // without reopening it.
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_level(5); });
    player.wait(0.5);
    EXPECT_EQ(preview->items().size(), std::size_t{TreasurePre::kPerPage + 1});
    EXPECT_EQ(preview->pageCount(), 2);
    // Moves on to the second page, so that the next write has a page to lose.
    player.expectShown("TreasurePre/arrow2").tap("TreasurePre/arrow2").wait(0.5);
    EXPECT_FALSE(player.sees("TreasurePre/arrow2"));

    // Money lies in the same player record as the level, so this write reaches the preview's
    // source without changing its items. A preview that rebuilt itself here would jump back to the
    // first page and hide arrow1.
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_money(info.money() + 1); });
    player.wait(0.5);
    EXPECT_TRUE(player.sees("TreasurePre/arrow1")) << "the second page still stands";
}

}  // namespace
}  // namespace korvane
