// The premium box from the city: refused below the pool's VIP level, then ten draws shown by the draw-result pop-up,
// with the sandbox's diamonds to match.

#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/module/box/MilitaryBoxScene.h"
#include "app/module/treasure/DrawResult.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

// The lowest level that may draw: the test is refused at 4 and served at 5.
constexpr int kPoolVip = 5;
constexpr int kTenPrice = 2588;

class MilitaryBoxPictures : public BilingualJourney {
protected:
    MilitaryBoxPictures() : BilingualJourney({.check_layouts = true}) {}

    // Looks the pop-up up anew on each call, so it must be on screen before the result is used.
    Ref<DrawResult> result() { return player.find<DrawResult>("TreasureLayer"); }
};
INSTANTIATE_TEST_SUITE_P(, MilitaryBoxPictures, support::kBothLanguages, support::languageName);

TEST_P(MilitaryBoxPictures, ABoxRefusedBelowItsVipLevelSellsTenDrawsAbove) {
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip(kPoolVip - 1); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_military_box");
    player.expectScene("MilitaryBoxScene").wait(1.5);
    player.expectText("panel_vip/num", std::to_string(kPoolVip)).expectShown("img_gun");
    // The slash appears once the countdown has been filled in; a picture taken sooner could show
    // the panel without its time.
    player.waitFor("the countdown", [&] { return player.text("panel_time/time").find('/') != std::string::npos; });
    snapshot("premium-box");

    player.tap("btn_ten").expectText(LANG("MIlITARYBOX_VIP", {{"vip", kPoolVip}}));
    EXPECT_TRUE(sandbox.requests(PRO_MULTI_TREASURE_OPEN).empty()) << "refused before it is sent";

    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip(kPoolVip); });
    // The edit is made on the server, and a tap before the client has heard of it would be refused
    // by the old level.
    player.waitFor("the VIP level", [&] { return state::player().vip() == kPoolVip; });
    const auto diamonds = sandbox.account(kVeteran).point();
    player.wait(2).tap("btn_ten");
    player.waitFor(
        "the result", [&] { return player.sees("TreasureLayer"); }, 5);
    player.waitFor(
        "the reveal",
        [&] {
            if (result()->revealed()) return true;
            // While this text shows, the reveal waits for a tap, so each poll gives one until
            // revealed() holds.
            if (player.sees("TreasureLayer/panel_bg/Text_16")) player.tapAt({480, 300});
            return false;
        },
        60);
    player.wait(0.5);
    EXPECT_EQ(result()->shown().size(), 10u);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(player.sees(fmt::format("TreasureLayer/icon_item{}", slot)));
    EXPECT_FALSE(player.sees("TreasureLayer/icon_item5")) << "the second row holds four";
    snapshot("premium-box-draws");
    std::int64_t won = 0;
    // Diamonds can be among the prizes, so they are added back to the expected balance. With 10000
    // before and one prize of 100, it is 10000 - 2588 + 100 = 7512.
    for (const auto& item : result()->shown()) won += item.id == ConfigMsg_pb::REWARD_TYPE_POINT ? item.count : 0;
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds - kTenPrice + won);
    // The server's balance is settled by now, and the client's copy has to catch up with it.
    player.waitFor("the diamonds", [&] { return state::player().point() == sandbox.account(kVeteran).point(); });
    player.tap("TreasureLayer/bt_sure").expectGone("TreasureLayer");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
