#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// A star condition of a stage beyond clearing it: the kind of the stage table and its argument.
struct StarGoal {
    int kind = 0;
    int argument = 0;
};

/// What the battle stand-in knows of a battle when it starts.
struct BattlePlan {
    struct Unit {
        std::string name;
        /// A figure that has been loaded.
        std::string figure;
    };

    int stage = 0;
    int stage_group = 0;
    int pass_type = 0;
    int table_type = 0;
    std::string title;
    std::string terrain;
    /// Those of the second and third stars.
    std::vector<StarGoal> goals;
    std::vector<Unit> squad;
    std::vector<Unit> enemies;
    /// The bytes of a `BattleHPlayerInfoList`, when there are players on both sides.
    std::string versus;

    /// Given when the server has begun the battle; otherwise it has yet to be asked.
    std::optional<int> key;
    std::int64_t target_id = 0;
    int target_rank = 0;
    /// A role's first battle can only be won, and has no result screen.
    bool opening = false;
    /// A designer's tool, which hands back to the city it was opened from.
    bool tool = false;
    std::string return_scene;
};

}  // namespace korvane
