/*
 * Exercises the league screens on two levels. Card order, log text, position changes and
 * technology rows are plain calls on hand-built messages, while the manage tab and the feast table
 * are put into a scene and judged by what the player sees. Small builders fill in just the fields
 * that a case needs and leave the rest at their defaults. The screen cases keep one rhythm: log
 * in, add the widget, write the shared league state or deliver a message, let one frame pass, then
 * look. Looking before that frame could show the widgets as they were before the change.
 */
#include <ctime>

#include <gmock/gmock.h>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/global/LeagueManager.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/LeagueMeet.h"
#include "app/module/league/LeagueScene.h"
#include "app/module/league/LeagueScience.h"
#include "app/module/league/LeagueViews.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Fields left out keep their protobuf defaults, so a contribution reads 0 until a record brings
// one.
LeagueStaff::Member member(std::int64_t id, LogicMsg_pb::LeaguePosTypes pos) {
    LeagueStaff::Member made;
    made.mutable_member()->set_account_id(id);
    made.mutable_member()->set_pos(pos);
    return made;
}

// Flattens the members to the numbers of their positions, in list order, so that a whole list
// compares in one line. In the cases below 0 is a common member, 1 the head and 2 a vice head.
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

// Cards 1, 2 and 5 keep their order in the middle. Card 3 goes to the front during a war and card
// 4 while the boss lives; otherwise each falls to the back, with 3 ahead of 4 when both share an
// end. With the boss alone this gives 4, 1, 2, 5, 3.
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
    // The moment is built from local clock fields and turned into seconds by mktime, so the
    // expected text holds in whatever time zone the test runs.
    std::tm morning{};
    // The C calendar counts years from 1900 and months from 0, so month 3 is April.
    morning.tm_year = 2026 - 1900;
    morning.tm_mon = 3;
    morning.tm_mday = 2;
    morning.tm_hour = 9;
    morning.tm_min = 5;
    morning.tm_sec = 3;
    // A negative value lets the C library work out whether summer time applies. A fixed 0 would
    // move the result by an hour in zones where it does.
    morning.tm_isdst = -1;
    LogicMsg_pb::LeagueLog log;
    log.set_log_time(static_cast<int>(std::mktime(&morning)));
    log.set_msg("<y>Anvil<w> joined");
    EXPECT_EQ(LeagueLog::formatLine(log), "<o>[09:05:03] <w><y>Anvil<w> joined");
    // The line carries no date, so the same clock time a day later gives the same text. This needs
    // a day without a clock change, since 24 hours are added as plain seconds.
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
    // A second vice head displaces nobody: member 3 goes from 0 to 2 and the others stay. The
    // record's contribution is taken over along with the position.
    LeagueStaff::applyPosition(members, record);
    EXPECT_THAT(positions(members), ElementsAre(1, 2, 2));
    EXPECT_EQ(members[2].member().contribution(), 40);
    // The record is reused and still carries the contribution of 40; just the positions are looked
    // at from here on.
    record.set_account_id(2);
    record.set_pos(LEAGUE_POS_HEAD);
    LeagueStaff::applyPosition(members, record);
    // There is one head at a time, so raising member 2 to 1 drops member 1 from 1 to 0 although
    // the record does not mention him.
    EXPECT_THAT(positions(members), ElementsAre(0, 1, 2));
    // The head hands over to 3, and is a common member himself.
    LeagueStaff::applyTransfer(members, 3, 2);
    EXPECT_THAT(positions(members), ElementsAre(0, 0, 1));
}

