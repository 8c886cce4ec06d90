/*
 * Runs actions against a `World` and commits them only if they return. Delayed actions wait in the
 * scheduler until `poll` finds them due, and then take the same road through `transact`. The
 * tokens issued to accounts are kept apart from this, in memory only.
 */
#include "sandbox/core/Realm.h"

#include <algorithm>

#include "app/config/TextTable.h"

namespace sandbox {
namespace {

/// The devices that may be logged in to one account at once.
constexpr std::size_t kTokensKept = 4;

CSVTables loadTables(Language language) {
    SearchPaths files;
    files.append(resourceFolder());
    const TextTable texts(files, language == Language::English ? "en" : "");
    return CSVTables(files, {.csv_lang = &texts.csvLang(), .server_tables = true});
}

}  // namespace

// `options` is declared first in the class, so it is filled before the store, the dice and the
// tables read it; by then `realm_options` has been moved from.
Realm::Realm(const Clock& clock, Options realm_options)
    : options(std::move(realm_options)),
      store(options.data_folder),
      random(options.seed),
      clock(clock),
      tables(loadTables(options.language)),
      polled_at(clock.monotonic()) {}

void Realm::transact(const std::function<void(World&)>& action) {
    const CurrentTables current(tables);
    World world(*this);
    action(world);
    world.commit();
}

void Realm::after(double seconds, std::function<void(World&)> action) {
    scheduler.after(this, seconds, [this, action = std::move(action)] {
        try {
            transact(action);
        } catch (const Refusal& refusal) {
            log::debug("sandbox: a delayed step was refused with error {}", refusal.error);
        }
    });
}

void Realm::poll() {
    const double time = clock.monotonic();
    // `exchange` stores the new time and yields the old: from 10.0 to 10.25 the timers advance by
    // 0.25. The clock is the monotonic one, so `setTime` moves no timer.
    scheduler.update(time - std::exchange(polled_at, time));
}

std::string Realm::say(const Words& words) const {
    return options.language == Language::Chinese ? words.chinese : words.english;
}

void Realm::issueToken(const std::string& account, std::string token) {
    auto& tokens = issued_tokens[account];
    tokens.push_back(std::move(token));
    // The fifth token pushes out the oldest.
    if (tokens.size() > kTokensKept) tokens.pop_front();
}

bool Realm::vouchesFor(const std::string& account, std::string_view token, bool on_loopback) const {
    const auto issued = issued_tokens.find(account);
    if (issued == issued_tokens.end()) return token.empty() && on_loopback;
    return !token.empty() && std::ranges::find(issued->second, token) != issued->second.end();
}

}  // namespace sandbox
