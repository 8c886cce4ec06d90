/*
 * Keeps one handler for each command; wrapping replaces handlers in place, so it reaches only
 * those already added.
 */
#include "sandbox/core/Rules.h"

#include "app/net/MsgControl.h"

namespace sandbox {

void Rules::add(int cmd, Handler handler) {
    if (!handlers.emplace(cmd, std::move(handler)).second) fail("{} has two handlers", GameCmd_Name(cmd));
}

void Rules::withoutReply(int cmd) {
    if (isThrottled(cmd)) fail("the client waits for the reply to {}", GameCmd_Name(cmd));
    // Throws when the command has no handler yet, so `on` comes first.
    auto& handler = handlers.at(cmd);
    handler = [act = std::move(handler)](Role& role, const std::string& body) {
        // A refusal still gets out, since it is thrown past the empty return.
        act(role, body);
        return std::nullopt;
    };
}

void Rules::wrap(const std::function<Handler(Handler)>& wrapper) {
    for (auto& [cmd, handler] : handlers) handler = wrapper(std::move(handler));
}

const Rules::Handler* Rules::find(int cmd) const {
    const auto found = handlers.find(cmd);
    return found == handlers.end() ? nullptr : &found->second;
}

}  // namespace sandbox
