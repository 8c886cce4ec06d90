/*
 * Keeps a role's stage scores in step with the enemy team table, and opens locked stages once
 * those before them are won. One function does both and hangs on the hooks for a new role and for
 * a refresh, so a win opens what follows at the next refresh. Two more hooks clear the daily
 * counts and give the veteran full stars, the latter on the records that the new-role hook has
 * already added.
 */
#include "sandbox/rules/Stages.h"

#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/core/Rules.h"

namespace sandbox {
namespace {

bool keepsScore(const EnemyTeamRow& row) {
    switch (row->type()) {
        case PASS_TYPE_NORMAL_NORMAL:
        case PASS_TYPE_NORMAL_BOSS:
        case PASS_TYPE_NORMAL_BIG_BOSS:
        case PASS_TYPE_HERO_NULL:
        case PASS_TYPE_HERO_BOSS:
        case PASS_TYPE_HERO_BIG_BOSS:
        case PASS_TYPE_NIGHTMARE_NORMAL:
        case PASS_TYPE_NIGHTMARE_BOSS:
            // The opening battle is a story stage in no chapter.
            return row->map_id() != 0;
        case PASS_TYPE_MONEY_1:
        case PASS_TYPE_MONEY_2:
        case PASS_TYPE_MONEY_3:
        case PASS_TYPE_NIGHTMARE:
        case PASS_TYPE_APART_GROUP:
        case PASS_TYPE_INTELLIGENCE: return true;
        default: return false;
    }
}

/// Also adds the stages that the tables have gained since the role was made.
void refreshStages(Role& role) {
    std::map<int, MapBattleScore*> by_id;
    for (auto& stage : role.stages()) by_id[stage.enemy_team_id()] = &stage;

    auto rows = csvAll<EnemyTeamRow>();
    std::erase_if(rows, std::not_fn(keepsScore));
    for (const auto& row : rows) {
        if (by_id.contains(row->team_id())) continue;
        auto& stage = *(by_id[row->team_id()] = role.stages().Add());
        stage.set_enemy_team_id(row->team_id());
        stage.set_score(kStageLocked);
        stage.set_max_win(row->max_win());
        stage.set_map_id(row->map_id());
        stage.set_type(static_cast<PassTypes>(row->type()));
    }

    // An id without a record, such as that of a stage that keeps no score, counts as won. All
    // records are therefore added first, or a predecessor further down the table would look won.
    const auto behind = [&](int id) { return !by_id.contains(id) || by_id.at(id)->score() > 0; };
    for (const auto& row : rows) {
        auto& stage = *by_id.at(row->team_id());
        // Opening sets -1, which is not above 0, so a stage opened here does not open the next one
        // in the same pass.
        if (stage.score() == kStageLocked && behind(row->pre_team_id()) && behind(row->pre_team_id2())) {
            stage.set_score(kStageOpen);
        }
    }
}

}  // namespace

void addStages(Rules& rules) {
    rules.on_new_role.push_back(refreshStages);
    rules.on_refresh.push_back(refreshStages);
    rules.on_new_day.push_back([](Role& role) {
        for (auto& stage : role.stages()) {
            stage.set_today_won(0);
            stage.set_reset_times(0);
        }
    });
    rules.on_veteran.push_back([](Role& role) {
        for (auto& stage : role.stages()) {
            stage.set_score(kMostStars);
            stage.set_score_status(kAllStarConditions);
        }
    });
}

}  // namespace sandbox
