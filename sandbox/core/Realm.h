#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/base/Signal.h"
#include "sandbox/Options.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/Store.h"

namespace sandbox {

/// The game without its network: rules, tables, saved state, time and dice.
class Realm : public Object {
public:
    Realm(const Clock& clock, Options options);

    /// Runs `action` and keeps what it changed. When it throws, a `Refusal` or anything else, nothing is kept.
    void transact(const std::function<void(World&)>& action);
    /// The same later, with nobody to hear a refusal.
    void after(double seconds, std::function<void(World&)> action);
    /// Runs the timers that are due.
    void poll();

    int now() const { return static_cast<int>(clock.wallSeconds() + time_shift); }
    void setTime(std::int64_t moment) { time_shift = moment - clock.wallSeconds(); }
    std::string say(const Words& words) const;

    /// Keeps a token that `user/reg` gave the account: a few of the newest count, one for each phone.
    void issueToken(const std::string& account, std::string token);
    /// Whether a login, an order or a voice upload with that token speaks for the account. One that `user/reg`
    /// has given tokens to since the start needs one of them; any other comes by the desktop's road, which carries
    /// no token and is open only on loopback.
    bool vouchesFor(const std::string& account, std::string_view token, bool on_loopback) const;

    const Options options;
    Rules rules = allRules();
    Store store;
    Random random;
    Scheduler scheduler;
    /// The web service's address, such as "http://127.0.0.1:18080", once it listens.
    std::string web_address;
    /// A message for the clients of an account.
    Signal<const std::string&, const Reply&> on_push;

private:
    const Clock& clock;
    CSVTables tables;
    double polled_at;
    std::int64_t time_shift = 0;
    /// By account, the newest last. Only `user/reg` adds to them: no login does.
    std::map<std::string, std::deque<std::string>, std::less<>> issued_tokens;
};

}  // namespace sandbox
