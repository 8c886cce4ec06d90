#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/config/Module.h"
#include "app/global/Record.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "engine/scene/Node.h"

namespace LogicMsg_pb {
class ItemInfo;
}

namespace korvane {
struct ChargeArgs;
struct ChatArgs;
struct OtherArgs;
struct PetBaoEndArgs;
struct PetBaoIngArgs;
struct PetBaoReadyArgs;
struct PetFightArgs;
struct UnitGrowth;
struct UnitView;
}  // namespace korvane

/// The screen router. A caller includes the arguments that it builds, from the folder of this header. Each opener makes
/// its screen's checks, tells the player when one fails, and otherwise enters the scene or puts the pop-up on the
/// running one. Where it returns the pop-up, that is empty after a refusal.
namespace korvane::helper::links {

using Callback = Answer<void()>;

struct BattleOptions {
    std::string return_scene = MainSceneArgs::kScreen;
    /// Which of the saved squads fights.
    LogicMsg_pb::BattleListTypes list_type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON;
    /// Runs just before the battle engine takes over.
    Callback before;
};

/// Starts the battle of an `enemyteam` stage. A player who takes part in the tournament is asked first.
void toBattle(int stage, BattleOptions options = {});
/// The same without the question.
void toBattleCallBack(int stage, const BattleOptions& options = {});

// The city.
void toMainScene();
void toMission(int tab = 0);
void toCoin(Callback on_close = {});
void toEnergyBuy(Callback on_close = {});
void toHonorBuy(Callback on_close = {});
void toNotice(bool auto_open = false);
void toAssistant();
void toPromote();
void toShortTarget(int target_id);
Ref<Node> toGetResourceWays(std::string topic, std::string title);

// Stages.
/// The campaign, at an open stage. With `any_type` an elite stage skips its own check.
void toPass(int stage, bool any_type = false);
void toPassStory();
void toPassElite();
void toNightmare(std::optional<int> stage = {});
void toChallenge();
void toSpecialBattle(int tab = 1);
void toBattleScore();
void toIntelligence();
void toTrialTower(std::optional<std::int64_t> hero_id = {});
void toLeagueTower();

// Heroes.
void toHero(std::optional<std::int64_t> hero_id = {});
/// The hero sheet, behind the gate of one of its panels.
void toPos(std::optional<Module> gate);
void toHeroDetail();
void toSkill(std::int64_t hero_id);
/// Without a hero, the screen chooses one.
void toPotential(std::int64_t hero_id = 0, Callback on_close = {});
void toTalent(std::int64_t hero_id, Callback on_close = {});
void toTalentBox();
void toTalentShop();
void toMedal();
/// The time-limited medals, apart from the hero medals.
void toTimedMedal();
void toHeroUpgrade(Callback on_close = {}, std::optional<int> default_item = {});
void toCarrierUpgrade(Callback on_close = {}, std::optional<int> default_item = {});
void toPetUpgrade(Callback on_close = {}, std::optional<int> default_item = {});
void toHeroProperty(UnitView hero);
void toHeroSkill(std::int64_t id, bool other = false, Callback on_close = {});
void toCarrierSkill(std::int64_t id, bool other = false, Callback on_close = {});

// Guns, carriers and pets.
void toGun();
void toGunStore(std::optional<int> group = {});
void toCarrier();
void toCarrierEnhance(UnitGrowth carrier);
void toCarrierProperty(UnitView carrier);
void toPetTalent(UnitGrowth pet);
void toPetQuelity(UnitGrowth pet);
void toPetUpStar(UnitGrowth pet);
void toPetProperty(UnitView pet);
void toPetBao();
void toPetFight(PetFightArgs args);
void toPetBaoReady(PetBaoReadyArgs args);
void toPetBaoIng(PetBaoIngArgs args);
void toPetBaoEnd(PetBaoEndArgs args);

// Items.
void toBag(std::optional<int> item_id = {});
Ref<Node> toBagChose(Record<LogicMsg_pb::ItemInfo> item);
void toMeltShop();

// Shops and payment.
void toShop();
void toShopNice();
void toShopEquip();
void toShopHonor();
void toShopTower();
void toShopLeague();
void toShopBlackMarket();
void toShopRemoteArena();
void toShopVIP();
void toTreasure(std::optional<std::int64_t> hero_id = {});
void toMilitaryBox();
void toTimeBox();
void toTicket();
void toPayMent();
void toPayMent(ChargeArgs args);
void toMonthTicket();
void toFirstPay(Callback on_close = {}, bool only_if_unclaimed = false);
void toOneBuy(Callback on_close = {});
Ref<Node> toLimitMall();

// Events.
void toWelfare();
/// As `toWelfare`, without its gate.
void toSignIn();
void toSeven();
void toGift();
void toCitadel();
/// With a hero, the board's Back leads to his equipment.
void toRichman(std::optional<std::int64_t> hero_id = {});

// Contests.
void toSport();
void toBigArena();
void toMatch();
/// As `toMatch`, but only while there is a connection.
void toHonor();
void toRank();
void toFactory();
void toEscortRob();
void toWorldBoss();
void toAuction(AuctionArgs::Kind kind = AuctionArgs::Kind::Common);

// Guild and friends.
void toLeague();
void toLeagueConstruction();
void toLeagueFactory();
void toLeaguePlay();
void toLeagueMetting();
void toLeagueBattle();
void toLeagueBoss();
void toLeagueFeast();
void toFriend();
void toGiveEnergy();
void toChat();
void toChat(ChatArgs args);
void toOther(OtherArgs args);

}  // namespace korvane::helper::links
