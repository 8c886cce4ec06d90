// The guild hub from the city: a deputy's five tabs, a notice edited, a donation, an applicant approved, the log;
// leaving, joining a guild found by name, founding one and dissolving it, with the sandbox's records to match.

#include "app/comm/PicturePaths.h"
#include "app/component/DockView.h"
#include "app/component/RecordView.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

// Copies the guild out of the sandbox's world, since the role is handed to the callback alone.
// With no match the result stays a default message whose league_id() reads 0. The founding journey
// takes that 0 as proof that the guild is gone, so a missing guild must not become a failure here.
LogicMsg_pb::LeagueInfo guildIn(support::TestSandbox& sandbox, std::int64_t league_id) {
    LogicMsg_pb::LeagueInfo found;
    sandbox.edit(kVeteran, [&](Role& role) {
        for (const auto& guild : sandbox::guildsOf(role.world).list()) {
            if (guild.league_id() == league_id) found = guild;
        }
    });
    return found;
}

LogicMsg_pb::PlayerInfo veteranIn(support::TestSandbox& sandbox) {
    LogicMsg_pb::PlayerInfo info;
    sandbox.edit(kVeteran, [&](Role& role) { info = role.player(); });
    return info;
}

// Runs each journey once per language, with the layout checks on. The helpers hand back copies of
// the sandbox's records, so a guild kept from before a step still shows the old figures after it.
class LeaguePictures : public BilingualJourney {
protected:
    LeaguePictures() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::LeagueInfo guildOf(std::int64_t league_id) { return guildIn(sandbox, league_id); }
    LogicMsg_pb::PlayerInfo veteran() { return veteranIn(sandbox); }
    std::string guildName(int place) {
        std::string name;
        sandbox.edit(kVeteran, [&](Role& role) { name = sandbox::guildsOf(role.world).list(place).name(); });
        return name;
    }
    // The account is read once, before the waiting starts; the client is then polled until
    // diamonds and coins both match it. Call this after the server has booked a change: an account
    // read too early holds the old sums, and a client that has moved on would not meet them.
    void expectHoldingsAgree() {
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().point() == account.point() && state::player().money() == account.money();
        });
    }
    // Serves a member and a head alike, as the same button and the same confirming btn_1 leave a
    // guild or dissolve it. It needs btn/manage on the screen, so a journey on another tab goes
    // back through btn1 first.
    void leave() { player.tap("btn/manage").expectShown("Alert").tap("Alert/btn_1").wait(1).expectShown("apply_view"); }
};
INSTANTIATE_TEST_SUITE_P(, LeaguePictures, support::kBothLanguages, support::languageName);

