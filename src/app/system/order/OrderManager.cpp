/*
 * Has the web service create an order and hands it to the kit for payment; separately, keeps a
 * stored queue of paid orders and resends them until they are confirmed or their attempts run out.
 * `addUndealOrder` fills the queue, `orderDealTimer` picks an order that is due,
 * `sendForConfirmation` sends it, and `webCallback` removes it or limits its attempts. Orders are
 * found again by `orderId`, since the queue may change between a request and its reply. The
 * constructor loads the queue, so the profile must be available by then.
 */
#include "app/system/order/OrderManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/csv/CSVTables.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using Json = nlohmann::json;

/// The pause grows from 3 seconds to nearly 5 hours in eighty attempts.
double dueAt(const UndealOrder& order) {
    // Counted from the last attempt, not from the first. With `try_times` 0 the pause is 2 + 3^0 =
    // 3 seconds, with 1 it is 5, with 4 it is 2 + 3^2 = 11, and with 9 it is 29.
    return static_cast<double>(order.try_at) + std::floor(2 + std::pow(3, std::sqrt(order.try_times)));
}

std::optional<UndealOrder> readOrder(const JsonValue& stored) {
    const auto id = stored["orderId"].integer();
    // Without an id no reply could be matched to the order, so the entry is dropped. Other missing
    // numbers count as 0, and a negative count is raised to 0 because `dueAt` takes its square
    // root.
    if (!id) return std::nullopt;
    return UndealOrder{.orderId = *id,
                       .receipt = stored["receipt"].text(),
                       .hash = stored["hash"].text(),
                       .try_at = stored["try_at"].integer().value_or(0),
                       .try_times = std::max<std::int64_t>(stored["try_times"].integer().value_or(0), 0),
                       .try_max = stored["try_max"].integer()};
}

Json writeOrder(const UndealOrder& order) {
    Json stored{{"orderId", order.orderId},
                {"receipt", order.receipt},
                {"hash", order.hash},
                {"try_at", order.try_at},
                {"try_times", order.try_times}};
    // Left out rather than written as 0, for a limit of 0 would end the order at its next attempt.
    if (order.try_max) stored["try_max"] = *order.try_max;
    return stored;
}

/// The desktop has no store, so its adapter is tried out with replies of all kinds.
std::string madeUpReply(const UndealOrder& order) {
    auto& random = runtime().random;
    if (random.between(0, 2) != 0) return "bad";
    return Json{{"code", random.between(0, 2)}, {"order_id", order.orderId}}.dump();
}

std::string resultText(PayResultCode code) {
    switch (code) {
        case PayResultCode::kPaySuccess: return LANG("CHARGE_RESULT");
        case PayResultCode::kPayFail: return LANG("CHARGE_RESULT_2");
        case PayResultCode::kPayCancel: return LANG("CHARGE_RESULT_3");
        case PayResultCode::kPayNetworkError: return LANG("CHARGE_RESULT_4");
        default: return "";
    }
}

}  // namespace

FormFields UndealOrder::fields() const {
    FormFields form{{"orderId", std::to_string(orderId)},
                    {"receipt", receipt},
                    {"hash", hash},
                    {"try_at", std::to_string(try_at)},
                    {"try_times", std::to_string(try_times)}};
    if (try_max) form.emplace_back("try_max", std::to_string(*try_max));
    return form;
}

OrderManager::OrderManager(OrderKit kit) : kit(std::move(kit)) {
    loadUndealOrders();
}

void OrderManager::createWebOrder(int recharge_id, double price) {
    const auto& player = state::player();
    auto form = helper::http::withSign({{"recharge", std::to_string(recharge_id)},
                                        {"money", ISLEFT() ? numberText(price) : fmt::format("{:.2f}", price)},
                                        {"account", player.account()},
                                        {"server", std::to_string(player.server_id())},
                                        {"role", std::to_string(player.account_id())},
                                        {"version", kit.version()},
                                        // The web service gives the order to the role that this token speaks for.
                                        {"token", net().login_token}},
                                       kit.app_id());
    helper::http::getURL(this, url::POST_PAY_CREATE, handler(this, &OrderManager::onWebOrderBack),
                         {.form = std::move(form)});
    // Stays up until `onWebOrderBack` takes it down, which it does before it looks at the reply,
    // so that a failure cannot leave the player waiting.
    helper::pop::waiting();
}

void OrderManager::onWebOrderBack(const WebReply& reply) {
    helper::pop::waiting(false);
    if (!reply.isJson()) return helper::pop::message(LANG("ORDER_REPLY_INVALID"));
    if (!reply.ok()) return helper::pop::message(reply.msg());
    kit.pay(reply["order_id"].text(), reply["recharge_id"].text());
}

