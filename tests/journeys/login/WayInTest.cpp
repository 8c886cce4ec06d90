/*
 * Follows a player from the account field through the zone list, the queue and the hero choice
 * into the game, mostly on the default platform. One journey runs in both languages and takes
 * pictures; the others push a single step off its path and check that the player can still get in.
 * Faults are set in the sandbox before the tap that meets them. A test that ends in expectEntry()
 * thereby shows that the failure left nothing behind to block a later login.
 */
#include <algorithm>
#include <set>

#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Net.h"
#include "app/global/PlayerManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/session/Session.h"
#include "engine/audio/Audio.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::WebFault;

/// Longer than the client waits for either server, with the web service's two hosts.
constexpr double kLongPatience = 60;

struct WayInPictures : BilingualJourney {
    WayInPictures() : BilingualJourney({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, WayInPictures, support::kBothLanguages, support::languageName);

TEST_P(WayInPictures, ANewPlayerComesToTheOpeningWordsAndReturnsAsTheSameRole) {
    // The space and the ampersand would break a form that is not encoded; the zone request and the
    // refilled input field must both give the name back whole.
    const std::string account = "ann lee&co";
    player.awaitStart().tap("btn_ok").expectText(LANG("INPUT_ACCOUNT")).wait(3).type("input_account", account);
    snapshot("login-account");
    player.tap("btn_ok").wait(1);
    snapshot("login-title");

    player.tap("img_zone");
    snapshot("login-zones-recommended");
    player.tap(LANG("ZONE_LIST", {{"zone_from", 1}, {"zone_to", 10}}));
    snapshot("login-zones");
    const std::string zone_name = player.options.english ? "Frost Keep" : "霜原要塞";
    player.tap(zone_name).expectText("label_zone", zone_name);
    EXPECT_EQ(sandbox.webRequests("server/zones").at(0).field("account"), account);

    // The third place in the queue lets the label be seen counting down from 3 to 1 before the
    // layer goes away by itself.
    sandbox.setQueue(3);
    player.tap("btn_login").expectTextContaining("label_msg", "3");
    snapshot("login-queue");
    player.expectTextContaining("label_msg", "1").expectGone("_login_queue_layer").wait(1);
    snapshot("login-heroes");
    // Starting with no hero is refused. Then two bays are tapped in turn, and the later one
    // counts: the creation request must carry 1101, the hero of the third bay.
    player.tap("btn_start").expectText(LANG("SELECT_HERO_FIRST")).tap("panel1").tap("panel3").wait(3);
    snapshot("login-hero-chosen");
    player.tap("btn_start").expectShown("StartWords").wait(player.options.english ? 16 : 7);
    snapshot("login-opening-words");

    const auto creation = RESP<LogicMsg_pb::CreatePlayer>(sandbox.requests(CREATE_PLAYER).at(0).body);
    EXPECT_EQ(creation.hero_id(), 1101);
    EXPECT_EQ(state::player().server_id(), 5);
    const auto role = state::player().account_id();

    // Client and servers both start anew, so the same account id at the end means that the role
    // was kept by the servers and not just in the client's memory.
    restartClient();
    sandbox.restart();
    player.awaitStart().expectText("input_account", account).tap("btn_ok").expectText("label_zone", zone_name);
    player.tap("img_zone").expectShown(zone_name);
    snapshot("login-zones-recent");
    // Its title stands 10 points below the top, and the zones 30 points below that.
    const auto area = player.find("scroll_zone");
    // The area has other children besides the zones, so only entries named zone_template count.
    // Heights grow upwards, which makes the largest top the highest row: with the area's top at
    // 600, that row must reach 560.
    double highest_zone = 0;
    for (const auto& entry : area->children()) {
        if (entry->name() == "zone_template") highest_zone = std::max(highest_zone, entry->worldBox().top());
    }
    EXPECT_EQ(area->worldBox().top() - highest_zone, 40);
    player.tap("btn_close").tap("btn_login").expectShown("StartWords");
    EXPECT_EQ(state::player().account_id(), role);
}

struct WayIn : Journey {
    WayIn() : Journey({.check_layouts = true}) { player.options.patience = kLongPatience; }

    // Needs the title screen with an open zone chosen. Waiting for the running session, not merely
    // for a connection, proves that the login went all the way through.
    void expectEntry() {
        player.tap("btn_login").waitFor("the session", [] { return net().is_running; });
    }
};

TEST_F(WayIn, AnotherAccountCanFollowTheFirst) {
    player.logIn("veteran");
    EXPECT_EQ(state::player().level(), 80);
    EXPECT_FALSE(player.sees("StartWords"));
    // Both ways, through the login and back to it, the scene shrinks away as the next grows.
    EXPECT_EQ(director().sceneTransition().kind, Transition::Kind::ShrinkGrow);
    // On this platform the name goes to the game server without a registration at the web service,
    // unlike in the phone editions.
    EXPECT_THAT(sandbox.webRequests("user/reg"), testing::IsEmpty());

    session().toggleAccount();
    EXPECT_EQ(director().sceneTransition().kind, Transition::Kind::ShrinkGrow);
    // The new account's level of 1 against the veteran's 80 shows that the first player's state
    // was replaced.
    player.enterCity("ann");
    EXPECT_EQ(state::player().level(), 1);
}

TEST_F(WayIn, TheOfflineEntryShowsTheCityWithoutAskingForANameAndLeadsBack) {
    player.signIn("veteran").tap("btn_offline");
    player.expectScene("MainScene").wait(20).snapshot("city-offline");
    EXPECT_FALSE(player.sees("IntitleLayer"));
    EXPECT_THAT(sandbox.requests(), testing::IsEmpty());

    session().toggleAccount();
    // A real login after the offline city must work as usual, with the level now coming from the
    // server.
    player.logIn("veteran");
    EXPECT_EQ(state::player().level(), 80);
}

TEST_F(WayIn, AfterLeavingTheQueueThePlayerStartsAgain) {
    sandbox.setQueue(30);
    // A queue of 30 is long enough that the player is still waiting after 20 seconds and the
    // cancel button is there to tap.
    player.signIn("veteran").tap("btn_login").wait(20).tap("btn_cancel");
    EXPECT_FALSE(net().isConnected());
    sandbox.setQueue(1);
    expectEntry();
}

TEST_F(WayIn, AClosedZoneShowsItsNoticeAndOpensNoConnection) {
    player.signIn("veteran").tap("img_zone").tap("Zones 1 - 10").tap("Silent Harbour").tap("btn_login");
    player.expectText("closed for maintenance").tap("btn_1");
    // The notice comes from the web service's answer about the zone, so the game server must not
    // have received a single request.
    EXPECT_THAT(sandbox.requests(), testing::IsEmpty());
    player.tap("img_zone").tap("Test Zones").tap("Proving Ground");
    expectEntry();
}

TEST_F(WayIn, EveryWebFaultShowsAMessageAndAllowsAnotherTry) {
    player.signIn("veteran");
    // The last reply carries a success code but an incomplete zone, and must be reported as
    // unreadable just like rubbish.
    const std::pair<WebFault, std::string> cases[]{
        {WebFault::down(), "error 503"},
        {WebFault::rubbish(), "could not be read"},
        {WebFault::silence(), "request failed"},
        {{.body = R"({"code":0,"msg":"ok","zone":{"zone_id":1}})"}, "could not be read"},
    };
    for (const auto& [fault, message] : cases) {
        sandbox.disturbWeb("server/zone", fault);
        // The pause gives the message time to leave before the next tap, so that one round's text
        // is not mistaken for the next one's.
        player.tap("btn_login").expectText(message).wait(5);
    }

    sandbox.disturbWeb("server/bigzones", WebFault::rubbish());
    player.tap("img_zone").expectText("Invalid big zone list!").tap("btn_close").wait(5);
    // A reply of the service without its code is a refusal, and says what the service said.
    sandbox.disturbWeb("server/bigzones", {.body = R"({"msg":"Closed for the night"})"});
    player.tap("img_zone").expectText("Closed for the night");
    EXPECT_FALSE(player.sees("Invalid big zone list!"));
    player.tap("btn_close");
    sandbox.calm();
    sandbox.disturbWeb("server/zones", {.body = R"({"code":7,"msg":"Try later"})"});
    // The refused list leaves its range tappable, and the second tap on the same range asks the
    // service again.
    player.tap("img_zone").tap("Zones 11 - 20").expectText("Try later").tap("Zones 11 - 20").tap("Copper Hills");
    expectEntry();
}

TEST_F(WayIn, WithoutAFirstZoneThePlayerIsAskedToChooseOne) {
    sandbox.disturbWeb(sandbox::kAnyPath, WebFault::down());
    // With the web service down no zone was received, so the login button asks for a choice
    // instead of connecting.
    player.signIn("veteran").expectText("error 503").tap("btn_login").expectText("Choose a zone first");
    sandbox.calm();
    player.tap("img_zone").tap("Iron Front");
    expectEntry();
}

TEST_F(WayIn, EveryFaultOfTheGameServerEndsAtTheStartButton) {
    player.signIn("veteran");
    const struct {
        int cmd;
        sandbox::Fault fault;
        std::string text_key;
    } cases[]{
        {CHECK_HAS_PLAYER, {.refuse = 1}, "SERVER_NOT_OPEN"}, {CHECK_HAS_PLAYER, {.refuse = 2}, "SERVER_BUSY"},
        {LOGIN, {.silent = true}, "NETWORK_ERROR"},           {LOGIN, {.drop_after = 0}, "LOGIN_INTERRUPTED"},
        {HERO_LIST, {.silent = true}, "LOGIN_INTERRUPTED"},
    };
    // Silence is reported differently by stage: NETWORK_ERROR for LOGIN, but LOGIN_INTERRUPTED for
    // HERO_LIST. In each case the connection must be closed, or the next round would not start
    // from a plain title screen.
    for (const auto& [cmd, fault, text_key] : cases) {
        sandbox.disturb(cmd, fault);
        player.tap("btn_login").expectText(LANG(text_key)).wait(5);
        EXPECT_FALSE(net().isConnected()) << text_key;
    }
    sandbox.setOnline(false);
    player.tap("btn_login").expectText(LANG("NETWORK_ERROR"));
    sandbox.setOnline(true);

    for (const int result : {2, 6, 99}) {
        // Silencing the server's own answer leaves the pushed refusal as the only reply. The half
        // second before the push lets LOGIN go out first. Result 2 has a text to check; for 6 and
        // 99 the closed connection is enough.
        sandbox.disturb(LOGIN, {.silent = true});
        player.tap("btn_login").wait(0.5);
        LogicMsg_pb::LoginResp refusal;
        refusal.set_result(result);
        sandbox.push(LOGIN_RESP, refusal);
        player.wait(0.5);
        EXPECT_FALSE(net().isConnected()) << result;
        if (result == 2) player.expectText(LANG("VERIFY_FAIL"));
    }
    expectEntry();
}

TEST_F(WayIn, TheHeroChoiceOutlastsARefusalButNotItsConnection) {
    player.signIn("ann").tap("btn_login").tap("panel1").tap("panel2").wait(30);
    EXPECT_FALSE(player.sees("panel1/door/figure"));
    EXPECT_TRUE(player.sees("panel2/door/figure"));
    // A refused creation keeps the choice open, so another bay can still be tapped afterwards.
    sandbox.disturb(CREATE_PLAYER, {.refuse = GameError_pb::ERROR_HERO_CONFIG_ERROR});
    player.tap("btn_start").wait(30).tap("panel1");

    // The name plate under a bay chooses its hero too.
    sandbox.dropConnections();
    player.expectGone("RoleSelect").tap("btn_login").tap("dock2").tap("btn_start").expectShown("StartWords");
    // The last request must carry the second bay's hero, picked after reconnecting, and not the
    // first bay's, tapped before the connection was lost.
    EXPECT_EQ(RESP<LogicMsg_pb::CreatePlayer>(sandbox.requests(CREATE_PLAYER).back().body).hero_id(), 1001);
}

TEST_F(WayIn, AChosenHeroAnswersInTheTakesOfTheEdition) {
    // The right-to-left edition has two takes of each hero's answer, drawn at random.
    const struct {
        std::string order;
        std::size_t door;
        std::set<std::string> takes;
    } cases[]{{"left", 0, {""}}, {"right", 1, {"-1", "-2"}}, {"right", 2, {"-1", "-2"}}};
    player.signIn("ann").tap("btn_login").expectShown("RoleSelect").wait(1);
    for (const auto& [order, door, takes] : cases) {
        // Changed while the choice is open, so the order has to be read at each tap.
        config().game.STRING_ORDER = order;
        // Doors count from 0 and panels from 1, so door 2 is panel3.
        player.tap(fmt::format("panel{}", door + 1)).wait(1);
        const auto answer = "music/" + csv<MercenaryRow>(GameConfig::THREE_OPENS.at(door)).pic();
        const auto& sounds = audio().history();
        // Searched from the newest sound backwards, to find the answer to this tap and not an
        // earlier one.
        const auto played =
            std::find_if(sounds.rbegin(), sounds.rend(), [&](const auto& s) { return s.starts_with(answer); });
        // Must stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(played, sounds.rend()) << answer;
        EXPECT_TRUE(runtime().files.find(*played)) << *played;
        // The take is what stands between the hero's name and the extension: for an answer of
        // "music/x", the file "music/x-2.mp3" has its dot at 9, and 9 - 7 leaves the two
        // characters "-2".
        EXPECT_TRUE(takes.contains(played->substr(answer.size(), played->rfind('.') - answer.size()))) << *played;
    }
}

}  // namespace
}  // namespace korvane
