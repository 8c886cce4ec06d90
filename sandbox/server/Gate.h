#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "sandbox/core/Realm.h"
#include "sandbox/server/Session.h"

namespace sandbox {

/// The way in: role check, login with its queue, and role creation. Each gives the reply's body, or refuses.
class Gate {
public:
    explicit Gate(Realm& realm);

    std::string checkRole(const StringMsg& request);
    /// Absent while the login waits in the queue; the reply is then sent later.
    std::optional<std::string> logIn(Session& session, const Login& request);
    std::string createPlayer(const Session& session, const CreatePlayer& request);

    /// The players ahead of each new connection's login; one is let in every second.
    int queue_length = 0;

private:
    void waitInQueue(Session& session, const Login& request, int place);
    LoginResp admit(Session& session, const Login& request);
    void makeUpForLostPushes(Session& session);

    Realm& realm;
    /// By account, the latest pushes that took something away: the present state cannot tell of those.
    std::map<std::string, std::deque<Reply>> removals;
    Object scope;
};

}  // namespace sandbox
