/*
 * Drives a WebPort over real sockets and the real clock, with raw clients that send slowly, in
 * part or in great number. The port reads requests by itself and hands over the complete ones
 * through takeCalls; the test stands in for the main thread, taking calls and setting their
 * answers. The limits on time, room and connections show in what comes through takeCalls and in
 * which clients are answered or closed.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "sandbox/web/WebPort.h"
#include "tests/support/net/RawClient.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using support::RawClient;

/// Far beyond what any of these waits takes, so that a loaded machine does not fail them.
constexpr auto kPatience = 20s;

/// The calls that reach the main thread, waited for as long as it takes.
std::vector<WebCall> callsOf(WebPort& port, std::size_t count) {
    std::vector<WebCall> calls;
    // Gives up after kPatience and returns what it has, so callers check the size. A single
    // takeCalls may bring several calls, so there can also be more than `count`.
    for (const auto until = SteadyClock::now() + kPatience; calls.size() < count && SteadyClock::now() < until;) {
        for (auto& call : port.takeCalls()) calls.push_back(std::move(call));
        std::this_thread::sleep_for(5ms);
    }
    return calls;
}

// Content-Length tells the size of the whole form, so a caller that cuts the result short leaves
// the port waiting for the rest of the body.
std::string post(std::string_view form) {
    return fmt::format(
        "POST /api/v1/bug/upload HTTP/1.1\r\nHost: sandbox\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        form.size(), form);
}

TEST(WebPortTest, ATricklingClientIsCutAtItsDeadlineAndHoldsNoOtherOut) {
    constexpr auto kDeadline = 1500ms;
    WebPort port(0, {.deadline = kDeadline});
    // More than the connections that the port once served at once, each sending a byte now and then.
    std::vector<RawClient> tricklers;
    // Two addresses share the 66 connections, 33 each. That is below the 64 that one address may
    // hold, so the deadline is what cuts them.
    for (int i = 0; i < 66; ++i) tricklers.emplace_back(port.number(), i % 2 == 0 ? "127.0.0.1" : "127.0.0.2");
    const auto start = SteadyClock::now();
    const std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // A byte every 200 ms keeps the connections busy, so a limit on idle time would not
            // end them; the deadline has to count from the start.
            for (const auto& trickler : tricklers) trickler.send("P");
            std::this_thread::sleep_for(200ms);
        }
    });

    const RawClient ordinary(port.number(), "127.0.0.3");
    ordinary.send("GET /api/v1/test?a=1 HTTP/1.1\r\nHost: sandbox\r\n\r\n");
    auto calls = callsOf(port, 1);
    ASSERT_EQ(calls.size(), 1U) << "the ordinary request waits behind the slow ones";
    EXPECT_EQ(calls[0].request.path, "test");
    calls[0].answer.set_value({.body = "ok"});
    EXPECT_THAT(ordinary.answer(), testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("ok")));

    const auto cut = [&] {
        return std::ranges::count_if(tricklers, [](const auto& one) { return one.closedWithin(0ms); });
    };
    // Checked only within the first 750 ms. On a slow machine the deadline may already have passed
    // here, and cuts would then be right.
    if (SteadyClock::now() < start + kDeadline / 2) {
        EXPECT_EQ(cut(), 0) << "cut before the deadline";
    }
    while (cut() < std::ssize(tricklers) && SteadyClock::now() < start + kPatience) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(cut(), std::ssize(tricklers));
    EXPECT_TRUE(port.takeCalls().empty()) << "half a request went on";
}

TEST(WebPortTest, BodiesInFlightShareABoundedRoomAndAreReadOnce) {
    // Room for one body of these at a time: each is kept as it came and decoded.
    WebPort port(0, {.bytes_in_flight = 1'000'000});
    // The form is a little over 400'000 bytes and takes about 800'000 with its decoded copy, so a
    // second one does not fit into 1'000'000.
    const auto form = "voice=" + std::string(400'000, 'v') + "&note=a+b%26c%3D&voice=second";
    std::vector<RawClient> clients;
    for (int i = 0; i < 3; ++i) clients.emplace_back(port.number()).send(post(form));

    for (std::size_t answered = 0; answered < clients.size(); ++answered) {
        auto calls = callsOf(port, 1);
        ASSERT_EQ(calls.size(), 1U);
        std::this_thread::sleep_for(300ms);
        EXPECT_TRUE(port.takeCalls().empty()) << "another body was read while the room was full";
        const auto& fields = calls[0].request.fields;
        EXPECT_EQ(fields.at("voice"), std::string(400'000, 'v')) << "the first of a name stands";
        EXPECT_EQ(fields.at("note"), "a b&c=");
        // Answering gives the room back, and the next round waits for the body that can then be
        // read.
        calls[0].answer.set_value({});
    }
    for (const auto& client : clients) EXPECT_THAT(client.answer(), testing::StartsWith("HTTP/1.1 200"));
}

/// Sends a byte to each now and then, while it lives.
std::jthread trickle(const std::vector<RawClient>& clients) {
    // The thread keeps a reference to the vector, which must outlive it and not change meanwhile.
    // Callers declare the returned jthread after the vector, so it is stopped and joined first.
    return std::jthread([&clients](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& client : clients) client.send("v");
            std::this_thread::sleep_for(200ms);
        }
    });
}

/// How long a small request takes to reach the main thread, which answers it at once.
SteadyClock::duration smallRequestTime(WebPort& port, std::string_view request, std::string_view from) {
    const auto start = SteadyClock::now();
    const RawClient client(port.number(), from);
    client.send(request);
    auto calls = callsOf(port, 1);
    const auto taken = SteadyClock::now() - start;
    // Without exactly one call the result is kPatience, which fails the callers' bound of 1 s.
    if (calls.size() != 1) return kPatience;
    calls[0].answer.set_value({.body = "ok"});
    EXPECT_THAT(client.answer(), testing::StartsWith("HTTP/1.1 200"));
    return taken;
}

TEST(WebPortTest, SlowBodiesTakeRoomOnlyAsTheyArriveAndHoldNoSmallOneUp) {
    WebPort port(0, {.deadline = 5s});
    std::vector<RawClient> slow;
    for (int i = 0; i < 8; ++i) {
        // The first 200 bytes hold all the headers, which promise 4'000'000 bytes, and under 100
        // bytes of body. Room set aside by promise would come to 32'000'000 for the eight.
        slow.emplace_back(port.number()).send(post(std::string(4'000'000, 'v')).substr(0, 200));
    }
    const auto trickling = trickle(slow);
    std::this_thread::sleep_for(300ms);
    // Both requests are due within 1 s, well before the 5 s deadline would clear the slow ones out
    // of the way.
    EXPECT_LT(smallRequestTime(port, post("note=a+small+one"), "127.0.0.1"), 1s);
    EXPECT_LT(smallRequestTime(port, post("voice=" + std::string(1'000'000, 'v')), "127.0.0.2"), 1s);
}

TEST(WebPortTest, OneAddressIsServedOnlySoManyConnectionsAtOnce) {
    WebPort port(0, {.deadline = 5s});
    std::vector<RawClient> tricklers;
    for (int i = 0; i < 300; ++i) tricklers.emplace_back(port.number());
    const auto trickling = trickle(tricklers);
    EXPECT_LT(smallRequestTime(port, "GET /api/v1/test HTTP/1.1\r\nHost: sandbox\r\n\r\n", "127.0.0.2"), 1s);
    std::this_thread::sleep_for(300ms);
    // Counted long before the 5 s deadline, so the 236 closed connections went because of their
    // number and not their age.
    const auto cut = std::ranges::count_if(tricklers, [](const auto& one) { return one.closedWithin(0ms); });
    EXPECT_EQ(cut, 300 - 64) << "those past the address's share, at once";
}

}  // namespace
}  // namespace sandbox
