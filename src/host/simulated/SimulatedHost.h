#pragma once

#include <functional>

#include "host/CrashKit.h"
#include "host/Host.h"
#include "host/simulated/CallBook.h"
#include "host/simulated/SimulatedAgent.h"

namespace korvane {

/// A desktop, or a friendly phone whose owner agrees to everything. Calls of another platform's kind fail.
/// A test scripts it as a `CallBook`: `host.returns("getVersion", "2.0")`, `host.fails("getUUID")`.
class SimulatedHost final : public Host, public CallBook, private CrashKit {
public:
    /// Who the kits say has logged in.
    static constexpr auto kKitAccount = "70001";

    explicit SimulatedHost(Platform platform);

    const DeviceFacts& device() const override { return facts; }
    HostResult callJava(std::string_view class_name, std::string_view method,
                        const std::vector<JavaArgument>& arguments, std::string_view descriptor) override;
    HostResult callObjectiveC(std::string_view class_name, std::string_view method, const HostTable& values,
                              TableCallback callback) override;
    void analyticsLogin(const std::string& account_id) override;
    PluginAgent* pluginAgent() override { return facts.platform == Platform::Android ? &agent : nullptr; }
    CrashKit* crashKit() override { return facts.platform == Platform::Android ? this : nullptr; }

    void setInternet(bool reachable) { facts.has_internet = reachable; }

    SimulatedAgent agent{*this};
    /// What the store answers to the paid purchase of an order and a product. Without it, a receipt that no key signed.
    std::function<std::string(std::int64_t order_id, const std::string& product_id)> store;

private:
    void actAsAndroid();
    void actAsOverseasKit();
    void actAsAggregator();
    void actAsIos();
    std::string receiptFor(const HostCall& purchase) const;
    void setUserId(const std::string& user_id) override;
    void reportException(const std::string& message, const std::string& stack_trace) override;

    DeviceFacts facts;
};

}  // namespace korvane
