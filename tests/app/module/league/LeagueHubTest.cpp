#include <ctime>

#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/LeagueScene.h"
#include "app/module/league/LeagueScience.h"
#include "app/module/league/LeagueViews.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

LeagueStaff::Member member(std::int64_t id, LogicMsg_pb::LeaguePosTypes pos) {
    LeagueStaff::Member made;
    made.mutable_member()->set_account_id(id);
    made.mutable_member()->set_pos(pos);
    return made;
}

std::vector<int> positions(const std::vector<LeagueStaff::Member>& members) {
    std::vector<int> found;
    for (const auto& each : members) found.push_back(each.member().pos());
    return found;
}

LogicMsg_pb::LeagueTech tech(int id, int level, int exp = 0) {
    LogicMsg_pb::LeagueTech made;
    made.set_tech_id(id);
    made.set_tech_lv(level);
    made.set_exp(exp);
    return made;
}

class LeagueHubTest : public support::KitTest {};

TEST_F(LeagueHubTest, TheActivityCardsPutAWarAndALiveBossFirst) {
    struct Case {
        bool war, boss;
        std::vector<int> order;
    };
    const Case cases[] = {
        {true, true, {3, 4, 1, 2, 5}},
        {true, false, {3, 1, 2, 5, 4}},
        {false, true, {4, 1, 2, 5, 3}},
        {false, false, {1, 2, 5, 3, 4}},
    };
    for (const auto& [war, boss, order] : cases) {
        EXPECT_THAT(LeagueScene::activityOrder(war, boss), ElementsAreArray(order)) << war << boss;
    }
}

TEST_F(LeagueHubTest, ALogLineShowsTheLocalTimeOfDayAloneBeforeTheServersWords) {
    std::tm morning{};
    morning.tm_year = 2026 - 1900;
    morning.tm_mon = 3;
    morning.tm_mday = 2;
    morning.tm_hour = 9;
    morning.tm_min = 5;
    morning.tm_sec = 3;
    morning.tm_isdst = -1;
    LogicMsg_pb::LeagueLog log;
    log.set_log_time(static_cast<int>(std::mktime(&morning)));
    log.set_msg("<y>Anvil<w> joined");
    EXPECT_EQ(LeagueLog::formatLine(log), "<o>[09:05:03] <w><y>Anvil<w> joined");
    log.set_log_time(log.log_time() + 24 * 3600);
    EXPECT_EQ(LeagueLog::formatLine(log), "<o>[09:05:03] <w><y>Anvil<w> joined") << "the next day looks alike";
}

TEST_F(LeagueHubTest, APositionRecordNamingANewHeadMakesTheOldOneACommonMember) {
    using enum LogicMsg_pb::LeaguePosTypes;
    std::vector members{member(1, LEAGUE_POS_HEAD), member(2, LEAGUE_POS_VICE_HEAD), member(3, LEAGUE_POS_COMMON)};
    LogicMsg_pb::LeagueMemberInfo record;
    record.set_account_id(3);
    record.set_pos(LEAGUE_POS_VICE_HEAD);
    record.set_contribution(40);
    LeagueStaff::applyPosition(members, record);
    EXPECT_THAT(positions(members), ElementsAre(1, 2, 2));
    EXPECT_EQ(members[2].member().contribution(), 40);
    record.set_account_id(2);
    record.set_pos(LEAGUE_POS_HEAD);
    LeagueStaff::applyPosition(members, record);
    EXPECT_THAT(positions(members), ElementsAre(0, 1, 2));
    // The head hands over to 3, and is a common member himself.
    LeagueStaff::applyTransfer(members, 3, 2);
    EXPECT_THAT(positions(members), ElementsAre(0, 0, 1));
}

TEST_F(LeagueHubTest, ATechnologysTargetIsItsNextLevelOrLevelOneAndNoneAtTheTop) {
    EXPECT_FALSE(league_tech::currentRow(tech(2, 0)));
    ASSERT_TRUE(league_tech::targetRow(tech(2, 0)));
    EXPECT_EQ((*league_tech::targetRow(tech(2, 0)))->lv(), 1);
    EXPECT_EQ((*league_tech::targetRow(tech(2, 3)))->need_lv(), 4) << "level 4 of the boss needs guild level 4";
    EXPECT_FALSE(league_tech::targetRow(tech(1, 12))) << "the guild's highest level";
    EXPECT_FALSE(league_tech::targetRow(tech(99, 0))) << "a technology of no row";
    // The guild level's effect is a count; the boss's is worded by its row; the research's is a percentage.
    const auto cap = league_tech::effectOf(*league_tech::currentRow(tech(1, 6)));
    EXPECT_EQ(cap.adds, LANG("LEAGUE_TECH_UP_VALUE1", {{"value", "12"}}));
    const auto boss = league_tech::effectOf(*league_tech::currentRow(tech(2, 1)));
    EXPECT_EQ(boss.adds, "");
    EXPECT_EQ(boss.desc, (*league_tech::currentRow(tech(2, 1)))->des());
    const auto research = league_tech::effectOf(*league_tech::currentRow(tech(3, 1)));
    EXPECT_EQ(research.adds, LANG("LEAGUE_TECH_UP_VALUE3", {{"value", "1"}}));
}

TEST_F(LeagueHubTest, TheActivitiesOpenOnTheirTabAndTheFeastIsBuilt) {
    EXPECT_EQ(LeagueActivityScene::clampTab(0), 1);
    EXPECT_EQ(LeagueActivityScene::clampTab(5), 4);
    EXPECT_EQ(LeagueActivityScene::clampTab(2), 2);
    const auto feast = make<LeagueFeast>();
    EXPECT_TRUE(feast->child("_leaguefeast.csb_"));
}

}  // namespace
}  // namespace korvane
