// What scripts/kill-check kills, or has write to the sandbox that it kills. It prints the number of the last write
// that it finds stored, and then counts on: each further number is printed once its write has been acknowledged.
// With --records it keeps a sandbox of its own, whose every write changes each kind of record at once, in two roles
// and in what they share, and it finds stored only a number that all of them agree on.

#include <cstdio>
#include <optional>

#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkInterface.h"
#include "client/Client.h"
#include "sandbox/Feature.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/features/auction/Auction.h"
#include "sandbox/features/league/GuildWar.pb.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/features/shop/Shops.h"
#include "sandbox/features/tower/Tower.pb.h"
#include "sandbox/features/welfare/Welfare.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/net/ChannelDoor.h"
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
    auto& saved = profile();
    OrderManager orders{helper::sdkInterface::orderKit()};
    const int found = saved.getLastAccount().empty() ? 0 : std::stoi(saved.getLastAccount());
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
        saved.setLastAccount(std::to_string(number));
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
    net.send(support::rawSend(), GameCmd_pb::PLAYER_FLAG_GET);
    const int found = RESP<LogicMsg_pb::PlayerFlag>(await(GameCmd_pb::PLAYER_FLAG_GET)).client_flag();
    announce(found);

    for (int number = found + 1; number <= found + kMostWrites; ++number) {
        net.send(support::rawSend(), GameCmd_pb::CLIENT_FLAG_SET, PROTO<Base_pb::Int32Value>(number));
        await(GameCmd_pb::CLIENT_FLAG_SET);
        announce(number);
    }
}

using LogicMsg_pb::FriendInfo;
using LogicMsg_pb::ItemInfo;
using LogicMsg_pb::LeagueInfo;

// Records that their features keep to themselves, under the same names and kinds.
const sandbox::Record<sandbox::Orders> kOrders{"orders"};
const sandbox::Record<sandbox::TowerBoxes> kTowerBoxes{"tower_boxes"};
const sandbox::Record<sandbox::GuildWars> kGuildWars{"guild_wars"};
const sandbox::Record<Base_pb::Int32IDValueArray> kSevenDaySold{"seven_day_sale_sold"};
const sandbox::Record<LogicMsg_pb::SubInfoList> kCashServices{"cash_services"};

/// Where each write leaves its number: the bag, every kind of unit, the mail, both sides of a friendship, a shop's
/// stock, the ladder's ranks and the boards' scores of both roles, a stage, the factory, the tower, the welfare gifts,
/// an event, an order, and in what all share a guild, its war, the auction house and the seven-day sale.
class Marks {
public:
    explicit Marks(sandbox::Role& veteran) : veteran(veteran), cadet(veteran.world.role(sandbox::kCadet)) {}

    /// The number that every mark holds, or a failure that names the marks that disagree; 0 before the first write.
    int found() {
        if (std::ranges::find(veteran.items(), kMarkId, &ItemInfo::id) == veteran.items().end()) return 0;
        const std::pair<std::string_view, std::int64_t> marks[] = {
            {"bag", stack().item_num()},
            {"hero", veteran.heroes()[0].exp()},
            {"mail", mail().reward_time()},
            {"veteran's friend", friendOf(veteran, cadet).add_time()},
            {"cadet's friend", friendOf(cadet, veteran).add_time()},
            {"shop stock", offer().max_buy()},
            {"veteran's rank", veteran.player().rank() / 2},
            {"cadet's rank", (cadet.player().rank() - 1) / 2},
            {"gifts sent", veteran.player().gift_send_score()},
            {"gifts received", cadet.player().gift_recv_score()},
            {"guild", guild().exp()},
            {"gun", unit(veteran.guns()).enhance()},
            {"carrier", unit(veteran.carriers()).exp()},
            {"pet", unit(veteran.pets()).exp()},
            {"stage", stage().reset_times()},
            {"factory", veteran.get(sandbox::kFactory).main_building().res_count()},
            {"tower", veteran.get(kTowerBoxes).waiting()},
            {"welfare", veteran.get(sandbox::kWelfareGifts).vip_week()},
            {"event", event().total_score()},
            {"order", order().recharge_id()},
            {"guild war", war().start_time()},
            {"auction", lot().rival_cap()},
            {"seven-day sale", sold().value()},
            {"cash service", service().pay_time()},
        };
        for (const auto& [name, number] : marks) {
            if (number != marks[0].second) {
                fail("the marks disagree: the {} holds {}, the {} {}", marks[0].first, marks[0].second, name, number);
            }
        }
        return static_cast<int>(marks[0].second);
    }

    void write(int number) {
        stack().set_item_num(number);
        veteran.heroes()[0].set_exp(number);
        mail().set_reward_time(number);
        friendOf(veteran, cadet).set_add_time(number);
        friendOf(cadet, veteran).set_add_time(number);
        offer().set_max_buy(number);
        // Two ranks that no other role holds, far below the bots.
        veteran.player().set_rank(2 * number);
        cadet.player().set_rank(2 * number + 1);
        veteran.player().set_gift_send_score(number);
        cadet.player().set_gift_recv_score(number);
        guild().set_exp(number);
        unit(veteran.guns()).set_enhance(number);
        unit(veteran.carriers()).set_exp(number);
        unit(veteran.pets()).set_exp(number);
        stage().set_reset_times(number);
        veteran.get(sandbox::kFactory).mutable_main_building()->set_res_count(number);
        veteran.get(kTowerBoxes).set_waiting(number);
        veteran.get(sandbox::kWelfareGifts).set_vip_week(number);
        event().set_total_score(number);
        order().set_recharge_id(number);
        war().set_start_time(number);
        lot().set_rival_cap(number);
        sold().set_value(number);
        service().set_pay_time(number);
    }

private:
    static constexpr std::int64_t kMarkId = 999'000'001;
    /// For the records whose ids are 32 bits wide.
    static constexpr int kMarkNumber = 999'000'001;

