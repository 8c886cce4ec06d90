/*
 * Holds the score of each stage as the server tells it and joins it with the stage tables to work
 * out chapters, drops, open campaigns and star conditions. A login's list replaces the scores and
 * recounts the chapter places; later pushes and replies merge only into stages already held. The
 * drop indexes are separate: they are built on request from the scores of that moment and do not
 * follow later writes. Boxes and the sweep target have signals of their own, so their writes do
 * not raise `changed`.
 */
#include "app/global/PassManager.h"

#include <algorithm>
#include <tuple>

#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/MapRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/GlobalObj.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using Score = PassManager::Score;

// The first story and last elite ids bound the stages that `setData` counts. The first elite and
// Emeng ids stand for their whole campaign when the caller names no stage.
constexpr int kFirstStoryStage = 1001;
constexpr int kFirstEliteStage = 2006;
constexpr int kLastEliteStage = 2100;
constexpr int kFirstEmengStage = 21011;

/// The items of a stage's treasure pools, repeats included.
std::vector<int> droppedItems(int team_id) {
    const auto stage = csv<EnemyTeamRow>(team_id);
    if (!stage) return {};
    std::vector<int> items;
    for (const auto& drop : stage->reward_list_text()) {
        for (const auto& row : csvPool(drop.id)) items.push_back(row->item_id());
    }
    return items;
}

bool isOnMap(const Score& score) {
    const auto stage = csv<EnemyTeamRow>(score.enemy_team_id());
    return stage && stage->index() > 0 && csv<MapRow>(score.map_id());
}

// Reads the stage's row without checking it, so scores must have passed `isOnMap` before they are
// sorted by this.
auto mapOrder(const Record<Score>& score) {
    const int team_id = score->enemy_team_id();
    return std::tuple(score->map_id(), csv<EnemyTeamRow>(team_id)->index(), team_id);
}

}  // namespace

void PassManager::setData(const LogicMsg_pb::MapBattleScoreList& list) {
    battle_score_list.replace(list);
    pos_array.clear();
    for (const auto& score : list.list()) {
        const int team_id = score.enemy_team_id();
        const auto stage = csv<EnemyTeamRow>(team_id);
        if (!stage || team_id < kFirstStoryStage || team_id > kLastEliteStage) continue;
        auto& chapter = pos_array[stage->map_id()];
        // The count goes up before it is stored, so the first stage listed for a chapter gets
        // place 1 and the second place 2.
        chapter.places[team_id] = ++chapter.count;
    }
    changed.emit();
}

void PassManager::changeData(const LogicMsg_pb::MapBattleScoreList& list) {
    for (const auto& pushed : list.list()) {
        // Fields that the push does not carry keep their values, and a stage that is not held is
        // passed over, not appended.
        battle_score_list.edit(pushed.enemy_team_id(), [&](Score& held) { held.MergeFrom(pushed); });
    }
    changed.emit();
}

void PassManager::mergeScore(const Score& reply) {
    if (battle_score_list.edit(reply.enemy_team_id(), [&](Score& held) { held.MergeFrom(reply); })) changed.emit();
}

void PassManager::claimBox(int first_team_id, int box) {
    // The state of a chapter's boxes is kept in the score of its first stage, which is why that
    // stage names the chapter.
    if (battle_score_list.edit(first_team_id, [&](Score& first) { setBoxStatus(first, box, BoxStatus::Claimed); })) {
        boxes_changed.emit();
    }
}

void PassManager::markEarned(int first_team_id, int box, bool earned) {
    const auto mark = earned ? BoxStatus::Claimable : BoxStatus::NotEarned;
    bool moved = false;
    battle_score_list.edit(first_team_id, [&](Score& first) {
        const auto held = boxStatus(first, box);
        // A claimed box never goes back to claimable or unearned here. An unchanged mark also ends
        // it, so that drawing the map again raises no signal.
        if (held == BoxStatus::Claimed || held == mark) return;
        setBoxStatus(first, box, mark);
        moved = true;
    });
    if (moved) boxes_changed.emit();
}

void PassManager::gatherWipe(int item_id, int amount) {
    if (!wipe_info || wipe_info->item_id != item_id) return;
    // The count is not capped at `item_num`, nor does reaching it clear the target: 8 of 10 and 5
    // more make 13.
    wipe_info->done_num += amount;
    wipe_changed.emit();
}

const PassManager::DropIndex& PassManager::setDropItems(bool equips) {
    auto& index = equips ? equips_drop : items_drop;
    index.clear();
    for (const auto& score : getEliteScores()) {
        const int team_id = score->enemy_team_id();
        for (const int item_id : droppedItems(team_id)) {
            const auto equip = csv<EquipRow>(item_id);
            if (equips && !equip) continue;
            auto& stages = index[equips ? equip->equip_pos() : item_id];
            // Several items of one stage can share a slot, and pools can repeat an item, so the
            // stage is added only if it is not there yet.
            if (std::ranges::count(stages, team_id) == 0) stages.push_back(team_id);
        }
    }
    return index;
}

