/*
 * Runs the message channel against a local raw server and checks the bytes it writes, the replies
 * it hands out and how it recovers from a lost connection. Requests are read back from the
 * server's end of the socket, while replies mostly go straight into onReceive, which lets a test
 * choose exactly where a chunk ends. The hooks and the global listener record states, replies and
 * the waiting indicator in the fixture's fields. Tests that lose the connection must accept the
 * next one before they read from it.
 */
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Login.pb.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/net/ChannelDoor.h"
#include "tests/support/net/Polling.h"
#include "tests/support/net/RawServer.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace std::string_literals;
using support::pollUntil;
using testing::ElementsAre;
using testing::IsEmpty;

// The pinned bytes and the login's sign depend on these values. The log test also looks for the
// first one in decimal, 305419896.
const ChannelKeys kKeys{0x12345678, 0x0badcafe, "key", "SALT"};

class MsgCenterTest : public support::RuntimeTest, public Object {
protected:
    MsgCenterTest() {
        net.hooks = {
            .show_status = [this](NetState state) { states.push_back(state); },
            .set_waiting = [this](std::string_view, bool on) { waiting = on; },
            .is_logined = [this] { return logined; },
            .clear_logined = [this] { logined = false; },
        };
        net.setGlobalListen(this, &MsgCenterTest::hear);
        net.is_running = true;
        // The server has to listen before its port is asked for and connected to.
        server.listen();
        net.connect("127.0.0.1", server.port(), [] {});
        acceptConnection();
    }

    void hear(const Reply& reply) { heard.push_back(reply); }

    void acceptConnection() {
        server.accept();
        // Bytes left over from the previous connection would otherwise be read as the start of the
        // new one's first packet.
        from_client.clear();
        pollUntil("the connection", [&] { return net.isConnected(); });
    }

    void awaitRetry() {
        pollUntil("the drop", [&] { return !net.isConnected(); });
        // The retry comes about a second after the drop, so the wait runs slightly past that.
        wait(1.1);
        acceptConnection();
    }

    // Reads a byte at a time, so nothing beyond the finished packet is taken from the socket.
    RequestPacket nextRequest() {
        RequestPacket request;
        while (from_client.read(request, kKeys) != PacketStatus::Complete) from_client.append(server.read(1));
        return request;
    }

    /// The commands written since the last call.
    std::vector<int> written() {
        // GUIDE_SET marks the end: whatever arrives before it was written earlier, so an empty
        // result is proven without a timeout. It takes a sequence number of its own, and it goes
        // out even while an earlier one is unanswered.
        net.send(support::rawSend(), GUIDE_SET);
        std::vector<int> commands;
        for (auto request = nextRequest(); request.cmd != GUIDE_SET; request = nextRequest()) {
            commands.push_back(request.cmd);
        }
        return commands;
    }

    support::CapturedLog log;
    support::RawServer server;
    PacketReader from_client;
    MsgCenter net{kKeys};
    std::vector<Reply> heard;
    std::vector<NetState> states;
    bool waiting = false;
    bool logined = true;
};

// The checksums and the sign in these tests were worked out with other tools.
TEST_F(MsgCenterTest, TheWireFormatIsPinned) {
    net.send(support::rawSend(), CHECK_HAS_PLAYER, PROTO<Base_pb::StringMsg>("ann", 7));
    net.send(support::rawSend(), OFF_LINE);
    // A request is a 20 byte header and the body, here 7 bytes, with numbers in little endian
    // order. The third field is the sequence, which goes from 1 to 2. The octal \003 is needed
    // because a hex escape would swallow the "a" of "ann" as another digit, and the s suffix keeps
    // the embedded zeros.
    EXPECT_EQ(server.read(27), "\x1d\x27\0\0\x07\0\0\0\x01\0\0\0\xd9\x57\x00\x75\xef\xcc\x94\xc5\x0a\003ann\x10\x07"s);
    EXPECT_EQ(server.read(20), "\x18\x27\0\0\0\0\0\0\x02\0\0\0\x78\x56\x34\x12\x53\xcc\x76\xc3"s);

    // A reply's header has only 12 bytes: command, body length and a signed status, here -2.
    const auto reply = "\x1d\x27\0\0\x02\0\0\0\xfe\xff\xff\xff\x08\x05"s;
    server.write(reply);
    pollUntil("the reply", [&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(Reply{CHECK_HAS_PLAYER, "\x08\x05", -2}));
    EXPECT_EQ(encodeReply(heard.at(0)), reply);
}

TEST_F(MsgCenterTest, TheLoginIsSignedAndNoSecretIsLogged) {
    log::level(log::Level::Debug);
    // The extra 0.7 seconds must not show in the timestamp, which is in milliseconds but ends in
    // whole seconds.
    clock.advance(0.7);
    net.login("ann", 7, true);
    log::level(log::Level::Info);

    const auto login = RESP<LogicMsg_pb::Login>(nextRequest().body);
    EXPECT_EQ(login.ShortDebugString(),
              R"(account: "ann" partner_id: 1 server_id: 7 sign: "F62D9A7B155726063866199FC6D3BAAE" )"
              R"(timestamp: 1718193600000 token: "" version: "3.0" is_reconnect: true)");
    EXPECT_FALSE(logined);
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::ContainsRegex("key|SALT|305419896"))));
}

