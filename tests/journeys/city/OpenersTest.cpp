// Every opener of the router, from the city of a player who has everything open: the screen it names is registered,
// takes what the opener sends, and is the one on top afterwards.

#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/net/MsgCenter.h"
#include "sandbox/Feature.h"
#include "sandbox/features/notice/Notices.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace helper::links;
using namespace LogicMsg_pb;
using sandbox::kVeteran;
using sandbox::Role;

// Decides how a row is checked: a scene has to become the current one, while a popup has to appear
// with MainScene still current beneath it.
enum class Shown { Scene, Popup };

// One row of the table: what to call and what must be on top afterwards. The two kinds of
// toMission or toChat are separate rows, because an opener can send different arguments to the
// same screen.
struct Opening {
    // Labels the row in failure messages. The loop also compares it with toBattle, so renaming
    // that row changes how the loop ends.
    std::string_view opener;
    // Runs later than the table is built. The rows that need an id read it through the fixture, so
    // the fixture must outlive the table.
    std::function<void()> open;
    // Compared with the router's name of the scene or popup, so it has to be spelled exactly as
    // registered, odd spellings included.
    std::string_view screen;
    Shown shown;
};

class Openers : public Journey {
protected:
    Openers() : Journey({.check_layouts = true}) {}

    // Has to run before any row is opened: it prepares the account, logs in and fills the ids that
    // the unit rows send. The account and the notices come before the login, the activity pushes
    // after it, when there is a client to receive them.
    void enterCity() {
        sandbox.edit(kVeteran, [this](Role& role) {
            // Puts the veteran in a league, so that the league rows have one to open.
            role.player().set_league_id(1);
            // The black market is in the city only while it is open, and its time is counted from
            // this flag.
            role.flags().set_last_black_shop(role.world.now());
            // Takes the first of each kind from the sandbox, so the ids sent are ones that the
            // player really owns. The account needs at least one hero, carrier, pet and item, as
            // at(0) has no fallback.
            hero = role.heroes().at(0).id();
            carrier = role.carriers().at(0).id();
            pet = role.pets().at(0).id();
            item = role.items().at(0);
        });
        // Gives the notice popup something to show.
        sandbox::postWelcomeNotices(sandbox.rules());
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        // Switches on two activities by notification, each with the value 2. This goes to the
        // connected client, and the wait after the loop lets both arrive before the first row.
        for (const auto activity : {Activity_WorldBoss2, Activity_Tour}) {
            sandbox.push(GameCmd_pb::ACTIVE_BTN_NOTIFY_SINGLE, PROTO<Base_pb::Int32IDValue>(activity, 2));
        }
        player.wait(0.5);
    }