TEST_F(LeagueHubTest, ATechnologysTargetIsItsNextLevelOrLevelOneAndNoneAtTheTop) {
    EXPECT_FALSE(league_tech::currentRow(tech(2, 0)));
    // The row comes in an optional, which must hold a value before it is dereferenced, so an empty
    // one has to end the test here. Level 0 has no current row, yet its target is level 1.
    ASSERT_TRUE(league_tech::targetRow(tech(2, 0)));
    EXPECT_EQ((*league_tech::targetRow(tech(2, 0)))->lv(), 1);
    EXPECT_EQ((*league_tech::targetRow(tech(2, 3)))->need_lv(), 4) << "level 4 of the boss needs guild level 4";
    EXPECT_FALSE(league_tech::targetRow(tech(1, 12))) << "the guild's highest level";
    EXPECT_FALSE(league_tech::targetRow(tech(99, 0))) << "a technology of no row";
    // The guild level's effect is a count; the boss's is worded by its row; the research's is a percentage.
    const auto cap = league_tech::effectOf(*league_tech::currentRow(tech(1, 6)));
    EXPECT_EQ(cap.adds, LANG("LEAGUE_TECH_UP_VALUE1", {{"value", "12"}}));
    const auto boss = league_tech::effectOf(*league_tech::currentRow(tech(2, 1)));
    // With no number to show, the added value stays empty and the row's own description carries
    // the whole effect.
    EXPECT_EQ(boss.adds, "");
    EXPECT_EQ(boss.desc, (*league_tech::currentRow(tech(2, 1)))->des());
    const auto research = league_tech::effectOf(*league_tech::currentRow(tech(3, 1)));
    EXPECT_EQ(research.adds, LANG("LEAGUE_TECH_UP_VALUE3", {{"value", "1"}}));
}

TEST_F(LeagueHubTest, TheManageTabRedrawsOnEachWriteOfTheGuildAndTheMembership) {
    // The player is account 7 while the guild's head is account 9, so he starts as an ordinary
    // member. Both the membership and the guild are written before the tab is made, which lets its
    // first drawing already be right.
    logIn({.player = "account_id: 7 league_id: 3"});
    auto& league = state::league();
    league.setLeagueInfo(support::msg("league_id: 3 account_id: 9"));
    scene->addChild(make<LeagueManage>(HubAnswers{}));
    wait(kFrame);
    // An ordinary member may impeach the head, but neither approves applicants nor sees the switch
    // for joining without approval.
    player.expectGone("btn_approve").expectGone("check_box").expectShown("btn_accuse");

    // The merge carries the new position without naming the guild's head, who is still account 9.
    // The arrow inside the box stays hidden because automatic joining is off.
    league.mergeMember(support::msg("league_id: 3 pos: LEAGUE_POS_VICE_HEAD"));
    wait(kFrame);
    player.expectShown("btn_approve").expectShown("check_box").expectGone("check_box/selected_arrow_green");
    league.setAutoJoin(1);
    wait(kFrame);
    player.expectShown("check_box/selected_arrow_green");
    // Made head, the player dissolves rather than leaves, and impeaches nobody.
    league.mergeGuild(support::msg("account_id: 7"));
    wait(kFrame);
    player.expectText("btn_quit", LANG("LEAGUE_BTN_QUIT2")).expectGone("btn_accuse");
}

TEST_F(LeagueHubTest, TheActivitiesOpenOnTheirTabAndTheFeastIsBuilt) {
    // Tabs run from 1 to 4: a number below goes to 1, one above goes to 4, and one within is kept.
    EXPECT_EQ(LeagueActivityScene::clampTab(0), 1);
    EXPECT_EQ(LeagueActivityScene::clampTab(5), 4);
    EXPECT_EQ(LeagueActivityScene::clampTab(2), 2);
    // The feast is built without being added to a scene. Finding the child named after its layout
    // shows that the layout was loaded.
    const auto feast = make<LeagueFeast>();
    EXPECT_TRUE(feast->child("_leaguefeast.csb_"));
}

// An account of 0 leaves the player part unset, which is how an entry for a robot looks; the hero
// is then ignored.
LogicMsg_pb::PlayerOrRobot seat(std::int64_t account_id, int hero_id = 0) {
    LogicMsg_pb::PlayerOrRobot made;
    if (account_id != 0) {
        made.mutable_player_info()->set_account_id(account_id);
        made.mutable_player_info()->set_hero_id(hero_id);
    }
    return made;
}

// Logging in as account 7 decides which seat counts as the player's own, so seat(7) means himself
// and other accounts mean fellow members.
class LeagueMeetTest : public support::KitTest {
protected:
    LeagueMeetTest() { logIn({.player = "account_id: 7"}); }

    Ref<LeagueMeet> open() {
        const auto meet = make<LeagueMeet>();
        meet->anchor({0, 0}).pos({56, 110});
        scene->addChild(meet);
        wait(kFrame);
        return meet;
    }
    // Hands the list straight to the table's handler, as the answer to its request would be. Later
    // joins and the finish go through push instead.
    void seatList(LeagueMeet& meet, std::vector<LogicMsg_pb::PlayerOrRobot> seats) {
        LogicMsg_pb::PlayerOrRobotList list;
        for (auto& each : seats) *list.add_list() = each;
        meet.onMembers(list);
        wait(kFrame);
    }
    // Sends the body as serialised bytes by way of the received messages, so the command number
    // has to find its handler and the body has to parse again.
    void push(int cmd, const google::protobuf::Message& body) {
        receive({cmd, body.SerializeAsString()});
        wait(kFrame);
    }
};