// One long walk in which each step builds on the last. Prices are measured from sums read shortly
// before the purchase, and ids are kept from before the step that clears them, so moving a step
// means moving its reading too.
TEST_P(LeaguePictures, ADeputyEditsDonatesApprovesLeavesJoinsFoundsAndDissolves) {
    sandbox.edit(kVeteran, [](Role& role) {
        sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD);
        role.flags().set_tech_up_type(2);
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    const auto guild_id = veteran().league_id();
    ASSERT_NE(guild_id, 0);
    const auto notice = guildOf(guild_id).notice();
    player.expectShown("btn_change").expectShown("btn_recruit");
    snapshot("league-info");

    // The editor starts with the notice as it stands.
    player.tap("btn_change").expectShown("LeagueChange").expectText("LeagueChange/bg/panel/input", notice);
    snapshot("league-notice");
    player.type("LeagueChange/bg/panel/input", "Sunday raid").tap("LeagueChange/bg/btn_ok").wait(1);
    player.expectText("info_bg/txt_notice", "Sunday raid");
    EXPECT_EQ(guildOf(guild_id).notice(), "Sunday raid");

    player.tap("btn/log").expectShown("LeagueLog").wait(1);
    snapshot("league-log");
    player.tap("LeagueLog/btn_cancel").expectGone("LeagueLog");

    player.tap("btn2").wait(1).expectShown("LeagueStaff/list/#0");
    snapshot("league-staff");
    player.tap("LeagueStaff/list/#0").expectShown("MemberDetail");
    snapshot("league-member");
    player.tap("LeagueStaff/list/#0").expectGone("MemberDetail");

    player.tap("btn3").wait(1).expectShown("dockview");
    snapshot("league-activity");

    player.tap("btn4").wait(1).expectShown("tech_1");
    snapshot("league-science");
    // Read before the popup opens, so the difference is the whole price: from 100000 coins, 95000
    // must be left. The client is checked for that sum first and then against the server's
    // account, so both sides must have taken the same amount.
    const auto coins = state::player().money();
    player.tap("tech_1/btn").expectShown("LeagueScienceUp");
    player.tap("LeagueScienceUp/btn_1").wait(1);
    EXPECT_EQ(state::player().money(), coins - 5000);
    expectHoldingsAgree();
    snapshot("league-donate");
    player.tap("LeagueScienceUp/btn_close").expectGone("LeagueScienceUp");

    player.tap("btn5").wait(1).expectShown("LeagueManage/list/#0");
    snapshot("league-manage");
    player.tap("LeagueManage/btn_accuse").expectShown("LeagueAccuse");
    snapshot("league-accuse");
    player.tap("LeagueAccuse/bg/btn_cancel").expectGone("LeagueAccuse");
    player.tap("LeagueManage/list/#0/btn_ok").wait(1);
    // The seven rests on the sandbox's data: the guild counts six with the veteran in it, and the
    // approval adds one. If the sandbox's members change, this figure has to follow. The journey
    // about the information tab's count avoids that by starting from the number it has read.
    EXPECT_EQ(guildOf(guild_id).member_count(), 7);

    // Leaving clears the membership on both sides; a guild that admits everyone takes the veteran at once.
    player.tap("btn1").wait(0.5);
    leave();
    EXPECT_EQ(veteran().league_id(), 0);
    EXPECT_EQ(state::player().getPlayerInfo().league_pos(), LogicMsg_pb::LEAGUE_POS_COMMON);
    snapshot("league-list");
    const auto open_guild = guildName(0);
    player.accept(open_guild);
    player.type("search", open_guild)
        .tap("btn_search")
        .wait(1)
        .expectShown("search_row/#0")
        .expectGone("apply_view/bg/list");
    snapshot("league-search");
    player.tap("search_row/#0/btn_apply").wait(1).expectShown("league_tabs");
    EXPECT_NE(veteran().league_id(), 0);
    EXPECT_EQ(guildOf(veteran().league_id()).name(), open_guild);

    // Founding costs diamonds; the founder is the head, whose leaving dissolves the guild.
    leave();
    // Read after leaving and before the first press on the create button, so the 300 checked below
    // also shows that the refused try with an empty name cost nothing.
    const auto diamonds = state::player().point();
    // An empty name is refused before anything is sent.
    player.tap("btn_create").expectShown("LeagueCreate").tap("LeagueCreate/bg/btn_create").expectShown("LeagueCreate");
    snapshot("league-create");
    player.type("LeagueCreate/bg/input", "Falcons").tap("LeagueCreate/bg/btn_create");
    player.wait(1).expectShown("league_tabs");
    player.wait(1);
    // The offer to share may or may not come up after founding, and both are accepted. If it does,
    // a tap near the screen's corner puts it away, because the steps that follow use the hub
    // behind it.
    if (player.sees("ShareBox")) {
        snapshot("league-share");
        player.wait(1).tapAt({20, 20}).expectGone("ShareBox");
    }
    EXPECT_EQ(state::player().point(), diamonds - 300);
    expectHoldingsAgree();
    // The button that a member leaves by speaks of dissolving to the head. The parameter is
    // compared through a std::string so that == looks at the letters; two plain C strings would be
    // compared by address.
    player.expectText("btn/manage/txt", GetParam() == std::string("en") ? "Dissolve" : "解散军团");
    snapshot("league-founded");
    // Kept before leaving, because the veteran's own record drops to 0 along with the guild. The
    // lookup by this id then finds nothing and returns the default message, whose id is 0.
    const auto founded = veteran().league_id();
    leave();
    EXPECT_EQ(guildOf(founded).league_id(), 0) << "the guild is gone";
}

TEST_P(LeaguePictures, TheMemberListDrawsOwnRowGoldenAndOfflineMatesGreyBrown) {
    std::map<std::int64_t, bool> online;
    // The mates are made online and offline in turn, so that one list shows both colours, and
    // `online` remembers what each row should look like. The veteran is skipped and has no entry
    // in the map.
    sandbox.edit(kVeteran, [&](Role& role) {
        sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD);
        bool next = true;
        for (const auto id : sandbox::guildMembers(role.world, role.player().league_id())) {
            if (id == role.player().account_id()) continue;
            auto& mate = role.world.role(id).player();
            // A mate counts as online when his last log-in is later than his last log-out. With
            // now at 1000, an online mate came in at 990 after going out at 900; an offline one
            // came in at 900 and went out at 990.
            mate.set_login_time(role.world.now() - (next ? 10 : 100));
            mate.set_logout_time(role.world.now() - (next ? 100 : 10));
            online[id] = next;
            next = !next;
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn2").wait(1).expectShown("LeagueStaff/list/#0");
    snapshot("league-staff-colours");
    const auto own_id = veteran().account_id();
    const auto& rows = player.find<RecordView<LogicMsg_pb::LeagueMember>>("LeagueStaff/list")->records();
    ASSERT_EQ(rows.size(), online.size() + 1);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const auto id = rows[place].member().account_id();
        const bool own = id == own_id;
        // `own` has to be asked first: the veteran is not in `online`, and at() would throw for
        // his id. The same order of questions guards the lookup for the state's wording below.
        const auto colour = own ? COLOR_GOLDEN : online.at(id) ? COLOR_PURE_WHITE : COLOR_GRAY_BROWN;
        const auto row = fmt::format("LeagueStaff/list/#{}/", place);
        for (const char* part : {"name", "level", "power", "position", "week", "total"}) {
            EXPECT_EQ(player.find<Text>(row + part)->color(), colour) << row << part;
        }
        player.expectText(row + "state", LANG(own || online.at(id) ? "FRIEND_ONLINE" : "LEAGUE_OFFLINE"));
        player.expectText(row + "name", rows[place].info().name());
    }
}

// The gathered experience and its slash are one piece, the experience needed the other: the right-to-left edition
// puts the needed first.
TEST_P(LeaguePictures, TheDonationsProgressReadsFromTheRightInTheRightToLeftEdition) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn4").wait(1).expectShown("tech_1");
    player.tap("tech_1/btn").expectShown("LeagueScienceUp");
    const auto left_to_right = player.text("LeagueScienceUp/txt_exp");
    const auto slash = left_to_right.find('/');
    ASSERT_NE(slash, std::string::npos) << left_to_right;
    player.tap("LeagueScienceUp/btn_close").expectGone("LeagueScienceUp");
    config().game.STRING_ORDER = "right";
    player.tap("tech_1/btn").expectShown("LeagueScienceUp");
    // What follows the slash comes first, then the gathered part with its slash still attached:
    // "120/500" turns into "500" and "120/", which reads "500120/" as a plain string.
    player.expectText("LeagueScienceUp/txt_exp", left_to_right.substr(slash + 1) + left_to_right.substr(0, slash + 1));
}

TEST_P(LeaguePictures, ATouchBesideADonationButtonPressesTheButtonAndDonates) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn4").wait(1).expectShown("tech_1");
    player.tap("tech_1/btn").expectShown("LeagueScienceUp").wait(1);
    const auto coins = state::player().money();
    const auto panel = player.find<engine::Node>("LeagueScienceUp/Panel_1")->worldBox();
    const auto button = player.find<engine::Node>("LeagueScienceUp/btn_1");
    // A point at half the panel's width, ten units off its top edge. It has to lie outside the
    // button's own box: were the button ever moved under it, the press would be a plain hit and
    // the journey would prove nothing.
    const engine::Vec2 beside{panel.center().x, panel.top() - 10};
    ASSERT_FALSE(button->worldBox().contains(beside));
    // The finger stays down until release(), so the scales can be read in the middle of the press.
    // The button must have shrunk while the panel keeps its size; the coins are counted after the
    // release.
    player.pressAt(beside).wait(0.2);
    EXPECT_LT(button->scale(), 1) << "the button is pressed";
    EXPECT_NEAR(player.find<engine::Node>("LeagueScienceUp/Panel_1")->scale(), 1, 1e-9);
    player.release().wait(1);
    EXPECT_EQ(state::player().money(), coins - 5000);
}

