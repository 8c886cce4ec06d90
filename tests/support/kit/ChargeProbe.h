#pragma once

#include <string>
#include <vector>

#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/scene/Layer.h"

namespace support {

/// A money screen as the kits see it, which writes down what it is told: "result 0", "paid 7 9".
class ChargeProbe : public engine::Layer, public korvane::ChargeScreen {
public:
    /// Without `hears_paid`, the screen has no answer of its own to a paid purchase.
    explicit ChargeProbe(bool hears_paid) : hears_paid(hears_paid) {}

    void onEnter() override {
        korvane::helper::sdkInterface::shared().selo_charge_layer = this;
        korvane::helper::sdk::initCharge(*this);
    }
    void onExit() override {
        korvane::helper::sdkInterface::shared().selo_charge_layer = {};
        korvane::helper::sdk::chargeExit();
    }
    void onResult(korvane::PayResultCode code, const std::string&, const korvane::HostTable&) override {
        heard.push_back(fmt::format("result {}", static_cast<int>(code)));
    }
    bool onPurchaseSuccess(const std::string& order_id, const std::string& recharge_id) override {
        if (hears_paid) heard.push_back(fmt::format("paid {} {}", order_id, recharge_id));
        return hears_paid;
    }

    void buy(int recharge_id, double price) {
        value = Product{recharge_id, price};
        korvane::state::order().createWebOrder(recharge_id, price);
    }

    bool hears_paid;
    std::vector<std::string> heard;
};

}  // namespace support
