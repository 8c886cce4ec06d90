/*
 * Sends the player from a seven-day mission to the screen that serves it. The mission's row is
 * looked up by id, and the kind of its first condition is compared with one group of names after
 * another; the first match opens its screen and returns. A missing row and an unmatched kind end
 * in the same message.
 */
#include "app/module/seven/SevenLinks.h"

#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/csv/rows/MissionRow.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {
namespace {

using namespace helper::links;

/// No hero chosen: the screen picks one.
constexpr std::int64_t kAnyHero = 0;

}  // namespace

void goToSevenMission(int mission_id) {
    const auto mission = csv<MissionRow>(mission_id);
    if (!mission) return helper::pop::message(LANG("MODULE_NOT_OPEN"));
    // True when the kind equals at least one argument. Whole names are compared, so "potential_to"
    // and "potential_to_num" reach different screens. No name stands in two groups, so the order
    // of the branches does not matter.
    const auto is = [type = mission->co_type_1()](auto... types) { return ((type == types) || ...); };

    // The one branch that also needs the condition's id.
    if (is("pass_win")) return toPass(mission->co_type_id_1());
    if (is("player_level")) return toPassStory();
    if (is("rank", "challenge")) return toSport();
    if (is("battle_win_type")) return toNightmare();
    if (is("gun_enhance", "gun_enhance_to", "equip_pos_up")) return toHero();
    if (is("honor_battle_times", "honor_battle_kill", "honor_battle", "3v3")) return toMatch();
    if (is("friend_num")) return toFriend();
    if (is("hero_num", "skill_level_up", "potential_to_num")) return toHeroDetail();
    if (is("skill_level_to")) return toSkill(kAnyHero);
    if (is("equip_pos_lv_to")) return toPos(Module::EQUIPPOS_ENHANCE);
    if (is("carrier_num", "star_carrier_num", "level_carrier_num")) return toCarrier();
    if (is("gun_num", "factory_boxes")) return toTreasure();
    if (is("factory_battles")) return toFactory();
    if (is("potential_to")) return toPotential();
    if (is("military_rank")) return toMedal();
    if (is("league_build")) return toLeague();
    if (is("shop_type_buy", "shop_type_refresh")) return toShop();
    if (is("power")) return toPromote();
    if (is("hero_level_num")) return toHeroUpgrade();
    if (is("tower_level")) return toLeagueTower();
    helper::pop::message(LANG("MODULE_NOT_OPEN"));
}

}  // namespace korvane
