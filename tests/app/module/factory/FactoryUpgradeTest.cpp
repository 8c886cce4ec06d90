// The upgrade pop-up's prices and shares where a row gives nothing to divide by.

#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/module/factory/Install.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Screens.h"
#include "engine/widget/Image.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The tests write start and finish times as offsets from this moment, so the seconds left do not
// depend on the real clock.
constexpr std::int64_t kNow = 1'000'000;

// Installs the factory's screens, logs in and sets the session's clock to `kNow` before each test.
// A test then puts a record into the session, opens the pop-up and answers its question for the
// time.
class FactoryUpgradeTest : public support::KitTest {
protected:
    FactoryUpgradeTest() {
        installFactory(screens());
        logIn();
        state::comm().updateServerTime(kNow);
    }

    // Delivers the server's reply with `kNow` as the time and lets a moment pass for the pop-up to
    // take it in. Until then the upgrade pop-up keeps its price bar hidden.
    void answerTime() {
        Base_pb::Int32IDValue time;
        time.set_value(static_cast<int>(kNow));
        receive({GET_SERVER_TIME, time.SerializeAsString()});
        wait(0.1);
    }

    /// The session's record holds this one mine.
    static void holdMine(const LogicMsg_pb::BuildingInfo& mine) {
        // The record is built anew on each call, so a second call replaces the mine and does not
        // add another. A pop-up that is already open sees the change through `setData`.
        LogicMsg_pb::FactoryInfo record;
        *record.mutable_sub_buildings()->add_list() = mine;
        state::factory().setData(record);
    }
};

TEST_F(FactoryUpgradeTest, AMineWhoseRowNamesNoTimeOrRateCostsNothingToRaiseAtOnce) {
    LogicMsg_pb::BuildingInfo mine;
    mine.set_building_id(1000);
    mine.set_lv(1);
    holdMine(mine);
    // The tests open the mine with id 1000 by slot 2 and the one with id 1001 by slot 3.
    Router::openPopup(FactoryUpgradeArgs{.slot = 2, .mode = FactoryUpgradeArgs::Mode::Up});
    wait(0.1);
    // This has to be checked before `answerTime`, because the reply is what brings the bar in.
    player.expectGone("FactoryUpgrade/panel_buttom");
    answerTime();
    player.expectShown("FactoryUpgrade/panel_buttom").expectGone("FactoryUpgrade/panel_buttom_speed");
    player.expectText("FactoryUpgrade/panel_buttom/text_price", "0");
    player.expectTextContaining("FactoryUpgrade/panel_buttom/text_time", "00:00:00");

    // Upgrading with no rate to pay it off: still nothing to pay, and the pop-up counts down.
    mine.set_is_lv_up_ing(true);
    // The upgrade began 10 seconds ago and has 30 to go, so the panel for speeding it up is shown.
    // Those 30 seconds would have a price, but without a rate it comes to 0.
    mine.set_lv_up_start(kNow - 10);
    mine.set_lv_up_finish(kNow + 30);
    holdMine(mine);
    Router::openPopup(FactoryUpgradeArgs{.slot = 2, .mode = FactoryUpgradeArgs::Mode::Up});
    wait(0.1);
    answerTime();
    player.expectShown("FactoryUpgrade/panel_buttom_speed");
    player.expectText("FactoryUpgrade/panel_buttom_speed/text_price", "0");
}

// The pop-up follows the building in the session's record: an upgrade given up elsewhere brings its ready bar back,
// and a new level its title.
TEST_F(FactoryUpgradeTest, TheUpgradeFollowsTheBuildingInTheSessionsRecord) {
    LogicMsg_pb::BuildingInfo mine;
    mine.set_building_id(1000);
    mine.set_lv(1);
    mine.set_is_lv_up_ing(true);
    mine.set_lv_up_finish(kNow + 30);
    holdMine(mine);
    Router::openPopup(FactoryUpgradeArgs{.slot = 2, .mode = FactoryUpgradeArgs::Mode::Up});
    wait(0.1);
    answerTime();
    player.expectShown("FactoryUpgrade/panel_buttom_speed");

    // The pop-up stays open here and no new time is sent: storing the changed record alone has to
    // switch the panels and the title.
    mine.set_is_lv_up_ing(false);
    mine.set_lv_up_finish(0);
    mine.set_lv(2);
    holdMine(mine);
    wait(0.1);
    player.expectShown("FactoryUpgrade/panel_buttom").expectGone("FactoryUpgrade/panel_buttom_speed");
    player.expectTextContaining("FactoryUpgrade/title", "Lv.2");
}

TEST_F(FactoryUpgradeTest, EachBuildingShowsThePictureOfItsSlot) {
    LogicMsg_pb::FactoryInfo record;
    record.mutable_main_building()->set_building_id(1010);
    record.mutable_main_building()->set_lv(1);
    auto& mine = *record.mutable_sub_buildings()->add_list();
    mine.set_building_id(1001);
    mine.set_lv(1);
    state::factory().setData(record);
    // The picture's number is one below the slot: slot 1 shows icon_0 and slot 3 shows icon_2.
    for (const auto& [slot, picture] : {std::pair{1, "icon/factory/icon_0.png"}, {3, "icon/factory/icon_2.png"}}) {
        Router::openPopup(FactoryUpgradeArgs{.slot = slot, .mode = FactoryUpgradeArgs::Mode::Detail});
        wait(0.1);
        EXPECT_EQ(player.find<Image>("FactoryUpgrade/img_bg/img")->picture().name, picture) << slot;
        // Closing the pop-up on each pass makes sure that the next search finds the picture of the
        // newly opened one.
        player.tap("FactoryUpgrade/bt_sure").expectGone("FactoryUpgrade");
    }
}

// The line's view follows the session's record, where the line that it names may be missing at first.
TEST_F(FactoryUpgradeTest, ALineOfNoMakingTimeIsAllMadeAndOneThatIsNotListedShowsNothing) {
    LogicMsg_pb::FactoryInfo info;
    auto& other = *info.mutable_lines()->add_list();
    other.set_index(1);
    other.set_is_working(1);
    other.set_start_time(kNow - 50);
    other.set_finish_time(kNow + 50);
    state::factory().setData(info);
    // In this mode the pop-up is opened by the line's index, and no slot is given.
    Router::openPopup(FactoryUpgradeArgs{.mode = FactoryUpgradeArgs::Mode::Box, .line_index = 2});
    wait(0.1);
    player.expectText("FactoryUpgrade/panel_box/percent", "0%");

    auto& line = *info.mutable_lines()->add_list();
    line.set_index(2);
    line.set_is_working(1);
    line.set_target_item(1);
    // Start and finish are equal, so the share made would be a division by zero. The line counts
    // as finished even though both times lie 90 seconds ahead.
    line.set_start_time(kNow + 90);
    line.set_finish_time(kNow + 90);
    state::factory().setData(info);
    wait(0.1);
    player.expectText("FactoryUpgrade/panel_box/percent", "100%");
    player.expectText("FactoryUpgrade/panel_buttom_box/text_price", "0");
}

}  // namespace
}  // namespace korvane