TEST_P(LeaguePictures, AfterLeavingTheGuildListWaitsForTheServersListsAndApplications) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::leaveAnyGuild(role); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2).expectShown("apply_view");
    // An application to a guild that asks, then a guild that takes everyone, which ends that application.
    player.tap("apply_view/bg/list/#1/btn_apply").wait(1);
    player.expectText("apply_view/bg/list/#1/btn_apply", LANG("LEAGUE_READY_APPLY"));
    player.tap("apply_view/bg/list/#0/btn_apply").wait(1).expectShown("league_tabs");

    // Holds back the server's answer about the player's applications for two seconds. The taps of
    // leave() are written out here because that helper expects the list after one second, when it
    // must still be missing. After three seconds in all it has to be there.
    sandbox.disturb(GameCmd_pb::LEAGUE_MY_APPLY, {.delay = 2});
    player.tap("btn/manage").expectShown("Alert").tap("Alert/btn_1").wait(1);
    EXPECT_FALSE(player.sees("apply_view")) << "the lists from before the guild wait for the new ones";
    player.wait(2).expectShown("apply_view");
    for (const char* row : {"apply_view/bg/list/#0/btn_apply", "apply_view/bg/list/#1/btn_apply"}) {
        player.expectText(row, LANG("LEAGUE_APPLY_BTN"));
    }
}