TEST_F(MsgCenterTest, RepliesSplitAnywhereOrRunTogetherArriveOnceAndInOrder) {
    // 10'000 and 1'000'000 are the lowest and highest commands accepted. The zero byte inside the
    // last body shows that bodies are not cut like C strings.
    const std::vector<Reply> replies{{10'000, "first"}, {1'000'000, "", 3}, {20'000, "a\0b"s}};
    std::string stream;
    for (const auto& reply : replies) stream += encodeReply(reply);

    // Both ends are included, so an empty chunk before or after the whole stream is covered too.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        net.onReceive(stream.substr(0, cut));
        net.onReceive(stream.substr(cut));
        EXPECT_EQ(std::exchange(heard, {}), replies) << cut;
    }
    for (const char byte : stream) net.onReceive({&byte, 1});
    EXPECT_EQ(std::exchange(heard, {}), replies);

    // 163'480 bytes is the longest body accepted; one byte more ends the connection in the next
    // test.
    net.onReceive(encodeReply({10'000, std::string(163'480, 'x')}));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(net.isConnected());
}

TEST_F(MsgCenterTest, ABadHeaderEndsTheConnectionAndAFreshOneFollows) {
    // Each is harmless until its last byte.
    for (const auto& bad :
         {encodeReply({10'000, std::string(163'481, 'x')}).substr(0, 12), "\x10\x27\0\0\xff\xff\xff\xff\0\0\0\0"s,
          encodeReply({9'999, "body"}), encodeReply({1'000'001, "body"})}) {
        net.onReceive(bad.substr(0, bad.size() - 1));
        EXPECT_TRUE(net.isConnected());
        // The good reply arrives in the same chunk as the bad one's last byte and has to be
        // dropped with it, so only the fresh one is heard.
        net.onReceive(bad.back() + encodeReply({HERO_LIST, "after the bad one"}));
        awaitRetry();
        net.onReceive(encodeReply({HERO_LIST, "fresh"}));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Reply{HERO_LIST, "fresh"}));
        EXPECT_THAT(std::exchange(states, {}), ElementsAre(NetState::Closed, NetState::Login));
    }
}

TEST_F(MsgCenterTest, TheSocketsRetryKeepsTheSequenceButNotHalfAPacket) {
    std::vector<int> monitored;
    net.hooks.monitor = [&](int cmd, const std::string&) { monitored.push_back(cmd); };
    net.send(support::rawSend(), HERO_LIST);
    net.send(support::rawSend(), HERO_LIST);
    EXPECT_EQ(nextRequest().sequence, 1);
    // Fifteen bytes are the whole header and three bytes of the body, so the reader is left
    // waiting in the middle of a packet.
    server.write(encodeReply({HERO_LIST, "never finished"}).substr(0, 15));
    server.hangUp();
    pollUntil("the drop", [&] { return !net.isConnected(); });
    // While disconnected, the monitor still hears of the request, but nothing is written and no
    // sequence number is used: the next request gets 2.
    net.send(support::rawSend(), GUN_LIST, "", {.monitor = true});
    EXPECT_THAT(monitored, ElementsAre(GUN_LIST));

    awaitRetry();
    net.send(support::rawSend(), HERO_LIST);
    // The drop also forgot the unanswered HERO_LIST; otherwise this one would be held back as a
    // duplicate.
    EXPECT_EQ(nextRequest(), (RequestPacket{HERO_LIST, "", 2}));
    net.onReceive(encodeReply({HERO_LIST, "whole"}));
    EXPECT_THAT(heard, ElementsAre(Reply{HERO_LIST, "whole"}));

    net.reconnect();
    acceptConnection();
    net.send(support::rawSend(), HERO_LIST);
    // Unlike the socket's own retry, an explicit reconnect starts the sequence again at 1.
    EXPECT_EQ(nextRequest().sequence, 1);
}

TEST_F(MsgCenterTest, AnUnansweredLoginDoesNotBlockTheNextConnectionsLogin) {
    // Logs in from inside the status hook, as soon as the new connection reports that it wants a
    // login.
    net.hooks.show_status = [&](NetState state) {
        if (state == NetState::Login) net.login("ann", 1, true);
    };
    net.login("ann", 1, false);
    net.reconnect();
    acceptConnection();
    EXPECT_THAT(written(), ElementsAre(LOGIN));
}

