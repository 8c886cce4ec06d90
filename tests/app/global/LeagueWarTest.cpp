#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "tests/app/global/StateTest.h"

namespace korvane {
namespace {

using LeagueWarState = StateTest;
using LogicMsg_pb::BattleLeagueInfoList;

/// The seats of each guild, house by house, and its score.
std::string drawn(const LeagueManager& league) {
    if (!league.battleList()) return "none";
    std::string shown;
    for (const auto& side : league.battleList()->list()) {
        shown += std::to_string(side.league_id()) + ":" + std::to_string(side.score());
        for (const auto& pos : side.pos_list().list()) shown += " " + std::to_string(pos.player_list().list_size());
        shown += "; ";
    }
    return shown + "mine " + std::to_string(league.warScore());
}

TEST_F(LeagueWarState, TheBattleListTakesItsReplyAndMergesEachPushAsItsKindSaysAndSaysSoOnItsOwn) {
    state::player().setPlayerInfo(msg("account_id: 8 league_id: 1"));
    auto& league = state::league();
    league.setLeagueInfo(msg("league_id: 1"));
    int guild_told = 0;
    const Object listener;
    league.changed.connect(&listener, [&] { ++guild_told; });
    std::vector<std::string> seen;
    league.battle_changed.connect(&listener, [&] { seen.push_back(drawn(league)); });

    const auto list = [](const char* text) -> BattleLeagueInfoList { return msg(text); };
    const std::pair<std::function<void()>, std::vector<std::string>> writes[] = {
        // The next reply brings everything that a push before it would have said.
        {[&] { league.replaceBattleSides(list("list { league_id: 1 score: 3 }")); }, {}},
        {[&] { league.mergeBattleScores(list("list { league_id: 1 score: 3 }")); }, {}},
        {[&] {
             league.takeBattleList(list(
                 "list { league_id: 1 score: 10 member_scores { array { id: 8 value: 4 } }"
                 "       pos_list { list { index: 1 player_list { list { account_id: 7 } } } list { index: 2 } } }"
                 "list { league_id: 2 score: 20 pos_list { list { index: 1 player_list { list { } list { } } } } }"));
         },
         {"1:10 1 0; 2:20 2; mine 4"}},
        // Scores keep the seats; a guild that the list does not hold is passed over.
        {[&] { league.mergeBattleScores(list("list { league_id: 2 score: 55 } list { league_id: 3 score: 9 }")); },
         {"1:10 1 0; 2:55 2; mine 4"}},
        {[&] {
             league.mergeBattleScores(
                 list("list { league_id: 1 score: 12 member_scores { array { id: 8 value: 40 } } }"));
         },
         {"1:12 1 0; 2:55 2; mine 40"}},
        // A push of another guild's scores alone, or of the guild's without the player, leaves his own.
        {[&] { league.mergeBattleScores(list("list { league_id: 2 member_scores { array { id: 8 value: 70 } } }")); },
         {"1:12 1 0; 2:55 2; mine 40"}},
        {[&] { league.mergeBattleScores(list("list { league_id: 1 member_scores { array { id: 5 value: 70 } } }")); },
         {"1:12 1 0; 2:55 2; mine 40"}},
        // A seat list in a score push stands for the whole list.
        {[&] {
             league.mergeBattleScores(list("list { league_id: 2 pos_list { list { index: 1 } list { index: 2 } } }"));
         },
         {"1:12 1 0; 2:55 0 0; mine 40"}},
        // Whole guilds take the place of the kept ones, the player's score stays as the scores told it.
        {[&] {
             league.replaceBattleSides(
                 list("list { league_id: 1 score: 13 member_scores { array { id: 8 value: 90 } }"
                      "       pos_list { list { index: 1 } list { index: 2 player_list { list { account_id: 8 } } } } }"
                      "list { league_id: 4 score: 1 }"));
         },
         {"1:13 0 1; 2:55 0 0; mine 40"}},
        {[&] { league.forgetBattleList(); }, {"none"}},
        {[&] { league.replaceBattleSides(list("list { league_id: 1 score: 3 }")); }, {}},
    };
    for (const auto& [write, after] : writes) {
        seen.clear();
        write();
        EXPECT_EQ(seen, after);
    }
    EXPECT_EQ(guild_told, 0) << "the guild's record is not the battle list";
    EXPECT_EQ(league.warScore(), 0);
}

}  // namespace
}  // namespace korvane
