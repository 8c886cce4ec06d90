#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Strings.h"
#include "host/HostValue.h"

namespace korvane {

/// One call that the client has made to the simulated host.
struct HostCall {
    /// The class, or "agent".
    std::string receiver;
    std::string method;
    /// By position; a callback stands as the text "(callback)".
    std::vector<HostValue> arguments;
    /// By name.
    HostTable values;
    /// Of an Android call.
    std::string descriptor;
    std::vector<TextCallback> text_callbacks;
    TableCallback table_callback;
};

/// Records the calls to a simulated host, and holds what each method does. A method that has been given nothing to
/// do succeeds without a result. A method may be named with its receiver, as "agent.login", which is looked for first.
class CallBook : public engine::Object {
public:
    using Behaviour = std::function<HostResult(const HostCall&)>;

    // Each of these replaces what the method did before.
    void on(std::string method, Behaviour behaviour);
    /// The method runs `effect` and has no result. With an empty effect, the answer that it owes never comes.
    void onCall(std::string method, std::function<void(const HostCall&)> effect);
    void returns(std::string method, HostValue result);
    void fails(std::string method);

    /// The argument at `place` of `method` is a secret, such as a payment's token: its behaviour sees it, but the book
    /// keeps a mark in its place.
    void hides(std::string method, std::size_t place);
    /// Every answer that the book runs waits this long first; a test sets it to try a slow kit.
    double answer_delay = 0;

    /// In order; of all methods when none is named, which may be given with their receiver.
    std::vector<HostCall> calls(std::string_view method = {}) const;

    /// In the next frame, calls back what the last call of `method` handed over: on Android the callback at that
    /// place among its callbacks, from 0. Throws when there is none.
    void answerText(std::string_view method, std::string text, int place = 0);
    void answerTable(std::string_view method, HostTable table);

    /// Notes the call and does what its method has been given to do.
    HostResult take(HostCall call);
    /// Runs an answer in the next frame, unless the host is gone by then.
    void later(std::function<void()> answer);

private:
    const HostCall& lastCall(std::string_view method) const;

    std::vector<HostCall> made;
    engine::StringMap<Behaviour> behaviours;
    engine::StringMap<std::vector<std::size_t>> hidden;
};

}  // namespace korvane
