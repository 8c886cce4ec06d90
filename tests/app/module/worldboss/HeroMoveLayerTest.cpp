/*
 * Drives the layer's figures with the same serialized notifications a server would send and then
 * looks at where the figures stand. Entering creates or replaces a figure, a move gives it a new
 * target to walk to over time, and leaving removes it. The fixture logs in before it builds the
 * layer, and the login's account id is what separates the player's own figure from the rest.
 */
#include <gtest/gtest.h>

#include "app/csv/rows/MercenaryRow.h"
#include "app/module/worldboss/HeroMoveLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/render/Sprite.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr std::int64_t kOwn = 7;
constexpr std::int64_t kOther = 8;

class HeroMoveLayerTest : public support::KitTest {
protected:
    HeroMoveLayerTest() {
        logIn({.player = fmt::format("account_id: {} name: \"Me\"", kOwn)});
        const auto heroes = csvAll<MercenaryRow>();
        hero_id = heroes.front()->id();
        layer = scene->add<HeroMoveLayer>(nullptr, make<Sprite>("ui/asset/worldboss.jpg"),
                                          std::vector<HeroMoveLayer::Decoration>{}, worldboss::Bounds{}, nullptr);
        wait(kFrame);
    }

    // Announces one unit. With equal pos and target the figure stands still, so its position can
    // be compared exactly afterwards.
    void enter(std::int64_t account_id, Vec2 pos, Vec2 target) {
        LogicMsg_pb::MapUnit unit;
        unit.mutable_unit_info()->set_account_id(account_id);
        unit.mutable_unit_info()->set_name(fmt::format("P{}", account_id));
        unit.mutable_unit_info()->set_hero_id(hero_id);
        point(*unit.mutable_action()->mutable_pos(), pos);
        point(*unit.mutable_action()->mutable_target_pos(), target);
        receive({UNIT_ENTER_VIEW_NOTIFY, unit.SerializeAsString()});
    }

    // The message holds floats. The whole numbers used here survive the narrowing, which the exact
    // comparisons rely on.
    static void point(Base_pb::Position& position, Vec2 at) {
        position.set_x(static_cast<float>(at.x));
        position.set_y(static_cast<float>(at.y));
    }

    int hero_id = 0;
    Ref<HeroMoveLayer> layer;
};

TEST_F(HeroMoveLayerTest, AnAccountSeenAgainTakesThePlaceOfItsFigure) {
    enter(kOther, {500, 100}, {500, 100});
    enter(kOther, {700, 120}, {700, 120});
    wait(0.1);
    EXPECT_EQ(layer->figureCount(), 1U);
    int named = 0;
    // The figure count alone would miss an old sprite left on the map, so the map's children with
    // the account's name are counted too.
    for (const auto& child : layer->map()->children()) named += child->name() == std::to_string(kOther) ? 1 : 0;
    EXPECT_EQ(named, 1);
    EXPECT_DOUBLE_EQ(layer->figure(kOther)->pos().x, 700);

    LogicMsg_pb::UnitLeaveViewNotify left;
    left.set_account_id(kOther);
    receive({UNIT_LEAVE_VIEW_NOTIFY, left.SerializeAsString()});
    EXPECT_EQ(layer->figureCount(), 0U);
}

// The own figure follows the player's steering alone; the server's moves of others apply past it and past the unknown.
TEST_F(HeroMoveLayerTest, MovesSkipTheOwnFigureAndUnknownAccountsAndWalkTheRest) {
    enter(kOwn, {300, 125}, {300, 125});
    enter(kOther, {500, 100}, {500, 100});
    LogicMsg_pb::UnitMoveNotifyList moves;
    // The own and the unknown account come before kOther, so a loop that ended at either would
    // leave kOther standing. Only the first pair spells out its type; the others convert to it.
    for (const auto& [account_id, target] :
         {std::pair{kOwn, Vec2{900, 100}}, {99, Vec2{10, 10}}, {kOther, Vec2{600, 100}}}) {
        auto& move = *moves.add_list();
        move.set_account_id(account_id);
        point(*move.mutable_target_pos(), target);
    }
    receive({UNIT_MOVE_NOTIFY, moves.SerializeAsString()});
    // A hundred points at 400 a second.
    wait(0.2);
    // The walk takes 100 / 400 = 0.25 seconds. After 0.2 the figure is about 80 points along, and
    // after 0.3 it has stopped exactly on its target.
    EXPECT_GT(layer->figure(kOther)->pos().x, 500);
    EXPECT_LT(layer->figure(kOther)->pos().x, 600);
    wait(0.1);
    EXPECT_DOUBLE_EQ(layer->figure(kOther)->pos().x, 600);
    EXPECT_DOUBLE_EQ(layer->figure(kOwn)->pos().x, 300);
    // The move for account 99 has not created a figure.
    EXPECT_EQ(layer->figureCount(), 2U);
}

}  // namespace
}  // namespace korvane
