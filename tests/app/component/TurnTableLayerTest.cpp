/*
 * Spins a prize wheel and checks from positions on screen which slot ends under the pointer. The
 * fixture logs in and builds a wheel with a prize for each slot; a test may build another with its
 * own counts. Each turn is worked out from the slot now at the top to the wanted one, and the
 * checks wait until the spin has ended.
 */
#include <gmock/gmock.h>

#include "app/component/TurnTableLayer.h"
#include "app/protobuf/config/Reward.pb.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

class TurnTableLayerTest : public support::KitTest {
protected:
    TurnTableLayerTest() {
        logIn();
        std::vector<int> counts;
        for (int slot = 1; slot <= TurnTableLayer::kSlots; ++slot) counts.push_back(slot);
        build(counts);
    }

    void build(const std::vector<int>& counts) {
        // A second call takes the old wheel off the scene first, so that only one is found there.
        // On the first call, from the constructor, there is none yet.
        if (wheel) wheel->removeFromParent();
        ConfigMsg_pb::MissionRewardList prizes;
        for (std::size_t slot = 0; slot < counts.size(); ++slot) {
            auto& prize = *prizes.add_list();
            // The index counts from 0 and slots from 1, so odd slots get 1001 and even ones 1002:
            // slot 10 has index 9 and gets 1002.
            prize.set_type_id(slot % 2 == 0 ? 1001 : 1002);
            prize.set_num(counts[slot]);
        }
        wheel = scene->add<TurnTableLayer>(prizes);
        wheel->anchor(kCenter).pos(480, 320);
    }

    /// The slot whose prize stands nearest the pointer, at the top of the wheel.
    int slotAtTop() {
        const auto centre = wheel->child("_turntablelayer.csb_/img_turntable");
        // World positions include the wheel's rotation; positions inside the wheel would stay the
        // same however far it turned.
        const Vec2 middle = centre->toWorld(centre->size().center());
        int best = 0;
        double highest = -1e9;
        for (int slot = 1; slot <= TurnTableLayer::kSlots; ++slot) {
            const auto prize = centre->child(fmt::format("prize_{}", slot));
            const Vec2 at = prize->toWorld(prize->size().center()) - middle;
            // The comma keeps both assignments under the if. On equal heights the lower slot
            // stays.
            if (at.y > highest) highest = at.y, best = slot;
        }
        return best;
    }

    Ref<TurnTableLayer> wheel;
};

TEST_F(TurnTableLayerTest, TheWheelStopsWithTheChosenSlotUnderThePointer) {
    EXPECT_EQ(slotAtTop(), TurnTableLayer::kStartSlot);
    int now = TurnTableLayer::kStartSlot;
    // Slots pass the pointer in falling order, so 1 to 10 runs over the end of the numbering, and
    // 10 to 10 must end where it began.
    for (const int target : {1, 10, 10, 5}) {
        wheel->onTurn(turnSteps(now, target));
        player.wait(TurnTableLayer::kSpinSeconds + 0.1);
        EXPECT_EQ(slotAtTop(), target) << "from " << now;
        // The next turn starts from where this one stopped, so a stale value here would send the
        // wheel to the wrong slot.
        now = target;
    }
}

TEST_F(TurnTableLayerTest, TheLightTurnsWithTheWheelUnderThePrizeAtThePointer) {
    const auto turntable = wheel->child("_turntablelayer.csb_/img_turntable");
    const auto light = turntable->child("img_select_light");
    ASSERT_TRUE(light) << "the light is the wheel's";
    const auto prize = [&](int slot) { return turntable->child(fmt::format("prize_{}", slot)); };
    const auto centre = [](const Ref<Node>& node) { return node->toWorld(node->size().center()); };
    EXPECT_LT(light->zOrder(), prize(TurnTableLayer::kStartSlot)->zOrder()) << "drawn under the prizes";
    EXPECT_LT((centre(light) - centre(prize(TurnTableLayer::kStartSlot))).length(), 1);
    // Slot 4, five slots on from 9: the wheel ends 150 degrees further, and the light still shows 7.5 on screen.
    wheel->onTurn(turnSteps(TurnTableLayer::kStartSlot, 4));
    player.wait(1);
    EXPECT_FALSE(light->visible()) << "hidden while the wheel turns";
    // One second has passed already, so a full spin time more is sure to outlast the turn.
    player.wait(TurnTableLayer::kSpinSeconds);
    ASSERT_EQ(light->parent(), turntable);
    EXPECT_TRUE(light->visible());
    EXPECT_NEAR(light->rotation(), -150, 1e-6);
    // The wheel also makes whole turns, which fmod takes away: 157.5 - 150 leaves 7.5, however
    // many times 360 was added.
    EXPECT_NEAR(std::fmod(turntable->rotation() + light->rotation(), 360), 7.5, 1e-6);
    EXPECT_LT((centre(light) - centre(prize(4))).length(), 1);
    EXPECT_LT(light->zOrder(), prize(4)->zOrder());
}

TEST_F(TurnTableLayerTest, LongCountsStayInTheirOwnFields) {
    // The sign-in draw's diamonds, coins and diamonds side by side, and the lucky wheel's coins beside the top field.
    build({20, 1, 5, 10, 5, 2, 2, 1, 1, 50000, 200, 10000});
    player.wait(0.1);
    // Each fault is added as its own failure, so one run shows them all.
    for (const auto& fault : support::layout::check(scene, nullptr).faults) ADD_FAILURE() << fault.what;
}

}  // namespace
}  // namespace korvane
