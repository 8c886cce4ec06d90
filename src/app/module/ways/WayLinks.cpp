/*
 * Takes the player from a way-to-get entry to the screen where the thing can be had. goToWay
 * decides: too low a level ends in a message, a high game_id leads to the bag, and the rest go
 * through openFeature, which turns a Module value into one link helper call. No state is kept
 * here; the player's level and VIP level are read at the moment of the call.
 */
#include "app/module/ways/WayLinks.h"

#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {
namespace {

using namespace helper::links;

// Splits game_id in two: 9999 is still taken as a Module, while 10000 and above opens the bag at
// the way's item_id.
constexpr int kFirstItemWay = 10000;
constexpr int kDailyTab = 1;
constexpr int kAchievementTab = 2;
constexpr int kCaptiveTab = 3;

void openFeature(Module feature) {
    using enum Module;
    // Modules that share a screen fall through to one call. A value without a label here, such as
    // an id cast from a row that has no case, ends in the default message.
    switch (feature) {
        case PASS_NORMAL:
        case STORY_BOX: return toPassStory();
        case PASS_ELITE:
        case ELITE_BOX: return toPassElite();
        case PASS_NIGHTMARE: return toNightmare();
        case TRIAL_TOWER: return toTrialTower();
        case SPECIAL_BATTLE: return toSpecialBattle();
        case SAVE_CAPTIVE: return toSpecialBattle(kCaptiveTab);
        case DOUBLE_BATTLE: return toBattleScore();

        case MISSION_DAILY: return toMission(kDailyTab);
        case MISSION_ACHIEVE: return toMission(kAchievementTab);
        case SEVEN_DAY: return toSeven();
        case SIGN_IN: return toSignIn();
        case RICHMAN: return toRichman();
        case MELTSHOP: return toMeltShop();

        case ARENA: return toSport();
        case BIG_ARENA: return toBigArena();
        case HONOR_BATTLE: return toMatch();
        case WORLD_BOSS: return toWorldBoss();
        case FACTORY:
        case FACTORY_ROB: return toFactory();

        case LEAGUE: return toLeague();
        case LEAGUE_TECH: return toLeagueConstruction();
        case LEAGUE_MEETING: return toLeagueMetting();
        case LEAGUE_FEAST: return toLeagueFeast();
        case LEAGUE_BATTLE: return toLeagueBattle();
        case LEAGUE_BOSS: return toLeagueBoss();
        case LEAGUE_PLAY: return toLeaguePlay();

        case PAYMENT:
        case FIRST_PAY: return toPayMent();
        case POWER_VIP: return toPayMent({.view = ChargeArgs::View::Vip, .vip_level = state::player().vip()});
        case ENERGY_BUY: return toEnergyBuy();
        case MONEY_BUY: return toCoin();
        case MONEY_BOX:
        case POINT_BOX:
        case EQUIP_BOX: return toTreasure();
        case SHOP_BLACK: return toShopBlackMarket();
        case SHOP_EQUIP: return toShopEquip();
        case SHOP_NICE: return toShopNice();
        case SHOP_LEAGUE: return toShopLeague();
        case SHOP_HONOR: return toShopHonor();
        case SHOP_TOWER: return toShopTower();

        default: return helper::pop::message(LANG("COMING_SOON"));
    }
}

}  // namespace

void goToWay(const FunctionGuideRow& way) {
    // The level gate comes first, so it holds for bag ways too: with open_lv 10, a player at level
    // 9 gets only the hint and one at level 10 goes through.
    if (state::player().level() < way->open_lv()) {
        helper::pop::message(LANG("MODULE_OPEN_HINT", {{"name", way->name()}, {"level", way->open_lv()}}));
    } else if (way->game_id() >= kFirstItemWay) {
        toBag(way->item_id());
    } else {
        openFeature(static_cast<Module>(way->game_id()));
    }
}

}  // namespace korvane
