// What scripts/kill-check kills, or has write to the sandbox that it kills. It prints the number of the last write
// that it finds stored, and then counts on: each further number is printed once its write has been acknowledged.

#include <cstdio>
#include <optional>

#include "app/global/order/OrderManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "client/Client.h"
#include "tests/support/net/Polling.h"

using namespace korvane;

namespace {

constexpr int kMostWrites = 100'000;
constexpr int kQueuedOrders = 8;

void announce(int number) {
    fmt::print("{}\n", number);
    std::fflush(stdout);
}

std::string receiptOf(int number) {
    constexpr std::size_t kReceiptLength = 4000;
    return std::string(kReceiptLength, 'r') + std::to_string(number);
}

/// Each write queues an order, settles an old one, and notes its number in the profile.
void writeOnTheDevice() {
    auto& profile = app().profile();
    OrderManager orders;
    const int found = profile.getLastAccount().empty() ? 0 : std::stoi(profile.getLastAccount());
    // The write that was cut short may have settled the oldest.
    for (int number = std::max(found - kQueuedOrders + 2, 1); number <= found; ++number) {
        const auto order = orders.getUndealOrder(number);
        if (!order || order->receipt != receiptOf(number)) fail("order {} is lost", number);
    }
    if (orders.getUndealOrder(found - kQueuedOrders)) fail("a settled order is back");
    announce(found);

    for (int number = found + 1; number <= found + kMostWrites; ++number) {
        UndealOrder order{.orderId = number, .receipt = receiptOf(number), .hash = "hash"};
        if (!orders.getUndealOrder(number)) orders.addUndealOrder(order);
        orders.removeUndealOrder(number - kQueuedOrders);
        profile.setLastAccount(std::to_string(number));
        announce(number);
    }
}

/// Each write sets the veteran's client flag to its number.
void writeInTheSandbox(int port) {
    MsgCenter net(channelKeys(config()));
    const Object listening;
    std::optional<Reply> reply;
    const auto await = [&](int cmd) {
        reply.reset();
        net.addListen(replyCommand(cmd), &listening, [&](const Reply& heard) { reply = heard; });
        support::pollUntil("a reply", [&] { return reply || !net.isConnected(); });
        net.removeListen(replyCommand(cmd), &listening);
        net.clearRemovedListens();
        if (!reply) fail("the sandbox is gone");
        if (reply->failed()) fail("command {} was refused", cmd);
        return reply->body;
    };
    net.connect("127.0.0.1", port, [] {});
    support::pollUntil("the connection", [&] { return net.isConnected(); });
    net.login("veteran", 1, false);
    net.send(GameCmd_pb::PLAYER_FLAG_GET);
    const int found = RESP<LogicMsg_pb::PlayerFlag>(await(GameCmd_pb::PLAYER_FLAG_GET)).client_flag();
    announce(found);

    for (int number = found + 1; number <= found + kMostWrites; ++number) {
        net.send(GameCmd_pb::CLIENT_FLAG_SET, PROTO<Base_pb::Int32Value>(number));
        await(GameCmd_pb::CLIENT_FLAG_SET);
        announce(number);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3) fail("usage: korvane-writer DATA_FOLDER [GAME_PORT]");
    const SystemClock clock;
    const Client client(Settings::load(), {clock, TimeZone::fixed(0), 1, {960, 640}, argv[1]});
    argc == 2 ? writeOnTheDevice() : writeInTheSandbox(std::stoi(argv[2]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
