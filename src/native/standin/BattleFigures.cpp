#include "native/standin/BattleFigures.h"

#include <algorithm>

namespace korvane {
namespace {

// Kinds of star goals that the figures of a fight decide.
constexpr int kHeroesLost = 5;
constexpr int kTimeLimit = 7;
constexpr int kEnemiesDefeated = 8;

constexpr int kMillisecondsPerSecond = 1000;
/// How far a fight that misses the time goal runs over, and one that meets it stays under.
constexpr int kTimeMargin = 20;

void meet(LogicMsg_pb::BattleSingleFinish& finish, const StarGoal& goal, bool met) {
    switch (goal.kind) {
        case kHeroesLost:
            finish.set_dead_times(met ? std::min(finish.dead_times(), goal.argument)
                                      : std::max(finish.dead_times(), goal.argument + 1));
            break;
        case kTimeLimit: {
            const int limit = goal.argument * kMillisecondsPerSecond;
            const int margin = std::min(kTimeMargin, goal.argument / 2) * kMillisecondsPerSecond;
            finish.set_cost_time(met ? std::min(finish.cost_time(), limit - margin)
                                     : std::max(finish.cost_time(), limit + kTimeMargin * kMillisecondsPerSecond));
            break;
        }
        case kEnemiesDefeated:
            finish.set_kill_count(met ? std::max(finish.kill_count(), goal.argument)
                                      : std::min(finish.kill_count(), std::max(goal.argument - 1, 0)));
            break;
        default: break;
    }
}

}  // namespace

LogicMsg_pb::BattleSingleFinish finishWith(int stars, std::span<const StarGoal> goals, int deaths) {
    LogicMsg_pb::BattleSingleFinish finish;
    // The server gives a star for each wave.
    finish.set_win(stars > 0);
    finish.set_done_wave(stars);
    finish.set_cost_time((200 - 40 * stars) * kMillisecondsPerSecond);
    finish.set_kill_count(6 + 12 * stars);
    finish.set_hurt_sum(20'000 * (stars + 1));
    finish.set_pick_money(100 * stars);
    finish.set_save_hostages_num(stars);
    finish.set_pick_item(stars);
    finish.set_score(1000 * stars);
    finish.set_dead_times(deaths);
    if (stars == 0) return finish;
    // The first star is for clearing the stage.
    int star = 1;
    for (const auto& goal : goals) meet(finish, goal, stars > star++);
    return finish;
}

}  // namespace korvane
