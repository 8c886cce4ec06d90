/*
 * Adds a hero's own growth and its star's growth, attribute by attribute.
 */
#include "app/comm/HeroGrowth.h"

#include <algorithm>

#include "app/csv/rows/MercenaryStarRow.h"

namespace korvane::HeroGrowth {

std::array<int, 7> heroGrowth(const MercenaryRow& hero, int star) {
    if (!hero) return {};
    std::array<int, 7> growth{hero->growth_phy_atk(),  hero->growth_phy_def(), hero->growth_eng_atk(),
                              hero->growth_eng_def(),  hero->growth_max_hp(),  hero->growth_crit(),
                              hero->growth_anti_crit()};
    // Without a star row the hero's own growth stands alone.
    if (const auto row = csv<MercenaryStarRow>(hero->hero_type(), std::max(1, star))) {
        // Must list the attributes in the same order as `growth`, since the two are added by
        // index: an own 12 and a star's 3 make 15.
        const std::array added{row->growth_p_atk(),  row->growth_p_def(), row->growth_e_atk(),    row->growth_e_def(),
                               row->growth_max_hp(), row->growth_crit(),  row->growth_anti_crit()};
        for (std::size_t i = 0; i < growth.size(); ++i) growth[i] += added[i];
    }
    return growth;
}

}  // namespace korvane::HeroGrowth