TEST_P(LeaguePictures, AGuildAtWarWithItsBossOpenListsTheWarAndTheBossFirst) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    int evening = 0;
    // Eight in the evening of the sandbox's own day, dayStart() plus 20 * 3600 = 72000 seconds, so
    // the activities are listed for a known hour whenever the test is run.
    sandbox.edit(kVeteran, [&](Role& role) { evening = role.world.dayStart() + 20 * 3600; });
    sandbox.setTime(evening);
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn3").wait(1);
    // The numbers are those in the names act_1 to act_5. Before anything is open the order is 1,
    // 2, 5, 3, 4; once the war and the boss are open, 3 and 4 move to the front and the rest keep
    // their order among themselves.
    EXPECT_EQ(player.find<DockView<int>>("dockview")->records(), (std::vector{1, 2, 5, 3, 4}));

    // The war signed up for, and today's boss floor opened.
    player.tap("act_3");
    player.expectScene("LeagueActivityScene").wait(1).tap("LeagueWar/btn_enter").wait(3);
    player.expectShown("Alert").tap("Alert/btn_2").expectGone("Alert");
    player.tap("activity_tabs/btn4").expectShown("LeagueBoss/btn_buy").wait(1).tap("LeagueBoss/btn_buy");
    player.expectScene("LeagueBossScene").wait(2).tap("list_floor/#0/btn").wait(1);
    EXPECT_GT(state::league().guild().league_boss_monster_id(), 0);

    Router::enterScene(LeagueArgs{.tab = LeagueArgs::Tab::Activity});
    player.expectScene("LeagueScene").wait(2);
    EXPECT_EQ(player.find<DockView<int>>("dockview")->records(), (std::vector{3, 4, 1, 2, 5}));
    for (const char* open : {"act_3/open", "act_4/open"}) player.expectShown(open);
    snapshot("league-activity-war-boss");
    player.tap("act_4");
    player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueBoss");
}

