// Battles run on the device: the server allows them, and believes their reports.

#include "sandbox/rules/Battles.h"

#include "app/config/GameConfig.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kEliteCards = 5;
/// The item that the battle engine spends to revive a fallen squad.
constexpr int kReliveItem = 1004;

bool isRunning(const Battle& battle) {
    return battle.stage() != 0 && !battle.has_result();
}

/// Fills the hand with what might have been won.
void dealLosingCards(Role& role, const EnemyTeamRow& stage, MissionRewardList& cards) {
    for (int draw = 0; draw < kEliteCards; ++draw) {
        const auto others = rewardList(rollDrops(role, stage->reward_list_text()));
        for (const auto& card : others.list()) {
            if (cards.list_size() < kEliteCards) *cards.add_list() = card;
        }
    }
}

/// Only a stage pays by its row; what another kind of fight gives, its own feature decides.
BattleResultRow judge(Role& role, const Battle& battle, const BattleSingleFinish& report) {
    const int stage_id = battle.stage();
    // A star for each wave.
    const bool is_stage = battle.table_type() == TABLE_TYPE_SINGLE;
    auto row = report.win() && is_stage ? winStage(role, stage_id, report.done_wave()) : plainRow(role);
    row.set_cost_time(report.cost_time());
    row.set_kill_enemy(report.kill_count());
    row.set_hurt_sum(report.hurt_sum());
    row.set_pick_money(report.pick_money());
    row.set_save_hostages_num(report.save_hostages_num());
    row.set_dead_times(report.dead_times());
    row.set_score(report.score());
    const auto stage = csv<EnemyTeamRow>(stage_id);
    if (row.is_win() && isEliteStage(stage->type())) dealLosingCards(role, stage, *row.mutable_rewards());
    return row;
}

BattleResult finishBattle(Role& role, const BattleSingleFinish& report) {
    auto& battle = role.get(kBattle);
    require(battle.stage() != 0 && battle.key() == report.key(), ERROR_BATTLE_VERIFY);
    if (battle.has_result()) return battle.result();

    *battle.mutable_report() = report;
    BattleResult result;
    result.set_table_type(battle.table_type());
    *result.add_result_rows() = judge(role, battle, report);
    if (battle.stage() == GameConfig::GUIDE_PASS_ID) role.player().set_guide_battle_status(1);
    for (const auto& hook : role.world.rules().on_battle_end) hook(role, battle, result);
    return *battle.mutable_result() = result;
}

}  // namespace

void addBattles(Rules& rules) {
    rules.on<TableStartSingleBattleReq>(TABLE_START_SINGLE_BATTLE, [](Role& role, const auto& request) {
        TableStartSingleBattleResp reply;
        reply.set_key(beginBattle(role, request.team_id()));
        reply.set_team_id(request.team_id());
        reply.set_enter_time(role.world.now());
        return reply;
    });
    rules.on<BattleSingleFinish>(TABLE_SINGLE_RESULT, finishBattle);
    rules.on(TABLE_LEAVE_BATTLE, [](Role& role) {
        if (isRunning(role.get(kBattle))) role.get(kBattle).clear_stage();
    });
    rules.on(TABLE_REBORN, [](Role& role) {
        require(isRunning(role.get(kBattle)), ERROR_BATTLE_VERIFY);
        pay(role, kReliveItem, 1);
    });
}

}  // namespace sandbox
