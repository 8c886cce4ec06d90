// The dice board against the sandbox, opened through the router: a throw past the start, a bought throw, and a
// restored card pick paid free, in luck coins and in diamonds, then given up.

#include "app/face/Router.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/richman/RichmanCard.h"
#include "app/module/richman/RichmanLayer.h"
#include "app/module/richman/RichmanTrack.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "sandbox/Feature.h"
#include "sandbox/features/richman/Richman.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

constexpr int kLuckCoin = 999;

/// A pick of coins only, 100 on the first card and 100 more on each next one.
ConfigMsg_pb::MissionRewardList coinCards() {
    ConfigMsg_pb::MissionRewardList pick;
    for (int card = 0; card < RichmanCard::kCards; ++card) {
        auto& entry = *pick.add_list();
        entry.set_type_id(1);
        entry.set_num(100 * (card + 1));
    }
    return pick;
}

class RichmanPictures : public BilingualJourney {
protected:
    RichmanPictures() : BilingualJourney({.check_layouts = true}) {}

    void openBoard() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        helper::links::toRichman();
        player.expectScene("RichmanScene").wait(3);
    }
    Base_pb::Int32IDValue lastPick() {
        const auto sent = sandbox.requests(MONOPOLY_TREASURE_SELECT);
        Base_pb::Int32IDValue pick;
        if (!sent.empty()) pick.ParseFromString(sent.back().body);
        return pick;
    }
    /// Confirms the alert that a card's tap has opened.
    void confirm() { player.tap("Alert/btn_1"); }
};
INSTANTIATE_TEST_SUITE_P(, RichmanPictures, support::kBothLanguages, support::languageName);

TEST_P(RichmanPictures, AThrowPastTheStartPaysItsBonusAndABoughtThrowIsThrownAtOnce) {
    sandbox.edit(kVeteran, [](Role& role) {
        role.player().set_monopoly_position(25);
        role.player().set_monopoly_remain_times(1);
        role.player().set_monopoly_buy_times(2);
    });
    openBoard();
    snapshot("richman");
    // Where the dust of the walk goes, frame by frame.
    const auto board = player.find("RichmanLayer/panel_icon");
    const auto dust = std::make_shared<std::vector<Vec2>>();
    runtime().scheduler.eachFrame(board.get(), [dust, board](double) {
        if (const auto cloud = board->child("dust")) dust->push_back(cloud->pos());
    });
    player.tap("dice").wait(1.5 + 6 * 0.3 + 1);
    int position = 0;
    sandbox.edit(kVeteran, [&](Role& role) { position = role.player().monopoly_position(); });
    EXPECT_EQ(player.find<RichmanLayer>("RichmanLayer")->heroPosition(), position);
    // It runs over the grids themselves, from the one left to the one reached, within a frame's travel.
    const auto near = [&](Vec2 point, int grid) {
        return (point - board->child(fmt::format("grid{}", grid))->pos()).length() < 8;
    };
    ASSERT_FALSE(dust->empty());
    EXPECT_TRUE(near(dust->front(), 26));
    EXPECT_TRUE(near(dust->back(), position + 1));
    player.expectShown("RichmanDialog/reward1");
    snapshot("richman-start");
    while (player.sees("RichmanDialog/btn_close")) player.tap("RichmanDialog/btn_close").wait(0.5);
    // A lucky box may have opened; it is given up at once, free of charge.
    if (player.sees("RichmanCard")) player.tap("btn_back").tap("Alert/btn_1").wait(1);

    // No throws left: 100 + 30 x 2 diamonds buy one, which is thrown without a second tap.
    const auto starts = sandbox.requests(MONOPOLY_START).size();
    std::int64_t before = 0;
    sandbox.edit(kVeteran, [&](Role& role) { before = role.player().point(); });
    player.tap("dice").expectShown("Alert/btn_1");
    confirm();
    player.wait(1);
    EXPECT_EQ(sandbox.requests(MONOPOLY_BUY).size(), 1u);
    std::int64_t after = 0;
    sandbox.edit(kVeteran, [&](Role& role) { after = role.player().point(); });
    EXPECT_EQ(before - after, 160);
    EXPECT_EQ(sandbox.requests(MONOPOLY_START).size(), starts + 1);
}

TEST_F(Journey, TheFigureFacesAsItsPlaceSaysFromItsEntrance) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    for (const int position : {0, 10, 21, 25}) {
        sandbox.edit(kVeteran, [&](Role& role) { role.player().set_monopoly_position(position); });
        player.wait(0.5);
        helper::links::toRichman();
        player.expectScene("RichmanScene");
        ASSERT_EQ(player.find<RichmanLayer>("RichmanLayer")->heroPosition(), position);
        const auto hero = player.find("RichmanLayer/hero");
        const double face = richman::facesLeft(position) ? -1 : 1;
        EXPECT_GT(hero->scaleX() * face, 0) << position << " entering";
        player.wait(3);
        EXPECT_DOUBLE_EQ(hero->scaleX(), face) << position;
        player.tap("btn_back");
        player.expectScene("MainScene");
    }
}

