/*
 * Checks how the client's network layer copes when the sandbox delays, refuses, splits, garbles or
 * drops its answers. A purchase rule that grants one ticket makes a handled request countable, so
 * the tests can tell a lost reply from a request that had no effect. Connection changes are
 * collected in states in the order in which they occur.
 */
#include "tests/support/net/ChannelDoor.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

// An existing command whose handling the constructor replaces with the ticket rule.
constexpr int kPurchase = ESCORT_BEGIN;
constexpr int kTicket = 1001;

class FaultsTest : public support::SandboxTest {
protected:
    FaultsTest() {
        sandbox.rules().on(kPurchase, [](Role& role) { return grant(role, kTicket, 1); });
        net.hooks.show_status = [this](NetState state) {
            states.push_back(state);
            // Logs in again whenever the channel asks for it, which the recovery tests depend on.
            if (state == NetState::Login) net.login("ann", 1, true);
        };
        logIn("ann");
        net.is_running = true;
    }

    std::int64_t bought() { return sandbox.amountOwned("ann", kTicket); }

    std::vector<NetState> states;
};

TEST_F(FaultsTest, ARepeatIsThrottledWhileItsReplyIsDelayed) {
    sandbox.disturb(kPurchase, {.delay = 3});
    // The plus turns the enumerator into an int, since a braced list in a range-for needs a single
    // type. The second purchase is held back while the first is unanswered; the gun list is not.
    for (const int cmd : {kPurchase, kPurchase, +GUN_LIST}) net.send(support::rawSend(), cmd);
    wait(2.9);
    EXPECT_THAT(heardCommands(), ElementsAre(GUN_LIST));
    wait(0.2);
    EXPECT_EQ(heard.back().cmd, kPurchase);
    EXPECT_EQ(sandbox.requests(kPurchase).size(), 1u);
    EXPECT_EQ(bought(), 1);
}

TEST_F(FaultsTest, RefusalAndSilenceChangeNothingAndLastAsOftenAsAsked) {
    sandbox.disturb(kAnyCommand, {.refuse = -1, .times = 2});
    EXPECT_EQ(request(kPurchase).error, -1);
    EXPECT_EQ(request(PLAYER_FLAG_GET).error, -1);
    EXPECT_EQ(request(PLAYER_FLAG_GET).error, 0);

    sandbox.disturb(kPurchase, {.silent = true});
    // A silent purchase is not carried out either, so no ticket is granted.
    EXPECT_THAT([&] { request(kPurchase); }, support::failsWith("not answered"));
    EXPECT_EQ(bought(), 0);
}

TEST_F(FaultsTest, ASplitAnswerArrivesWholeAndAGarbledBodyDoesNotDecode) {
    sandbox.disturb(kPurchase, {.split = 1});
    EXPECT_EQ(ask<MissionRewardList>(kPurchase).list(0).type_id(), kTicket);
    sandbox.disturb(kPurchase, {.garble = Garble::Body});
    EXPECT_THAT([&] { ask<MissionRewardList>(kPurchase); }, support::failsWith("does not decode"));
}

TEST_F(FaultsTest, AReplyCanOvertakeThePushesThatItCausedOrComeWithoutThem) {
    request(kPurchase);
    EXPECT_THAT(heardCommands(), ElementsAre(ITEM_ADD_NOTIFY, replyCommand(kPurchase)));
    sandbox.disturb(kPurchase, {.reply_first = true});
    request(kPurchase);
    wait(0.1);
    EXPECT_THAT(heardCommands(), ElementsAre(replyCommand(kPurchase), ITEM_ADD_NOTIFY));
    // The second purchase brings the stack to 2; the unpushed third still counts, hence 3 at the
    // end.
    EXPECT_EQ(pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0).item_num(), 2);
    sandbox.disturb(kPurchase, {.unpushed = true});
    request(kPurchase);
    wait(0.1);
    EXPECT_THAT(heardCommands(), ElementsAre(replyCommand(kPurchase)));
    EXPECT_EQ(bought(), 3);
}

TEST_F(FaultsTest, TheChannelRecoversFromADropInMidPacketAndFromAGarbledHeader) {
    for (const Fault& fault : {Fault{.drop_after = 15}, Fault{.garble = Garble::Header}}) {
        const auto before = bought();
        sandbox.disturb(kPurchase, fault);
        net.send(support::rawSend(), kPurchase);
        wait(1.2);
        // Empties states for the next fault in the loop.
        EXPECT_THAT(std::exchange(states, {}), ElementsAre(NetState::Closed, NetState::Login));
        EXPECT_THAT(heardCommands(), testing::Not(testing::Contains(kPurchase)));
        // The purchase took effect although its reply was lost, and the player still learns of the
        // new count.
        EXPECT_EQ(pushed<ItemInfoList>(ITEM_ADD_NOTIFY).list(0).item_num(), before + 1);
    }
}

TEST_F(FaultsTest, AnOfflineServerRefusesConnectionsUntilItIsBack) {
    sandbox.setOnline(false);
    // Long enough for one failed reconnection attempt.
    wait(1.5);
    sandbox.setOnline(true);
    wait(1);
    EXPECT_THAT(states, ElementsAre(NetState::Closed, NetState::Failure, NetState::Login));
}

}  // namespace
}  // namespace sandbox