    // Openers without parameters are listed by name; those with parameters, default ones included,
    // are wrapped in a lambda, since a std::function<void()> calls with no arguments and a
    // function pointer carries no defaults.
    std::vector<Opening> openings() const {
        // Builds the smallest view that the property popups accept: only the id is set and the
        // other fields keep their defaults. The rows copy this lambda with [=, this], because it
        // is a local that is gone once the table is returned.
        const auto unit = [](std::int64_t id) { return UnitView{.id = id}; };
        // The same for the growth popups of carriers and pets, which take a UnitGrowth in place of
        // a UnitView.
        const auto grown = [](std::int64_t id) { return UnitGrowth{.id = id}; };
        return {
            {"toMainScene", toMainScene, "MainScene", Shown::Scene},
            {"toMission", [] { toMission(); }, "MissionScene", Shown::Scene},
            {"toMission(daily)", [] { toMission(1); }, "MissionScene", Shown::Scene},
            {"toCoin", [] { toCoin(); }, "AddCoin", Shown::Popup},
            {"toEnergyBuy", [] { toEnergyBuy(); }, "AddEnergy", Shown::Popup},
            {"toHonorBuy", [] { toHonorBuy(); }, "AddHonor", Shown::Popup},
            {"toNotice", [] { toNotice(); }, "NoticeLayer", Shown::Popup},
            {"toAssistant", toAssistant, "AssistantLayer", Shown::Popup},
            {"toPromote", toPromote, "PromoteLayer", Shown::Popup},
            {"toShortTarget", [] { toShortTarget(1); }, "TargetLayer", Shown::Popup},
            {"toGetResourceWays", [] { toGetResourceWays("no_money", ""); }, "GetResourcseWays", Shown::Popup},
            {"toPass", [] { toPass(1001); }, "PassScene", Shown::Scene},
            {"toPassStory", toPassStory, "PassScene", Shown::Scene},
            {"toPassElite", toPassElite, "PassScene", Shown::Scene},
            {"toNightmare", [] { toNightmare(); }, "TeamPassScene", Shown::Scene},
            {"toChallenge", toChallenge, "ChallengeScene", Shown::Scene},
            {"toSpecialBattle", [] { toSpecialBattle(); }, "ExerciseScene", Shown::Scene},
            {"toBattleScore", toBattleScore, "IndianaScene", Shown::Scene},
            {"toIntelligence", toIntelligence, "IntelligenceScene", Shown::Scene},
            {"toTrialTower", [] { toTrialTower(); }, "TowerScene", Shown::Scene},
            {"toLeagueTower", toLeagueTower, "TowerScene", Shown::Scene},
            {"toHero", [] { toHero(); }, "EquipScene", Shown::Scene},
            {"toHero(hero)", [this] { toHero(hero); }, "EquipScene", Shown::Scene},
            {"toPos", [] { toPos(std::nullopt); }, "EquipScene", Shown::Scene},
            {"toHeroDetail", toHeroDetail, "HeroScene", Shown::Scene},
            {"toSkill", [this] { toSkill(hero); }, "HeroScene", Shown::Scene},
            {"toPotential", [this] { toPotential(hero); }, "PotentialScene", Shown::Popup},
            {"toTalent", [this] { toTalent(hero); }, "TalentScene", Shown::Popup},
            {"toTalentBox", toTalentBox, "TalentBoxScene", Shown::Scene},
            {"toTalentShop", toTalentShop, "TalentShopScene", Shown::Scene},
            {"toMedal", toMedal, "NewMetalScene", Shown::Scene},
            {"toTimedMedal", toTimedMedal, "MedalScene", Shown::Scene},
            {"toHeroUpgrade", [] { toHeroUpgrade(); }, "HeroExp", Shown::Popup},
            {"toCarrierUpgrade", [] { toCarrierUpgrade(); }, "HeroExp", Shown::Popup},
            {"toPetUpgrade", [] { toPetUpgrade(); }, "HeroExp", Shown::Popup},
            {"toHeroProperty", [=, this] { toHeroProperty(unit(hero)); }, "HeroPropertyLayer", Shown::Popup},
            {"toHeroSkill", [this] { toHeroSkill(hero); }, "HeroSkill", Shown::Popup},
            {"toCarrierSkill", [this] { toCarrierSkill(carrier); }, "HeroSkill", Shown::Popup},
            {"toGun", toGun, "GunScene", Shown::Scene},
            {"toGunStore", [] { toGunStore(); }, "GunStoreScene", Shown::Scene},
            {"toCarrier", toCarrier, "CarrierScene", Shown::Scene},
            {"toCarrierEnhance", [=, this] { toCarrierEnhance(grown(carrier)); }, "CarrierEnhance", Shown::Popup},
            {"toCarrierProperty", [=, this] { toCarrierProperty(unit(carrier)); }, "CarrierProperty", Shown::Popup},
            {"toPetTalent", [=, this] { toPetTalent(grown(pet)); }, "PetTalent", Shown::Popup},
            {"toPetQuelity", [=, this] { toPetQuelity(grown(pet)); }, "PetQuality", Shown::Popup},
            {"toPetUpStar", [=, this] { toPetUpStar(grown(pet)); }, "PetStar", Shown::Popup},
            {"toPetProperty", [=, this] { toPetProperty(unit(pet)); }, "PetProperty", Shown::Popup},
            {"toPetBao", toPetBao, "PetBao", Shown::Popup},
            {"toPetFight", [] { toPetFight({}); }, "PetFight", Shown::Popup},
            {"toPetBaoReady", [] { toPetBaoReady({}); }, "PetBaoReady", Shown::Popup},
            {"toPetBaoIng", [] { toPetBaoIng({}); }, "PetBaoIng", Shown::Popup},
            {"toPetBaoEnd", [] { toPetBaoEnd({}); }, "PetBaoEnd", Shown::Popup},
            {"toBag", [] { toBag(); }, "BagScene", Shown::Scene},
            {"toBagChose", [this] { toBagChose(Record<ItemInfo>(item)); }, "BagChose", Shown::Popup},
            {"toMeltShop", toMeltShop, "MeltShopScene", Shown::Scene},
            {"toShop", toShop, "ShopScene", Shown::Scene},
            {"toShopNice", toShopNice, "ShopLayer", Shown::Popup},
            {"toShopEquip", toShopEquip, "ShopLayer", Shown::Popup},
            {"toShopHonor", toShopHonor, "ShopLayer", Shown::Popup},
            {"toShopTower", toShopTower, "ShopLayer", Shown::Popup},
            {"toShopLeague", toShopLeague, "ShopLayer", Shown::Popup},
            {"toShopBlackMarket", toShopBlackMarket, "ShopLayer", Shown::Popup},
            {"toShopRemoteArena", toShopRemoteArena, "ShopLayer", Shown::Popup},
            {"toShopVIP", toShopVIP, "ShopLayer", Shown::Popup},
            {"toTreasure", [] { toTreasure(); }, "TreasureScene", Shown::Scene},
            {"toMilitaryBox", toMilitaryBox, "MilitaryBoxScene", Shown::Scene},
            {"toTimeBox", toTimeBox, "SpecailBoxScene", Shown::Scene},
            {"toTicket", toTicket, "TicketScene", Shown::Scene},
            {"toPayMent", [] { toPayMent(); }, "ChargeMainLayer", Shown::Popup},
            {"toPayMent(vip)", [] { toPayMent(ChargeArgs{.view = ChargeArgs::View::Vip}); }, "ChargeMainLayer",
             Shown::Popup},
            {"toMonthTicket", toMonthTicket, "ChargeMainLayer", Shown::Popup},
            {"toFirstPay", [] { toFirstPay(); }, "FristChargeLayer", Shown::Popup},
            {"toOneBuy", [] { toOneBuy(); }, "OneBuyLayer", Shown::Popup},
            {"toLimitMall", [] { toLimitMall(); }, "LimitMall", Shown::Popup},
            {"toWelfare", toWelfare, "WelfareScene", Shown::Scene},
            {"toSignIn", toSignIn, "WelfareScene", Shown::Scene},
            {"toSeven", toSeven, "SevenScene", Shown::Scene},
            {"toGift", toGift, "GiftScene", Shown::Scene},
            {"toCitadel", toCitadel, "CitadelScene", Shown::Scene},
            {"toRichman", [] { toRichman(); }, "RichmanScene", Shown::Scene},
            {"toSport", toSport, "SportScene", Shown::Scene},
            {"toBigArena", toBigArena, "ArenaScene", Shown::Scene},
            {"toMatch", toMatch, "HonorBattleScene", Shown::Scene},
            {"toHonor", toHonor, "HonorBattleScene", Shown::Scene},
            {"toRank", toRank, "RankScene", Shown::Scene},
            {"toFactory", toFactory, "FactoryScene", Shown::Scene},
            {"toEscortRob", toEscortRob, "FactoryScene", Shown::Scene},
            {"toWorldBoss", toWorldBoss, "WorldBossScene", Shown::Scene},
            {"toAuction", [] { toAuction(); }, "AuctionScene", Shown::Scene},
            {"toAuction(medal)", [] { toAuction(AuctionArgs::Kind::Medal); }, "AuctionScene", Shown::Scene},
            {"toLeague", toLeague, "LeagueScene", Shown::Scene},
            {"toLeagueConstruction", toLeagueConstruction, "LeagueScene", Shown::Scene},
            {"toLeagueFactory", toLeagueFactory, "LeagueScene", Shown::Scene},
            {"toLeaguePlay", toLeaguePlay, "LeaguePlayScene", Shown::Scene},
            {"toLeagueMetting", toLeagueMetting, "LeagueActivityScene", Shown::Scene},
            {"toLeagueBattle", toLeagueBattle, "LeagueActivityScene", Shown::Scene},
            {"toLeagueBoss", toLeagueBoss, "LeagueActivityScene", Shown::Scene},
            {"toLeagueFeast", toLeagueFeast, "LeagueActivityScene", Shown::Scene},
            {"toFriend", toFriend, "FriendScene", Shown::Scene},
            {"toGiveEnergy", toGiveEnergy, "FriendScene", Shown::Scene},
            {"toChat", [] { toChat(); }, "ChatScene", Shown::Scene},
            {"toChat(private)",
             [] {
                 // Names a partner up front, where the plain toChat row sends none; both must end
                 // on ChatScene.
                 toChat(ChatArgs{.start_private_obj = ChatArgs::Partner{1001, "Badger"}});
             },
             "ChatScene", Shown::Scene},
            {"toOther", [] { toOther(OtherArgs{.account_id = 901}); }, "OtherScene", Shown::Scene},
            {"toBattle", [] { toBattle(1001); }, "BattleScene", Shown::Scene},
        };
    }