// The information tab's two glints play, rest for ten seconds still shown as they ended, and play again.
TEST_P(LeaguePictures, TheInformationTabsGlintsRestShownTenSecondsBetweenTheirPasses) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(1);
    const Ref<Sprite> glints[] = {player.find<Sprite>("info_bg/Panel_9/glint"),
                                  player.find<Sprite>("info_bg/Image_32/glint")};
    constexpr double kStep = 0.25;
    for (const auto& glint : glints) {
        // A glint counts as resting while its picture's name stays the same from sample to sample.
        // `still` adds up that time and is booked when the picture changes, so a rest cut off by
        // the end of the 24 seconds is not measured. Forty equal samples of 0.25 make the ten
        // seconds.
        double still = 0, longest_still = 0;
        bool played_after_rest = false;
        auto last = glint->picture().name;
        for (double waited = 0; waited < 24; waited += kStep) {
            player.wait(kStep);
            ASSERT_TRUE(glint->visible()) << "shown in its rest too";
            const auto now = glint->picture().name;
            if (now == last) {
                still += kStep;
                continue;
            }
            // The bound lies half a second under the rest because the samples can miss a little at
            // either end. A new picture after so long a pause means that the glint has begun
            // another pass.
            if (still >= 9.5) played_after_rest = true;
            longest_still = std::max(longest_still, still);
            still = 0;
            last = now;
        }
        EXPECT_NEAR(longest_still, 10, 0.6);
        EXPECT_TRUE(played_after_rest);
    }
    snapshot("league-info-glints");
}

// The information tab, opened first, counts the member that the management tab admits, as the member list does.
TEST_P(LeaguePictures, TheInformationTabCountsAnApplicantApprovedFromTheManagementTab) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    // A copy from before the approval, and the expected texts are worked out from it. With 6
    // members of 30 the tab first reads "6/30", and after the approval it must read "7/30".
    const auto guild = guildOf(veteran().league_id());
    const auto count = [&](int members) { return fmt::format("{}/{}", members, guild.member_max()); };
    player.expectTextContaining("info_bg/info/txt_count", count(guild.member_count()));

    player.tap("btn5").wait(1);
    // An applicant shows his hero's portrait, not the half figure.
    const auto applicant = player.find<RecordView<LogicMsg_pb::LeagueApply>>("LeagueManage/list")->records().at(0);
    EXPECT_EQ(player.find<Image>("LeagueManage/list/#0/frame/icon")->picture().name,
              helper::logic::getHeroPath(applicant.hero_id()));
    snapshot("league-manage-applicant");
    player.tap("LeagueManage/list/#0/btn_ok").wait(1);
    ASSERT_EQ(guildOf(guild.league_id()).member_count(), guild.member_count() + 1);
    player.tap("btn1").wait(0.5);
    player.expectTextContaining("info_bg/info/txt_count", count(guild.member_count() + 1));
    snapshot("league-info-approved");
    // Rows are numbered from 0, so the old count is the number of the newest row: with 6 members
    // before, "#6" is the seventh.
    player.tap("btn2").wait(1).expectShown(fmt::format("LeagueStaff/list/#{}", guild.member_count()));
}

// The activities: the meeting opened and a robot seated, the free feast battle and then one paid with diamonds, the
// way back to the hub's activity tab.
TEST_P(LeaguePictures, TheMemberMenuGoesWithTheGuildThatThePlayerLeavesFromIt) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn2").wait(1).expectShown("LeagueStaff/list/#0");
    player.tap("LeagueStaff/list/" + veteran().name()).expectShown("MemberDetail/btn_quit");
    player.tap("MemberDetail/btn_quit").expectShown("Alert").tap("Alert/btn_1").wait(1).expectShown("apply_view");
    // The menu spoke for a list that has gone with the guild.
    player.expectGone("MemberDetail");
}

