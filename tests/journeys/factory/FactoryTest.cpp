// The factory base against the sandbox, from the city's factory: a mine's store collected, a boost bought, a mine
// raised at once, the main building's upgrade started and finished for diamonds.

#include "sandbox/Feature.h"
#include "sandbox/features/factory/Factory.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

constexpr int kStoneMine = 1001;

class FactoryJourney : public BilingualJourney {
protected:
    LogicMsg_pb::FactoryInfo factory() {
        LogicMsg_pb::FactoryInfo copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = sandbox::factoryOf(role); });
        return copy;
    }
    LogicMsg_pb::BuildingInfo mine(int id) {
        const auto held = factory();
        for (const auto& building : held.sub_buildings().list()) {
            if (building.building_id() == id) return building;
        }
        return {};
    }
    std::int64_t owned(int item) { return sandbox.amountOwned(kVeteran, item); }
};
INSTANTIATE_TEST_SUITE_P(, FactoryJourney, support::kBothLanguages, support::languageName);

TEST_P(FactoryJourney, CollectBoostRaiseAndFinishAnUpgrade) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    snapshot("factory");

    // The quarry holds a third of its store, which is worth collecting.
    const int stored = mine(kStoneMine).res_count();
    ASSERT_GT(stored, 0);
    const auto stones = owned(10000);
    player.tap("panel_res_3/get").wait(0.3);
    snapshot("factory-collect");
    player.wait(1);
    EXPECT_EQ(owned(10000), stones + stored);
    EXPECT_EQ(mine(kStoneMine).res_count(), 0);
    player.expectText("panel_res/res_2/text", "0").expectGone("panel_res_3/get");

    // The menu of the quarry: a boost, then a level.
    player.tap("panel_res_3/bulid").expectShown("panel_res_3/panel_bt");
    snapshot("factory-menu");
    player.tap("panel_res_3/panel_bt/bt_submit_1").expectShown("FactorySpeed");
    snapshot("factory-speed");
    player.tap("FactorySpeed/bt_sure").expectGone("FactorySpeed").wait(0.5);
    EXPECT_GT(mine(kStoneMine).speed_yield(), 0);
    player.tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_2").expectShown("FactoryUp");
    snapshot("factory-detail");
    player.tap("FactoryUp/bt_close").expectGone("FactoryUp");
    const int level = mine(kStoneMine).lv();
    player.tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_3").expectShown("FactoryUp");
    player.tap("FactoryUp/panel_buttom/bt_2").expectGone("FactoryUp").wait(0.5);
    EXPECT_EQ(mine(kStoneMine).lv(), level + 1);

    // The main building's upgrade runs on the clock; its bar opens the upgrade, which finishes it for diamonds.
    player.tap("panel_res_1/bulid").tap("panel_res_1/panel_bt/bt_submit_2").expectShown("FactoryUp");
    snapshot("factory-up");
    const int main_level = factory().main_building().lv();
    player.tap("FactoryUp/panel_buttom/bt_2").expectGone("FactoryUp").wait(1.5);
    EXPECT_TRUE(factory().main_building().is_lv_up_ing());
    player.expectShown("panel_res_1/loading");
    player.tap("panel_res_1/bulid").expectShown("FactoryUp/panel_buttom_speed");
    snapshot("factory-upgrading");
    player.tap("FactoryUp/panel_buttom_speed/bt_1").expectGone("FactoryUp").wait(1);
    EXPECT_EQ(factory().main_building().lv(), main_level + 1);
    player.expectGone("panel_res_1/loading");

    player.tap("bt_close");
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
