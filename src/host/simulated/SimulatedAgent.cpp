/*
 * Plays a kit's agent by booking its calls and letting the behaviour found in the book decide the
 * answer. The constructor scripts a success for the usual requests. A login thus goes through ask
 * to the book, whose script calls answerUser, and that queues the call of the listener for a later
 * frame.
 */
#include "host/simulated/SimulatedAgent.h"

namespace korvane {

SimulatedAgent::SimulatedAgent(CallBook& book) : book(book) {
    const auto answers = [&](std::string method, UserActionCode code) {
        // The effect outlives the constructor, so it holds its own copy of the code.
        book.onCall("agent." + method, [this, code](const HostCall&) { answerUser(code); });
    };
    answers("loadAllPlugins", UserActionCode::InitSuccess);
    answers("login", UserActionCode::LoginSuccess);
    answers("logout", UserActionCode::LogoutSuccess);
    answers("accountSwitch", UserActionCode::AccountSwitchSuccess);
    book.onCall("agent.pay", [this](const HostCall&) { answerPayment(PayResultCode::kPaySuccess); });
    book.onCall("agent.share", [this](const HostCall&) { answerShare(kShareSuccess); });
}

void SimulatedAgent::answerUser(UserActionCode code, std::string message) {
    book.later([this, code, message = std::move(message)] {
        // The listener is read only when the answer runs, so one set after the request still
        // receives it.
        if (user_listener) user_listener(*this, code, message);
    });
}

void SimulatedAgent::answerPayment(PayResultCode code, std::string message) {
    book.later([this, code, message = std::move(message)] {
        if (payment_listener) payment_listener(code, message, {});
    });
}

void SimulatedAgent::answerShare(int code) {
    book.later([this, code] {
        if (share_listener) share_listener(code);
    });
}

void SimulatedAgent::init(const AgentKeys& keys) {
    // The key and the secret stay out of the book.
    ask("init", {keys.app_id, keys.login_check_url});
}

void SimulatedAgent::loadAllPlugins() {
    loaded = true;
    // The flag is already set here, so a scripted behaviour finds the plug-ins present.
    ask("loadAllPlugins");
}

void SimulatedAgent::unloadAllPlugins() {
    loaded = false;
    ask("unloadAllPlugins");
}

std::vector<PaymentPlugin*> SimulatedAgent::paymentPlugins() {
    if (!loaded) return {};
    return {this};
}

void SimulatedAgent::call(std::string_view function, const Parameter& parameter) {
    if (const auto* table = std::get_if<HostTable>(&parameter)) {
        ask(function, {}, *table);
    } else {
        // A single value becomes the first argument; a call without a parameter books one empty
        // argument.
        ask(function, {std::get<HostValue>(parameter)});
    }
}

std::string SimulatedAgent::ask(std::string_view method, std::vector<HostValue> arguments, HostTable values) {
    const auto result = book.take({"agent", std::string(method), std::move(arguments), std::move(values)});
    // A failed call and a call without a result both give "".
    return result ? toText(*result) : "";
}

}  // namespace korvane
