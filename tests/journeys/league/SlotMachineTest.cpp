// The guild slot machine from the hub's activities: two reels held, the price confirmed, a spin whose reels come to
// rest on what the server stored, and the score reward claimed, with the sandbox's records to match.

#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/module/league/play/LeaguePlayScene.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class SlotMachinePictures : public BilingualJourney {
protected:
    SlotMachinePictures() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag found;
        sandbox.edit(kVeteran, [&](Role& role) { found = role.flags(); });
        return found;
    }

    /// Logs in and walks from the guild hub's activities to the slot machine.
    void openFromTheHub() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_league");
        player.expectScene("LeagueScene").wait(2);
        player.tap("btn3").wait(1).tap("act_5");
        player.wait(1);
        player.expectScene("LeaguePlayScene");
    }
};
INSTANTIATE_TEST_SUITE_P(, SlotMachinePictures, support::kBothLanguages, support::languageName);

TEST_P(SlotMachinePictures, AMemberHoldsTwoReelsSpinsAndClaimsTheScoreReward) {
    sandbox.edit(kVeteran, [](Role& role) {
        sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON);
        role.flags().set_slot_machine_free_times(3);
        role.flags().set_slot_machine_lock(0);
        role.flags().set_slot_machine_1(5616);
        role.flags().set_slot_machine_2(20104);
        role.flags().set_slot_machine_score(60);
    });
    openFromTheHub();
    player.expectText("bg/price", GetParam() == std::string("en") ? "Free spin: 3/5" : "本次免费：3/5");
    snapshot("league-play");

    player.tap("lock_1").wait(0.5).tap("lock_2").wait(0.5);
    EXPECT_EQ(flags().slot_machine_lock(), 3);
    player.expectShown("zhe_1").expectShown("zhe_2").expectGone("zhe_3");
    const auto held = flags();
    const auto diamonds = state::player().point();
    // The price is asked about; the dark around the question puts it away, and nothing is spent.
    player.tap("btn_go").expectShown("LeagueAlert").wait(1);
    EXPECT_EQ(player.find<Node>("LeagueAlert")->child("mask")->opacity(), 200);
    snapshot("league-play-alert");
    player.tapAt({8, 630}).wait(0.5).expectGone("LeagueAlert");
    EXPECT_FALSE(player.find<LeaguePlayScene>("LeaguePlayScene")->busy());
    EXPECT_EQ(flags().slot_machine_free_times(), 3);
    player.tap("btn_go").expectShown("LeagueAlert").tap("LeagueAlert/Button_1").wait(0.5);
    snapshot("league-play-spinning");
    player.wait(5);
    const auto after = flags();
    EXPECT_EQ(after.slot_machine_1(), held.slot_machine_1()) << "a held reel keeps its symbol";
    EXPECT_EQ(after.slot_machine_2(), held.slot_machine_2());
    EXPECT_EQ(after.slot_machine_free_times(), 2);
    EXPECT_EQ(state::player().point(), diamonds - 10);
    EXPECT_EQ(sandbox.account(kVeteran).point(), state::player().point());
    if (player.sees("ItemPop")) player.tap("ItemPop/btn_close");
    snapshot("league-play-stopped");

    const auto score = after.slot_machine_score();
    ASSERT_GE(score, 50);
    const auto coins = state::player().money();
    player.tap("btn_play").wait(1);
    snapshot("league-play-reward");
    EXPECT_EQ(flags().slot_machine_score(), 0);
    EXPECT_EQ(state::player().money(), coins + (score >= 100 ? 0 : 30000));
    EXPECT_EQ(sandbox.account(kVeteran).money(), state::player().money());
    player.tap("ItemPop/btn_close").wait(0.5);
    player.tap("btn_play").wait(1).expectGone("ItemPop");
}

// With three reels held a fourth is refused before anything is asked, while a held one is let go; a claim below the
// first threshold says that there is nothing to claim; the lamps of each column take turns every half second.
TEST_P(SlotMachinePictures, AFourthHoldIsRefusedUnaskedAnEmptyClaimSaysSoAndTheLampsTakeTurns) {
    sandbox.edit(kVeteran, [](Role& role) {
        sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON);
        role.flags().set_slot_machine_lock(7);
        role.flags().set_slot_machine_score(0);
    });
    openFromTheHub();

    const auto locks_asked = sandbox.requests(GameCmd_pb::ITEM_SLOT_MACHINE_LOCK).size();
    player.tap("lock_4").expectText(LANG("LEAGUE_PLAY_LOCK_COUNT")).wait(1);
    EXPECT_EQ(sandbox.requests(GameCmd_pb::ITEM_SLOT_MACHINE_LOCK).size(), locks_asked);
    player.expectGone("zhe_4");
    player.tap("lock_1").wait(1).expectGone("zhe_1");
    EXPECT_EQ(flags().slot_machine_lock(), 6);

    player.tap("btn_play").expectText(LANG("LEAGUE_ACT_TAB_PLAY_TITLE")).wait(1).expectGone("ItemPop");

    const auto lamps = [&](const char* column) {
        std::vector<std::string> pictures;
        for (const auto& lamp : player.find<Node>(std::string("bg/") + column)->children()) {
            pictures.push_back(lamp.as<Image>()->picture().name);
        }
        return pictures;
    };
    const auto lit = [](int lamp, bool on) {
        return fmt::format("icon/leagueplay/{}_{}.png", lamp % 2 != 0 ? "light_yellow" : "light_red",
                           on ? "on" : "off");
    };
    const auto now = lamps("light_left");
    ASSERT_EQ(now.size(), 6U);
    const bool odd_on = now[0] == lit(1, true);
    for (const auto* column : {"light_left", "light_right"}) {
        const auto shown = lamps(column);
        for (int lamp = 1; lamp <= 6; ++lamp) EXPECT_EQ(shown[lamp - 1], lit(lamp, (lamp % 2 != 0) == odd_on)) << lamp;
    }
    player.wait(0.5);
    const auto next = lamps("light_right");
    for (int lamp = 1; lamp <= 6; ++lamp) EXPECT_EQ(next[lamp - 1], lit(lamp, (lamp % 2 != 0) != odd_on)) << lamp;
}

}  // namespace
}  // namespace korvane
