// What the channel adds to the cost of parsing the replies.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "bench/Compare.h"
#include "engine/base/Runtime.h"
#include "tests/support/base/TempFolder.h"

namespace bench {
namespace {

using namespace korvane;

constexpr int kReplies = 100'000;
// Bytes in a read. Replies are laid end to end without regard to it, so a read can stop inside a
// reply and the channel must carry that piece over.
constexpr std::size_t kUsualRead = 4096;

/// A channel with listeners, and a session's mix of counters, texts, partial records and lists for it to read.
class Session : public Object {
public:
    Session() {
        LogicMsg_pb::PlayerInfo player;
        player.set_level(31);
        player.set_exp(1200);
        player.set_power(48'000);
        LogicMsg_pb::ItemInfoList items;
        Base_pb::Int64IDValueArray removed;
        for (int i = 0; i < 3; ++i) {
            items.add_list()->set_id((1LL << 40) + i);
            *removed.add_array() = PROTO<Base_pb::Int64IDValue>((1LL << 40) + i, 1);
        }
        addKind(GameCmd_pb::MONEY_CHANGE_NOTIFY, PROTO<Base_pb::Int32ValueChange>(250'000, -800));
        addKind(GameCmd_pb::GET_SERVER_TIME, PROTO<Base_pb::Int32IDValue>(1'718'193'600, 1'718'193'601));
        addKind(GameCmd_pb::SYSTEM_ROLL_MSG, PROTO<Base_pb::StringMsg>("Falcon has reached the top of the arena"));
        addKind(GameCmd_pb::PLAYER_INFO_CHANGE_NOTIFY, player);
        addKind(GameCmd_pb::ITEM_ADD_NOTIFY, items);
        addKind(GameCmd_pb::ITEM_REMOVE_NOTIFY, removed);
        // Runs beside the listener of each kind, so `heard` counts arrivals whatever their
        // command.
        net.setGlobalListen(this, &Session::onAnyPacket);

        // The offset is noted before the reply is appended: replies of 10 and 25 bytes give 0 and
        // 10 here, then 35 after the loop. The kinds must all be added by now, as the mix is drawn
        // from them.
        for (int i = 0; i < kReplies; ++i) {
            ends.push_back(stream.size());
            stream += encodeReply(order.emplace_back(runtime.random.pick(kinds)).reply);
        }
        ends.push_back(stream.size());
    }

    void receive(std::size_t bytes_per_read) {
        heard = 0;
        // With `npos` the first substr takes the whole stream, and the addition then lifts `start`
        // past its end, so the loop runs once.
        for (std::size_t start = 0; start < stream.size(); start += bytes_per_read) {
            net.onReceive(std::string_view(stream).substr(start, bytes_per_read));
        }
        // A channel that lost replies would look fast, so a short count ends the run.
        if (heard != kReplies) fail("{} of {} replies arrived", heard, kReplies);
    }

    /// Each read holds `replies_per_read` whole replies.
    void receiveWhole(std::size_t replies_per_read) {
        heard = 0;
        for (std::size_t first = 0; first < order.size(); first += replies_per_read) {
            const auto start = ends[first];
            // At 1000 a read, the second read spans ends[1000] to ends[2000]. The clamp serves a
            // last read that is not full; `ends` has one entry more than `order`, which keeps the
            // index valid.
            const auto end = ends[std::min(first + replies_per_read, order.size())];
            net.onReceive(std::string_view(stream).substr(start, end - start));
        }
        if (heard != kReplies) fail("{} of {} replies arrived", heard, kReplies);
    }

    // The baseline: the same bodies in the same order, without framing or listeners.
    void parseBodiesAlone() const {
        for (const auto& kind : order) kind.parse(kind.reply.body);
    }

private:
    struct Kind {
        Reply reply;
        void (*parse)(const std::string& body);
    };

    // Binds the message type into both sides, `parse` for the baseline and the listener for the
    // channel. DoNotOptimize keeps the compiler from dropping results that nobody reads.
    template <class Message>
    void addKind(int cmd, const Message& sample) {
        kinds.push_back({{cmd, sample.SerializeAsString()},
                         [](const std::string& body) { benchmark::DoNotOptimize(Message().ParseFromString(body)); }});
        net.addListen(cmd, this,
                      [](const Reply& reply) { benchmark::DoNotOptimize(RESP<Message>(reply).has_value()); });
    }

    void onAnyPacket(const Reply&) { ++heard; }

    // The order of these members matters: `runtime` is built from the folder's path and the clock,
    // so both come before it and outlive it.
    support::TempFolder folder;
    ManualClock clock;
    Runtime runtime{clock, TimeZone::fixed(0), 1, folder.path()};
    MsgCenter net{{}};
    std::vector<Kind> kinds;
    std::vector<Kind> order;
    std::string stream;
    /// Where each reply of the stream begins, and where the last one ends.
    std::vector<std::size_t> ends;
    int heard = 0;
};

void channelAgainstParsingAlone(benchmark::State& state) {
    Session session;
    compare(
        state, 1.5, [&] { session.receive(kUsualRead); }, [&] { session.parseBodiesAlone(); });
}
BENCHMARK(channelAgainstParsingAlone)->Iterations(15)->Unit(benchmark::kMillisecond);

// Both sides take the same bytes, so work that grew with the bytes still waiting, such as shifting
// the remainder after each reply, would show in the ratio.
void channelOneReadAgainstMany(benchmark::State& state) {
    Session session;
    compare(
        state, 1.1, [&] { session.receive(std::string::npos); }, [&] { session.receive(kUsualRead); });
}
BENCHMARK(channelOneReadAgainstMany)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The time per reply, which should not depend on how many replies one read brings.
void channelTimePerReply(benchmark::State& state) {
    Session session;
    double best = std::numeric_limits<double>::max();
    for (auto _ : state)
        best = std::min(best, secondsOf([&] { session.receiveWhole(static_cast<std::size_t>(state.range(0))); }));
    // Seconds for the whole stream to nanoseconds for one reply: 0.05 s gives 500.
    state.counters["ns_per_reply"] = best / kReplies * 1e9;
}
BENCHMARK(channelTimePerReply)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(kReplies)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