/// The link to the feast asks nothing of the player; outside a guild the server refuses what the screens ask of it.
TEST_P(LeaguePictures, APlayerOutsideAGuildIsLetIntoTheFeastAndTheServerTurnsHimAway) {
    sandbox.edit(kVeteran, sandbox::leaveAnyGuild);
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Goes from the city straight to the feast and past the hub, which would have met a player
    // without a guild with its guild list before he could reach the feast.
    helper::links::toLeagueFeast();
    player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueFeast/bg/btn_challenge");
    snapshot("league-feast-outside");
    player.tap("LeagueFeast/bg/btn_challenge");
    player.expectScene("LeagueScene").expectShown("apply_view");
}

TEST_P(LeaguePictures, AMemberMeetsWithARobotAndFightsTheFeastFreeThenPaid) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 1, LogicMsg_pb::LEAGUE_POS_COMMON); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn3").wait(1).tap("act_1");
    player.expectScene("LeagueActivityScene").wait(1);
    player.expectShown("LeagueMeet/bg/btn_open").expectGone("LeagueMeet/bg/btn_buy");
    snapshot("league-meet-empty");

    // Read before the meeting is opened, so the 20 checked once the robot is seated also shows
    // that opening it cost nothing.
    const auto diamonds = state::player().point();
    player.tap("LeagueMeet/bg/btn_open").wait(1);
    player.expectGone("LeagueMeet/bg/btn_open").expectShown("LeagueMeet/bg/btn_buy");
    player.expectShown("item1/img_avator").expectShown("item1/self_tag").expectGone("item2/img_avator");
    player.tap("LeagueMeet/bg/btn_buy").wait(1).expectShown("item2/img_avator").expectGone("item2/self_tag");
    EXPECT_EQ(state::player().point(), diamonds - 20);
    expectHoldingsAgree();
    player.tap("LeagueMeet/bg/btn_food").wait(0.5);
    snapshot("league-meet-seated");

    // The first feast is free; the battle comes back to the hub.
    player.tap("btn2").wait(1).expectShown("LeagueFeast/bg/btn_challenge").expectGone("LeagueFeast/bg/btn_buy");
    snapshot("league-feast-free");
    player.tap("LeagueFeast/bg/btn_challenge");
    player.winBattle().tap("btn_ok");
    player.expectScene("LeagueScene").wait(1);
    EXPECT_EQ(state::league().member().eat_coin(), 1);

    // Then each one is paid for first: cancelling sends nothing, confirming pays and fights.
    player.tap("btn3").wait(1).tap("act_2");
    player.expectScene("LeagueActivityScene").wait(1);
    player.expectShown("LeagueFeast/bg/btn_buy")
        .expectShown("LeagueFeast/bg/btn_food")
        .expectGone("LeagueFeast/bg/btn_challenge");
    snapshot("league-feast-paid");
    // One figure serves both tries: it is unchanged after btn_2, and 15 lower once btn_1 has paid
    // and the battle is won. The cancelled question has cost nothing and the price is taken once.
    const auto before = state::player().point();
    player.tap("LeagueFeast/bg/btn_buy").expectShown("Alert").tap("Alert/btn_2").wait(0.5);
    EXPECT_EQ(state::player().point(), before);
    player.tap("LeagueFeast/bg/btn_buy").expectShown("Alert");
    snapshot("league-feast-pay");
    player.tap("Alert/btn_1");
    player.winBattle().tap("btn_ok");
    player.expectScene("LeagueScene");
    EXPECT_EQ(state::player().point(), before - 15);
    expectHoldingsAgree();

    // Back from the activities is the hub's activity tab.
    player.tap("btn3").wait(1).tap("act_3");
    player.expectScene("LeagueActivityScene").wait(1);
    snapshot("league-activity-war");
    // No btn3 is tapped after this. The dock must be on the screen by itself, which shows that the
    // hub was entered on its activity tab and not on the information tab.
    player.tap("btn_back");
    player.expectScene("LeagueScene").wait(1).expectShown("dockview");
}