    // Zero until enterCity fills them. The lambdas capture this and not the values, so they see
    // whatever the ids are when a row is opened.
    std::int64_t hero = 0, carrier = 0, pet = 0;
    // A copy of the bag's first item, wrapped in a Record when the toBagChose row runs.
    ItemInfo item;
};

// One login serves the whole table, so each row depends on the one before it having come back to
// the city.
TEST_F(Openers, EachOpensItsScreenOnTop) {
    enterCity();
    // The table is a temporary that the loop keeps alive to its end, so the bindings may be plain
    // references into it.
    for (const auto& [opener, open, screen, shown] : openings()) {
        SCOPED_TRACE(opener);
        // A row that fails is named, and the next begins again from the city.
        try {
            // Called directly, not through a tap, so what is tested is the opener and its
            // arguments, whatever button leads there. The wait gives the screen a second to
            // settle.
            open();
            player.wait(1);
            if (shown == Shown::Scene) {
                player.expectScene(screen);
            } else {
                // Checked first, because an opener that replaced the city with a scene would be
                // wrong for a popup even if the right name were shown.
                EXPECT_EQ(Router::getCurScene().name, "MainScene");
                player.expectShown(screen);
            }
        } catch (const std::exception& failure) {
            // A view into the exception's own text, valid only inside this handler.
            const std::string_view message = failure.what();
            // Reports only the first line. When there is no line break, find returns npos and
            // substr keeps the whole message. ADD_FAILURE marks the test as failed without leaving
            // the loop.
            ADD_FAILURE() << message.substr(0, message.find('\n'));
        }
        // The battle is the last row, so nothing has to follow it and the test ends there. A row
        // added after it would start from the battle and not from the city, so new rows belong
        // above it.
        if (opener != "toBattle") {
            // Runs after a failed row as well, so one broken opener does not spoil the next. It
            // stands outside the try block: if the city cannot be reached again, the exception
            // ends the test, as later rows would have no common start.
            toMainScene();
            player.expectScene("MainScene").wait(0.5);
        }
    }
}

}  // namespace
}  // namespace korvane
