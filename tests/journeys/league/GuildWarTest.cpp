// The guild war: a deputy signs the guild up, the match alert leads to the map, a seat in house 1 is taken, left
// before the start and taken again, the server's battle is won, the war's result is shown and left; a member who is
// expelled while on the map leaves it for the guild list.

#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/GuildWar.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class GuildWarPictures : public BilingualJourney {
protected:
    void evening() {
        int start = 0;
        sandbox.edit(kVeteran, [&](Role& role) { start = role.world.dayStart() + 20 * 3600; });
        sandbox.setTime(start);
    }
    /// From the city's guild building to the war card of the hub's activities, which opens on the war tab.
    void openWarTab() {
        player.tap("img_league");
        player.expectScene("LeagueScene").wait(2);
        player.tap("btn3").wait(1).tap("act_3");
        player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueWar");
    }
    std::int64_t guildId() {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { id = role.player().league_id(); });
        return id;
    }
};
INSTANTIATE_TEST_SUITE_P(, GuildWarPictures, support::kBothLanguages, support::languageName);

TEST_P(GuildWarPictures, ADeputySignsUpSitsInAHouseWinsABattleAndSeesTheResult) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    evening();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    openWarTab();
    snapshot("league-war-tab");
    player.tap("LeagueWar/btn_enter").wait(1);
    player.expectText("LeagueWar/btn_enter", GetParam() == std::string("en") ? "Enter" : "进入战场");
    player.wait(2).expectShown("Alert");
    snapshot("league-war-match");
    player.tap("Alert/btn_1").wait(1);
    player.expectScene("LeagueWarScene").wait(1);
    player.expectShown("img_house_1").expectShown("img_house_5").expectShown("label_timer");
    snapshot("league-war-map");

    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer");
    player.wait(1);
    snapshot("league-war-house");
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectShown("wait_notice");
    snapshot("league-war-seated");
    // Before the start a seat is left at once, and the layer stays open with the button to sit again.
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectGone("wait_notice").expectShown("LeagueWarVSLayer");
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectShown("wait_notice");

    // The server pairs the seated once the fighting begins.
    player.waitFor(
        "the war battle", [&] { return player.sees("BattleScene"); }, sandbox::kWarReadySeconds + 20);
    player.winBattle().wait(3);
    snapshot("league-war-battle-result");
    player.tap("btn_ok");
    player.waitFor(
        "the map again", [&] { return player.sees("LeagueWarVSLayer"); }, 30);
    snapshot("league-war-feed");

    sandbox.edit(kVeteran, [&](Role& role) { sandbox::endGuildWar(role.world, role.player().league_id()); });
    player.wait(1).expectShown("LeagueWarResultLayer");
    EXPECT_EQ(state::league().league_battle_result.is_win(), 1);
    snapshot("league-war-result");
    player.tap("LeagueWarResultLayer/btn_ok").wait(1);
    player.expectGone("LeagueWarResultLayer");
    player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueWar");
    snapshot("league-war-tab-entry");
}

TEST_P(GuildWarPictures, AMemberExpelledWhileOnTheMapLeavesItForTheGuildList) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    evening();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    openWarTab();
    player.tap("LeagueWar/btn_enter").wait(3).expectShown("Alert").tap("Alert/btn_1").wait(1);
    player.expectScene("LeagueWarScene").wait(1);
    sandbox.edit(kVeteran, [](Role& role) {
        role.player().set_league_id(0);
        role.player().set_league_pos(LogicMsg_pb::LEAGUE_POS_COMMON);
    });
    player.wait(1);
    ASSERT_EQ(state::player().getPlayerInfo().league_id(), 0);
    player.tap("btn_back").wait(1);
    player.expectScene("LeagueScene").expectShown("apply_view");
}

}  // namespace
}  // namespace korvane
