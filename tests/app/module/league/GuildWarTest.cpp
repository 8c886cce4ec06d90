/*
 * Checks when a guild war can be entered, which timer is shown, where a player stands and why the
 * tab refuses him. The rule tests run on messages built by `window` and `side`, while the tab
 * tests use the kit's fixture and look at the texts and keys given to the player.
 */
#include <regex>

#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/module/league/war/LeagueWar.h"
#include "app/module/league/war/WarRules.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using namespace league_war;
using Kind = Countdown::Kind;

// The open days are fixed at 2, 4 and 6, so a test picks an open or a closed day through the day
// it passes in.
LogicMsg_pb::LeagueBattleOpenConfig window(int begin_hour, int begin_min, int end_hour, int end_min) {
    LogicMsg_pb::LeagueBattleOpenConfig config;
    config.set_begin_hour(begin_hour);
    config.set_begin_min(begin_min);
    config.set_end_hour(end_hour);
    config.set_end_min(end_min);
    for (const int day : {2, 4, 6}) config.mutable_open_days()->add_array(day);
    return config;
}

// Each inner list is one house, numbered from 1 by its position. An empty list still makes a
// house, which keeps the numbers of those after it.
LogicMsg_pb::BattleLeagueInfo side(std::int64_t league_id, int score, std::vector<std::vector<std::int64_t>> houses) {
    LogicMsg_pb::BattleLeagueInfo made;
    made.set_league_id(league_id);
    made.set_score(score);
    for (std::size_t at = 0; at < houses.size(); ++at) {
        auto& pos = *made.mutable_pos_list()->add_list();
        pos.set_index(static_cast<int>(at) + 1);
        for (const auto id : houses[at]) pos.mutable_player_list()->add_list()->set_account_id(id);
    }
    return made;
}

TEST(GuildWarRules, TheWindowHoldsItsFirstAndLastMinuteAndAnInvertedOneIsNeverOpen) {
    const auto config = window(19, 5, 21, 30);
    struct Case {
        int hour, minute;
        bool open;
    };
    // Both ends count to the full minute: 21:30 is still open and 21:31 is not.
    const Case cases[] = {{19, 4, false},  {19, 5, true},  {20, 0, true},  {21, 30, true},
                          {21, 31, false}, {22, 0, false}, {18, 59, false}};
    for (const auto& [hour, minute, open] : cases)
        EXPECT_EQ(windowOpen(config, hour, minute), open) << hour << ":" << minute;
    // A window that ends before it begins is not read as running past midnight.
    const auto inverted = window(21, 0, 19, 0);
    for (const int hour : {18, 19, 20, 21, 22}) EXPECT_FALSE(windowOpen(inverted, hour, 0)) << hour;
}

TEST(GuildWarRules, TheTimerShowsTheStartWhileItIsAheadThenTheCooldown) {
    struct Case {
        std::int64_t start, cooldown, now;
        Kind kind;
        std::int64_t seconds;
    };
    // In the first case both times lie ahead and the start is the one shown. A time equal to now
    // has already passed, so the third case shows nothing.
    const Case cases[] = {
        {1100, 1200, 1000, Kind::Start, 100},
        {900, 1037, 1000, Kind::Cooldown, 37},
        {1000, 1000, 1000, Kind::None, 0},
        {0, 0, 1000, Kind::None, 0},
    };
    for (const auto& [start, cooldown, now, kind, seconds] : cases) {
        const auto shown = countdown(start, cooldown, now);
        EXPECT_EQ(shown.kind, kind) << start << " " << cooldown;
        EXPECT_EQ(shown.seconds, seconds);
    }
}

TEST(GuildWarRules, HousesAreFoundForThePlayersOwnGuildOnly) {
    LogicMsg_pb::BattleLeagueInfoList list;
    *list.add_list() = side(1, 0, {{}, {}, {7, 8}});
    *list.add_list() = side(2, 0, {{9}});
    EXPECT_EQ(ownHouse(list, 1, 8), 3);
    // Player 8 is in house 3 of guild 1, but the search stays within the side of the guild that is
    // asked for.
    EXPECT_EQ(ownHouse(list, 2, 8), std::nullopt) << "not his guild's side";
    EXPECT_EQ(ownHouse(list, 1, 9), std::nullopt);
    EXPECT_EQ(playersIn(list.list(0), 3), 2);
    EXPECT_EQ(playersIn(list.list(1), 5), 0) << "a house the list does not carry";
}

class GuildWarTabTest : public support::KitTest {};

TEST_F(GuildWarTabTest, AHousesPointsASecondReadRightForOneAsForMore) {
    for (const int points : {1, 2, 3}) {
        // The markup is taken out first, since a tag between the number and the word would hide a
        // wrong "1 points" from the search below.
        const auto text =
            std::regex_replace(LANG("LEAGUE_WAR_POS_NOTICE", {{"num", points}}), std::regex("<[^>]*>"), "");
        EXPECT_THAT(text, testing::HasSubstr(std::to_string(points)));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("1 points")));
    }
}

TEST_F(GuildWarTabTest, TheTabRefusesWhatTheCalendarOrThePositionForbids) {
    using enum LogicMsg_pb::LeaguePosTypes;
    const auto config = window(19, 5, 21, 30);
    // The position is checked before the day: a common member gets the same refusal on open day 4
    // and on closed day 3. Only the head gets as far as the calendar, and an empty text means that
    // nothing forbids it.
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_COMMON, 4), "LEAGUE_WAR_APPLY_POWER_NOTICE");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_COMMON, 3), "LEAGUE_WAR_APPLY_POWER_NOTICE");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_HEAD, 3), "LEAGUE_WAR_TIME_NOT_RIGHT");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_HEAD, 4), "");
    EXPECT_EQ(LeagueWar::entryRefusal(config, 21, 30), "");
    const auto early = window(9, 5, 21, 0);
    // Minutes are padded to two digits and hours are not, so the window reads 9:05 to 21:00. The
    // refusal here is the finished text, where `signUpRefusal` gives back a bare key.
    EXPECT_EQ(LeagueWar::entryRefusal(early, 21, 1),
              LANG("LEAGUE_WAR_TIME_ERROR",
                   {{"begin_hour", "9"}, {"begin_min", "05"}, {"end_hour", "21"}, {"end_min", "00"}}));
    EXPECT_THAT(LeagueWar::entryRefusal(early, 21, 1), testing::HasSubstr("9:05"));
}

}  // namespace
}  // namespace korvane
