/*
 * Drives the helpers for lists, typed words, bars, tips and star effects on a live scene and
 * checks what a player would see at chosen moments. The list tests build on one fixture method, so
 * their expected offsets and widths follow from its item size, margin and view size. Time moves on
 * through the player's waits, which add up within a test, so a changed wait shifts the later
 * checks too. Some tests change the game's configuration or log in first, because the helpers'
 * results depend on that state.
 */
#include <gmock/gmock.h>

#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "engine/widget/Bar.h"
#include "tests/support/kit/KitTest.h"

namespace korvane::helper {
namespace {

using namespace component;

class ComponentHelperTest : public support::KitTest {
protected:
    // Items are 100 long with 10 between them, so each starts 110 after the last. Ten of them take
    // 1090, more than the view's 500 by 300 in either direction, while two take 210 and fit in
    // both.
    Ref<ListView> listOf(int count, ScrollView::Direction direction) {
        const auto list = scene->add<ListView>();
        list->direction(direction).name("list").size(500, 300).pos(480, 320);
        initListView(list, make<Panel>()->size(100, 100), 10);
        for (int i = 0; i < count; ++i) list->pushItem();
        return list;
    }
};

TEST_F(ComponentHelperTest, AListScrollsToItemsAndLosesItsArrowAtTheFarEnd) {
    const auto list = listOf(10, ScrollView::Direction::Vertical);
    // Item 2 starts at 2 * 110 = 220. The indices 10 and -1 lie outside the list and leave the
    // offset alone. Item 9 starts at 990, but the list can scroll no further than 1090 - 300 =
    // 790.
    for (const auto& [index, offset] : {std::pair(2, 220), {10, 220}, {-1, 220}, {9, 790}, {0, 0}}) {
        jumpListView(list, index);
        EXPECT_NEAR(list->offset().y, offset, 0.01) << index;
    }
    // The last jump left the offset at 0, so one step onward covers 150, half the height of the
    // view.
    scrollListViewNext(list, ScrollWay::Onward, 0.1);
    player.wait(0.2);
    EXPECT_NEAR(list->offset().y, 150, 0.01);

    arrowListView(list);
    // A second call must leave nothing behind that outlives the scroll to the end, since
    // expectGone looks for the arrow by name.
    arrowListView(list);
    player.wheel("list", 20).wait(1).expectShown("list_arrow").wheel("list", -40).expectGone("list_arrow");
    arrowListView(listOf(2, ScrollView::Direction::Vertical));
    EXPECT_FALSE(player.sees("list_arrow"));
}

TEST_F(ComponentHelperTest, AColumnsArrowBobsUnderItsRowsAndTheColumnKeepsItsTop) {
    const auto list = listOf(10, ScrollView::Direction::Vertical);
    const auto before = list->worldBox();
    arrowBelowListView(list);
    arrowBelowListView(list);
    player.wait(1).expectShown("list_arrow");
    const auto arrow = scene->childByTag(17823921);
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(list->worldBox().top(), before.top(), 0.01);
    // The rows give up a strip for the arrow. The lower bound keeps the loss under 50 even though
    // the helper was called twice.
    EXPECT_LT(list->size().height, 300);
    EXPECT_GT(list->size().height, 250);
    // All through its bob, below the rows and within the strip that they gave up.
    for (int moment = 0; moment < 8; ++moment) {
        player.wait(0.125);
        // World y grows upwards, so the arrow's top has to stay at or below the bottom edge of the
        // list, and its own bottom at or above the edge where the list used to end.
        EXPECT_LE(arrow->worldBox().top(), list->worldBox().y + 0.01) << moment;
        EXPECT_GE(arrow->worldBox().y, before.y - 0.01) << moment;
    }
    player.wheel("list", -2000).wait(1).expectGone("list_arrow");
    // The list is at its end by now; asking for the arrow again must neither give the strip back
    // nor take much more.
    arrowBelowListView(list);
    EXPECT_LT(list->size().height, 300);
    EXPECT_GT(list->size().height, 250);
}

TEST_F(ComponentHelperTest, ARowsArrowBobsBesideItsFarEndAndTheRowKeepsItsSize) {
    for (const bool left_to_right : {true, false}) {
        SCOPED_TRACE(left_to_right);
        // The arrow stands at the far end in reading order: right of the row for "left", left of
        // it for "right".
        config.game.STRING_ORDER = left_to_right ? "left" : "right";
        const auto list = listOf(10, ScrollView::Direction::Horizontal);
        const auto before = list->worldBox();
        arrowBesideListView(list);
        arrowBesideListView(list);
        player.wait(1).expectShown("list_arrow");
        const auto arrow = scene->childByTag(17823921);
        ASSERT_TRUE(arrow);
        const auto row = list->worldBox();
        EXPECT_EQ(row.width, before.width);
        const auto beside = arrow->worldBox();
        // The arrow bobs by 5 points.
        const double pair_middle = left_to_right ? (row.x + beside.right()) / 2 : (beside.x + row.right()) / 2;
        EXPECT_NEAR(pair_middle, before.center().x, 6) << "the row and its arrow stand where the row stood";
        if (left_to_right) {
            EXPECT_GE(beside.x, row.right());
        } else {
            EXPECT_LE(beside.right(), row.x);
        }
        // Both go before the next round, which looks up its own arrow by the same tag.
        list->removeFromParent();
        arrow->removeFromParent();
        player.wait(0.1);
    }
    const auto short_row = listOf(2, ScrollView::Direction::Horizontal);
    arrowBesideListView(short_row);
    EXPECT_FALSE(player.sees("list_arrow"));
}

TEST_F(ComponentHelperTest, TheRightToLeftEditionPushesAShortListToTheRight) {
    const auto list = listOf(3, ScrollView::Direction::Horizontal);
    const auto cells = scene->add<CellView>();
    cells->direction(ScrollView::Direction::Horizontal).size(500, 100).pos(480, 100);
    cells->cellSize({100, 100})
        .margin(10)
        .count(3)
        .cells([]() -> Ref<Node> { return make<Widget>()->size(100, 100); }, nullptr);
    const auto long_cells = scene->add<CellView>();
    long_cells->direction(ScrollView::Direction::Horizontal).size(500, 100).pos(480, 550);
    long_cells->cellSize({100, 100})
        .count(9)
        .cells([]() -> Ref<Node> { return make<Widget>()->size(100, 100); }, nullptr);
    // Fitted to its items, with only the margin behind the last to spare.
    const auto fitted = listOf(3, ScrollView::Direction::Horizontal);
    fitted->size(330, 300).pos(480, 100);
    // With the order still at its default these calls must change nothing: three items remain, and
    // the first cell stays at 480 - 250 = 230, the left edge of the view.
    rightListView(list);
    rightListView(cells);
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(cells->cellAt(0)->worldBox().x, 230);

    config.game.STRING_ORDER = "right";
    rightListView(list);
    rightListView(cells);
    rightListView(long_cells);
    rightListView(fitted);
    // Item 0 is now a filler in front of the three real items: 170 + 10 + 320 makes up the full
    // width of 500.
    EXPECT_EQ(list->item(0)->size().width, 170);
    fitted->refreshView();
    // The items alone end at 320, so they have to move by the spare 10 to end flush with the view.
    EXPECT_EQ(fitted->items().back()->box().right(), 330);
    EXPECT_EQ(cells->cellAt(2)->worldBox().right(), 730);
    // Nine cells of 100 do not fit into 500, so this view is scrolled to its end instead of being
    // shifted.
    EXPECT_EQ(long_cells->percent(), 100);
}

TEST_F(ComponentHelperTest, WordsAreTypedOneByOneAndABarFillsRoundByRound) {
    std::string typed;
    addTypeWords("Go 上", [&](const TypedPiece& piece) {
        // The full stop is added for the piece flagged as last, so a single one at the end proves
        // that the flag comes once and with the final piece.
        typed += piece.label->text() + (piece.is_last ? "." : "");
    })->addTo(scene);
    const auto bar = scene->add<Bar>();
    // Two full rounds and then 30 percent, at 0.2 seconds a round. After 0.32 seconds the bar has
    // filled 1.6 rounds and stands near 60; the whole run takes 0.46 seconds.
    progressTo(bar, 2, 30, 0.2);
    player.wait(0.32);
    EXPECT_EQ(typed, "Go");
    EXPECT_NEAR(bar->percent(), 60, 15);
    player.wait(0.4);
    EXPECT_EQ(typed, "Go 上.");
    EXPECT_EQ(bar->percent(), 30);

    // A garbled level gained in the millions runs a few rounds, not millions of actions.
    progressTo(bar, 2'000'000'000, 40, 0.2);
    player.wait(3);
    EXPECT_EQ(bar->percent(), 40);
}

TEST_F(ComponentHelperTest, TimeAgoRoundsMinutesUpAndTheRestDown) {
    // 59 seconds already count as a minute, but 86399 seconds, one short of a day, are still 23
    // hours. A negative time gives zero minutes.
    const std::map<int, std::string> cases{
        {-90, "0m ago"}, {59, "1m ago"}, {3600, "1h ago"}, {86399, "23h ago"}, {86400, "1d ago"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(logic::formatLastLogin(false, seconds), text);
    EXPECT_EQ(logic::formatLastLogin(true, 500), "Online");
}

TEST_F(ComponentHelperTest, TheDropTipFollowsItsEvent) {
    constexpr int kEnergy = LogicMsg_pb::Activity_MultiBuyEnergy;
    constexpr int kDrops = LogicMsg_pb::Activity_MultiDropNormal;
    auto& comm = logIn().comm();
    const auto label = scene->add<Text>("Drops");
    label->pos(300, 300);
    // The two digits are read apart: 23 stands for the first 2 purchases at 3 times the energy.
    comm.setActiveButton(kEnergy, 23);
    comm.setActiveButton(kDrops, 2);

    const auto tip = logic::addMultiDropTip(kEnergy, {.anchor = label, .text_key = "MULTIPLE_ENERGY_BUY"});
    EXPECT_NEAR(tip->box().x, label->box().right(), 0.01);
    // Asking again for the same activity returns the node that is there, and its wording stays
    // although no text key is given this time.
    EXPECT_EQ(logic::addMultiDropTip(kEnergy, {label}), tip);
    player.expectText("_multi_drop_tip_", "Energy ×3 on your first 2 purchases!");
    logic::addMultiDropTip(kDrops, {label});
    player.expectText("_multi_drop_tip_", "Drops ×2!");
    comm.setActiveButton(kDrops, 0);
    // A value of 0 means that nothing is running: no tip is made and the one already shown goes.
    EXPECT_FALSE(logic::addMultiDropTip(kDrops, {label}));
    EXPECT_FALSE(player.sees("_multi_drop_tip_"));
}

TEST_F(ComponentHelperTest, ASkillsGainRisesAPartEveryHalfSecondEachForFourFifthsOfASecond) {
    logic::popSkillUp(scene->add<Panel>()->size(80, 80).pos(300, 300), "+1|+2|+3");
    double now = 0;
    // Parts start at 0, 0.5 and 1 second and last 0.8 each. So at 0.85 the first is gone and only
    // the second shows, and at 1.1 the second and third overlap.
    for (const auto& [moment, shown] :
         std::vector<std::pair<double, std::array<bool, 3>>>{{0.1, {true, false, false}},
                                                             {0.6, {true, true, false}},
                                                             {0.85, {false, true, false}},
                                                             {1.1, {false, true, true}},
                                                             {1.9, {false, false, false}}}) {
        player.wait(moment - now);
        now = moment;
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(player.sees(fmt::format("+{}", part + 1)), shown[part])
                << "part " << part + 1 << " at " << moment;
        }
    }
}

TEST_F(ComponentHelperTest, AStarUpNeverLeavesTheSceneBlocked) {
    logIn({.flags = "is_share_open: 1"});
    std::vector<Ref<Node>> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(scene->add<Sprite>("#ui/public/equip_star_bg.png")->pos(300 + 60 * i, 300));
    // The scene counts as blocked while anything in it is registered to take touches; the bare
    // star sprites do not.
    const auto isBlocked = [&] { return !stage.touchOrder().empty(); };

    // Stars are counted from 1, so a sixth among five has no node, and the call must not leave a
    // block behind.
    logic::starUpEffect(stars, 6, logic::StarOwner::Gun);
    EXPECT_FALSE(isBlocked());
    logic::starUpEffect(stars, 5, logic::StarOwner::Hero);
    logic::playWinFireworks(scene, 2);
    logic::popSkillUp(stars[0], "+1|+2");
    EXPECT_TRUE(isBlocked());
    player.wait(1.5);
    EXPECT_FALSE(isBlocked());
    EXPECT_THAT(stars[4].as<Sprite>()->picture().name, testing::HasSubstr("hex_star"));

    logic::starUpEffect(stars, 2, logic::StarOwner::Hero);
    // The star goes away in the middle of its own effect; the block must still be lifted.
    stars[1]->removeFromParent();
    player.wait(3);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(scene->children().size(), 4) << "the effects have cleared up";

    stars.erase(stars.begin() + 1);
    // Only four nodes are left, so the fifth star has none, yet the share box is still expected.
    logic::starUpEffect(stars, 5, logic::StarOwner::Pet);
    player.expectShown("ShareBox");
}

}  // namespace
}  // namespace korvane::helper
