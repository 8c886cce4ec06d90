/*
 * Breaks the connection or the login at chosen points and follows the client back to a working
 * session. The sandbox plays the server: disturb() makes it drop, delay, refuse or ignore a
 * command, and sent() counts what reached it. The tests check the status shown meanwhile, that
 * monitored requests are sent again until they are answered, and that records held by a screen are
 * refreshed and not replaced. Counts of LOGIN include the first one from logIn().
 */
#include "app/face/MyApp.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "tests/app/session/SessionTest.h"
#include "tests/support/net/ChannelDoor.h"

namespace korvane {
namespace {

class ReconnectionPictures : public testing::WithParamInterface<const char*>, public SessionTest {
protected:
    ReconnectionPictures() : SessionTest({std::string("language=") + GetParam()}) {
        scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center());
    }

    void expectStatus(std::string_view key) { player.expectText("_net_status_node_/label", LANG(key)); }
    void snapshot(std::string_view name) { player.snapshot(fmt::format("{}-{}", name, GetParam())); }
};
INSTANTIATE_TEST_SUITE_P(, ReconnectionPictures, support::kBothLanguages, support::languageName);

TEST_P(ReconnectionPictures, ADropInsideAPacketEndsInAReloginAndTheMonitoredRequestsAnswer) {
    logIn();
    int answers = 0;
    // A reply is its body behind a header of three 4-byte fields.
    constexpr std::size_t kReplyHeaderSize = 12;
    std::size_t reply_size = 0;
    net.addListen(PET_LIST, &application, [&](const Reply& reply) {
        // Adds one for a success and nothing for a failure.
        answers += !reply.failed();
        reply_size = kReplyHeaderSize + reply.body.size();
    });
    // The login may ask for this list too, so the later count is taken relative to this one.
    const int sent_at_login = sent(PET_LIST);
    // Cuts the connection after 30 bytes of the reply. The check on reply_size further down proves
    // that the reply is longer, so that the cut really falls inside it.
    sandbox.disturb(PET_LIST, {.drop_after = 30});
    net.send(support::rawSend(), PET_LIST, "", {.monitor = true});
    sandbox.settle();
    sandbox.setOnline(false);
    expectStatus("NET_RECONNECT");
    snapshot("net-status-closed");
    expectStatus("NET_FAILURE");
    snapshot("net-status-failure");

    // Set while the client is offline, so that the first login after the return meets the refusal.
    sandbox.disturb(LOGIN, {.refuse = ERROR_TOO_MANY_PLAYERS});
    sandbox.setOnline(true);
    expectStatus("SERVER_BUSY");
    EXPECT_FALSE(state::comm().isLogined());
    EXPECT_EQ(answers, 0);
    player.expectGone(kStatus);
    EXPECT_TRUE(state::comm().isLogined());
    EXPECT_EQ(answers, 1);
    EXPECT_GT(reply_size, 30U) << "The first reply was not cut inside";
    // Sent, then again after each login reply, the refusal included.
    EXPECT_EQ(sent(PET_LIST) - sent_at_login, 3);
    // The first login, the refused one and the accepted one.
    EXPECT_EQ(sent(LOGIN), 3);
    EXPECT_TRUE(RESP<Login>(sandbox.requests(LOGIN).back().body).is_reconnect());

    const int requests = sent(PET_LIST);
    wait(20);
    // Once answered, the request is no longer monitored, so twenty more seconds bring no repeat.
    EXPECT_EQ(sent(PET_LIST), requests);
    EXPECT_EQ(sent(LOGIN), 3);
}

TEST_P(ReconnectionPictures, ALoginThatIsNoLongerValidOffersOnlyTheAccountSwitch) {
    logIn();
    // Keeps the login pending, so that the reply pushed below is taken as its answer. Without a
    // pending login the same reply changes nothing, as a later test shows.
    sandbox.disturb(LOGIN, {.silent = true});
    net.reconnect();
    player.expectText("label", LANG("NET_LOGIN"));
    push<LoginResp>(LOGIN_RESP, "result: 3");
    EXPECT_EQ(state::player().account(), "veteran");
    snapshot("relogin-refused");
    player.tap("btn_1").expectShown("LoginScene");
}

using Reconnection = SessionTest;

TEST_F(Reconnection, RecordsThatAScreenHoldsAreRefreshedInPlace) {
    logIn();
    const auto hero = *state::hero().getHeroList().begin();
    // This reference and the hero above are held across the new login, as a screen would hold
    // them, and must show the edited values afterwards.
    const auto& record = state::player().getPlayerInfo();
    const int heroes = state::hero().getHeroList().size();
    sandbox.dropConnections();
    sandbox.edit("veteran", [&](sandbox::Role& role) {
        role.player().set_money(123);
        role.hero(hero->id()).set_level(7);
    });
    // The status has to appear first. Waiting for its absence alone could succeed before the drop
    // was noticed.
    player.expectShown(kStatus).expectGone(kStatus);
    EXPECT_EQ(record.money(), 123);
    EXPECT_EQ(hero->level(), 7);
    EXPECT_EQ(state::hero().getHeroList().size(), heroes);
    // Sent at the first login and not repeated after the new one.
    EXPECT_EQ(sent(CLIENT_LOGIN_OK), 1);
}

TEST_F(Reconnection, ALoginReplyThatNoLoginAskedForChangesNothing) {
    logIn();
    const auto before = state::player().getPlayerInfo().SerializeAsString();
    const auto asked = [this] {
        return std::tuple(sent(HERO_LIST), sent(PASS_ENEMY_TEAM_LIST), sent(CLIENT_LOGIN_OK));
    };
    const auto asked_at_login = asked();
    // The first reply names its zeros explicitly, so merging it would wipe level and money; the
    // second would offer the account switch.
    for (const auto* reply : {"result: 0 player { level: 0 money: 0 point: 0 }", "result: 3"}) {
        push<LoginResp>(LOGIN_RESP, reply);
        wait(1);
        EXPECT_EQ(state::player().getPlayerInfo().SerializeAsString(), before) << reply;
    }
    EXPECT_GT(state::player().level(), 0);
    EXPECT_EQ(asked(), asked_at_login) << "the initial requests went again";
    EXPECT_FALSE(player.sees("btn_1")) << "the account switch was offered";
}

TEST_F(Reconnection, ASilentServerIsDialledAgainAndANegativeCodeIsARefusal) {
    logIn();
    state::comm().setInBattle(true);
    EXPECT_CALL(battles, cpp_PauseLocalBattle);
    sandbox.disturb(LOGIN, {.silent = true});
    net.reconnect();
    player.expectText("label", LANG("NET_LOGIN"));
    // Meant for the next attempt, since the login already under way was swallowed. After 2.5
    // seconds that one is still being waited for, so the count stays at 2.
    sandbox.disturb(LOGIN, {.refuse = -1});
    wait(2.5);
    EXPECT_EQ(sent(LOGIN), 2);
    player.expectText("label", LANG("SERVER_NOT_OPEN"));
    EXPECT_FALSE(state::comm().isLogined());
    player.expectGone(kStatus);
    // The first login, the silent one, the refused one and the accepted one.
    EXPECT_EQ(sent(LOGIN), 4);
}

TEST_F(Reconnection, ASceneChangeDoesNotKeepThePlayerLoggedOut) {
    logIn();
    for (const sandbox::Fault& fault : {sandbox::Fault{.delay = 1}, {.refuse = ERROR_LOGIC, .delay = 1}}) {
        sandbox.disturb(LOGIN, fault);
        net.reconnect();
        player.expectText("label", LANG("NET_LOGIN"));
        director().replaceScene(make<Layer>());
        player.expectGone(kStatus);
        // The new scene takes the status away while the login is still unanswered, so a vanished
        // status does not mean a finished login.
        EXPECT_FALSE(state::comm().isLogined());
        // A delayed reply needs little more than its one second; a refusal needs a further
        // attempt, hence the longer limit.
        player.waitFor(
            "the re-login", [] { return state::comm().isLogined(); }, fault.refuse ? 8 : 1.5);
    }
}

TEST_F(Reconnection, AnUnansweredMonitoredRequestRaisesTheIndicatorAndThenANewConnection) {
    logIn();
    std::vector<bool> waiting;
    net.hooks.set_waiting = [&](std::string_view reason, bool on) {
        // The plus turns the enumerator into an integer that can be formatted. Other reasons for
        // waiting are left out.
        if (reason == fmt::format("msg_monitor_{}", +TOPTEN_GET_LIST)) waiting.push_back(on);
    };
    // Twice, so that both requests below go unanswered.
    sandbox.disturb(TOPTEN_GET_LIST, {.silent = true, .times = 2});
    net.send(support::rawSend(), TOPTEN_GET_LIST, PROTO<Int32ID>(1), {.monitor = true});
    net.send(support::rawSend(), TOPTEN_GET_LIST, PROTO<Int32ID>(2), {.monitor = true});
    wait(2.5);
    EXPECT_TRUE(waiting.empty());
    wait(7);
    EXPECT_EQ(waiting, std::vector{true});
    // After 9.5 seconds the indicator is up, but the connection has not been renewed yet.
    EXPECT_EQ(sent(LOGIN), 1);

    // An error is an answer too.
    sandbox.disturb(TOPTEN_GET_LIST, {.refuse = ERROR_LOGIC});
    wait(30);
    EXPECT_EQ(waiting, (std::vector{true, false}));
    EXPECT_EQ(sent(LOGIN), 2);
    // The request with id 2 was sent later, so finding 1 last shows that the first request went
    // out again.
    EXPECT_EQ(RESP<Int32ID>(sandbox.requests(TOPTEN_GET_LIST).back().body).id(), 1);
}

}  // namespace
}  // namespace korvane
