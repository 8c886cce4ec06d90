/*
 * Gives one request its own working set of roles and writes back what the request changed. A role
 * is opened from the store when first asked for and then stays in `roles`, so later calls meet the
 * same object with its edits. commit() runs the change hooks, saves the changed roles and the
 * shared records as one Store::Change, and only then emits the pushes and starts the timers. When
 * the save throws, neither of these goes out.
 */
#include "sandbox/core/World.h"

#include "sandbox/core/Realm.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstAccountId = 100'001;

}  // namespace

World::World(Realm& realm) : Records(realm.store.shared()), realm(realm) {}

int World::now() const {
    return realm.now();
}

int World::dayStart() const {
    return dayStart(now());
}

int World::dayStart(int at) const {
    auto midnight = realm.options.zone.calendar(at);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    return static_cast<int>(realm.options.zone.moment(midnight));
}

std::tm World::calendar() const {
    return realm.options.zone.calendar(now());
}

Random& World::random() {
    return realm.random;
}

std::string World::webAddress() const {
    return realm.web_address;
}

std::string World::say(const Words& words) const {
    return realm.say(words);
}

bool World::hasRole(std::string_view account) const {
    return roles.contains(account) || realm.store.accounts().contains(account);
}

Role& World::role(std::string_view account) {
    if (const auto open = roles.find(account); open != roles.end()) return open->second;
    require(hasRole(account), ERROR_PLAYER_NOT_EXIST);
    // The key and the saved state both come from the store's entry. A std::map keeps its nodes in
    // place, so the reference handed out stays good while more roles are opened.
    const auto& [name, saved] = *realm.store.accounts().find(account);
    return roles.try_emplace(name, *this, name, saved).first->second;
}

Role& World::role(std::int64_t account_id) {
    // The ids live inside the roles' own records, so this opens one role after another until an id
    // matches.
    for (const auto& account : accounts()) {
        if (accountIdOf(account) == account_id) return role(account);
    }
    refuse(ERROR_PLAYER_NOT_EXIST);
}

std::vector<std::string> World::accounts() const {
    std::set<std::string> names;
    for (const auto& [account, saved] : realm.store.accounts()) names.insert(account);
    for (const auto& [account, role] : roles) names.insert(account);
    return {names.begin(), names.end()};
}

Role& World::addRole(const std::string& account) {
    require(!hasRole(account), ERROR_NAME_EXISTS);
    auto account_id = kFirstAccountId;
    // One more than the highest id in use: with 100001 and 100004 taken the new role gets 100005,
    // and the gap stays. With no roles it gets 100001.
    for (const auto& other : accounts()) account_id = std::max(account_id, accountIdOf(other) + 1);
    auto& role = roles.try_emplace(account, *this, account, nullptr).first->second;
    role.player().set_account(account);
    role.player().set_account_id(account_id);
    return role;
}

std::int64_t World::accountIdOf(const std::string& account) {
    return role(account).player().account_id();
}

void World::after(double seconds, std::function<void(World&)> action) {
    timers.emplace_back(seconds, std::move(action));
}

const Rules& World::rules() const {
    return realm.rules;
}

void World::commit() {
    for (auto& [account, role] : roles) {
        if (!role.changed()) continue;
        role.refresh();
        // The request's pushes are set aside here so that those which the hooks add go out before
        // them.
        auto own_pushes = std::exchange(role.pushes, {});
        for (const auto& hook : rules().on_change) hook(role, Rules::Since::Request);
        role.pushes.insert(role.pushes.end(), own_pushes.begin(), own_pushes.end());
    }

    // Nothing is announced until everything is on disk, as one change.
    Store::Change change;
    // Tested afresh, so that a role which only a hook changed is saved too.
    for (auto& [account, role] : roles) {
        if (role.changed()) change.accounts.emplace(account, role.snapshot());
    }
    if (changed()) change.shared = snapshot();
    realm.store.save(std::move(change));

    for (auto& [account, role] : roles) {
        for (const auto& push : role.pushes) realm.on_push.emit(account, push);
    }
    for (auto& [seconds, action] : timers) realm.after(seconds, std::move(action));
}

}  // namespace sandbox
