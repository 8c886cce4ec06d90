/*
 * Looks up a role's things in its record lists, and passes deeds, refreshes and delayed actions on
 * to the rules and the world. A failed lookup throws, so callers get a reference and never test
 * for null.
 */
#include "sandbox/core/Role.h"

#include "sandbox/core/Rules.h"
#include "sandbox/core/State.pb.h"

namespace sandbox {
namespace {

constexpr std::int64_t kIdsPerRole = 10'000'000;

}  // namespace

Role::Role(World& world, std::string account, std::shared_ptr<const Saved> saved)
    : Records(std::move(saved)), world(world), account(std::move(account)) {}

ItemInfo& Role::item(std::int64_t id) {
    return *require(findBy(items(), &ItemInfo::id, id), ERROR_ITEM_NOT_EXIST);
}

MercenaryInfo& Role::hero(std::int64_t id) {
    return *require(findBy(heroes(), &MercenaryInfo::id, id), ERROR_HERO_NOT_EXIST);
}

GunInfo& Role::gun(std::int64_t id) {
    return *require(findBy(guns(), &GunInfo::id, id), ERROR_GUN_NOT_EXIST);
}

CarrierInfo& Role::carrier(std::int64_t id) {
    return *require(findBy(carriers(), &CarrierInfo::id, id), ERROR_CARRIER_NOT_EXIST);
}

PetInfo& Role::pet(std::int64_t id) {
    return *require(findBy(pets(), &PetInfo::id, id), ERROR_PET_NOT_EXIST);
}

MapBattleScore& Role::stage(int enemy_team_id) {
    return *require(findBy(stages(), &MapBattleScore::enemy_team_id, enemy_team_id), ERROR_NO_ENEMY_TEAM);
}

BattleHeros& Role::lineUp(BattleListTypes type) {
    auto& line_ups = *get(kLineUps).mutable_list();
    return *require(findBy(line_ups, &BattleHeros::battle_list_type, type), ERROR_REQUEST_PARAM_ERROR);
}

// Each account has a block of ten million ids: account 12 gets 120000003 as its third. The count
// is itself a record, so a refused request does not use up its ids.
std::int64_t Role::newId() {
    auto& ledger = get(kLedger);
    ledger.set_ids_given(ledger.ids_given() + 1);
    return player().account_id() * kIdsPerRole + ledger.ids_given();
}

void Role::push(int cmd, const Message& message) {
    // Serialised at once, so later changes to the message do not reach the client.
    pushes.push_back({cmd, message.SerializeAsString()});
}

void Role::report(const Deed& deed) {
    for (const auto& hook : world.rules().on_deed) hook(*this, deed);
}

void Role::after(double seconds, std::function<void(Role&)> action) {
    // Captures the account's name, not `this`, because this `Role` is gone when the action runs;
    // `later.role` gives a current one.
    world.after(seconds,
                [account = account, action = std::move(action)](World& later) { action(later.role(account)); });
}

void Role::refresh() {
    for (const auto& hook : world.rules().on_refresh) hook(*this);
}

}  // namespace sandbox
