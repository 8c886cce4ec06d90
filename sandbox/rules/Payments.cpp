#include "sandbox/rules/Payments.h"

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
/// The orders that a role may have open at once; past them, the oldest goes.
constexpr int kMostOpenOrders = 20;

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
    const auto open = [](const Order& order) { return !order.delivered(); };
    if (std::ranges::count_if(orders, open) >= kMostOpenOrders) orders.erase(std::ranges::find_if(orders, open));
    auto& numbers = role.world.get(kOrderNumbers);
    numbers.set_last(std::max(numbers.last(), kFirstOrderId) + 1);
    auto& order = *orders.Add();
    order.set_id(numbers.last());
    order.set_recharge_id(recharge_id);
    return order.id();
}

void deliverOrder(World& world, std::int64_t order_id) {
    for (const auto& account : world.accounts()) {
        auto& role = world.role(account);
        auto* order = findBy(*role.get(kOrders).mutable_list(), &Order::id, order_id);
        if (!order) continue;
        if (order->delivered()) return;
        // Offers have ids of their own and no diamonds; their features deliver them. An order of old for a product
        // that does not exist pays for nothing, and so is no first top-up.
        if (const auto product = csv<RechargeRow>(order->recharge_id())) grantDiamonds(role, product);
        if (store_receipt::priceOf(order->recharge_id()) && role.player().first_pay_time() <= 0) {
            role.player().set_first_pay_time(world.now());
        }
        order->set_delivered(true);
        for (const auto& hook : world.rules().on_purchase) hook(role, order->recharge_id());
        return;
    }
    refuse(ERROR_TARGET_NOT_EXIST, Words{"没有这个订单", "There is no such order"});
}

std::optional<int> orderedProduct(World& world, std::int64_t order_id) {
    for (const auto& account : world.accounts()) {
        const auto& orders = world.role(account).get(kOrders).list();
        if (const auto* order = findBy(orders, &Order::id, order_id)) return order->recharge_id();
    }
    return std::nullopt;
}

std::optional<int> openOrder(Role& role, std::int64_t order_id) {
    const auto* order = findBy(*role.get(kOrders).mutable_list(), &Order::id, order_id);
    if (!order || order->delivered()) return std::nullopt;
    return order->recharge_id();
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
