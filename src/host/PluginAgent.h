/*
 * Declares how the client talks to an Android kit: an agent loads the plug-ins, and separate
 * interfaces take logins, payments and shares. A request such as login or pay returns no outcome;
 * that comes as a code to the listener set on the plug-in, so the listener is set first. The
 * plug-ins are handed out as plain pointers that the caller does not own.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/HostValue.h"
#include "host/KitCodes.h"

namespace korvane {

class UserPlugin {
public:
    using Listener = std::function<void(UserPlugin&, UserActionCode, const std::string& message)>;
    using Parameter = std::variant<HostValue, HostTable>;

    virtual ~UserPlugin() = default;

    virtual void setActionListener(Listener listener) = 0;
    virtual void login() = 0;
    virtual std::string userId() = 0;
    virtual bool supports(std::string_view function) = 0;
    // The default parameter is a HostValue that holds nothing, the variant's first alternative. A
    // table of named values may be given instead.
    virtual void call(std::string_view function, const Parameter& parameter = {}) = 0;
};

class PaymentPlugin {
public:
    using Listener = std::function<void(PayResultCode, const std::string& message, const HostTable& info)>;

    virtual ~PaymentPlugin() = default;

    virtual void setPaymentListener(Listener listener) = 0;
    virtual void pay(const HostTable& product) = 0;
};

class SharePlugin {
public:
    using Listener = std::function<void(int code)>;

    virtual ~SharePlugin() = default;

    virtual void setShareListener(Listener listener) = 0;
    virtual void share(const HostTable& content) = 0;
};

/// It holds secrets: never log it.
struct AgentKeys {
    std::string app_id;
    std::string app_key;
    std::string app_secret;
    std::string login_check_url;
};

/// The manager through which some Android editions reach their kit. It has plug-ins only while they are loaded.
class PluginAgent {
public:
    virtual ~PluginAgent() = default;

    virtual void init(const AgentKeys& keys) = 0;
    virtual void loadAllPlugins() = 0;
    virtual void unloadAllPlugins() = 0;

    // Null before loading and after unloading in the simulated agent, so test it before use.
    virtual UserPlugin* userPlugin() = 0;
    virtual std::vector<PaymentPlugin*> paymentPlugins() = 0;
    virtual SharePlugin* sharePlugin() = 0;
    virtual std::string channelId() = 0;
    /// Gives up a payment that has had no answer.
    virtual void resetPayment() = 0;
};

}  // namespace korvane
