// Honour battles: a queue that matches a role with bots, three against three, and a ladder of grades.

#include "app/csv/rows/Grade3v3Row.h"
#include "sandbox/Feature.h"
#include "sandbox/features/honor/Honor.h"
#include "sandbox/features/honor/Honor.pb.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

const Record<HonorQueue> kHonorQueue{"honor_queue"};
const Record<HonorHall> kHonorHall{"honor_hall"};

/// Every honour fight is fought on this ground.
constexpr int kHonorGround = 8003;
constexpr int kSideSize = 3;
constexpr int kRewardedBattles = 10;
/// From this many wins in a row, a win counts the grade's bonus too.
constexpr int kStreak = 3;

/// The group of the match's `i`th bot: the first two stand beside the role.
int groupOfBot(int i) {
    return i < kSideSize - 1 ? 1 : 2;
}

/// Two bots beside the role against three more, all from near the role's level.
TableTeamInfo matchFor(Role& role, int key, int first) {
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_HONOR_BATTLE);
    table.set_enemy_team_id(kHonorGround);
    table.set_key(key);
    table.set_max_players(2 * kSideSize);
    table.set_create_time(role.world.now());
    auto& players = *table.mutable_players();
    *players.add_list() = battleSide(role, BATTLE_LIST_TYPE_HONOR_BATTLE, 1);
    for (int i = 0; i < 2 * kSideSize - 1; ++i) {
        auto& other = bot(role.world, first + i);
        *players.add_list() = battleSide(other, BATTLE_LIST_TYPE_HONOR_BATTLE, groupOfBot(i));
    }
    return table;
}

void match(Role& role, int ticket) {
    auto& queue = role.get(kHonorQueue);
    if (!queue.waiting() || queue.ticket() != ticket || role.world.get(kHonorHall).closed()) return;
    queue.set_waiting(false);
    const int key = beginBattle(role, kHonorGround, TABLE_TYPE_HONOR_BATTLE);
    queue.set_key(key);
    queue.set_first_bot(role.world.random().between(1, kBotCount - 2 * kSideSize + 2));
    role.push(BATTLE_BEGIN_LOAD, matchFor(role, key, queue.first_bot()));
}

void join(Role& role) {
    auto& queue = role.get(kHonorQueue);
    require(!queue.waiting(), ERROR_HONOR_BATTLE_ALREADY_IN);
    require(role.flags().is_in_tour_challenge() == 0, ERROR_TOURNAMENT_IN_CHALLENGE);
    const auto& line_up = role.lineUp(BATTLE_LIST_TYPE_HONOR_BATTLE).id_heros().array();
    require(std::ranges::any_of(line_up, [](std::int64_t id) { return id != 0; }), ERROR_BATTLE_LIST_EMPTY);
    queue.set_waiting(true);
    queue.set_ticket(queue.ticket() + 1);
    role.after(kHonorMatchSeconds, [ticket = queue.ticket()](Role& later) { match(later, ticket); });
}

void cancel(Role& role) {
    auto& queue = role.get(kHonorQueue);
    require(queue.waiting(), ERROR_HONOR_BATTLE_NOT_IN);
    queue.set_waiting(false);
}

/// The scoreboard has the bots of the match after the role's own row, each side winning or losing together. Bots keep
/// no grade, so they gain no points nor medals, and the kills are the role's alone.
void addBots(Role& role, int first, bool win, BattleResult& result) {
    for (int i = 0; i < 2 * kSideSize - 1; ++i) {
        auto& row = *result.add_result_rows() = plainRow(bot(role.world, first + i));
        row.set_group(groupOfBot(i));
        row.set_is_win((groupOfBot(i) == 1) == win);
    }
}

/// A win adds the grade's points, and its bonus on a streak; a loss takes some, but never a grade.
void score(Role& role, const Battle& battle, BattleResult& result) {
    auto& queue = role.get(kHonorQueue);
    if (battle.table_type() != TABLE_TYPE_HONOR_BATTLE || queue.key() != battle.key()) return;
    queue.clear_key();
    const bool win = battle.report().win() != 0;
    auto& player = role.player();
    auto& flags = role.flags();
    flags.set_honor_battle_times(flags.honor_battle_times() + 1);
    flags.set_honor_battle_con_win(win ? flags.honor_battle_con_win() + 1 : 0);
    flags.set_honor_battle_con_lose(win ? 0 : flags.honor_battle_con_lose() + 1);
    flags.set_honor_battle_total_kill(flags.honor_battle_total_kill() + battle.report().kill_count());
    if (win) flags.set_honor_battle_total_win(flags.honor_battle_total_win() + 1);

    const auto grade = csv<Grade3v3Row>(player.honorbattle_rank() + 1);
    auto& row = *result.mutable_result_rows(0);
    row.set_is_win(win);
    row.set_kill_player(battle.report().kill_count());
    if (grade) {
        int points = win ? grade->win1() : grade->fail1();
        if (win && flags.honor_battle_con_win() >= kStreak) points += grade->win2();
        int value = std::max(player.honorbattle_score() + points, 0);
        // The change that the battle made, a loss that found no points to take costing none.
        row.set_score(value - player.honorbattle_score());
        int rank = player.honorbattle_rank();
        for (auto at = grade; at && at->exp() > 0 && value >= at->exp(); at = csv<Grade3v3Row>(rank + 1)) {
            value -= at->exp();
            ++rank;
        }
        player.set_honorbattle_rank(rank);
        player.set_honorbattle_score(value);
        if (win && player.honorbattle_remain_times() > 0) {
            player.set_honorbattle_remain_times(player.honorbattle_remain_times() - 1);
            *row.mutable_rewards() = grant(role, REWARD_TYPE_BULLET_SHELL, grade->bullet_shell());
            row.set_bullet_shell(grade->bullet_shell());
        }
    }
    HonorScoreChange change;
    change.set_honorbattle_rank(player.honorbattle_rank());
    change.set_honorbattle_score(player.honorbattle_score());
    change.set_point(player.point());
    role.push(HONOR_SCORE_CHANGE_NOTIFY, change);
    role.report({"honor_battle_times", 0});
    addBots(role, queue.first_bot(), win, result);
}

}  // namespace

void holdHonorMatches(World& world, bool held) {
    world.get(kHonorHall).set_closed(held);
}

void addHonorBattles(Rules& rules) {
    rules.on(HONOR_BATTLE_QUERY, [](Role&) { return PROTO<Int32IDValue>(1, 0); });
    rules.on(HONOR_BATTLE_PART_IN, join);
    rules.on(HONOR_BATTLE_PART_CANCEL, cancel);
    rules.on_battle_end.push_back(score);
    rules.on_new_role.push_back([](Role& role) { role.player().set_honorbattle_remain_times(kRewardedBattles); });
    rules.on_new_day.push_back([](Role& role) { role.player().set_honorbattle_remain_times(kRewardedBattles); });
}

}  // namespace sandbox