const PassManager::DropIndex& PassManager::setDropTeamItems() {
    items_drop_team.clear();
    for (const auto& score : getScoreList({PASS_TYPE_NIGHTMARE})) {
        const int team_id = score->enemy_team_id();
        for (const int item_id : droppedItems(team_id)) items_drop_team[item_id].push_back(team_id);
    }
    return items_drop_team;
}

Records<Score> PassManager::getScoreList(const std::vector<int>& types) const {
    return battle_score_list.filter([&](const Score& score) { return std::ranges::count(types, score.type()) > 0; });
}

Records<Score> PassManager::scoresOf(PassKind kind) const {
    // `passType` gives an empty optional for a type of no campaign, which equals no kind, so such
    // stages drop out.
    return battle_score_list.filter([kind](const Score& score) { return passType(score.type()) == kind; });
}

PassManager::Campaign PassManager::initScores(PassKind kind) const {
    auto scores = scoresOf(kind == PassKind::Intelligence ? PassKind::Emeng : kind);
    // Must come before the sort, whose key needs the stage's row.
    std::erase_if(scores, [](const auto& score) { return !isOnMap(*score); });
    std::ranges::sort(scores, {}, mapOrder);

    Campaign campaign;
    for (const auto& score : scores) {
        // The sort has brought each chapter's stages together, so a new `map_id` means a new
        // chapter.
        if (campaign.map_ids.empty() || campaign.map_ids.back() != score->map_id()) {
            // Only a chapter's first stage is tested: at -1 or more the chapter opens and its
            // later stages follow whatever their score, at -2 the walk ends there and no later
            // chapter is looked at.
            if (score->score() < kOpenScore) {
                campaign.first_locked = score;
                break;
            }
            campaign.map_ids.push_back(score->map_id());
            campaign.chapters.emplace_back();
        }
        campaign.chapters.back().push_back(score);
        campaign.places[score->enemy_team_id()] = std::ssize(campaign.chapters.back());
    }
    return campaign;
}

bool PassManager::isBoss(int type) {
    return type == PASS_TYPE_NORMAL_BIG_BOSS || type == PASS_TYPE_HERO_BIG_BOSS || type == PASS_TYPE_NIGHTMARE_BOSS;
}

bool PassManager::isEliteOpen(std::optional<int> team_id) const {
    const auto* refusal = team_id ? "PASS_ELITE_NOT_OPEN_2" : "PASS_ELITE_NOT_OPEN";
    return isOpen(Module::PASS_ELITE, team_id.value_or(kFirstEliteStage), refusal);
}

bool PassManager::isEmengOpen(std::optional<int> team_id) const {
    const auto* refusal = team_id ? "PASS_EMENG_NOT_OPEN_2" : "PASS_EMENG_NOT_OPEN";
    return isOpen(Module::PASS_EMENG, team_id.value_or(kFirstEmengStage), refusal);
}

bool PassManager::isOpen(Module gate, int team_id, std::string_view refusal_key) const {
    if (!state.hooks.is_module_open(gate)) return false;
    const auto score = getScore(team_id);
    // A stage that is not held counts as closed, just like one with a score below `kOpenScore`.
    if (score && score->score() >= kOpenScore) return true;
    state.hooks.message(LANG(refusal_key));
    return false;
}

std::string PassManager::makeStarCondition(int kind, int argument) {
    const auto key = fmt::format("PASS_CONDITION{}", kind);
    switch (kind) {
        case 1:
        case 2: return LANG(key, {{"name", csv<MercenaryRow>(argument)->name()}});
        // Kinds 5 and 6 have a second text each, chosen the opposite way round: for 5 the extra
        // key serves a non-zero argument, for 6 it serves zero.
        case 5: return argument == 0 ? LANG(key) : LANG("PASS_CONDITION51", {{"num", argument}});
        case 6: return argument == 0 ? LANG("PASS_CONDITION61") : LANG(key, {{"num", argument}});
        // The argument is in seconds: 150 gives 2 minutes and 30 seconds.
        case 7: return LANG(key, {{"minute", argument / 60}, {"seconds", argument % 60}});
        case 8:
        case 9: return LANG(key, {{"num", argument}});
        default: return LANG(key);
    }
}

std::array<std::string, 3> PassManager::getStarConditions(const EnemyTeamRow& stage) {
    // The first condition is the stage's own text; the other two are built from a kind and an
    // argument, where a missing argument reads as 0.
    return {stage->pass_condition(), makeStarCondition(stage->stars_condition2(), stage->stars_argu2().value_or(0)),
            makeStarCondition(stage->stars_condition3(), stage->stars_argu3().value_or(0))};
}

std::array<std::string, 3> PassManager::getStarConditions(int team_id) {
    return getStarConditions(csv<EnemyTeamRow>(team_id));
}

}  // namespace korvane
