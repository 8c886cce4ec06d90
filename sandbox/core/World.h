#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "sandbox/core/Role.h"

namespace sandbox {

class Realm;
class Rules;

/// Everything that one request can reach: the time, the dice, all roles and, as its own records, what they share,
/// such as guilds and ladders. All that it changes is kept together, or not at all.
class World : public Records {
public:
    explicit World(Realm& realm);

    /// The server's clock, in the width of the messages' time fields.
    int now() const;
    /// The midnight at which the server's day began.
    int dayStart() const;
    /// The midnight at which the day of the moment `at` began.
    int dayStart(int at) const;
    std::tm calendar() const;
    Random& random();
    /// Where the web service listens, for the addresses that messages carry.
    std::string webAddress() const;
    /// The words in the client's language.
    std::string say(const Words& words) const;

    bool hasRole(std::string_view account) const;
    // These two refuse the request when there is no such role.
    Role& role(std::string_view account);
    Role& role(std::int64_t account_id);
    /// The accounts of all roles, the bots' too.
    std::vector<std::string> accounts() const;
    /// A role with nothing but its ids; `rules/Roles.h` makes a whole one.
    Role& addRole(const std::string& account);

    /// Runs `action` as a request of its own; with 0 seconds, right after the reply. A restart forgets it.
    void after(double seconds, std::function<void(World&)> action);

    const Rules& rules() const;

private:
    friend class Realm;

    void commit();
    std::int64_t accountIdOf(const std::string& account);

    Realm& realm;
    std::map<std::string, Role, std::less<>> roles;
    std::vector<std::pair<double, std::function<void(World&)>>> timers;
};

}  // namespace sandbox
