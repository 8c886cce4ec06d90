/*
 * Turns a prize wheel to chosen slots and checks by geometry which prize ends at the top. The
 * constructor logs in and places the wheel, the test turns it by wheelSteps, and slotAtTop reads
 * the result from world positions instead of asking the wheel.
 */
#include <gmock/gmock.h>

#include "app/comm/PromotionRules.h"
#include "app/module/activity/TurnTableLayer.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

constexpr double kTurn = 7.3;

class TurnTableLayerTest : public support::KitTest {
protected:
    TurnTableLayerTest() {
        logIn();
        std::vector<ConfigMsg_pb::MissionReward> prizes(kWheelSlots);
        for (int slot = 0; slot < kWheelSlots; ++slot) {
            prizes[slot].set_type_id(slot % 2 == 0 ? 1001 : 1002);
            prizes[slot].set_num(slot + 1);
        }
        wheel = scene->add<TurnTableLayer>(prizes);
        wheel->anchor(kCenter).pos(480, 320);
    }

    /// The slot whose prize stands nearest the pointer, at the top of the wheel.
    int slotAtTop() {
        const auto centre = wheel->child("_turntablelayer.csb_/img_turntable");
        const Vec2 middle = centre->toWorld(centre->size().center());
        int best = 0;
        // The start value lies below any real position, so slot 1 is taken first and later slots
        // have to be strictly higher to replace it.
        double highest = -1e9;
        for (int slot = 1; slot <= kWheelSlots; ++slot) {
            const auto prize = centre->child(fmt::format("slot_{}", slot));
            const Vec2 at = prize->toWorld(prize->size().center()) - middle;
            if (at.y > highest) highest = at.y, best = slot;
        }
        return best;
    }

    Ref<TurnTableLayer> wheel;
};

TEST_F(TurnTableLayerTest, TheWheelStopsWithTheChosenSlotUnderThePointer) {
    EXPECT_EQ(slotAtTop(), kWheelTop);
    int now = kWheelTop;
    // The second 10 asks for a turn that ends on the slot it started from.
    for (const int target : {1, 10, 10, 5}) {
        wheel->onTurn(wheelSteps(now, target));
        // The extra 0.1 lets the turn finish before the positions are read.
        player.wait(kTurn + 0.1);
        EXPECT_EQ(slotAtTop(), target) << "from " << now;
        now = target;
    }
}

}  // namespace
}  // namespace korvane
