#include <gmock/gmock.h>

#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/SquadArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

/// The server has sent heroes that the client's tables do not have. They stay out of the squad, and a battle that has
/// no other is reported rather than begun; neither traps the player.
struct UnknownHeroJourney : Journey {
    UnknownHeroJourney() : Journey({.check_layouts = true}) {}

    void spoilHeroes() {
        stop_at_error = false;
        LogicMsg_pb::MercenaryInfoList list;
        for (const auto& hero : state::hero().getHeroList()) {
            list.add_list()->CopyFrom(*hero);
            list.mutable_list()->rbegin()->set_mercenary_id(987654);
        }
        state::hero().seHeroList(list);
    }
};

TEST_F(UnknownHeroJourney, TheOpeningWordsLeadToTheCity) {
    player.logIn("recruit");
    spoilHeroes();
    player.tap("StartWords");
    player.expectScene("MainScene");
    // The opening battle has no hero to fight with.
    EXPECT_THAT(errors.take(), testing::Contains(testing::HasSubstr("can go into battle")));
}

TEST_F(UnknownHeroJourney, TheSquadShowsTheirPlacesEmptyAndCanBeLeft) {
    player.logIn("veteran").expectScene("MainScene");
    spoilHeroes();
    Router::openPopup(PassSelectArgs{.pass_id = 1001});
    player.wait(1).expectShown("role_panel1/slot").expectGone("role_panel1/label_name");
    player.tap("PassSelect/btn_back").expectGone("PassSelect");
}

}  // namespace
}  // namespace korvane
