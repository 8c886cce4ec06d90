// The evening tournament from the city: a seat taken and lost to a bot, challenges played and left to the server, a
// bet, the bracket, the champion with the gift and the ranking, and the next evening's groups.

#include <gmock/gmock.h>

#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "sandbox/Feature.h"
#include "sandbox/features/tournament/Tournament.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

constexpr int kQualifyAt = sandbox::kTourNoticeSeconds + 60;
constexpr int kGuessAt = sandbox::kTourNoticeSeconds + sandbox::kTourQualifySeconds + 30;
constexpr int kMatchAt = kGuessAt + sandbox::kTourGuessSeconds;
constexpr int kOverAt = kMatchAt + 4 * (sandbox::kTourMatchSeconds + sandbox::kTourRestSeconds) + 60;
constexpr int kDay = 24 * 60 * 60;

class TournamentPictures : public BilingualJourney {
protected:
    TournamentPictures() : BilingualJourney({.check_layouts = true}) {}

    /// The start of the evening's hours, on the sandbox's day.
    int evening() {
        int start = 0;
        sandbox.edit(kVeteran, [&](Role& role) { start = role.world.dayStart() + 20 * 3600 + 30 * 60; });
        return start;
    }

    void enterAt(int moment) {
        sandbox.setTime(moment);
        // The back button closes the seat list or a pairing first.
        for (int taps = 0; taps < 3 && player.sees("ArenaScene"); ++taps) player.tap("btn_back").wait(1);
        player.wait(1).tap("img_battle_activity").expectShown("ArenaScene").wait(1);
    }

    /// The seat of the last take, as the sandbox received it.
    int takenSeat() {
        const auto taken = sandbox.requests(TOURNAMENT_TAKE_POS);
        return taken.empty() ? 0 : RESP<Base_pb::Int32ID>(taken.back().body).id();
    }

    void expectHoldingsAgree() {
        player.waitFor("the holdings", [&] {
            const auto account = sandbox.account(kVeteran);
            return state::player().point() == account.point() && state::player().money() == account.money();
        });
    }
};

INSTANTIATE_TEST_SUITE_P(, TournamentPictures, support::kBothLanguages, support::languageName);