TEST_F(LeagueMeetTest, AJoinBeforeTheSeatListOrOfAMemberSeatedAlreadyIsPassedOver) {
    std::vector<LeagueMeet::Seat> seats;
    // The flag tells whether the seat list has come. Until it has, a join is refused and nothing
    // is stored, so the list does not meet an entry already there.
    EXPECT_FALSE(LeagueMeet::addSeat(seats, false, seat(3)));
    EXPECT_TRUE(seats.empty());
    EXPECT_TRUE(LeagueMeet::addSeat(seats, true, seat(3)));
    EXPECT_FALSE(LeagueMeet::addSeat(seats, true, seat(3)));
    EXPECT_TRUE(LeagueMeet::addSeat(seats, true, seat(0)));
    EXPECT_TRUE(LeagueMeet::addSeat(seats, true, seat(0))) << "robots are many";
    // One member and two robots: the repeated member was dropped, but robots carry no account to
    // compare, so each of them takes a seat.
    EXPECT_EQ(seats.size(), 3u);
    EXPECT_FALSE(LeagueMeet::isSeated(seats, 7));
    EXPECT_TRUE(LeagueMeet::isSeated(seats, 3));
}

TEST_F(LeagueMeetTest, TheButtonsFollowTheTableFromEmptyToSeatedAndBack) {
    const auto meet = open();
    // Until the list arrives the table is unknown, so neither opening nor buying is offered.
    player.expectGone("btn_open").expectGone("btn_buy");

    // An empty list is an answer too: nobody sits there, and the player may open the table.
    seatList(*meet, {});
    player.expectShown("btn_open").expectGone("btn_buy").expectGone("item1/img_avator");
    // Kept for the end, where the finished table must offer the same title again.
    const auto open_title = player.find<Button>("btn_open")->title();
    EXPECT_NE(open_title, LANG("LEAGUE_JOIN"));

    // Two others are seated and the player is not, so the same button now invites him to join.
    // Seats fill from the first, which leaves the third empty.
    seatList(*meet, {seat(3, 1), seat(4, 2)});
    EXPECT_EQ(player.find<Button>("btn_open")->title(), LANG("LEAGUE_JOIN"));
    player.expectShown("item2/img_avator").expectGone("item3/img_avator");

    // His own join takes away the opening button and brings the buying ones. He is the third
    // entry, so the tag for himself stands at seat 3.
    push(GameCmd_pb::LEAGUE_CHUEWUJIN_JOIN_NOTIFY, seat(7, 1));
    player.expectGone("btn_open").expectShown("btn_buy").expectShown("btn_food").expectShown("txt_Copy");
    player.expectText("item3/self_tag", "Me").expectText("item1/self_tag", "Member");

    // A robot shows the first hero's head and no tag; a sixth entry has no seat to show.
    push(GameCmd_pb::LEAGUE_CHUEWUJIN_JOIN_NOTIFY, seat(0));
    push(GameCmd_pb::LEAGUE_CHUEWUJIN_JOIN_NOTIFY, seat(0));
    push(GameCmd_pb::LEAGUE_CHUEWUJIN_JOIN_NOTIFY, seat(0));
    // Two members, the player and three robots make six entries. All are kept although five seats
    // are drawn.
    EXPECT_EQ(meet->seats().size(), 6u);
    player.expectShown("item5/img_avator").expectGone("item4/self_tag");
    EXPECT_EQ(player.find<Image>("item4/img_avator")->picture().name, helper::logic::getHeroPath(1));

    // A message with no field set serialises to an empty body, so the command alone has to clear
    // the table.
    Base_pb::StringKey finish;
    push(GameCmd_pb::LEAGUE_CHUEWUJIN_FINISH_NOTIFY, finish);
    EXPECT_TRUE(meet->seats().empty());
    player.expectShown("btn_open").expectGone("btn_buy").expectGone("item1/img_avator");
    EXPECT_EQ(player.find<Button>("btn_open")->title(), open_title);
}

}  // namespace
}  // namespace korvane