    template <class List, class Predicate>
    static auto& entry(List& list, Predicate matches) {
        const auto found = std::find_if(list.begin(), list.end(), matches);
        return found == list.end() ? *list.Add() : *found;
    }

    ItemInfo& stack() {
        auto& found = entry(veteran.items(), [](const ItemInfo& item) { return item.id() == kMarkId; });
        found.set_id(kMarkId);
        found.set_item_id(1001);
        return found;
    }
    ConfigMsg_pb::MissionRewardList& mail() {
        auto& found = entry(*veteran.get(sandbox::kMailBox).mutable_list(),
                            [](const ConfigMsg_pb::MissionRewardList& mail) { return mail.sender() == "writer"; });
        found.set_sender("writer");
        return found;
    }
    static FriendInfo& friendOf(sandbox::Role& role, sandbox::Role& other) {
        auto& list = *role.get(sandbox::kFriends).mutable_list();
        const auto found = std::ranges::find(list, other.player().account_id(), &FriendInfo::target_id);
        auto& info = found == list.end() ? *list.Add() : *found;
        info.set_target_id(other.player().account_id());
        return info;
    }
    ConfigMsg_pb::ConfigShop& offer() {
        auto& shops = *veteran.get(sandbox::kOffers).mutable_shops();
        auto& shop = shops.empty() ? *shops.Add() : shops[0];
        return shop.list().empty() ? *shop.add_list() : *shop.mutable_list(0);
    }
    /// The role's first unit of a kind, which it has from the start.
    template <class Entry>
    static Entry& unit(google::protobuf::RepeatedPtrField<Entry>& list) {
        if (list.empty()) fail("the veteran lacks a kind of unit");
        return list[0];
    }
    LogicMsg_pb::MapBattleScore& stage() {
        auto& found = entry(veteran.stages(), [](const auto& stage) { return stage.enemy_team_id() == kMarkNumber; });
        found.set_enemy_team_id(kMarkNumber);
        return found;
    }
    LogicMsg_pb::Promotion& event() {
        auto& found = entry(*veteran.get(sandbox::kPromotions).mutable_list(),
                            [](const LogicMsg_pb::Promotion& event) { return event.k() == "writer"; });
        found.set_k("writer");
        return found;
    }
    sandbox::Order& order() {
        auto& found = entry(*veteran.get(kOrders).mutable_list(),
                            [](const sandbox::Order& order) { return order.id() == kMarkId; });
        found.set_id(kMarkId);
        return found;
    }
    sandbox::GuildWar& war() {
        auto& found = entry(*veteran.world.get(kGuildWars).mutable_wars(),
                            [](const sandbox::GuildWar& war) { return war.league_id() == kMarkId; });
        found.set_league_id(kMarkId);
        return found;
    }
    sandbox::AuctionLot& lot() {
        auto& found = entry(*veteran.world.get(sandbox::kAuctionHouse).mutable_lots(),
                            [](const sandbox::AuctionLot& lot) { return lot.info().id() == kMarkId; });
        found.mutable_info()->set_id(kMarkId);
        return found;
    }
    Base_pb::Int32IDValue& sold() {
        auto& found = entry(*veteran.world.get(kSevenDaySold).mutable_array(),
                            [](const Base_pb::Int32IDValue& sold) { return sold.id() == kMarkNumber; });
        found.set_id(kMarkNumber);
        return found;
    }
    LogicMsg_pb::SubInfo& service() {
        auto& found = entry(*veteran.get(kCashServices).mutable_list(),
                            [](const LogicMsg_pb::SubInfo& service) { return service.recharge_id() == kMarkNumber; });
        found.set_recharge_id(kMarkNumber);
        return found;
    }
    LeagueInfo& guild() {
        auto& found = entry(*veteran.world.get(sandbox::kLeagues).mutable_list(),
                            [](const LeagueInfo& league) { return league.league_id() == kMarkId; });
        found.set_league_id(kMarkId);
        return found;
    }

    sandbox::Role& veteran;
    sandbox::Role& cadet;
};

/// Each write is one request that sets every mark to its number.
void writeRecords(const Path& folder) {
    const SystemClock clock;
    sandbox::Sandbox sandbox(clock, {.data_folder = folder, .settings = Settings::load()});
    int found = 0;
    sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& veteran) { found = Marks(veteran).found(); });
    announce(found);
    for (int number = found + 1; number <= found + kMostWrites; ++number) {
        sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& veteran) { Marks(veteran).write(number); });
        announce(number);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--records") {
        writeRecords(argv[2]);
        return EXIT_SUCCESS;
    }
    if (arguments.size() != 1 && arguments.size() != 2) {
        fail("usage: korvane-writer DATA_FOLDER [GAME_PORT], or korvane-writer --records SANDBOX_FOLDER");
    }
    const SystemClock clock;
    const Client client(Settings::load(), {clock, TimeZone::fixed(0), 1, {960, 640}, argv[1]});
    arguments.size() == 1 ? writeOnTheDevice() : writeInTheSandbox(std::stoi(argv[2]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
