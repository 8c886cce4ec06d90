// The ladder from the city: the chooser, the defence line-up, the records, the rules, the ladder's board, and a
// challenge won, which moves the player's rank in the sandbox.

#include <gmock/gmock.h>

#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;

class LadderPictures : public BilingualJourney {
protected:
    void enterLadder() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_trial").expectShown("SportChooseLayer").wait(1);
        snapshot("sport-choose");
        player.tap("btn_sport");
        player.expectScene("SportScene").wait(2);
    }

    /// Opens a pop-up of the ladder, pictures it and closes it again.
    void visit(std::string_view button, std::string_view popup, std::string_view close, std::string_view picture) {
        player.tap(button).expectShown(popup).wait(1);
        snapshot(picture);
        player.tap(close).expectGone(popup);
    }
};

INSTANTIATE_TEST_SUITE_P(, LadderPictures, support::kBothLanguages, support::languageName);

TEST_P(LadderPictures, TheLadderLeadsToItsPopUpsAndAChallengeWonMovesTheRank) {
    enterLadder();
    snapshot("sport-main");
    visit("bt_infor_1", "SportProtect", "bt_2", "sport-defence");
    visit("bt_infor_4", "SportRankLayer", "btn_sure", "sport-records");
    visit("img_help", "SportRuleLayer", "btn_sure", "sport-rules");

    const auto before = sandbox.account(kVeteran);
    player.tap("hero_item_4/panel_hero").expectShown("SportInforLayer").wait(1);
    snapshot("sport-opponent");
    player.tap("btn_close").expectShown("SportProtectNew").wait(1);
    snapshot("sport-line-up");
    player.tap("bt_battle");
    player.winBattle();
    player.wait(3);
    EXPECT_LT(sandbox.account(kVeteran).rank(), before.rank());
}

TEST_P(LadderPictures, TheLadderBoardOpensOnItsTab) {
    enterLadder();
    player.tap("bt_infor_3");
    player.expectScene("RankScene").wait(2);
    snapshot("rank-ladder");
}

}  // namespace
}  // namespace korvane
