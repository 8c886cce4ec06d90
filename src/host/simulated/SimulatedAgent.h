#pragma once

#include <set>

#include "host/PluginAgent.h"
#include "host/simulated/CallBook.h"

namespace korvane {

/// A plug-in agent with one plug-in of each kind. Its calls go into the book under the names of their methods, and
/// the user plug-in's functions under theirs, with the receiver "agent": a test scripts "agent.login". Unless scripted
/// otherwise, it starts, logs in, pays and shares well.
class SimulatedAgent final : public PluginAgent, private UserPlugin, private PaymentPlugin, private SharePlugin {
public:
    explicit SimulatedAgent(CallBook& book);

    // Each reaches its listener in the next frame.
    void answerUser(UserActionCode code, std::string message = {});
    void answerPayment(PayResultCode code, std::string message = {});
    void answerShare(int code);

    /// The functions that the user plug-in supports.
    std::set<std::string, std::less<>> functions{"accountSwitch", "logout", "showToolBar", "submitLoginGameRole"};

    void init(const AgentKeys& keys) override;
    void loadAllPlugins() override;
    void unloadAllPlugins() override;
    UserPlugin* userPlugin() override { return loaded ? this : nullptr; }
    std::vector<PaymentPlugin*> paymentPlugins() override;
    SharePlugin* sharePlugin() override { return loaded ? this : nullptr; }
    std::string channelId() override { return ask("channelId"); }
    void resetPayment() override { ask("resetPayment"); }

private:
    void setActionListener(UserPlugin::Listener listener) override { user_listener = std::move(listener); }
    void login() override { ask("login"); }
    std::string userId() override { return ask("userId"); }
    bool supports(std::string_view function) override { return functions.contains(function); }
    void call(std::string_view function, const Parameter& parameter) override;
    void setPaymentListener(PaymentPlugin::Listener listener) override { payment_listener = std::move(listener); }
    void pay(const HostTable& product) override { ask("pay", {}, product); }
    void setShareListener(SharePlugin::Listener listener) override { share_listener = std::move(listener); }
    void share(const HostTable& content) override { ask("share", {}, content); }

    std::string ask(std::string_view method, std::vector<HostValue> arguments = {}, HostTable values = {});

    CallBook& book;
    bool loaded = false;
    UserPlugin::Listener user_listener;
    PaymentPlugin::Listener payment_listener;
    SharePlugin::Listener share_listener;
};

}  // namespace korvane
