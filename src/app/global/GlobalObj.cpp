/*
 * Builds the registry of one session's managers and leads the `state` accessors to the newest
 * registry. An accessor goes through `global()`, which fails while there is no registry, and then
 * through the manager's `Member`, which fails if that manager has not been created.
 */
#include "app/global/GlobalObj.h"

#include "app/global/ActivityManager.h"
#include "app/global/CarrierManager.h"
#include "app/global/ChatManager.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/FashionManager.h"
#include "app/global/FriendManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/MailManager.h"
#include "app/global/MissionManager.h"
#include "app/global/NotifyManager.h"
#include "app/global/PassManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SkillManager.h"
#include "app/global/State.h"
#include "app/global/WeaponManager.h"

namespace korvane {
namespace {

Ref<GlobalObj> newest;

}  // namespace

// A manager that is handed `*this` can look up its neighbours later, as the hero and item managers
// do. It can't call one that is created further down from its own constructor, because that
// `Member` is still empty.
GlobalObj::GlobalObj(StateHooks hooks) : hooks(std::move(hooks)) {
    comm.create(*this);
    chat.create(*this);
    equip.create();
    fashion.create();
    item.create(*this);
    league.create();
    mail.create();
    mission.create();
    notify.create();
    hero.create(*this);
    pass.create(*this);
    player.create(*this);
    skill.create();
    weapon.create(*this);
    carrier.create();
    pet.create();
    factory.create();
    activity.create(*this);
    friends.create();
    // This comes last, so the accessors never find a half-filled registry. Until here they still
    // lead to the previous session, also for code that runs inside the constructors above.
    newest = this;
}

GlobalObj::~GlobalObj() {
    // An old registry may go after a newer one has taken its place. The check keeps the newer one
    // reachable then.
    if (newest.get() == this) newest = nullptr;
}

// Calling `guide()` before the session's start has created it ends here, with "guide" as the key.
void GlobalObj::failMissing(const char* key) {
    fail("the session has no manager \"{}\"", key);
}

bool hasGlobal() {
    return static_cast<bool>(newest);
}

bool state::loggedIn() {
    return hasGlobal();
}

GlobalObj& global() {
    if (!newest) fail("there is no session before the first login");
    return *newest;
}

CommManager& state::comm() {
    return global().comm();
}

ChatManager& state::chat() {
    return global().chat();
}

EquipManager& state::equip() {
    return global().equip();
}

FashionManager& state::fashion() {
    return global().fashion();
}

ItemManager& state::item() {
    return global().item();
}

LeagueManager& state::league() {
    return global().league();
}

MissionManager& state::mission() {
    return global().mission();
}

NotifyManager& state::notify() {
    return global().notify();
}

HeroManager& state::hero() {
    return global().hero();
}

PassManager& state::pass() {
    return global().pass();
}

PlayerManager& state::player() {
    return global().player();
}

SkillManager& state::skill() {
    return global().skill();
}

WeaponManager& state::weapon() {
    return global().weapon();
}

CarrierManager& state::carrier() {
    return global().carrier();
}

PetManager& state::pet() {
    return global().pet();
}

FactoryManager& state::factory() {
    return global().factory();
}

ActivityManager& state::activity() {
    return global().activity();
}

MailManager& state::mail() {
    return global().mail();
}

FriendManager& state::friends() {
    return global().friends();
}

}  // namespace korvane
