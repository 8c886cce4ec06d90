/*
 * Follows a session from the login through its chain of initial requests to later trouble: refused
 * or lost replies, a silent connection, an account switch. Each test calls logIn() of the fixture,
 * which starts the chain and returns once the sandbox has settled. It then reads the managers
 * through state::, the counters completions and interruptions, and the sandbox's record of
 * requests. A fault has to be set with disturb() before the request it should hit, and wait()
 * moves the timers on.
 */
#include "tests/app/session/SessionTest.h"

#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/module/main/CityMemory.h"
#include "app/session/GlobalListen.h"
#include "app/system/sdk/SdkHelper.h"
#include "tests/support/net/ChannelDoor.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the chain alone, so a full login shows as 27 + 2 = 29 requests. A request added to the
// chain has to raise it.
constexpr int kInitialRequests = 27;

TEST_F(SessionTest, TheInitialRequestsFillTheManagersAndThenTheListenerStarts) {
    // Set before the login, so that the server's time is 5000 s away from the local clock and a
    // fallback to local time would fail the check below.
    sandbox.setTime(clock.wallSeconds() + 5000);
    logIn();
    EXPECT_EQ(completions, 1);
    // Between the login and the first question for the time.
    ASSERT_EQ(sent(sandbox::kAnyCommand), kInitialRequests + 2);
    EXPECT_EQ(sandbox.requests().back().cmd, GET_SERVER_TIME);
    EXPECT_EQ(RESP<Int32ID>(sandbox.requests(TOPTEN_GET_LIST).back().body).id(), TopTenType_GiftSend);
    EXPECT_EQ(state::comm().serverTime(), clock.wallSeconds() + 5000);
    sandbox.edit("veteran", [](sandbox::Role& role) {
        EXPECT_EQ(state::hero().getHeroList().size(), role.heroes().size());
        EXPECT_EQ(state::weapon().guns().size(), role.guns().size());
        EXPECT_EQ(state::pass().getAllScores().size(), role.stages().size());
        EXPECT_EQ(state::player().flag_energy(), role.flags().energy());
        // An ASSERT, because list(0) must not be reached on an empty list. It leaves the lambda,
        // not the test.
        ASSERT_EQ(state::player().getVIPTimes().list_size(), 1);
        EXPECT_EQ(state::player().getVIPTimes().list(0).energy(), role.flags().energy());
        for (const auto& stack : role.items()) {
            EXPECT_TRUE(state::item().getPageList(stack.page()).find(stack.id())) << stack.item_id();
        }
    });
    wait(20);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(SessionTest, ARefusedInitialRequestLeavesItsManagerEmptyAndTheChainGoesOn) {
    sandbox.disturb(HERO_LIST, {.refuse = ERROR_LOGIC});
    logIn();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(state::hero().getHeroList().empty());
    EXPECT_FALSE(state::weapon().guns().empty());
}

TEST_F(SessionTest, APushNeitherAdvancesTheChainNorWipesTheOtherFlags) {
    // The delay holds the chain open at this request, so logIn() returns with completions still 0
    // and the push falls into the middle of the chain. The wait(3) below outlasts the 2 s.
    sandbox.disturb(FRIEND_LIST, {.delay = 2});
    logIn();
    const auto before = state::player().getPlayerFlag();
    // With an energy of 0 the later comparison would also pass on flags that had been wiped.
    ASSERT_GT(before.energy(), 0);
    push<PlayerFlag>(PLAYER_FLAG_GET_RESP, "client_flag: 77");
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(state::player().flag_client_flag(), 77);
    EXPECT_EQ(state::player().flag_energy(), before.energy());
    wait(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SessionTest, ALostInitialReplyInterruptsTheLoginAndTheNextOneWorks) {
    int attempts = 0;
    // The first element spells out its type because the type of the list is deduced from it; the
    // bare braces after it give nothing to deduce from.
    for (const sandbox::Fault& fault :
         {sandbox::Fault{.silent = true}, {.drop_after = 5}, {.garble = sandbox::Garble::Body}}) {
        sandbox.disturb(GUN_LIST, fault);
        logIn();
        player.waitFor(
            "the interruption", [&] { return interruptions > attempts; }, 20);
        player.expectText("connection was interrupted").wait(20);
        EXPECT_EQ(interruptions, ++attempts);
        EXPECT_FALSE(net.isConnected() || player.sees(kStatus));
    }
    // One entry for three faults: the garbled body is logged, while silence and a dropped
    // connection are not. The three logins counted next are the test's own, so an interrupted
    // login was not repeated by itself.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("GunInfoList")));
    EXPECT_EQ(sent(LOGIN), attempts);
    EXPECT_EQ(completions, 0);
    logIn();
    EXPECT_EQ(completions, 1);
}

TEST_F(SessionTest, TheClockTicksBetweenTheServersAnswersAndFollowsThemBackwards) {
    logIn();
    const auto start = state::comm().serverTime();
    sandbox.setTime(start - 1000);
    // At 5.5 s the clock has ticked five times on its own and knows nothing of the change. By 6.5
    // s a new answer has come and pulls it back to about start - 994.
    wait(5.5);
    EXPECT_EQ(state::comm().serverTime(), start + 5);
    wait(1);
    EXPECT_NEAR(state::comm().serverTime(), start - 1000 + 6, 1);
}

TEST_F(SessionTest, OnlyAConnectionThatStaysSilentIsReplaced) {
    logIn();
    sandbox.disturb(GET_SERVER_TIME, {.refuse = ERROR_LOGIC, .times = sandbox::kAlways});
    // A refusal is still an answer, so 42.5 s of refusals keep the connection. Once the silence
    // begins, the second login comes between 35 and 36.5 s later.
    wait(42.5);
    sandbox.disturb(GET_SERVER_TIME, {.silent = true, .times = sandbox::kAlways});
    wait(35);
    EXPECT_EQ(sent(LOGIN), 1);
    wait(1.5);
    EXPECT_EQ(sent(LOGIN), 2);
}

TEST_F(SessionTest, AnAccountSwitchInTheMiddleOfAReconnectLeavesNothingOfTheOldAccount) {
    sandbox.createRole("ann");
    logIn();
    // Marks the old account's memory; the check after the login of "ann" expects a fresh one with
    // true.
    state::comm().memory<CityMemory>().is_first_in = false;
    sandbox.disturb(LOGIN, {.refuse = ERROR_TOO_MANY_PLAYERS, .times = sandbox::kAlways});
    sandbox.dropConnections();
    player.waitFor("a refused re-login", [&] { return sent(LOGIN) == 2; }).wait(0.3);
    // This request must not turn up under the next account. The exact count after logIn("ann"),
    // requests + 29, would show it.
    net.send(support::rawSend(), PET_LIST, "", {.monitor = true});

    helper::sdk::switchAccount();
    // From here the server would accept a login again, so the unchanged request count after the
    // waits proves that the reconnect was given up, not merely refused.
    sandbox.calm();
    sandbox.settle();
    const int requests = sent(sandbox::kAnyCommand);
    player.wait(20).expectShown("LoginScene").expectGone(kStatus);
    EXPECT_FALSE(net.isConnected());

    // The next player's connection breaks before the login.
    net.connect({}, 0, [] {});
    sandbox.settle();
    sandbox.dropConnections();
    player.wait(20).expectGone(kStatus);
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(sent(sandbox::kAnyCommand), requests);

    logIn("ann");
    EXPECT_EQ(sent(sandbox::kAnyCommand), requests + kInitialRequests + 2);
    EXPECT_EQ(state::player().account(), "ann");
    EXPECT_EQ(state::hero().getHeroList().size(), 1);
    EXPECT_TRUE(state::comm().memory<CityMemory>().is_first_in);
    const auto start = state::comm().serverTime();
    // A ticker left over from the old session would push the clock past start + 3.
    wait(3.5);
    EXPECT_EQ(state::comm().serverTime(), start + 3);
}

TEST_F(SessionTest, AnAccountSwitchWaitsForTheBattleToEnd) {
    logIn();
    state::comm().setInBattle(true);
    // Expects exactly one call. During the battle the toggle asks the engine to leave and sets
    // sdk_battle_exit, but session and connection stay; the second toggle, after the battle, ends
    // them and clears the flag.
    EXPECT_CALL(battles, cpp_exitBattleFromClient);
    session().toggleAccount();
    EXPECT_TRUE(session().sdk_battle_exit && session().isLive() && net.isConnected());

    state::comm().setInBattle(false);
    session().toggleAccount();
    EXPECT_FALSE(session().sdk_battle_exit || session().isLive() || net.isConnected());
    const auto& way_out = director().sceneTransition();
    EXPECT_EQ(way_out.kind, Transition::Kind::ShrinkGrow);
    EXPECT_EQ(way_out.seconds, 0.3);
    EXPECT_EQ(way_out.color, kBlack);
    player.expectShown("LoginScene");
}

}  // namespace
}  // namespace korvane
