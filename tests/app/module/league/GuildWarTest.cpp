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

LogicMsg_pb::LeagueBattleOpenConfig window(int begin_hour, int begin_min, int end_hour, int end_min) {
    LogicMsg_pb::LeagueBattleOpenConfig config;
    config.set_begin_hour(begin_hour);
    config.set_begin_min(begin_min);
    config.set_end_hour(end_hour);
    config.set_end_min(end_min);
    for (const int day : {2, 4, 6}) config.mutable_open_days()->add_array(day);
    return config;
}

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
    const Case cases[] = {{19, 4, false},  {19, 5, true},  {20, 0, true},  {21, 30, true},
                          {21, 31, false}, {22, 0, false}, {18, 59, false}};
    for (const auto& [hour, minute, open] : cases)
        EXPECT_EQ(windowOpen(config, hour, minute), open) << hour << ":" << minute;
    const auto inverted = window(21, 0, 19, 0);
    for (const int hour : {18, 19, 20, 21, 22}) EXPECT_FALSE(windowOpen(inverted, hour, 0)) << hour;
}

TEST(GuildWarRules, TheTimerShowsTheStartWhileItIsAheadThenTheCooldown) {
    struct Case {
        std::int64_t start, cooldown, now;
        Kind kind;
        std::int64_t seconds;
    };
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

TEST(GuildWarRules, HousesAndScoresAreFoundForThePlayersOwnGuildOnly) {
    LogicMsg_pb::BattleLeagueInfoList list;
    *list.add_list() = side(1, 0, {{}, {}, {7, 8}});
    *list.add_list() = side(2, 0, {{9}});
    EXPECT_EQ(ownHouse(list, 1, 8), 3);
    EXPECT_EQ(ownHouse(list, 2, 8), std::nullopt) << "not his guild's side";
    EXPECT_EQ(ownHouse(list, 1, 9), std::nullopt);
    EXPECT_EQ(playersIn(list.list(0), 3), 2);
    EXPECT_EQ(playersIn(list.list(1), 5), 0) << "a house the list does not carry";

    LogicMsg_pb::BattleLeagueInfoList push;
    auto& other = *push.add_list();
    other.set_league_id(2);
    auto& entry = *other.mutable_member_scores()->add_array();
    entry.set_id(8);
    entry.set_value(40);
    EXPECT_EQ(ownScore(push, 1, 8), std::nullopt) << "a push for another guild only";
    EXPECT_EQ(ownScore(push, 2, 8), 40);
    EXPECT_EQ(ownScore(push, 2, 5), std::nullopt);
}

TEST(GuildWarRules, APushReplacesOrMergesKeptGuildsAndPassesOverOthers) {
    LogicMsg_pb::BattleLeagueInfoList kept;
    *kept.add_list() = side(1, 10, {{7}});
    *kept.add_list() = side(2, 20, {{9}});
    LogicMsg_pb::BattleLeagueInfoList scores;
    auto& score = *scores.add_list();
    score.set_league_id(2);
    score.set_score(55);
    scores.add_list()->set_league_id(3);
    mergeSides(kept, scores);
    ASSERT_EQ(kept.list_size(), 2);
    EXPECT_EQ(kept.list(1).score(), 55);
    EXPECT_EQ(playersIn(kept.list(1), 1), 1) << "a score push keeps the seats";

    LogicMsg_pb::BattleLeagueInfoList change;
    *change.add_list() = side(1, 10, {{}, {7}});
    *change.add_list() = side(3, 0, {{5}});
    replaceSides(kept, change);
    ASSERT_EQ(kept.list_size(), 2);
    EXPECT_EQ(ownHouse(kept, 1, 7), 2);
    EXPECT_EQ(kept.list(1).league_id(), 2);
}

class GuildWarTabTest : public support::KitTest {};

TEST_F(GuildWarTabTest, AHousesPointsASecondReadRightForOneAsForMore) {
    for (const int points : {1, 2, 3}) {
        const auto text =
            std::regex_replace(LANG("LEAGUE_WAR_POS_NOTICE", {{"num", points}}), std::regex("<[^>]*>"), "");
        EXPECT_THAT(text, testing::HasSubstr(std::to_string(points)));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("1 points")));
    }
}

TEST_F(GuildWarTabTest, TheTabRefusesWhatTheCalendarOrThePositionForbids) {
    using enum LogicMsg_pb::LeaguePosTypes;
    const auto config = window(19, 5, 21, 30);
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_COMMON, 4), "LEAGUE_WAR_APPLY_POWER_NOTICE");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_COMMON, 3), "LEAGUE_WAR_APPLY_POWER_NOTICE");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_HEAD, 3), "LEAGUE_WAR_TIME_NOT_RIGHT");
    EXPECT_EQ(LeagueWar::signUpRefusal(config, LEAGUE_POS_HEAD, 4), "");
    EXPECT_EQ(LeagueWar::entryRefusal(config, 21, 30), "");
    const auto early = window(9, 5, 21, 0);
    EXPECT_EQ(LeagueWar::entryRefusal(early, 21, 1),
              LANG("LEAGUE_WAR_TIME_ERROR",
                   {{"begin_hour", "9"}, {"begin_min", "05"}, {"end_hour", "21"}, {"end_min", "00"}}));
    EXPECT_THAT(LeagueWar::entryRefusal(early, 21, 1), testing::HasSubstr("9:05"));
}

}  // namespace
}  // namespace korvane