void OrderManager::onResultCommon(PayResultCode code) {
    helper::pop::message(resultText(code));
}

RechargeRow OrderManager::getCsvByChannelRechargeID(std::string_view product_id, std::string_view channel) {
    // An empty cell means that the store does not sell the product.
    if (product_id.empty()) return {};
    // For the channel `000005` the cell is looked up in the column `channel_000005`. Rows without
    // such a cell are passed over, and the first match wins.
    const auto column = "channel_" + std::string(channel);
    for (const auto& row : csvAll<RechargeRow>()) {
        if (const auto cell = row.cell(column); cell && cell.text() == product_id) return row;
    }
    return {};
}

void OrderManager::loadUndealOrders() {
    const auto stored = JsonValue::parse(base64Decode(profile().getUndealOrders()).value_or(""));
    // Text that does not decode becomes an empty string, and the queue is cleared only once the
    // parsed value is known to be present. What is in memory thus survives a bad store.
    if (!stored.present()) return;
    undeal_orders.clear();
    for (const auto& entry : stored.items()) {
        if (const auto order = readOrder(entry)) undeal_orders.push_back(*order);
    }
}

void OrderManager::saveUndealOrder() const {
    auto list = Json::array();
    for (const auto& order : undeal_orders) list.push_back(writeOrder(order));
    // The `replace` handler puts a substitute character for bytes that are not valid UTF-8. The
    // default handler would throw, and the queue would not be stored at all.
    profile().setUndealOrders(base64Encode(list.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void OrderManager::addUndealOrder(UndealOrder& order) {
    // Written into the caller's order too, so that the first sending, which the caller does,
    // carries the same stamp as the queued copy. The timer follows 3 seconds later if no
    // confirmation has come.
    order.try_at = runtime().clock.wallSeconds();
    order.try_times = 0;
    undeal_orders.push_back(order);
    saveUndealOrder();
}

std::optional<UndealOrder> OrderManager::getUndealOrder(std::int64_t order_id) const {
    const auto order = std::ranges::find(undeal_orders, order_id, &UndealOrder::orderId);
    return order == undeal_orders.end() ? std::nullopt : std::optional(*order);
}

void OrderManager::removeUndealOrder(std::int64_t order_id) {
    const auto order = std::ranges::find(undeal_orders, order_id, &UndealOrder::orderId);
    if (order == undeal_orders.end()) return;
    undeal_orders.erase(order);
    saveUndealOrder();
}

bool OrderManager::updateUndealOrder(std::int64_t order_id, int try_max) {
    const auto order = std::ranges::find(undeal_orders, order_id, &UndealOrder::orderId);
    // The first limit stands: a later refusal neither raises nor lowers it, and saves nothing.
    if (order == undeal_orders.end() || order->try_max) return false;
    order->try_max = try_max;
    saveUndealOrder();
    return true;
}

void OrderManager::orderDealTimer() {
    const auto now = runtime().clock.wallSeconds();
    // One order goes out per call. Its new `try_at` and count put it off for at least 5 seconds,
    // so that orders behind it in the queue get their turn.
    const auto due = std::ranges::find_if(
        undeal_orders, [&](const UndealOrder& order) { return dueAt(order) <= static_cast<double>(now); });
    if (due == undeal_orders.end()) return;
    due->try_at = now;
    ++due->try_times;
    // Copied after the update, so that the form carries the new attempt, and before the erase,
    // which makes `due` invalid.
    const auto order = *due;
    // The last attempt is still sent, but the order leaves the queue first. With a limit of 80, a
    // count of 79 becomes 80 here and the order is erased; a reply to that attempt then finds
    // nothing to remove or limit.
    if (order.try_max && order.try_times >= *order.try_max) {
        undeal_orders.erase(due);
        saveUndealOrder();
    }
    sendForConfirmation(order);
}

void OrderManager::sendForConfirmation(const UndealOrder& order) {
    if (config().platform == Platform::Desktop) return kit.confirm(madeUpReply(order));
    helper::http::getURL(this, url::POST_PAY_GOOGLEPLAY, handler(this, &OrderManager::webCallback),
                         {.form = order.fields()});
}

void OrderManager::webCallback(const WebReply& reply) {
    const auto order_id = reply["order_id"].integer();
    // A reply that names no order, such as one from a broken connection, changes nothing: the
    // order stays queued and is sent again when its pause is over.
    if (!order_id) return;
    if (reply.ok()) {
        removeUndealOrder(*order_id);
    } else {
        updateUndealOrder(*order_id, kRefusedOrderTries);
    }
}

OrderManager& state::order() {
    return global().order();
}

}  // namespace korvane
