/*
 * Checks the team room rules: opening hours, the minimum power a player types, and who is in a
 * room and leads it. The hour rules take a std::tm, so the tests pass made-up times and do not
 * depend on the clock.
 */
#include <gtest/gtest.h>

#include "app/comm/TeamRooms.h"

namespace korvane::team_rooms {
namespace {

// Weekdays count from Sunday as 0. The other fields stay zero, so the result is no real date and
// suits only rules that read these three.
std::tm at(int weekday, int hour, int minute) {
    std::tm time{};
    time.tm_wday = weekday;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

TEST(TeamRoomsTest, DoubleRewardHours) {
    for (const int hour : {11, 14, 20, 23, 0}) EXPECT_FALSE(isDoubleRewardHour(at(1, hour, 0))) << hour;
    for (const int hour : {12, 13, 21, 22}) EXPECT_TRUE(isDoubleRewardHour(at(1, hour, 59))) << hour;
}

TEST(TeamRoomsTest, ApartGroupHours) {
    // On weekday 3 the team window takes in both 21:30 and 22:30. Solo play is open in all these
    // rows but Sunday 23:10.
    const struct {
        int weekday, hour, minute;
        bool team, solo;
    } cases[] = {
        {3, 21, 29, false, true},  {3, 21, 30, true, true},  {3, 22, 30, true, true},  {3, 22, 31, false, true},
        {0, 23, 10, false, false}, {0, 22, 59, false, true}, {6, 23, 30, false, true}, {1, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        const auto time = at(c.weekday, c.hour, c.minute);
        EXPECT_EQ(isApartTeamOpen(time), c.team) << c.weekday << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(!isApartSoloClosed(time), c.solo) << c.weekday << " " << c.hour << ":" << c.minute;
    }
}

TEST(TeamRoomsTest, MinimumPowerIsAWholeNumberThatFits) {
    EXPECT_EQ(parseMinPower(""), 0);
    EXPECT_EQ(parseMinPower("0"), 0);
    EXPECT_EQ(parseMinPower("15000"), 15000);
    EXPECT_EQ(parseMinPower("2147483647"), 2147483647);
    // 2147483648 is one more than an int holds. Signs, spaces and trailing letters are refused
    // too, while an empty text counts as 0.
    for (const auto* wrong : {"abc", "-5", "1.5", "2147483648", "99999999999999999999", "12a", " 5", "+5"}) {
        EXPECT_FALSE(parseMinPower(wrong)) << wrong;
    }
}

TEST(TeamRoomsTest, MembershipAndLeaderCheckAnEmptyRoom) {
    LogicMsg_pb::TableTeamInfo room;
    EXPECT_FALSE(placeOf(room, 7));
    EXPECT_FALSE(isLeader(room, 7));
    // Places count from 0 in the order of joining the list, and the player at place 0 leads.
    for (const std::int64_t id : {5, 7}) room.mutable_players()->add_list()->mutable_info()->set_account_id(id);
    EXPECT_TRUE(isLeader(room, 5));
    EXPECT_FALSE(isLeader(room, 7));
    EXPECT_EQ(placeOf(room, 7), 1);
    EXPECT_EQ(memberCount(room), 2);
}

}  // namespace
}  // namespace korvane::team_rooms
