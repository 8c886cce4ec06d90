/*
 * Decides whether a skill can be raised by testing the conditions in a fixed order and returning
 * the first that fails, so the verdict names one obstacle even when several hold. The price is
 * worked out before those tests and is therefore filled in for every verdict but Locked and
 * Unknown.
 */
#include "app/comm/SkillLevels.h"

#include <algorithm>

#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/csv/rows/SkillRow.h"

namespace korvane::SkillLevels {

int topPlayerLevel() {
    int top = 1;
    for (const auto& row : csvAll<RoleLvRow>()) top = std::max(top, row->lv());
    return top;
}

// An id that has this level in both tables yields the active row.
Row levelRow(int skill_id, int level) {
    if (const auto active = csv<SkillRow>(skill_id, level)) return active;
    return csv<PassiveRow>(skill_id, level);
}

Check checkLevelUp(int skill_id, int level, const Owner& owner, int top_player_level, const Holdings& holdings) {
    using enum Verdict;
    // Tested before the lookup, so that a skill not yet given reads as Locked and not as Unknown.
    if (level <= 0) return {Locked};
    const auto row = levelRow(skill_id, level);
    if (!row) return {Unknown};
    Check check{Ready, 0, helper::logic::getSkillCost(row, holdings)};
    // With a top player level of 60, a skill at 60 is Full even if a row for 61 exists.
    if (!levelRow(skill_id, level + 1) || top_player_level <= level) {
        check.verdict = Full;
        return check;
    }
    const auto fails = [&](Verdict verdict, int needed) {
        check.verdict = verdict;
        check.needed = needed;
        return check;
    };
    // Only active skills have a level for their next one; passive ones name the level and the stars that they need.
    const auto next_player_lv = row.cell("next_player_lv");
    const int need_lv = next_player_lv ? next_player_lv.integer() : row.cell("need_lv").integerOr(0);
    const int need_star = next_player_lv ? 0 : row.cell("need_star").integerOr(0);
    if (need_lv > owner.level) return fails(LevelLow, need_lv);
    // Stars are asked of carriers only; a hero passes whatever the row says.
    if (!owner.is_hero && need_star > owner.star) return fails(StarLow, need_star);
    // The price comes last, so Short means that level and stars suffice.
    if (!check.cost.is_enough) check.verdict = Short;
    return check;
}

}  // namespace korvane::SkillLevels
