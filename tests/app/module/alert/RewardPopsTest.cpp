/*
 * Opens the boxes that show rewards, equipment changes, sharing and point warnings, in both
 * languages, and checks their texts, row counts and callbacks. The state comes from short message
 * texts or from logIn options, the box is opened by a helper call, and the player object then
 * reads and taps it. Callbacks go through one counter, so a test can tell a call made too early,
 * too often or not at all.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/Rewards.h"
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/face/MyApp.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/system/sdk/SdkInterface.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "tests/support/base/Capture.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"

namespace korvane::helper::pop {
namespace {

class RewardPopsTest : public support::BilingualKitTest {
protected:
    RewardPopsTest() { logic::addMapSprite(scene, "loading1.jpg"); }

    // Some boxes use a CellView and others a ListView, so the count is read from whichever the
    // name leads to. The name has to lead to one of the two.
    int rows(std::string_view list) {
        const auto found = player.find(list);
        return found.as<CellView>() ? found.as<CellView>()->count() : found.as<ListView>()->itemCount();
    }

    int calls = 0;
    const std::function<void()> count_call = [this] { ++calls; };
};
INSTANTIATE_TEST_SUITE_P(, RewardPopsTest, support::kBothLanguages, support::languageName);

TEST_P(RewardPopsTest, RewardsAreMergedAndAnUnknownOneIsLeftOut) {
    support::CapturedLog log;
    // The two entries of item 1 become one of 100 + 50 = 150, and 987654 is dropped with a log
    // line, so five entries leave three rows.
    item(rewardList({{1, 100}, {987654, 1}, {2, 5}, {1, 50}, {7034, 1}}), {.callback = owned(scene, count_call)});
    player.expectText("listview/#0/label_num", "150").wait(1);
    EXPECT_EQ(rows("listview"), 3);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("987654")));
    snapshot("item-pop");
    // By default the callback waits for the box to close, so the counter is still 0 while the list
    // is on show.
    EXPECT_EQ(calls, 0);
    player.tap("btn_close").expectGone("ItemPop");
    EXPECT_EQ(calls, 1);
}

TEST_P(RewardPopsTest, ALongListScrollsAndAnEarlyCallbackRunsOnce) {
    // With keep_split the two entries of item 1 stay apart, so all six rows remain where merging
    // would leave five.
    item(rewardList({{1, 250000}, {1, 50}, {12006, 3}, {5406, 1}, {8038, 1}, {2, 5}}),
         {.callback = owned(scene, count_call), .call_after_show = true, .keep_split = true});
    player.wait(0.75).expectShown("list_arrow");
    // With call_after_show the callback has already run while the box is open. The same check
    // after closing proves that the close does not run it again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rows("listview"), 6);
    snapshot("item-pop-long");
    player.tap("btn_close").expectGone("ItemPop");
    EXPECT_EQ(calls, 1);
}

TEST_P(RewardPopsTest, EquipmentIsShownBeforeAndAfter) {
    // The refine level is 5 and the box shows the step to 6. The third row is type 7, whose
    // present value 9 comes from attrs_close and whose next value 11 comes from attrs_next, so one
    // row joins two lists.
    const LogicMsg_pb::ItemInfo before = support::msg(R"(item_id: 7007 equip_info { refine_lv: 5
        attrs { list { type: 1 value: 40 } list { type: 6 value: 12 } } attrs_close { list { type: 7 value: 9 } }
        attrs_next { list { type: 1 value: 48 } list { type: 6 value: 15 } list { type: 7 value: 11 } }
        attrs_next_quality { list { type: 1 value: 60 } list { type: 7 value: 14 } } })");
    equip_jin(before);
    player.expectText("equip_2/star", "x6").expectText("list/#2/text1", LANG("ANTI_CRIT") + "(Lv.5):+9");
    player.expectText("list/#2/text2", "(Lv.6):+11");
    EXPECT_EQ(player.find("equip_1/star")->children().size(), 2 + 5);
    snapshot("equip-pop-refine");
    player.tap("btn_close").expectGone("EquipPop");

    const auto next = csv<EquipRow>(7015);
    const auto slot = csv<EquipPosUpRow>(next->equip_pos(), 2);
    // The column name is built from the attribute's name, and base_attr counts from 1 while the
    // name table counts from 0, hence the minus one.
    const int bonus = slot->cell("{}_30", GameConfig::ATTR_NAME7.at(next->base_attr() - 1)).integer();
    // Given the piece it turns into, the box takes its figures from attrs_next_quality: type 1
    // goes to 60 here, not to the 48 of attrs_next.
    equip_jin(before, support::msg("item_id: 7015"), slot);
    player.expectText("list/#0/text2", fmt::format("+{}(+{})", next->base_attr_value(), bonus));
    player.expectText("list/#2/text2", "+60");
    EXPECT_EQ(rows("list"), 5);
    snapshot("equip-pop-advance");
}

TEST_P(RewardPopsTest, EquipmentAtTheEndsOfTheRefineRangeIsShown) {
    // The box shows the next refine level as well, and one more than the largest int does not fit
    // in an int. The ends of the range and -1 must still give a box that opens and closes.
    for (const int refine : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        LogicMsg_pb::ItemInfo before = support::msg(R"(item_id: 7007 equip_info {
            attrs { list { type: 1 value: 40 } } attrs_next { list { type: 1 value: 48 } } })");
        before.mutable_equip_info()->set_refine_lv(refine);
        equip_jin(before);
        player.expectShown("EquipPop").tap("btn_close").expectGone("EquipPop");
    }
}

TEST_P(RewardPopsTest, SharingIsOfferedUntilItsRewardIsTaken) {
    logIn();
    // After a plain login sharing is refused even with ShareOffer::Always, so that option does not
    // override a closed feature.
    EXPECT_FALSE(share(ShareType::PLAYER40, ShareOffer::Always));
    // Sharing is open now, but with this reward flag the default offer is refused while Always
    // still brings the box.
    logIn({.flags = "is_share_open: 1 share_reward_flag: 2"});
    EXPECT_FALSE(share(ShareType::PLAYER40));
    share(ShareType::PLAYER40, ShareOffer::Always);
    EXPECT_EQ(sdkInterface::shared().selo_share_box->share_type, ShareType::PLAYER40);
    snapshot("share-box");

    // A guest who taps share is asked to bind the account first. Its btn_2 leaves that question,
    // and the share box is still underneath for the next steps.
    app().is_guest = true;
    player.tap("btn_share").expectText(LANG("ACCOUNT_BIND_FIRST")).tap("btn_2");
    // A reward that this box did not claim is not its own.
    receive({GameCmd_pb::SHARE_REWARD_GET, rewardList({{2, 30}}).SerializeAsString()});
    player.wait(0.5).expectShown("ShareBox");

    // Its claim cannot go out without a connection, and the box does not wait for it.
    app().is_guest = false;
    player.tap("btn_share").wait(0.1).expectGone("ShareBox");
    EXPECT_FALSE(player.sees("ItemPop"));
    // The shared reference must be empty again once the box has gone, or later code would find a
    // box that is no longer on screen.
    EXPECT_FALSE(sdkInterface::shared().selo_share_box);
}

// Refusing with btn_2 runs nothing and the next call asks again. Agreeing with btn_1 makes the
// count 1, and the third call runs the callback at once without any tap, which makes it 2.
TEST_P(RewardPopsTest, ThePointWarningIsAskedUntilOnceAgreedTo) {
    logIn();
    pointWarning(PointWarning::WIPE_OUT, "?", owned(scene, count_call));
    player.tap("btn_2");
    pointWarning(PointWarning::WIPE_OUT, "?", owned(scene, count_call));
    EXPECT_EQ(calls, 0);
    player.tap("btn_1");
    pointWarning(PointWarning::WIPE_OUT, "?", owned(scene, count_call));
    EXPECT_EQ(calls, 2);

    logic::popDiamondAlternate(scene, 12006, 3, {});
    player.expectTextContaining("label_content", "18");
    snapshot("diamond-alternate");
}

}  // namespace
}  // namespace korvane::helper::pop
