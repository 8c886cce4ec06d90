// The apart-group battle's screen against the sandbox: its lines follow the player's flags.

#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;

class IndianaJourney : public BilingualJourney {
protected:
    IndianaJourney() : BilingualJourney({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, IndianaJourney, support::kBothLanguages, support::languageName);

// The score and the runs left are the player's flags, which a push or a run's end changes while the screen shows.
TEST_P(IndianaJourney, TheLinesFollowThePlayersFlags) {
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toBattleScore();
    player.expectScene("IndianaScene").wait(1.5);
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) {
        flags.set_pass_apart_group_max(9);
        flags.set_apart_group_score(4321);
        flags.set_pass_apart_group_single(2);
        flags.set_pass_apart_group(3);
    });
    player.expectTextContaining("label_score_2", "4321");
    player.expectTextContaining("label_score_3", "7");
    player.expectTextContaining("label_score_4", "6");
    snapshot("indiana-followed");
}

}  // namespace
}  // namespace korvane
