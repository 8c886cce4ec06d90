#pragma once

#include "app/comm/SkillCost.h"
#include "app/csv/Row.h"

/// Whether a skill of a hero or a carrier can take its next level: the rules that the skill list greys its controls
/// by, and that the server refuses by.
namespace korvane::SkillLevels {

/// A skill's row at a level: of `skill` for an active skill, else of `passive`. It tests false when neither has one.
Row levelRow(int skill_id, int level);

enum class Verdict {
    Ready,
    /// At level 0: the skill has not been given yet.
    Locked,
    /// No next level, or the highest player level has been reached.
    Full,
    /// The hero or the carrier is below the level that the next one asks for.
    LevelLow,
    /// The carrier has fewer stars than the next level asks for.
    StarLow,
    /// The price cannot be paid.
    Short,
    /// The tables have no row at this level.
    Unknown,
};

/// The hero or the carrier whose skill it is.
struct Owner {
    bool is_hero = true;
    int level = 0;
    int star = 0;
};

struct Check {
    Verdict verdict = Verdict::Unknown;
    /// The level or the stars that the owner lacks, for `LevelLow` and `StarLow`.
    int needed = 0;
    /// The price of the next level, once the skill has a row at its level.
    helper::logic::SkillCost cost;
};

/// The highest level of `rolelv`, at least 1: a skill at or above it has no next level.
int topPlayerLevel();

/// Of a skill at `level`. `top_player_level` is the highest level of `rolelv`.
Check checkLevelUp(int skill_id, int level, const Owner& owner, int top_player_level, const Holdings& holdings);

}  // namespace korvane::SkillLevels