TEST_P(TournamentPictures, ASeatIsTakenLostAndFoughtForThenBetOnTillTheChampionIsCrowned) {
    const int start = evening();
    sandbox.setTime(start + kQualifyAt);
    sandbox.edit(kVeteran, [](Role& role) { sandbox::holdTournamentBots(role.world, true); });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    player.tap("img_battle_activity").wait(1);
    player.expectScene("ArenaScene");
    player.expectShown("group_list/#0");
    snapshot("tournament-groups");
    player.tap("group_list/#0").expectShown("seat_list").wait(1);
    snapshot("tournament-seats");
    player.tap("btn_back").expectShown("group_list");

    // The quick challenge goes for an empty seat, which the player takes.
    player.tap("battle").expectShown("ArenaSelect").wait(1);
    EXPECT_FALSE(player.sees("ArenaSelect/bg/formation_leizhu"));
    snapshot("tournament-take");
    player.tap("ArenaSelect/btn_challenge").expectGone("ArenaSelect").wait(1);
    const int seat = takenSeat();
    ASSERT_GT(seat, 0);
    player.expectTextContaining("panel_bottom/img_bg/text1", player.options.english ? "Holding" : "守擂");

    // A bot takes it; the notice's link opens the seat again, now to challenge the bot, and the battle is played.
    player.wait(45);
    sandbox.edit(kVeteran, [seat](Role& role) { sandbox::moveTournamentBot(role.world, 20, seat); });
    player.expectShown("panel_bottom/img_bg/text2").wait(1);
    snapshot("tournament-lost");
    player.tap("panel_bottom/img_bg/text2").expectShown("ArenaSelect/bg/formation_leizhu").wait(1);
    snapshot("tournament-challenge");
    player.tap("ArenaSelect/btn_challenge").expectGone("ArenaSelect").expectShown("BattleBeginLayer").wait(2);
    snapshot("tournament-begin");
    player.tap("BattleBeginLayer/btn_play");
    player.winBattle();
    player.tap("win_activity/btn_ok").wait(2);
    player.expectScene("ArenaScene");
    EXPECT_EQ(state::player().flag_tour_times(), 1);
    player.waitFor("the seat won back",
                   [&] { return player.sees("panel_bottom/img_bg/text1") && !player.sees("battle"); });

    // Lost once more, and challenged again; left alone, the pop-up leaves the battle to the server after ten seconds.
    sandbox.edit(kVeteran, [seat](Role& role) { sandbox::moveTournamentBot(role.world, 21, seat); });
    player.tap("panel_bottom/img_bg/text2").expectShown("ArenaSelect/bg/formation_leizhu").wait(1);
    player.tap("ArenaSelect/btn_challenge").expectShown("BattleBeginLayer");
    const auto reports = sandbox.requests(BATTLE_CLIENT_LOAD_OK).size();
    player.wait(9);
    EXPECT_EQ(sandbox.requests(BATTLE_CLIENT_LOAD_OK).size(), reports);
    player.wait(2).expectGone("BattleBeginLayer");
    EXPECT_EQ(sandbox.requests(BATTLE_CLIENT_LOAD_OK).size(), reports + 1);
    player.waitFor("the server's result", [&] { return state::player().flag_is_in_tour_challenge() == 0; });
    EXPECT_EQ(state::player().flag_tour_times(), 2);

    // The seat won back by the server is held to the close of the qualifying, and paid for as the betting begins.
    const auto shells = sandbox.account(kVeteran).bullet_shell();
    enterAt(start + kGuessAt);
    player.expectShown("group_list/#0");
    EXPECT_GT(sandbox.account(kVeteran).bullet_shell(), shells);
    player.waitFor("the shells",
                   [&] { return state::player().bullet_shell() == sandbox.account(kVeteran).bullet_shell(); });
    expectHoldingsAgree();

    // A bet of 40000 coins, typed, on a holder.
    const auto coins = sandbox.account(kVeteran).money();
    player.tap("group_list/#0").expectShown("seat_list").wait(1);
    snapshot("tournament-betting");
    int holder = -1;
    for (int row = 0; row < 4 && holder < 0; ++row) {
        if (player.sees(fmt::format("seat_list/#{}/bg/choose/xia2", row))) holder = row;
    }
    ASSERT_GE(holder, 0);
    player.tap(fmt::format("seat_list/#{}", holder)).expectShown("ArenaQuiz").wait(1);
    player.type("ArenaQuiz/inpute_money", "40000");
    snapshot("tournament-bet");
    player.tap("ArenaQuiz/btn_normal").expectGone("ArenaQuiz").wait(1);
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins - 40000);
    EXPECT_NE(state::player().flag_tour_guess(), 0);
    player.expectShown(fmt::format("seat_list/#{}/bg/choose/xia", holder));

    // The bracket of nine group winners: five pairings, the last of one.
    enterAt(start + kMatchAt);
    player.expectShown("group_list/#4");
    snapshot("tournament-bracket");
    player.tap("group_list/#4").expectShown("VsNode").wait(1);
    EXPECT_TRUE(player.sees("VsNode/empty2"));
    snapshot("tournament-pairing");
    player.tap("btn_back").expectGone("VsNode").expectShown("group_list");

    // The evening is over: the champion, the gift once, and the ranking.
    enterAt(start + kOverAt);
    player.expectShown("ArenaChampion").wait(1);
    snapshot("tournament-champion");
    player.tap("ArenaChampion/btn_gift").expectShown("ItemPop").wait(1);
    snapshot("tournament-gift");
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    player.tap("ArenaChampion/btn_rank").expectShown("ArenaRank").wait(1);
    snapshot("tournament-ranking");
    player.tap("ArenaRank/back").expectGone("ArenaRank");
    expectHoldingsAgree();

    // The next evening's groups, which the player holds no seat of.
    enterAt(start + kDay + kQualifyAt);
    player.expectShown("group_list/#8");
    EXPECT_FALSE(player.sees("ArenaChampion"));
    snapshot("tournament-next-day");
}

// The seat's pop-up shows the player's line-up and its power as the heroes now stand: a hero whose power a push or
// another screen raises while it is open counts at once.
TEST_P(TournamentPictures, TheSeatsLineUpFollowsTheHeroes) {
    sandbox.setTime(evening() + kQualifyAt);
    sandbox.edit(kVeteran, [](Role& role) { sandbox::holdTournamentBots(role.world, true); });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    player.tap("img_battle_activity").wait(1);
    player.expectScene("ArenaScene");
    player.tap("battle").expectShown("ArenaSelect").wait(1);
    const auto line_up = state::comm().getBattleList(LogicMsg_pb::BATTLE_LIST_TYPE_TOURNAMENT);
    ASSERT_TRUE(line_up && line_up->id_heros().array_size() > 0);
    double power = 0;
    for (const auto id : line_up->id_heros().array()) {
        if (const auto hero = state::hero().getHero(id)) power += hero->attrs().power();
    }
    auto stronger = *state::hero().getHero(line_up->id_heros().array(0));
    stronger.mutable_attrs()->set_power(stronger.attrs().power() + 1000);
    state::hero().putHero(stronger);
    player.wait(0.5).expectTextContaining("ArenaSelect/bg/power_self",
                                          std::to_string(static_cast<std::int64_t>(power + 1000)));
    player.tap("ArenaSelect/btn_cancel").expectGone("ArenaSelect");
}

}  // namespace
}  // namespace korvane
