#pragma once

#include <map>

#include "app/comm/PassKind.h"

namespace korvane {

/// Which campaign map and stage the player last chose: `state::comm().memory<PassMemory>()`.
struct PassMemory {
    struct ChosenPass {
        int team_id = 0;
        /// It was the furthest stage when it was chosen.
        bool is_last = false;
    };

    PassKind last_pass_type = PassKind::Story;
    std::map<PassKind, ChosenPass> last_pass;
};

}  // namespace korvane
