#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

using namespace korvane;

/// The challenge line-up against a computer place with a hero and a carrier, and the guild war's ranking, which a
/// player without a guild may see.
void addSportSamples(ScreenSamples& samples) {
    samples.popup<SportProtectNewArgs>([] {
        SportProtectNewArgs args{.target = {.kind = LineUpKind::ArenaChallenge, .is_npc = true, .rank = 9990}};
        auto& hero = *args.npc_list.add_list();
        hero.set_type(0);
        hero.set_unit_id(1201);
        hero.set_level(10);
        hero.set_power(1200);
        hero.set_stand_type(2);
        return args;
    });
    samples.popup<SingleRankArgs>([] { return SingleRankArgs{.type = SingleRankArgs::Type::Battle}; });
}

}  // namespace bench
