#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/net/RawClient.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using support::RawClient;

constexpr auto kPatience = 20s;

/// The address sanitizer keeps freed memory out of use for a while, so that a figure of memory means nothing under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasured = false;
#else
constexpr bool kMemoryIsMeasured = true;
#endif

std::size_t residentBytes() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// Clients that do not play by the rules, each on a raw connection to the game port. The sandbox is polled as its
/// program polls it, on the real clock.
class HostileClientsTest : public support::SandboxTest {
protected:
    /// A login by the desktop's road as the first request of a connection.
    std::string login(const std::string& account) const {
        Login request;
        request.set_account(account);
        request.set_timestamp(1'700'000'000'000);
        request.set_sign(loginSign(keys, account, request.timestamp()));
        return encodeRequest({LOGIN, request.SerializeAsString(), 1}, keys);
    }

    /// Requests of that command, numbered on from `first`, in one piece.
    std::string requests(int cmd, int count, int first = 2) const {
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += encodeRequest({cmd, {}, first + i}, keys);
        return bytes;
    }

    /// How long the reply to `cmd` took to reach the client, or the patience when it did not.
    SteadyClock::duration replyTime(const RawClient& client, int cmd) {
        const auto start = SteadyClock::now();
        while (SteadyClock::now() < start + kPatience) {
            sandbox.poll();
            replies.append(client.arrived());
            Reply reply;
            while (replies.read(reply) == korvane::PacketStatus::Complete) {
                if (reply.cmd == korvane::replyCommand(cmd)) return SteadyClock::now() - start;
            }
            std::this_thread::sleep_for(1ms);
        }
        return kPatience;
    }

    const korvane::ChannelKeys keys = channelKeys(Settings::load());
    korvane::PacketReader replies;
};

TEST_F(HostileClientsTest, AClientThatSendsManyRequestsAndTakesNoAnswerHoldsUpNoOtherAndCostsLittle) {
    const RawClient ordinary(sandbox.gamePort());
    ordinary.send(login(kCadet));
    ASSERT_LT(replyTime(ordinary, LOGIN), kPatience);

    const auto before = residentBytes();
    const RawClient greedy(sandbox.gamePort());
    const auto flood = login(kVeteran) + requests(HERO_LIST, 40'000);
    std::jthread sender([&] { greedy.send(flood); });
    for (const auto until = SteadyClock::now() + 1s; SteadyClock::now() < until;) sandbox.poll();
    for (int round = 0; round < 5; ++round) {
        ordinary.send(requests(GET_SERVER_TIME, 1, 2 + round));
        EXPECT_LT(replyTime(ordinary, GET_SERVER_TIME), 1s) << round;
        for (const auto until = SteadyClock::now() + 200ms; SteadyClock::now() < until;) sandbox.poll();
    }
    if (kMemoryIsMeasured) {
        EXPECT_LT(residentBytes(), before + 20'000'000);
    }
    EXPECT_FALSE(greedy.closedWithin(0ms)) << "it is only read no further";
    sandbox.dropConnections();
}

TEST_F(HostileClientsTest, AClientThatTakesNothingIsDroppedOnceWhatWaitsForItPilesUp) {
    const RawClient deaf(sandbox.gamePort());
    deaf.send(login(kCadet));
    ASSERT_LT(replyTime(deaf, LOGIN), kPatience);
    sandbox.pushBytes(std::string(40'000'000, 'x'));
    sandbox.poll();
    const auto start = SteadyClock::now();
    EXPECT_LT(deaf.answer().size(), 40'000'000U);
    EXPECT_LT(SteadyClock::now() - start, 1s) << "closed at once";
}

TEST_F(HostileClientsTest, AConnectionThatHasNotLoggedInEndsAtTheDeadline) {
    std::vector<RawClient> silent;
    for (int i = 0; i < 500; ++i) {
        silent.emplace_back(sandbox.gamePort());
        if (i % 2 == 0) silent.back().send(login(kVeteran).substr(0, 10));
    }
    const RawClient player(sandbox.gamePort());
    player.send(login(kCadet));
    ASSERT_LT(replyTime(player, LOGIN), kPatience);
    const auto closed = [&] {
        return std::ranges::count_if(silent, [](const auto& client) { return client.closedWithin(0ms); });
    };
    clock.advance(14);
    sandbox.poll();
    EXPECT_EQ(closed(), 0);
    clock.advance(1.5);
    sandbox.poll();
    sandbox.poll();
    for (const auto until = SteadyClock::now() + kPatience; closed() < 500 && SteadyClock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(closed(), 500);
    EXPECT_FALSE(player.closedWithin(0ms));
    sandbox.dropConnections();
}

}  // namespace
}  // namespace sandbox
