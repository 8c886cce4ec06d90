// The statuses of the tutorial's steps. The client decides them; the server only keeps them. It gives what the steps
// lead to, though: the second stage's first win brings the special hero, locked, for the roster to take in for free.

#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

const Record<GuideStatusList> kGuides{"guides"};
constexpr int kEnded = 2;
/// Badges and features wait for steps whether or not the table has a row for them.
constexpr std::pair<int, int> kStepRanges[] = {{101, 180}, {201, 202}, {300, 322}};
constexpr int kSpecialHeroStage = 1002;

void setStatus(Role& role, int step, int status) {
    auto& statuses = *role.get(kGuides).mutable_list();
    auto* entry = findBy(statuses, &GuideStatus::guide_id, step);
    if (!entry) entry = statuses.Add();
    entry->set_guide_id(step);
    entry->set_guide_status(status);
}

void endEveryStep(Role& role) {
    for (const auto& [first, last] : kStepRanges) {
        for (int step = first; step <= last; ++step) setStatus(role, step, kEnded);
    }
}

void sendSpecialHero(Role& role, const Battle& battle, BattleResult& result) {
    if (battle.stage() != kSpecialHeroStage || battle.table_type() != TABLE_TYPE_SINGLE) return;
    const auto& row = result.result_rows(0);
    if (!row.is_win() || !row.is_first_pass()) return;
    for (const int type : specialHeroTypes(role)) {
        if (!findHero(role, type)) addHero(role, type).set_unlock(0);
    }
}

}  // namespace

void addTutorial(Rules& rules) {
    rules.serve(GUIDE_LIST, kGuides);
    rules.on<GuideStatus>(GUIDE_SET, [](Role& role, const GuideStatus& request) {
        require(request.guide_status() >= 0 && request.guide_status() <= kEnded, ERROR_REQUEST_PARAM_ERROR);
        setStatus(role, request.guide_id(), request.guide_status());
    });
    rules.on_veteran.push_back(endEveryStep);
    rules.on_battle_end.push_back(sendSpecialHero);
}

}  // namespace sandbox
