/*
 * Picks one of the numbered loading tips at random.
 */
#include "app/helper/ui/GameTip.h"

#include <vector>

#include "app/config/Lang.h"
#include "engine/base/Runtime.h"

namespace korvane::helper::logic {

std::string getGameTip() {
    constexpr int kMostTips = 100;
    std::vector<std::string> keys;
    for (int number = 1; number <= kMostTips; ++number) {
        // Each number up to the limit is tested, so gaps in the numbering do no harm.
        if (auto key = fmt::format("GAME_TIP_{}", number); hasText(key)) keys.push_back(std::move(key));
    }
    return keys.empty() ? "" : "<w> " + LANG(runtime().random.pick(keys));
}

}  // namespace korvane::helper::logic
