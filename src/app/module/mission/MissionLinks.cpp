/*
 * Sends the player from a mission to the screen or pop-up where its condition can be met. The type
 * name in the mission's row is compared with groups of known names, and the first match decides
 * the destination. Some destinations also take the row's number, and a few take a callback with
 * which the mission screen learns that their pop-up has closed.
 */
#include "app/module/mission/MissionLinks.h"

#include "app/config/Lang.h"
#include "app/csv/rows/MissionRow.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

using namespace helper::links;

/// The id of no hero, which leaves the choice to the screen.
constexpr std::int64_t kAnyHero = 0;

// The values are the numbers that a "battle_win_type" row carries in co_type_id_1, so they must
// stay in step with the table.
enum class BattleKind { Story = 1, Elite = 2, Tower = 31, Team = 35, Double = 46 };

// A number outside the enum matches no case, so nothing opens and no message appears.
void goToBattles(BattleKind kind) {
    switch (kind) {
        case BattleKind::Story: return toPassStory();
        case BattleKind::Elite: return toPassElite();
        case BattleKind::Tower: return toTrialTower();
        case BattleKind::Team: return toNightmare();
        case BattleKind::Double: return toBattleScore();
    }
}

}  // namespace

void goToMission(const MissionRow& mission, const MissionCallbacks& callbacks) {
    const int argument = mission->co_type_id_1();
    // Folds the comparison over its arguments with ||, so one call tests several names. For
    // "equip_pos_up" the hero line matches at its third name.
    const auto is = [type = mission->co_type_1()](auto... types) { return ((type == types) || ...); };

    if (is("pass_win")) return toPass(argument, true);
    if (is("battle_win")) return toNightmare(argument);
    // A row with the number 31 becomes BattleKind::Tower and opens the trial tower.
    if (is("battle_win_type")) return goToBattles(static_cast<BattleKind>(argument));
    if (is("pass_money")) return toSpecialBattle();

    if (is("gun_enhance", "gun_enhance_to", "equip_pos_up")) return toHero();
    if (is("equip_pos_lv_to")) return toPos(Module::EQUIPPOS_ENHANCE);
    if (is("hero_num", "hero_level_up")) return toHeroDetail();
    if (is("skill_level_to", "skill_level_up")) return toSkill(kAnyHero);
    if (is("potential_to", "potential_up")) return toPotential(kAnyHero, callbacks.after_potential);
    if (is("military_rank")) return toMedal();
    if (is("carrier_num", "carrier_level_up", "carrier_skill_up")) return toCarrier();

    if (is("challenge")) return toSport();
    if (is("honor_battle_kill", "3v3", "honor_battle")) return toMatch();
    if (is("factory_battles", "factory_boxes")) return toFactory();
    if (is("escort_rob", "factory_rob")) return toEscortRob();
    if (is("vote")) return toRank();

    if (is("friend_num", "energy_give")) return toFriend();
    if (is("league_build", "be_league_member")) return toLeague();
    if (is("tech_up")) return toLeagueConstruction();
    if (is("chue")) return toLeagueMetting();
    if (is("world_talk")) return toChat();
    if (is("click_link")) return callbacks.ask_for_link(mission->mission_id());

    if (is("gun_num")) return toTreasure();
    if (is("shop_type_buy")) return toShop();
    if (is("month_ticket")) return toMonthTicket();
    if (is("monopoly")) return toRichman();
    if (is("point_to_money")) return toCoin(callbacks.after_purchase);
    if (is("buy_energy")) return toEnergyBuy(callbacks.after_purchase);

    // Reached when no name above matched, so a type that is new in the table gives this message
    // until it gets a line here.
    helper::pop::message(LANG("MODULE_NOT_OPEN"));
}

}  // namespace korvane
