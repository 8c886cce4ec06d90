/*
 * Finds the story stages that drop something, merges them with elite and nightmare ones into one
 * list, and sorts stage types into kinds. The caller's predicate decides what counts as a wanted
 * drop, so one search serves items and slots alike.
 */
#include "app/module/ways/AccGetStages.h"

#include <algorithm>
#include <tuple>

#include "app/csv/CSVTables.h"
#include "app/csv/rows/EnemyTeamRow.h"

namespace korvane::ways {
bool sort_pass(const Score& a, const Score& b) {
    return std::tuple(a.score(), a.map_id(), a.enemy_team_id()) > std::tuple(b.score(), b.map_id(), b.enemy_team_id());
}

std::vector<Candidate> storyCandidates(Records<Score> scores, const std::function<bool(int item_id)>& drops) {
    std::ranges::sort(scores, [](const Record<Score>& a, const Record<Score>& b) { return sort_pass(*a, *b); });
    std::vector<Candidate> found;
    for (const auto& score : scores) {
        const auto stage = csv<EnemyTeamRow>(score->enemy_team_id());
        if (!stage) continue;
        const auto rewards = stage->reward_list_text();
        // One matching reward is enough, so a stage with several is still added once per record.
        if (std::ranges::any_of(rewards, [&](const cells::Drop& drop) { return drops(drop.id); }))
            found.push_back({score->enemy_team_id(), score, 1});
    }
    return found;
}

std::vector<Candidate> sort_pass_last(std::vector<Candidate> story, std::vector<Candidate> elite,
                                      std::vector<Candidate> nightmare) {
    std::vector<Candidate> all = std::move(story);
    all.insert(all.end(), elite.begin(), elite.end());
    all.insert(all.end(), nightmare.begin(), nightmare.end());
    std::vector<Candidate> open;
    std::vector<Candidate> locked;
    // Open stages 5 and 2 with locked 9 and 4 come out as 5, 2, 4, 9. Locked ones of equal id keep
    // the order story, elite, nightmare.
    for (auto& candidate : all) (candidate.open() ? open : locked).push_back(std::move(candidate));
    std::ranges::stable_sort(locked, {}, &Candidate::id);
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

std::optional<int> stageKind(int type) {
    if (type >= 11 && type <= 13) return 1;
    if (type >= 21 && type <= 23) return 2;
    if (type == 35) return 3;
    return std::nullopt;
}

}  // namespace korvane::ways
