#include "app/global/HeroManager.h"
#include "app/helper/links/SquadArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

void addSquadSamples(ScreenSamples& samples) {
    samples.popup<korvane::PassSelectArgs>([] { return korvane::PassSelectArgs{.pass_id = kStoryStage}; });
    // Two heroes of the line-up who fall short of the stage's suggested power.
    samples.popup<korvane::PassNeedArgs>([] {
        korvane::PassNeedArgs args;
        for (const auto& hero : korvane::state::hero().getHeroList()) {
            args.heros_list.push_back({hero, static_cast<int>(args.heros_list.size()) + 1});
            if (args.heros_list.size() == 2) break;
        }
        return args;
    });
}

}  // namespace bench
