/*
 * Pins down when a challenge row is greyed, why entry to it is refused, how wide its reward strip
 * is, and which attempts and teams its lines have. The cases build their rows, moments and flags
 * by hand, so the time, level and zone age are plain inputs. Control runs in the order a hub would
 * need: a window is derived from a start and a length, isGreyed weighs it, and that answer is
 * handed to entryRefusal, which turns it into a message key or nothing.
 */
#include <gmock/gmock.h>

#include "app/comm/ChallengeRules.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane::challenge {
namespace {

TEST(ChallengeRules, WindowsEndWithoutWrappingAndCloseAtMidnight) {
    EXPECT_EQ(windowOf({0, 0}, 1440), (Window{{0, 0}, {24, 0}}));
    EXPECT_EQ(windowOf({20, 30}, 60), (Window{{20, 30}, {21, 30}}));
    EXPECT_EQ(windowOf({20, 45}, 30), (Window{{20, 45}, {21, 15}}));
    // The end hour may pass 24, which keeps the end after the start: 23:00 plus 120 minutes is
    // 25:00, whereas 1:00 would sort before the opening.
    EXPECT_EQ(windowOf({23, 0}, 120), (Window{{23, 0}, {25, 0}}));

    const RowState boss{"WorldBossScene", 22, {20, 0}, 30};
    const RowState late{"ExerciseScene", 1, {23, 0}, 120};
    // Level 80 and zone age 30 satisfy the limits of these rows, so only the clock decides below.
    const auto at = [](int hour, int minute) { return Moment{{hour, minute}, 80, 30}; };
    EXPECT_TRUE(isGreyed(boss, 1, at(19, 59)));
    // The closing minute still counts as open: 20:00 plus 30 minutes admits 20:30 and greys 20:31.
    EXPECT_FALSE(isGreyed(boss, 1, at(20, 30)));
    EXPECT_TRUE(isGreyed(boss, 1, at(20, 31)));
    EXPECT_FALSE(isGreyed(late, 1, at(23, 59)));
    // Half past midnight is compared as 0:30, not as 24:30, so the rest of a window ending at
    // 25:00 does not carry into the next day.
    EXPECT_TRUE(isGreyed(late, 1, at(0, 30)));
    EXPECT_FALSE(isGreyed({"ExerciseScene", 19, {0, 0}, 1440}, 1, at(0, 0)));
    EXPECT_FALSE(isGreyed({"ExerciseScene", 19, {0, 0}, 1440}, 1, at(23, 59)));
}

TEST(ChallengeRules, ZoneAgeCountsTheFirstDayAsOne) {
    EXPECT_EQ(zoneAgeDays(1000, 1000), 1);
    EXPECT_EQ(zoneAgeDays(1000 + 86'399, 1000), 1);
    EXPECT_EQ(zoneAgeDays(1000 + 86'400, 1000), 2);
    EXPECT_EQ(zoneAgeDays(1000 + 7 * 86'400, 1000), 8);
    // One second before the opening must give 0; a truncating division plus one would give 1.
    EXPECT_EQ(zoneAgeDays(999, 1000), 0);
}

TEST(ChallengeRules, YoungZonesGreyTheFourthPlaceAndRefuseTheArenaByItsScene) {
    const RowState boss{"WorldBossScene", 22, {0, 0}, 1440};
    const RowState arena{"ArenaScene", 34, {0, 0}, 1440};
    const RowState citadel{"CitadelScene", 45, {12, 0}, 360};
    const Moment young{{12, 0}, 80, 7};
    // With the shipped rows the fourth place is the world boss's, and the arena stands fifth.
    struct Greying {
        RowState row;
        int place;
        int zone_age;
        bool greyed;
    };
    for (const auto& [row, place, zone_age, greyed] : {
             // The age lock follows the place, not the scene: the boss is greyed in place 4 up to
             // day 7 and free on day 8, and the arena is greyed only when put there.
             Greying{boss, 4, 7, true},
             Greying{boss, 4, 8, false},
             Greying{arena, 5, 7, false},
             Greying{arena, 4, 1, true},
             Greying{citadel, 3, 7, false},
         }) {
        EXPECT_EQ(isGreyed(row, place, {{12, 0}, 80, zone_age}), greyed) << row.scene << " at " << place;
    }

    struct Case {
        RowState row;
        Moment moment;
        std::optional<std::string_view> refusal;
    };
    // Rows with two obstacles fix the order of the checks. The arena at level 10 on day 7 reports
    // the zone age, and the citadel at level 40 and 11:59 reports the level before the closed
    // window. The citadel opens a day later than the arena, on day 9.
    const Case cases[] = {
        {arena, young, "CHALLENGE_ERROR4"},
        {arena, {{12, 0}, 10, 7}, "CHALLENGE_ERROR4"},
        {arena, {{12, 0}, 80, 8}, std::nullopt},
        {citadel, {{12, 0}, 80, 8}, "CHALLENGE_ERROR5"},
        {citadel, {{12, 0}, 80, 9}, std::nullopt},
        {citadel, {{11, 59}, 80, 9}, "CHALLENGE_ERROR3"},
        {citadel, {{11, 59}, 40, 9}, "CHALLENGE_OPEN_LVLOCK"},
        {boss, {{12, 0}, 21, 30}, "CHALLENGE_OPEN_LVLOCK"},
        {{"", 1, {0, 0}, 1440}, young, "CHALLENGE_ERROR2"},
    };
    // A window that has opened since the hub was made still refuses until the hub is made again.
    EXPECT_EQ(entryRefusal(boss, {{12, 0}, 80, 30}, true), "CHALLENGE_ERROR3");
    // Greying is asked for place 1, so the rule of the fourth place cannot colour these refusals.
    for (const auto& [row, moment, refusal] : cases) {
        EXPECT_EQ(entryRefusal(row, moment, isGreyed(row, 1, moment)), refusal)
            << row.scene << " lv" << moment.level << " day" << moment.zone_age;
    }
}

TEST(ChallengeRules, RewardStripWidths) {
    // Each further icon adds 78 to the first 70, until the strip stops at 230 instead of 304 for
    // four; no icons give 0, not -8.
    for (const auto& [icons, width] : {std::pair{1, 70.0}, {2, 148.0}, {3, 226.0}, {4, 230.0}, {0, 0.0}}) {
        EXPECT_EQ(rewardListWidth(icons), width) << icons;
    }
}

TEST(ChallengeRules, LinesAttemptsAndDifficulties) {
    LogicMsg_pb::PlayerFlag flags;
    flags.set_pass_money_max(5);
    flags.set_pass_money(5);
    flags.set_pass_money_2(2);
    // A negative count of used attempts yields 0, not 5 - (-1) = 6.
    flags.set_pass_money_3(-1);
    EXPECT_EQ(attemptsLeft(flags, 1), 0);
    EXPECT_EQ(attemptsLeft(flags, 2), 3);
    EXPECT_EQ(attemptsLeft(flags, 3), 0);

    EXPECT_EQ(baseTeam(2), 3031);
    EXPECT_EQ(difficultyTeam(1, 0), 3011);
    // Offsets 0 to 9 cover teams 3011 to 3020, so 9 is the last valid one.
    EXPECT_EQ(difficultyTeam(1, 9), 3020);
    // The eleventh would be another line's first stage.
    EXPECT_EQ(difficultyTeam(1, 10), std::nullopt);
    EXPECT_EQ(numeral(1), "I");
    EXPECT_EQ(numeral(6), "VI");
    EXPECT_EQ(numeral(7), "");
    EXPECT_EQ(rewardFactor(0), "1");
    // Each step adds a half, and whole results carry no decimals: 1 + 2 x 0.5 prints as 2.
    EXPECT_EQ(rewardFactor(1), "1.5");
    EXPECT_EQ(rewardFactor(2), "2");
    EXPECT_EQ(rewardFactor(5), "3.5");
}

}  // namespace
}  // namespace korvane::challenge
