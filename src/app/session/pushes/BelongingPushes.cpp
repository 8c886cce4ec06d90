/*
 * Brings the server's changes to the player's belongings into the session's managers: heroes,
 * items, missions, stages, activities and the like. Each handler receives a decoded message and
 * passes it to a single manager. `belongings` registers the handlers in groups, each with its
 * manager and the signal that goes with the change. A new kind of push therefore needs both a
 * handler and an entry there.
 */
#include "app/csv/rows/MissionRow.h"
#include "app/global/ActivityManager.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PassManager.h"
#include "app/global/PetManager.h"
#include "app/global/WeaponManager.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/session/pushes/Pushes.h"

namespace korvane::pushes {
namespace {

using namespace Base_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;

void heroListNotify(const MercenaryInfoList& list) {
    state::hero().changeHeroList(list);
}

// The full list goes to a different manager call than the changes in `heroListNotify`; the two
// commands carry the same message type, so mixing them up would still compile.
void onHeroListResp(const MercenaryInfoList& list) {
    state::hero().seHeroList(list);
}

void onHeroMedalListResp(const MedalInfoList& list) {
    state::hero().seHeroMedalList(list);
}

void battleHerosListResp(const BattleHerosList& list) {
    state::comm().setBattleHerosList(list);
}

void gunListNotify(const GunInfoList& list) {
    state::weapon().changeGunList(list);
}

void carrierChangeNotify(const CarrierInfoList& list) {
    state::carrier().changeCarrierList(list);
}

/// Wherever the player stands: a pet won or changed away from the pet screens is known when he comes to them.
void petChangeNotify(const PetInfoList& list) {
    state::pet().changePetList(list);
}

void itemRemoveNotify(const Int64IDValueArray& counts) {
    // Each pair holds the item's id and a count, and goes to the manager separately; an empty
    // array changes nothing.
    for (const auto& count : counts.array()) state::item().updateItemByCount(count.id(), count.value());
}

void itemAddNotify(const ItemInfoList& stacks) {
    for (const auto& stack : stacks.list()) state::item().addItemByItemInfo(stack);
}

// Serves both the stage list and the single changes, so a full list is applied through
// `changeData` just as a change is.
void passEnemyTeamChangeNotify(const MapBattleScoreList& list) {
    state::pass().changeData(list);
}

void missionChangeNotify(const MissionInfo& mission) {
    state::mission().updateMission(mission);
}

void missionListChangeNotify(const MissionInfoList& missions) {
    state::mission().putMissions(missions);
}

void missionRemoveNotify(const Int32Array& ids) {
    state::mission().removeMissions(ids);
}

void missioCompleteNotify(const ConfigMsg_pb::MissionRewardList& rewards) {
    const auto row = csv<MissionRow>(rewards.id());
    // A mission counts as not repeatable only when its row exists and `can_repeat` is 0. A mission
    // missing from the table gives false, as does a row with 1; testing `row` first also avoids
    // reading through null.
    state::mission().finishMission(rewards.id(), row && row->can_repeat() == 0);
}

void onActivityChangeNotify(const Promotion& event) {
    state::activity().ChangeNotice(event);
}

void onActiveBtnNotify(const Int32Array& states) {
    state::comm().setActiveButtons(states);
}

void onSingleActiveBtnNotify(const Int32IDValue& state) {
    // Here `id` names the button and `value` its state, while `onActiveBtnNotify` hands over the
    // states of the buttons as one array.
    state::comm().setActiveButton(state.id(), state.value());
}

}  // namespace

void belongings(const Table& table) {
    using namespace state;
    // The managers are given as the accessor functions themselves, not as objects, because a new
    // session makes a new registry and a stored object would belong to the old one. `comm` appears
    // twice since its line-ups and its buttons have separate signals; a handler put in the wrong
    // group would be tied to the wrong one.
    table.merge({
        {hero,
         &HeroManager::changed,
         {{HERO_CHANGE_NOTIFY, heroListNotify}, {HERO_LIST, onHeroListResp}, {MEDAL_LIST, onHeroMedalListResp}}},
        {comm, &CommManager::line_ups_changed, {{HERO_BATTLE_LIST, battleHerosListResp}}},
        {weapon, &WeaponManager::changed, {{GUN_CHANGE_NOTIFY, gunListNotify}}},
        {carrier, &CarrierManager::changed, {{CARRIER_CHANGE_NOTIFY, carrierChangeNotify}}},
        {pet, &PetManager::changed, {{PET_CHANGE_NOTIFY, petChangeNotify}}},
        {item,
         &ItemManager::changed,
         {{ITEM_REMOVE_NOTIFY, itemRemoveNotify, OnError::Show}, {ITEM_ADD_NOTIFY, itemAddNotify}}},
        {pass,
         &PassManager::changed,
         {{PASS_ENEMY_TEAM_CHANGE, passEnemyTeamChangeNotify}, {PASS_ENEMY_TEAM_LIST, passEnemyTeamChangeNotify}}},
        {mission,
         &MissionManager::changed,
         {{MISSION_CHANGE_NOTIFY, missionChangeNotify},
          {MISSION_LIST_CHANGE_NOTIFY, missionListChangeNotify},
          {MISSION_REMOVE_NOTIFY, missionRemoveNotify},
          {MISSION_COMPLETE, missioCompleteNotify}}},
        {activity, &ActivityManager::changed, {{PROMOTION_CHANGE_NOTIFY, onActivityChangeNotify, OnError::Show}}},
        {comm,
         &CommManager::buttons_changed,
         {{ACTIVE_BTN_NOTIFY, onActiveBtnNotify, OnError::Show},
          {ACTIVE_BTN_NOTIFY_SINGLE, onSingleActiveBtnNotify, OnError::Show}}},
    });
}

}  // namespace korvane::pushes
