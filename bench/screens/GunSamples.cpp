#include "app/csv/rows/GunGroupRow.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

using namespace korvane;

std::int64_t firstGun() {
    return (*state::weapon().guns().begin())->id();
}

}  // namespace

/// The gun screens that the detail and the hero screens open on one of the veteran's own guns or heroes.
void addGunSamples(ScreenSamples& samples) {
    samples.popup<GunDetailArgs>([] {
        GunDetailArgs args;
        for (const auto& gun : state::weapon().getAllGunList()->main) {
            args.guns.push_back({gun->gun_id, gun->star, gun->enhance, gun->group_type});
        }
        if (!args.guns.empty()) args.gun_id = args.guns.front().gun_id;
        return args;
    });
    samples.popup<GunStrengthenArgs>([] { return GunStrengthenArgs{.id = firstGun(), .tab = GunTab::Upstar}; });
    samples.popup<GunGroupArgs>([] { return GunGroupArgs{.id = csvAll<GunGroupRow>().front()->gun_ids().front()}; });
    // A finger held on a gun of the set shows its card, with the sets that it belongs to.
    samples.state({.screen = GunGroupArgs::kScreen,
                   .name = "gun",
                   .play =
                       [open = samples.find(GunGroupArgs::kScreen)->open](support::Game& game) {
                           open();
                           game.player.wait(2).press("img_1").wait(1).expectShown("gun_tip");
                       },
                   .part = "gun_tip"});
    samples.popup<UpStarArgs>([] { return UpStarArgs{.id = (*state::hero().getHeroList().begin())->id()}; });
}

}  // namespace bench
