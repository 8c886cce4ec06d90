// Turns what a request has changed into the pushes that keep the client's managers in step.

#include "sandbox/Feature.h"
#include "sandbox/core/Changes.h"

namespace sandbox {
namespace {

/// Pushes the new and changed entries of a list, whole.
template <class List, class Entry, class Key>
void pushEntries(Rules& rules, Record<List> record, Key (Entry::*key)() const, int cmd) {
    rules.onChange(record, [key, cmd](Role& role, const List& before, const List& after) {
        const auto changed = changedEntries(before, after, key);
        if (!changed.list().empty()) role.push(cmd, changed);
    });
}

template <class Content>
void pushWhole(Rules& rules, Record<Content> record, int cmd) {
    rules.onChange(record, [cmd](Role& role, const Content&, const Content& after) { role.push(cmd, after); });
}

void pushItems(Role& role, const ItemInfoList& before, const ItemInfoList& after) {
    std::map<std::int64_t, const ItemInfo*> old_stacks;
    for (const auto& stack : before.list()) old_stacks[stack.id()] = &stack;
    Int64IDValueArray removed;
    ItemInfoList added;
    for (const auto& stack : after.list()) {
        const auto old = old_stacks.extract(stack.id());
        auto recounted = old ? *old.mapped() : ItemInfo();
        const int old_count = recounted.item_num();
        recounted.set_item_num(stack.item_num());
        // Of a stack that it holds, the client takes only the count; any other change needs it removed and added.
        const bool replaced = old && !sameContent(recounted, stack);
        if (replaced || stack.item_num() < old_count) {
            *removed.add_array() = PROTO<Int64IDValue>(stack.id(), replaced ? 0 : stack.item_num());
        }
        if (replaced || stack.item_num() > old_count) *added.add_list() = stack;
    }
    for (const auto& [id, stack] : old_stacks) *removed.add_array() = PROTO<Int64IDValue>(id, 0);
    if (!removed.array().empty()) role.push(ITEM_REMOVE_NOTIFY, removed);
    if (!added.list().empty()) role.push(ITEM_ADD_NOTIFY, added);
}

MapBattleScore withoutBoxes(MapBattleScore stage) {
    stage.clear_star_reward_1();
    stage.clear_star_reward_2();
    stage.clear_star_reward_3();
    return stage;
}

void pushStages(Role& role, const MapBattleScoreList& before, const MapBattleScoreList& after) {
    MapBattleScoreList changed;
    const auto entries = changedEntries(before, after, &MapBattleScore::enemy_team_id);
    for (const auto& entry : entries.list()) {
        const auto* old = findBy(before.list(), &MapBattleScore::enemy_team_id, entry.enemy_team_id());
        // The client marks a claimed box by itself, and a push would rebuild its map under the opening box.
        if (old && sameContent(withoutBoxes(*old), withoutBoxes(entry))) continue;
        auto& stage = *changed.add_list() = entry;
        // The client merges these, so a field that was cleared has to be spelt out.
        if (old) stage.MergeFrom(changedFields(*old, stage));
    }
    if (!changed.list().empty()) role.push(PASS_ENEMY_TEAM_CHANGE, changed);
}

void pushRemovedMissions(Role& role, const MissionInfoList& before, const MissionInfoList& after) {
    std::vector<std::int32_t> removed;
    for (const auto& mission : before.list()) {
        const int id = mission.mission_id();
        if (!findBy(after.list(), &MissionInfo::mission_id, id)) removed.push_back(id);
    }
    if (removed.empty()) return;
    // After the reply to a claim, by which the client notes a mission as finished only while it still holds it.
    role.after(0, [removed](Role& later) { later.push(MISSION_REMOVE_NOTIFY, PROTO<Int32Array>(removed)); });
}

void pushMembership(Role& role, const LeagueMemberInfo& before, const LeagueMemberInfo& after) {
    auto changes = changedFields(before, after);
    if (changes.has_contribution() || changes.has_contr_used()) {
        role.push(CONTRIBUTION_CHANGE_NOTIFY, PROTO<Int32ValueChange>(after.contribution(), after.contr_used()));
    }
    if (changes.ByteSizeLong() == 0) return;
    // The client copies these two into the player record whether they are sent or not.
    changes.set_league_id(after.league_id());
    changes.set_pos(after.pos());
    role.push(LEAGUE_MEMBER_SELF, changes);
}

void pushFlags(Role& role, const PlayerFlag& before, const PlayerFlag& after) {
    auto changes = changedFields(before, after);
    const bool energy_changed = changes.has_energy();
    changes.clear_energy();
    if (changes.ByteSizeLong() > 0) role.push(PLAYER_FLAG_GET_RESP, changes);
    if (energy_changed) {
        role.push(ENERGY_CHANGE_NOTIFY, PROTO<Int32ValueChange>(after.energy(), after.energy() - before.energy()));
    }
}

/// Some fields have pushes of their own, for which screens listen; then a partial record brings the rest.
void pushPlayer(Role& role, const PlayerInfo& before, const PlayerInfo& after) {
    auto changes = changedFields(before, after);
    if (changes.has_money()) {
        role.push(MONEY_CHANGE_NOTIFY, PROTO<Int32ValueChange>(after.money(), after.money() - before.money()));
        changes.clear_money();
    }
    if (changes.has_point() || changes.has_point_pay()) {
        PointChangeNotify points;
        points.set_point(after.point());
        points.set_point_pay(after.point_pay());
        role.push(POINT_CHANGE_NOTIFY, points);
        changes.clear_point();
        changes.clear_point_pay();
    }
    if (changes.has_vip() || changes.has_vip_score()) {
        VipChange vip;
        vip.set_vip(after.vip());
        vip.set_vip_score(after.vip_score());
        vip.set_next_vip_exp(after.next_vip_exp());
        role.push(VIP_CHANGE_NOTIFY, vip);
    }
    if (changes.has_honorbattle_rank() || changes.has_honorbattle_score()) {
        HonorScoreChange honor;
        honor.set_honorbattle_rank(after.honorbattle_rank());
        honor.set_honorbattle_score(after.honorbattle_score());
        role.push(HONOR_SCORE_CHANGE_NOTIFY, honor);
    }
    if (changes.ByteSizeLong() > 0) role.push(PLAYER_INFO_CHANGE_NOTIFY, changes);
}

}  // namespace

void addRecordPushes(Rules& rules) {
    rules.onChange(kItems, pushItems);
    pushEntries(rules, kGuns, &GunInfo::id, GUN_CHANGE_NOTIFY);
    pushEntries(rules, kHeroes, &MercenaryInfo::id, HERO_CHANGE_NOTIFY);
    pushEntries(rules, kCarriers, &CarrierInfo::id, CARRIER_CHANGE_NOTIFY);
    pushEntries(rules, kPets, &PetInfo::id, PET_CHANGE_NOTIFY);
    pushWhole(rules, kLineUps, HERO_BATTLE_LIST);
    pushWhole(rules, kMedals, MEDAL_LIST);
    rules.onChange(kStages, pushStages);
    rules.onChange(kMissions, pushRemovedMissions);
    pushEntries(rules, kMissions, &MissionInfo::mission_id, MISSION_LIST_CHANGE_NOTIFY);
    rules.onChange(kMembership, pushMembership);
    rules.onChange(kFlags, pushFlags);
    // Last, because a new level opens screens that read everything else.
    rules.onChange(kPlayer, pushPlayer);
}

}  // namespace sandbox
