// Another player's heroes and carriers from a friend's detail, read-only, with the player's own records unchanged.

#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/face/PopupLayer.h"
#include "app/global/HeroManager.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class OtherJourney : public BilingualJourney {
protected:
    OtherJourney() : BilingualJourney({.check_layouts = true}) {}
};

TEST_P(OtherJourney, AFriendsHeroesReadOnlyAndOwnRecordsUnchanged) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    std::vector<std::int64_t> own;
    for (const auto& hero : state::hero().getHeroList()) own.push_back(hero->id());

    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("btn1").tap("page_friends/list/#0").expectShown("FriendDetail");
    player.tap("btn_detail");
    player.expectScene("OtherScene").wait(1);
    snapshot("other-heroes");
    EXPECT_GT(state::hero().getHeroList(true).size(), 0);

    // Nothing that would change a record is offered: no growth buttons, no unlock, no title.
    player.expectGone("btn_skill").expectGone("btn_potential").expectGone("btn_unlock").expectGone("panel_title");
    // The first of his heroes stands in the middle, and a tap on him opens his sheet.
    const int first = state::hero().createListData(std::nullopt, true).front().id;
    const auto roster = player.find<HeroListLayer>("HeroListLayer");
    player.tap(fmt::format("listview_hero/#{}", roster->cellOfType(first))).expectShown("HeroSingleLayer").wait(1);
    snapshot("other-sheet");
    player.expectGone("btn_enhance");
    // An empty hand of his only says so: no hint to arm what cannot be changed, and its button takes no touch.
    for (const auto* hand : {"panel_main", "panel_vice"}) {
        const auto panel = fmt::format("panel_weapon/{}", hand);
        if (player.text(panel + "/label_name") != LANG("NOT_EQUIPED")) continue;
        player.expectGone(panel + "/not_equip");
        EXPECT_FALSE(player.find<Widget>(panel + "/btn_change")->touchable());
    }
    // Held, a gun of his tells what it is.
    player.press("panel_main/img_icon").wait(0.5);
    snapshot("other-sheet-gun-tip");
    // The sheet stays until a tap takes it away.
    player.release().tap("bubble/mask").expectGone("bubble");
    // His gun's button shows its detail, paged over his guns of that hand, and back leads to the sheet again.
    player.tap("panel_main/btn_change").expectShown("OtherScene/gun_detail").wait(1);
    snapshot("other-gun-detail");
    const auto detail = player.find<Node>("gun_detail");
    EXPECT_EQ(detail->parent(), player.find<Node>("OtherScene")) << "the detail stands on the scene";
    EXPECT_GE(detail->zOrder(), kPopupLevelZ) << "the detail is a pop-up over the scene, not a layer of the sheet";
    player.tap("gun_detail/btn_back").expectGone("gun_detail").expectShown("HeroSingleLayer");
    // Back closes the sheet first, and the roster stands again.
    player.tap("btn_back").expectGone("HeroSingleLayer").expectShown("listview_hero");

    player.tap("bt_2").wait(1);
    snapshot("other-carriers");
    player.expectGone("btn_enhance").expectGone("btn_upstar").expectGone("btn_skill");

    std::vector<std::int64_t> still;
    for (const auto& hero : state::hero().getHeroList()) still.push_back(hero->id());
    EXPECT_EQ(still, own);
    player.tap("btn_back");
    player.expectScene("FriendScene");
}

TEST_P(OtherJourney, TabsWithoutTheRecordsDoNothing) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("btn1").tap("page_friends/list/#0").expectShown("FriendDetail");
    sandbox.disturb(GameCmd_pb::GET_PLAYER_FULL_INFO, {.refuse = GameError_pb::ERROR_REQUEST_PARAM_ERROR});
    player.tap("btn_detail");
    player.expectScene("OtherScene").wait(1);
    // Refused: the tab bar and the back button stand, and the tabs have nothing to show.
    player.tap("bt_2").tap("bt_1").wait(0.5);
    player.expectShown("tab_bar").expectGone("HeroListLayer").expectGone("HeroSingleLayer");
    player.tap("btn_back");
    player.expectScene("FriendScene");
}

INSTANTIATE_TEST_SUITE_P(, OtherJourney, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
