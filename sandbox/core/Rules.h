#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sandbox/core/World.h"

namespace sandbox {

class Battle;

/// The handler table and the hooks, to which each feature adds its own.
class Rules {
public:
    /// Takes a request's body and gives the reply's, if there is to be a reply.
    using Handler = std::function<std::optional<std::string>(Role&, const std::string& body)>;
    using Hook = std::function<void(Role&)>;
    /// What a client is taken to know already: all up to this request, or after a lost connection nothing.
    enum class Since { Request, Ever };

    /// `handler(Role&, const Request&)` returns the reply, or nothing for an empty one.
    template <class Request, class Function>
    void on(int cmd, Function handler) {
        add(cmd, [handler](Role& role, const std::string& body) {
            const auto request = decode<Request>(body);
            return answer([&] { return handler(role, request); });
        });
    }

    /// The same for a request without a body: `handler(Role&)`.
    template <class Function>
    void on(int cmd, Function handler) {
        add(cmd, [handler](Role& role, const std::string&) { return answer([&] { return handler(role); }); });
    }

    /// Answers a request with a record as it stands.
    template <class Content>
    void serve(int cmd, Record<Content> record) {
        on(cmd, [record](Role& role) { return role.get(record); });
    }

    /// Leaves out the good reply of a command that has a handler, for those that the client sends and forgets.
    void withoutReply(int cmd);

    /// Calls `announce(role, before, after)` when a request has changed the record, so that it can push the difference.
    template <class Content, class Function>
    void onChange(Record<Content> record, Function announce) {
        on_change.push_back([record, announce](Role& role, Since since) {
            if (since == Since::Ever) {
                announce(role, Content(), role.get(record));
            } else if (role.changed(record)) {
                announce(role, role.before(record), role.get(record));
            }
        });
    }

    /// Null for a command that no feature knows.
    const Handler* find(int cmd) const;
    /// Replaces every handler by what `wrapper` makes of it.
    void wrap(const std::function<Handler(Handler)>& wrapper);

    /// Gives a new role its first state; the first `on_new_day` follows.
    std::vector<Hook> on_new_role;
    /// Then turns it into "veteran", who has everything open and plenty of everything.
    std::vector<Hook> on_veteran;
    /// Before a role's first request of each day.
    std::vector<Hook> on_new_day;
    /// Before each of its requests, for what time changes. The heartbeat makes that every few seconds.
    std::vector<Hook> on_request;
    /// When its client first enters the city, and after each re-login.
    std::vector<Hook> on_login;
    /// After any change, to work out derived values. It must give the same result when it runs twice.
    std::vector<Hook> on_refresh;
    std::vector<std::function<void(Role&, const Deed&)>> on_deed;
    /// When a row of `recharge` has been paid for, after its diamonds.
    std::vector<std::function<void(Role&, int recharge_id)>> on_purchase;
    /// As a battle begins, to count it or refuse it; see "sandbox/rules/Battles.h".
    std::vector<std::function<void(Role&, const Battle&)>> on_battle_start;
    /// Once for each battle that is fought to its end, after the stage's own rewards. The first row is the role's.
    std::vector<std::function<void(Role&, const Battle&, BattleResult&)>> on_battle_end;
    std::vector<std::function<void(Role&, Since)>> on_change;

    /// Refuses a body that is no `Request`.
    template <class Request>
    static Request decode(const std::string& body) {
        Request request;
        require(request.ParseFromString(body), ERROR_REQUEST_PARAM_ERROR);
        return request;
    }

private:
    template <class Call>
    static std::string answer(Call call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return call().SerializeAsString();
        }
    }

    void add(int cmd, Handler handler);

    std::map<int, Handler> handlers;
};

/// The rules of every feature in Features.cpp.
Rules allRules();

}  // namespace sandbox
