#include "app/global/HeroManager.h"
#include "app/helper/links/HeroArgs.h"
#include "bench/screens/Samples.h"

namespace bench {
namespace {

/// The veteran's first hero.
std::int64_t firstHero() {
    const auto& heroes = korvane::state::hero().getHeroList();
    for (const auto& hero : heroes) return hero->id();
    return 0;
}

}  // namespace

/// The skills and the attributes are those of a hero.
void addHeroSamples(ScreenSamples& samples) {
    samples.popup<korvane::HeroSkillArgs>([] { return korvane::HeroSkillArgs{.id = firstHero()}; });
    samples.popup<korvane::HeroPropertyArgs>([] { return korvane::HeroPropertyArgs{.unit = {.id = firstHero()}}; });
    // The title button shows what the next team title gives.
    samples.popup<korvane::TeamTitleArgs>([] { return korvane::TeamTitleArgs{.preview = true}; });
    // The roster and a hero's sheet are parts of the hero and equipment scenes, and are pictured there.
    samples.inside<korvane::HeroListArgs>(korvane::HeroRosterArgs::kScreen, [] { return korvane::HeroListArgs{}; });
    samples.inside<korvane::HeroSheetArgs>(korvane::HeroSingleArgs::kScreen, [] { return korvane::HeroSheetArgs{}; });
}

}  // namespace bench
