/*
 * Checks a TCP client that reports through two signals: one for status changes and one for
 * received bytes. The fixture collects both, and takeEvents() waits for a number of events and
 * hands them over. Most tests call connect() first, which also consumes the Connected event, so
 * that what follows starts from an empty list.
 */
#include "engine/net/TcpClient.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/net/Polling.h"
#include "tests/support/net/RawServer.h"

namespace engine {
namespace {

using enum TcpStatus;
using support::pollUntil;
using testing::ElementsAre;

class TcpClientTest : public support::RuntimeTest {
protected:
    TcpClientTest() {
        client->on_status.connect(&owner, [this](TcpStatus status) { events.push_back(status); });
        client->on_data.connect(&owner, [this](std::string_view bytes) { received += bytes; });
    }

    std::vector<TcpStatus> takeEvents(std::size_t count) {
        // At least `count` events end the wait, but all that have come are returned, so a surplus
        // event fails the exact comparison.
        pollUntil("socket events", [&] { return events.size() >= count; });
        return std::exchange(events, {});
    }

    void connect() {
        server.listen();
        client->connect("127.0.0.1", server.port());
        server.accept();
        ASSERT_THAT(takeEvents(1), ElementsAre(Connected));
    }

    support::RawServer server;
    Object owner;
    std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>();
    std::vector<TcpStatus> events;
    std::string received;
};

TEST_F(TcpClientTest, WritesMoreThanTheSystemTakesAtOnceWholeAndInOrder) {
    connect();
    std::string bytes;
    // Counting upwards gives bytes without a short period, so a lost or swapped block cannot go
    // unnoticed. Nothing is read until both sends have returned, so the client must keep what the
    // system does not take.
    for (int i = 0; bytes.size() < 12'000'000; ++i) bytes += std::to_string(i);
    client->send(bytes);
    client->send("end");
    // A plain comparison keeps twelve million bytes out of the failure message.
    EXPECT_TRUE(server.read(bytes.size() + 3) == bytes + "end");
}

TEST_F(TcpClientTest, DeliversTheLastBytesOfADroppedConnectionAndReturnsAfterTheDelay) {
    connect();
    server.write("goodbye");
    server.hangUp();
    EXPECT_THAT(takeEvents(2), ElementsAre(Close, Closed));
    EXPECT_EQ(received, "goodbye");
    EXPECT_THAT([&] { client->send("x"); }, support::failsWith("without a connection"));

    // The client comes back by itself about a second after the loss: not yet at 0.9, but by 1.1.
    // No accept() is needed, since the system completes connections to a listening port.
    wait(0.9);
    EXPECT_TRUE(client->traffic().empty());
    wait(0.2);
    EXPECT_THAT(takeEvents(1), ElementsAre(Connected));
}

TEST_F(TcpClientTest, RetriesARefusedAttemptUntilDisconnected) {
    client->connect("localhost", server.port());
    EXPECT_THAT(takeEvents(2), ElementsAre(Close, ConnectFailure));
    wait(1.1);
    EXPECT_THAT(takeEvents(2), ElementsAre(Close, ConnectFailure));

    client->disconnect();
    // The port opens only now, so a retry that survived disconnect() would show up as an event and
    // as a caller.
    server.listen();
    wait(5);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_FALSE(server.hasCaller());
}

TEST_F(TcpClientTest, AnUnansweredAttemptTimesOutOnTheInjectedClock) {
    // With its backlog full, the port leaves further callers without an answer.
    server.listen(0);
    TcpClient first;
    first.connect("127.0.0.1", server.port());
    pollUntil("a full backlog", [&] { return server.hasCaller(); });

    client->connect("127.0.0.1", server.port(), false);
    wait(0.9);
    EXPECT_THAT(events, ElementsAre());
    wait(5);
    // The exact match allows a single failure in the whole 5.9 seconds.
    EXPECT_THAT(events, ElementsAre(Close, ConnectFailure));
}

TEST_F(TcpClientTest, AListenerMayDestroyTheClient) {
    connect();
    // This runs in the middle of the client's own signal. The hang-up that follows the data must
    // then be dropped and not reported by a destroyed client.
    client->on_data.connect(&owner, [this](std::string_view) { client.reset(); });
    server.write("x");
    server.hangUp();
    pollUntil("the data", [&] { return !client; });
    wait(2);
    EXPECT_THAT(events, ElementsAre());
}

}  // namespace
}  // namespace engine