TEST_F(MsgCenterTest, ALoginReplyIsReadOnlyWhileALoginWaitsForIt) {
    const Reply answer{LOGIN_RESP, "answer"};
    const auto reply = encodeReply(answer);
    net.onReceive(reply);
    EXPECT_THAT(std::exchange(heard, {}), IsEmpty()) << "asked for by nobody";

    net.login("ann", 1, false);
    // The queue notice passes without using up the wait. The first answer ends it, so the second
    // copy is dropped.
    net.onReceive(encodeReply({LOGIN_QUEUE_NOTIFY, "in the queue"}) + reply + reply);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Reply{LOGIN_QUEUE_NOTIFY, "in the queue"}, answer));

    // What the lost connection's login would have been answered with no longer counts.
    net.login("ann", 1, true);
    net.reconnect();
    acceptConnection();
    net.onReceive(reply);
    EXPECT_THAT(std::exchange(heard, {}), IsEmpty());
    net.login("ann", 1, true);
    net.onReceive(encodeReply({LOGIN_RESP, "", 7}));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Reply{LOGIN_RESP, "", 7})) << "a refusal answers it too";
}

TEST_F(MsgCenterTest, AnAccountSwitchDuringARetryLeavesNoLateConnection) {
    server.hangUp();
    pollUntil("the drop", [&] { return !net.isConnected(); });
    net.disconnect();
    net.reset();
    // Five seconds is well past the retry's delay, so a retry still pending would have called by
    // now.
    wait(5);
    EXPECT_FALSE(server.hasCaller());
    // The deliberate disconnect adds no second Closed to the one from the drop.
    EXPECT_THAT(states, ElementsAre(NetState::Closed));
}

TEST_F(MsgCenterTest, OneRequestOfAKindIsInFlight) {
    const std::pair<int, int> kinds[] = {{HERO_LIST, HERO_LIST},
                                         {LOGIN, LOGIN_RESP},
                                         {CREATE_PLAYER, CREATE_PLAYER_RESP},
                                         {PLAYER_FLAG_GET, PLAYER_FLAG_GET_RESP},
                                         {PASS_STAR_REWARD_GET, PASS_STAR_REWARD_GET_RESP}};
    for (const auto& [request, reply] : kinds) {
        // The repeated request is swallowed while the first is unanswered, but both chat messages
        // go out. The unary plus turns the enumerators into int, so the list has a single type.
        for (const int cmd : {request, request, +CHAT_SEND_MSG, +CHAT_SEND_MSG}) net.send(support::rawSend(), cmd);
        EXPECT_THAT(written(), ElementsAre(request, CHAT_SEND_MSG, CHAT_SEND_MSG));
        // The kind is free again by the time its listeners run, also after an error.
        net.addListen(reply, this, [this, cmd = request](const Reply&) { net.send(support::rawSend(), cmd); });
        net.onReceive(encodeReply({reply, "", 1}));
        EXPECT_THAT(written(), ElementsAre(request));
    }
}

TEST_F(MsgCenterTest, ALateReplyRaisesTheIndicatorUntilItIsForgotten) {
    wait(0.5);
    clock.advance(0.25);
    net.send(support::rawSend(), HERO_LIST);
    for (int second = 1; second <= 10; ++second) {
        wait(1);
        // The indicator is up from the second to the ninth second. At the tenth the request is
        // forgotten, which lowers it and lets the same kind be sent again.
        EXPECT_EQ(waiting, second >= 2 && second <= 9) << second;
    }
    net.send(support::rawSend(), HERO_LIST);
    EXPECT_THAT(written(), ElementsAre(HERO_LIST, HERO_LIST));

    logined = false;
    // Logged out, even twenty seconds of silence raise no indicator, and the HERO_LIST sent
    // afterwards is not written.
    wait(20);
    net.send(support::rawSend(), HERO_LIST);
    EXPECT_THAT(written(), ElementsAre());
    EXPECT_FALSE(waiting);
}

TEST_F(MsgCenterTest, ASilentServerIsLeftAfterTheHeartbeatTime) {
    net.heartBeat();
    net.heartBeat(true);
    clock.advance(30);
    net.heartBeat();
    // That makes 31 seconds of silence, over the limit that 30 did not cross. While is_running is
    // false the heartbeat still leaves the connection alone.
    clock.advance(1);
    net.is_running = false;
    net.heartBeat();
    EXPECT_TRUE(net.isConnected());

    net.is_running = true;
    net.heartBeat();
    acceptConnection();
    // The silence is counted afresh for the new connection, so this heartbeat does not close it
    // and the states show a single round.
    net.heartBeat();
    EXPECT_THAT(states, ElementsAre(NetState::Closed, NetState::Login));
}

TEST_F(MsgCenterTest, AListenerMayResetTheChannelInTheMiddleOfARead) {
    std::string calls;
    // Reset calls this hook, which registers the new listener while the old ones are still being
    // called.
    net.hooks.renew_monitor = [&] { net.addListen(HERO_LIST, this, [&](const Reply&) { calls += "new "; }); };
    net.addListen(HERO_LIST, this, [&](const Reply&) {
        net.disconnect();
        net.reset();
        calls += "switch ";
    });
    net.addListen(HERO_LIST, this, [&](const Reply&) { calls += "old "; });
    net.onReceive(encodeReply({HERO_LIST}) + encodeReply({HERO_LIST}));
    // Two replies came in one read, yet after the switch the old listener stays silent, the new
    // one runs once and the global one hears a single reply.
    EXPECT_EQ(calls, "switch new ");
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace korvane