// What the manage tab and the member menu ask of the hub once the player confirms it: the hub sends it, and the
// server holds it.
struct HubRoad {
    const char* name;
    /// The taps from the information tab, each followed by a moment; `{head}` stands for the head's row.
    std::vector<std::string> taps;
    /// Whether the server holds what was asked, read from the guild that the player was in and his record.
    bool (*held)(const LogicMsg_pb::LeagueInfo& guild, const LogicMsg_pb::PlayerInfo& player);
    /// What the hub shows afterwards: its tabs, or the guild list once the player has left.
    const char* shown;
};

// The impeachment runs once it has an end time, and the single yes vote is there without anyone
// voting separately. The player's record is not needed, but the signature has to fit
// HubRoad::held.
bool impeachmentRuns(const LogicMsg_pb::LeagueInfo& guild, const LogicMsg_pb::PlayerInfo&) {
    return guild.impeach_end() > 0 && guild.impeach_vote_yes() == 1;
}

bool guildLeft(const LogicMsg_pb::LeagueInfo&, const LogicMsg_pb::PlayerInfo& player) {
    return player.league_id() == 0;
}

const HubRoad kHubRoads[] = {
    {"ImpeachFromTheManageTab",
     {"btn5", "LeagueManage/btn_accuse", "LeagueAccuse/bg/btn_sure"},
     impeachmentRuns,
     "league_tabs"},
    {"ImpeachFromTheMemberMenu",
     {"btn2", "{head}", "MemberDetail/btn_up", "LeagueAccuse/bg/btn_sure"},
     impeachmentRuns,
     "league_tabs"},
    {"LeaveFromTheManageTab", {"btn5", "LeagueManage/btn_quit", "Alert/btn_1"}, guildLeft, "apply_view"},
};

// Stands apart from LeaguePictures because its parameter is a pair: the language and a pointer to
// a row of kHubRoads. That is why guildIn and veteranIn are free functions, which both fixtures
// can call.
class HubRoads : public testing::WithParamInterface<std::tuple<const char*, const HubRoad*>>, public Journey {
protected:
    HubRoads() : Journey({.language = std::get<0>(GetParam()), .check_layouts = true}) {}
};

TEST_P(HubRoads, TheHubSendsWhatTheTabAsksOnceThePlayerConfirmsIt) {
    const auto& road = *std::get<1>(GetParam());
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    // Kept from before the taps, as it gives the head's name for his row and the id to find the
    // guild by. After leaving, the veteran's record no longer holds that id.
    const auto guild = guildIn(sandbox, veteranIn(sandbox).league_id());
    ASSERT_NE(guild.league_id(), 0);
    // What the road asks for must not hold yet, or the check after the taps would pass without
    // anything having been sent.
    ASSERT_FALSE(road.held(guild, veteranIn(sandbox)));
    for (const std::string& tap : road.taps) {
        // The head's name comes from the sandbox, so the table cannot spell it. A head called Ann
        // would turn "{head}" into "LeagueStaff/list/Ann"; other taps are used as they stand.
        player.tap(tap == "{head}" ? "LeagueStaff/list/" + guild.head_name() : tap).wait(1);
    }
    EXPECT_TRUE(road.held(guildIn(sandbox, guild.league_id()), veteranIn(sandbox)));
    player.expectShown(road.shown);
}

std::vector<const HubRoad*> hubRoads() {
    std::vector<const HubRoad*> roads;
    // Taken by reference, so that the pointers lead into kHubRoads itself, which lives as long as
    // the program. The address of a copy made by the loop would be dangling by the time the tests
    // run.
    for (const auto& road : kHubRoads) roads.push_back(&road);
    return roads;
}

INSTANTIATE_TEST_SUITE_P(, HubRoads, testing::Combine(support::kBothLanguages, testing::ValuesIn(hubRoads())),
                         [](const testing::TestParamInfo<HubRoads::ParamType>& info) {
                             return fmt::format("{}_{}", std::get<1>(info.param)->name, std::get<0>(info.param));
                         });

}  // namespace
}  // namespace korvane
