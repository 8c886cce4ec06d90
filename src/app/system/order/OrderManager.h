#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/csv/rows/RechargeRow.h"
#include "app/system/web/WebReply.h"
#include "engine/net/Url.h"
#include "host/KitCodes.h"

namespace korvane {

/// A store purchase that is paid, and that the web service has yet to confirm.
struct UndealOrder {
    /// The form that asks for the confirmation.
    FormFields fields() const;

    std::int64_t orderId = 0;
    /// The store's report, exactly as the host gave it.
    std::string receipt;
    std::string hash;
    /// When it was queued or last sent, on the device's clock.
    std::int64_t try_at = 0;
    std::int64_t try_times = 0;
    /// Absent until the web service refuses it.
    std::optional<std::int64_t> try_max;
};

/// What the order manager asks of the publisher's kit. The kit queues here the purchases that it has been paid for, so
/// the order manager does not include it: the session hands it these, `helper::sdkInterface::orderKit()`.
struct OrderKit {
    /// The kit's id of the app, which signs a new order, and the app's version, which goes with it.
    std::function<std::string()> app_id;
    std::function<std::string()> version;
    /// Takes the payment of an order that the web service has created.
    std::function<void(const std::string& order_id, const std::string& recharge_id)> pay;
    /// On the desktop, stands in for the web service's answer to a queued purchase.
    std::function<void(const std::string& reply)> confirm;
};

/// Creates payment orders, and keeps sending paid purchases to the web service until it confirms them.
/// That queue is stored, and belongs to the device and not to an account.
class OrderManager : public Object {
public:
    /// The attempts that an order gets in all, once it has been refused.
    static constexpr int kRefusedOrderTries = 80;

    explicit OrderManager(OrderKit kit);

    /// The created order goes to the publisher's kit, which reports to the payment screen that is open.
    void createWebOrder(int recharge_id, double price);
    /// Shows a payment's result where no screen does.
    static void onResultCommon(PayResultCode code);
    /// The product that the store of the channel (the kit's main channel) knows under that id; false when there is
    /// none.
    static RechargeRow getCsvByChannelRechargeID(std::string_view product_id, std::string_view channel);

    /// Leaves the queue as it is when what is stored cannot be read.
    void loadUndealOrders();
    void saveUndealOrder() const;
    /// Stamps and stores the order, which the caller then sends for the first time.
    void addUndealOrder(UndealOrder& order);
    std::optional<UndealOrder> getUndealOrder(std::int64_t order_id) const;
    void removeUndealOrder(std::int64_t order_id);
    /// Limits the attempts of an order. False when it is not queued or has a limit already.
    bool updateUndealOrder(std::int64_t order_id, int try_max);

    /// To be called once a second. Sends the first order that is due.
    void orderDealTimer();

private:
    void onWebOrderBack(const WebReply& reply);
    void sendForConfirmation(const UndealOrder& order);
    void webCallback(const WebReply& reply);

    OrderKit kit;
    /// Oldest first.
    std::vector<UndealOrder> undeal_orders;
};

namespace state {

/// The session's purchase orders. Throws before the first login.
OrderManager& order();

}  // namespace state

}  // namespace korvane
