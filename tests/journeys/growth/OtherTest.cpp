// Another player's heroes and carriers from a friend's detail, read-only, with the player's own records unchanged.

#include <gmock/gmock.h>

#include "app/MyApp.h"
#include "app/global/HeroManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class OtherJourney : public BilingualJourney {};

TEST_P(OtherJourney, AFriendsHeroesReadOnlyAndOwnRecordsUnchanged) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    std::vector<std::int64_t> own;
    for (const auto& hero : global().hero().getHeroList()) own.push_back(hero->id());

    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("btn1").tap("page_friends/list/#0").expectShown("FriendDetail");
    player.tap("btn_detail");
    player.expectScene("OtherScene").wait(1);
    snapshot("other-heroes");
    EXPECT_GT(global().hero().getHeroList(true).size(), 0);

    player.tap("list_hero/#0").expectShown("OtherHeroSheet").wait(0.5);
    snapshot("other-sheet");
    // Back closes the sheet first, and the list stands again.
    player.tap("btn_back").expectGone("OtherHeroSheet").expectShown("list_hero");

    player.tap("bt_2").wait(0.5);
    snapshot("other-carriers");

    std::vector<std::int64_t> still;
    for (const auto& hero : global().hero().getHeroList()) still.push_back(hero->id());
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
    player.expectShown("tab_bar").expectGone("OtherHeroSheet");
    player.tap("btn_back");
    player.expectScene("FriendScene");
}

INSTANTIATE_TEST_SUITE_P(, OtherJourney, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
