// The intelligence stage: a stage of the week, a sealed envelope each day that gives the item a challenge needs, and
// the week's best score.

#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

constexpr int kItem = 1400;
constexpr int kFirstStage = 30001;
constexpr int kStages = 5;
constexpr std::int64_t kWeek = 7 * 86'400;

int stageOfTheWeek(Role& role) {
    // Whole weeks are counted from the clock's zero, and the stages take turns: week 12 gives 12 %
    // 5 = 2, hence stage 30003.
    return kFirstStage + static_cast<int>((role.world.now() / kWeek) % kStages);
}

void beginWeekIfDue(Role& role) {
    auto& flags = role.flags();
    const int stage = stageOfTheWeek(role);
    // The stored stage serves as the mark of the week, so the daily call changes nothing until the
    // stage does.
    if (flags.intelligence_pass_id() == stage) return;
    flags.set_intelligence_pass_id(stage);
    flags.set_intelligence_week_high_score(0);
}

bool isIntelligence(const Battle& battle) {
    const auto stage = csv<EnemyTeamRow>(battle.stage());
    return stage && stage->type() == PASS_TYPE_INTELLIGENCE;
}

// Nothing is taken at the start: the item and the attempt are checked here and spent in
// settleChallenge, when the battle ends.
void checkChallenge(Role& role, const Battle& battle) {
    if (!isIntelligence(battle)) return;
    const auto& flags = role.flags();
    require(battle.stage() == flags.intelligence_pass_id(), ERROR_REQUEST_PARAM_ERROR);
    require(flags.intelligence_times() < flags.intelligence_times_max(), ERROR_TODAY_TIMES_MAX);
    require(amountOwned(role, kItem) > 0, ERROR_ITEM_NOT_ENOUGH);
}

void settleChallenge(Role& role, const Battle& battle, BattleResult& result) {
    // The first result row is read below, so a result without rows must leave before anything is
    // paid.
    if (!isIntelligence(battle) || result.result_rows_size() == 0) return;
    auto& flags = role.flags();
    pay(role, kItem, 1);
    flags.set_intelligence_times(flags.intelligence_times() + 1);
    const int score = result.result_rows(0).score();
    flags.set_intelligence_week_high_score(std::max(flags.intelligence_week_high_score(), score));
}

Int64ID openEnvelope(Role& role) {
    auto& flags = role.flags();
    // The flag stays at 1 until the new-day rule puts it back to 0, which allows one envelope a
    // day.
    require(flags.intelligence_day_get() != 1, ERROR_REWARD_CANNOT_GET);
    flags.set_intelligence_day_get(1);
    grant(role, kItem, 1);
    Int64ID reply;
    reply.set_id(kItem);
    return reply;
}

}  // namespace

void addIntelligence(Rules& rules) {
    // A new role gets its stage at once instead of waiting for the next day.
    rules.on_new_role.push_back(beginWeekIfDue);
    rules.on_new_day.push_back([](Role& role) {
        role.flags().set_intelligence_day_get(0);
        beginWeekIfDue(role);
    });
    rules.on_battle_start.push_back(checkChallenge);
    rules.on_battle_end.push_back(settleChallenge);
    rules.on(INTELLIGENCE_DAY_GET, openEnvelope);
}

}  // namespace sandbox