TEST_F(Journey, TheBoardOpenedFromTheWaysToAHerosEquipmentLeadsBackToHisSheet) {
    std::int64_t hero = 0;
    sandbox.edit(kVeteran, [&](Role& role) { hero = role.heroes().at(0).id(); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // A slot's ways without an item: the equipment shop, the chests, the dice board.
    Router::openPopup(AccGetArgs{.pos = 1, .hero_id = hero});
    player.expectShown("AccGet").wait(1);
    player.tap("AccGet/list_top/#2");
    player.expectScene("RichmanScene").wait(3);
    player.tap("btn_back");
    player.expectScene("EquipScene");
}

TEST_F(Journey, TheDiceTheThrowsAndTheNoteStandInTheScreensLowerCorners) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toRichman();
    player.expectScene("RichmanScene").wait(3);
    const auto screen = screenSize();
    ASSERT_GT(screen.width, 960) << "the corners are the design's on a screen of its width";
    // As far from the screen's corners as the layout puts them from the design's.
    EXPECT_NEAR(screen.width - player.find("RichmanLayer/dice")->worldBox().center().x, 960 - 888, 0.5);
    const auto throws = player.find("RichmanLayer/img_times_bg")->worldBox();
    EXPECT_NEAR(throws.right(), screen.width - 10, 0.5);
    EXPECT_NEAR(throws.y, 8, 0.5);
    const auto note = player.find("RichmanLayer/img_time_bg")->worldBox();
    EXPECT_NEAR(note.x, 10, 0.5);
    EXPECT_NEAR(note.y, 8, 0.5);
}

TEST_F(Journey, AFreshPicksCardsHopTogetherOntoTheMiddleSlotAndBackToTheirOwn) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto pick = coinCards();
    Router::openPopup<RichmanCard>(pick, false, SendThrough<>{}, Answer<void()>{});
    player.wait(1);
    const auto corner = player.find("RichmanCard/card1");
    const auto home = corner->pos();
    const auto middle = player.find("RichmanCard/card5")->pos();
    double highest = home.y;
    runtime().scheduler.eachFrame(corner.get(),
                                  [&highest, corner](double) { highest = std::max(highest, corner->py()); });
    player.tap("RichmanCard/right_bg/btn_start");
    // The hop to the middle, which lies below, first lifts the card over where it began.
    EXPECT_GT(highest, home.y + 10);
    // Gathered, and shaken there, the shake ending where it began.
    player.wait(0.2);
    EXPECT_EQ(corner->pos(), middle);
    EXPECT_FALSE(corner->touchable());
    player.wait(1.5);
    EXPECT_EQ(corner->pos(), home);
    EXPECT_TRUE(corner->child("question")->visible());
    EXPECT_TRUE(corner->touchable());
}

TEST_P(RichmanPictures, APickLeavesByTheBackOfItsOwnBarAndTellsWhoOpenedIt) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Face down, none drawn yet: leaving asks first.
    const auto pick = coinCards();
    const auto opener = director().scene()->add<Node>();
    int closed = 0;
    Router::openPopup<RichmanCard>(pick, true, SendThrough<>{}, owned(opener, [&closed] { ++closed; }));
    player.expectShown("RichmanCard/card1").wait(1);
    player.tap("RichmanCard/btn_back").expectShown("Alert/btn_1");
    player.tap("Alert/btn_2").wait(0.5).expectShown("RichmanCard");
    EXPECT_EQ(closed, 0);
    player.tap("RichmanCard/btn_back").tap("Alert/btn_1").wait(0.5).expectGone("RichmanCard");
    EXPECT_EQ(closed, 1);
}

TEST_P(RichmanPictures, ARestoredPickIsPaidFreeThenInLuckCoinsThenInDiamondsAndGivenUp) {
    sandbox.edit(kVeteran, [](Role& role) {
        auto& pick = *role.get(sandbox::kBoard).mutable_pick();
        pick.Clear();
        for (int card = 0; card < 9; ++card) {
            auto& entry = *pick.add_list();
            entry.set_type_id(card == 4 ? 30 : 1);
            entry.set_num(card == 4 ? 2 : 1000 * (card + 1));
        }
        // Three luck coins: the second card costs one and the third two, so the fourth is paid in diamonds.
        auto& items = role.items();
        for (auto& stack : items) {
            if (stack.item_id() == kLuckCoin) stack.set_item_num(0);
        }
    });
    sandbox.edit(kVeteran, [](Role& role) { sandbox::grant(role, kLuckCoin, 3); });
    openBoard();
    player.expectShown("RichmanCard/card1");
    snapshot("richman-card");

    const std::pair<int, int> picks[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}};
    for (const auto& [slot, diamonds] : picks) {
        player.tap(fmt::format("RichmanCard/card{}", slot)).wait(0.5);
        // A slow answer: the player would tap again meanwhile.
        sandbox.disturb(MONOPOLY_TREASURE_SELECT, {.delay = 1});
        confirm();
        // From the confirmation until the card has turned, no other card takes a tap.
        EXPECT_FALSE(player.find<Widget>(fmt::format("RichmanCard/card{}", slot + 1))->touchable()) << slot;
        player.wait(2);
        EXPECT_EQ(lastPick().id(), slot);
        EXPECT_EQ(lastPick().value(), diamonds) << slot;
        EXPECT_TRUE(player.find<Widget>(fmt::format("RichmanCard/card{}", slot + 1))->touchable()) << slot;
    }
    EXPECT_EQ(player.find<RichmanCard>("RichmanCard")->openCount(), 4);
    player.tap("RichmanCard/img_log").expectShown("RichmanLog").wait(0.5);
    snapshot("richman-log");
    player.tap("RichmanLog/btn_ok").expectGone("RichmanLog");

    player.tap("btn_back").wait(0.5);
    snapshot("richman-give-up");
    player.tap("Alert/btn_1").wait(1).expectGone("RichmanCard");
    EXPECT_EQ(lastPick().id(), 0);
    int left = -1;
    sandbox.edit(kVeteran, [&](Role& role) { left = role.get(sandbox::kBoard).pick().list_size(); });
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace korvane
