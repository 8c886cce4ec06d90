#include "sandbox/rules/Payments.h"

#include <vector>

#include "app/comm/StoreReceipt.h"
#include "app/csv/rows/RechargeRow.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/rules/Economy.h"

namespace sandbox {
namespace {

// Orders are kept with their buyer, so that the delivery and its mark are saved in one step.
const Record<Orders> kOrders{"orders"};
const Record<OrderNumbers> kOrderNumbers{"order_numbers"};
/// Above the ids of the orders that each role once numbered itself, from its account id times ten million.
constexpr std::int64_t kFirstOrderId = 1'000'000'000'000'000;
/// The newest orders of a role that have not been paid are open, and a web payment can be begun for them.
constexpr int kMostOpenOrders = 20;
/// Past so many unpaid orders of a role, the oldest is forgotten, and a receipt for it can no longer be credited.
constexpr int kMostKeptOrders = 1000;

struct Holder {
    Role* buyer;
    Order* order;
};

/// The roles that keep an order of that id: one, unless ids were once given twice.
std::vector<Holder> holdersOf(World& world, std::int64_t order_id) {
    std::vector<Holder> holders;
    for (const auto& account : world.accounts()) {
        auto& role = world.role(account);
        if (auto* order = findBy(*role.get(kOrders).mutable_list(), &Order::id, order_id)) {
            holders.push_back({&role, order});
        }
    }
    return holders;
}

/// The next id above every one given. A world set aside forgets its count, so it counts on from every role's orders.
std::int64_t nextOrderId(World& world) {
    auto& numbers = world.get(kOrderNumbers);
    if (!numbers.has_last()) {
        std::int64_t highest = kFirstOrderId;
        for (const auto& account : world.accounts()) {
            for (const auto& order : world.role(account).get(kOrders).list()) highest = std::max(highest, order.id());
        }
        numbers.set_last(highest);
    }
    numbers.set_last(std::max(numbers.last(), kFirstOrderId) + 1);
    return numbers.last();
}

void grantDiamonds(Role& role, const RechargeRow& product) {
    const bool doubled = product->first_double() == 1 && !hasBought(role, product->recharge_id());
    grant(role, {{REWARD_TYPE_POINT, product->diamond() * (doubled ? 2 : 1) + product->diamond_ex()},
                 {REWARD_TYPE_VIP_EXP, product->diamond()}});
    role.player().set_point_pay(role.player().point_pay() + product->diamond());
}

}  // namespace

std::int64_t placeOrder(Role& role, int recharge_id) {
    if (!store_receipt::priceOf(recharge_id))
        refuse(ERROR_TARGET_NOT_EXIST, Words{"没有这个商品", "There is no such product"});
    auto& orders = *role.get(kOrders).mutable_list();
    const auto unpaid = [](const Order& order) { return !order.delivered(); };
    if (std::ranges::count_if(orders, unpaid) >= kMostKeptOrders) orders.erase(std::ranges::find_if(orders, unpaid));
    const auto id = nextOrderId(role.world);
    auto& order = *orders.Add();
    order.set_id(id);
    order.set_recharge_id(recharge_id);
    return id;
}

void deliverOrder(World& world, std::int64_t order_id) {
    const auto holders = holdersOf(world, order_id);
    if (holders.size() != 1) refuse(ERROR_TARGET_NOT_EXIST, Words{"没有这个订单", "There is no such order"});
    auto& [buyer, found] = holders.front();
    auto& role = *buyer;
    auto& order = *found;
    // A receipt sent again, when its answer was lost, is the same purchase.
    if (order.delivered()) return;
    // Offers have ids of their own and no diamonds; their features deliver them. An order of old for a product
    // that does not exist pays for nothing, and so is no first top-up.
    if (const auto product = csv<RechargeRow>(order.recharge_id())) grantDiamonds(role, product);
    if (store_receipt::priceOf(order.recharge_id()) && role.player().first_pay_time() <= 0) {
        role.player().set_first_pay_time(world.now());
    }
    order.set_delivered(true);
    for (const auto& hook : world.rules().on_purchase) hook(role, order.recharge_id());
}

std::optional<int> orderedProduct(World& world, std::int64_t order_id) {
    const auto holders = holdersOf(world, order_id);
    if (holders.size() != 1) return std::nullopt;
    return holders.front().order->recharge_id();
}

std::optional<int> openOrder(Role& role, std::int64_t order_id) {
    const auto& orders = role.get(kOrders).list();
    int newer = 0;
    for (auto order = orders.rbegin(); order != orders.rend() && newer < kMostOpenOrders; ++order) {
        if (order->delivered()) continue;
        if (order->id() == order_id) return order->recharge_id();
        ++newer;
    }
    return std::nullopt;
}

int timesBought(Role& role, int recharge_id) {
    return static_cast<int>(std::ranges::count_if(role.get(kOrders).list(), [&](const Order& order) {
        return order.delivered() && order.recharge_id() == recharge_id;
    }));
}

bool hasBought(Role& role, int recharge_id) {
    return timesBought(role, recharge_id) > 0;
}

}  // namespace sandbox
