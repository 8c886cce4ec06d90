// The steps that lead a new player into each feature as it opens: from the city into the screen, through its
// spotlights to the end.

#include "app/csv/rows/BuildingRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/GuideRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "engine/scene/Director.h"
#include "sandbox/Feature.h"
#include "sandbox/features/factory/Factory.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Units.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::Role;

constexpr auto kAccount = "ann";
const sandbox::Record<LogicMsg_pb::GuideStatusList> kGuides{"guides"};
constexpr int kEnded = 2;
constexpr int kExperienceBook = 4000;
constexpr int kCarrierEnergy = 100000;
constexpr int kWatch = 8000;
constexpr int kHeadPiece = 7001;
constexpr int kRifle = 5000;
constexpr int kShotgun = 5015;
constexpr int kBlueHeadPiece = 7005;
constexpr int kRefiningStone = 9000;
constexpr int kPurpleHeadPiece = 7013;
constexpr int kQualityFragment = 11001;
constexpr int kManual = 8020;
/// The purple head piece of level 45.
constexpr int kIronHelmet = 7021;
constexpr int kFirstBoard = 1001;
constexpr int kCaptain = 1001;
constexpr int kWren = 1301;
constexpr std::pair<int, int> kStepRanges[] = {{101, 180}, {201, 202}, {300, 322}};

struct Feature {
    const char* name;
    int level;
    /// These start one after the other, and the last one's end is the goal.
    std::vector<int> steps;
    /// What the player holds besides a new role's.
    std::function<void(Role&)> prepare;
    /// Where the steps have led.
    std::string_view scene;
    /// The next step waits for the city.
    bool back_between = false;
    /// The step that these follow, which a player below the level cannot have ended.
    int follows = 0;
    /// Seconds after midnight, for a feature that opens at its hours only; else the sandbox's time.
    int time_of_day = -1;
    /// What else holds at the end, where the last tap does more than lead on.
    std::function<bool()> achieved;
    /// Where the player goes by himself, for a step that the city does not lead to.
    const char* way_in = nullptr;
    /// The steps end in the campaign, where the nudge towards the next stage takes over.
    bool to_campaign = false;
};

void PrintTo(const Feature& feature, std::ostream* out) {
    *out << feature.name;
}

void giveCarrierPieces(Role& role) {
    for (const auto& row : csvAll<CarrierRow>()) {
        if (row->star() != 1 || row->quality() != 10 || row->preposing_id() > 0) continue;
        sandbox::grant(role, row->piece_id(), row->need_exp());
        return;
    }
}

/// The first story mission claimed, so that the second one is under way.
void secondStoryMission(Role& role) {
    auto& held = *role.get(sandbox::kMissions).mutable_list();
    held.erase(
        std::remove_if(held.begin(), held.end(), [](const auto& mission) { return mission.mission_id() == 1001; }),
        held.end());
    role.get(sandbox::kFinishedMissions).add_array(1001);
}

/// The hero wears that piece.
void wear(Role& role, int item_id) {
    sandbox::grant(role, item_id, 1);
    auto& items = role.items();
    const auto piece = std::ranges::find(items, item_id, &LogicMsg_pb::ItemInfo::item_id);
    auto& hero = *std::ranges::find_if(role.heroes(), [](const auto& hero) { return hero.unlock() > 0; });
    auto& worn = *hero.mutable_equip_list()->add_list();
    worn = *piece;
    worn.set_id_hero(hero.id());
    items.erase(piece);
}

void wearFirstPiece(Role& role) {
    wear(role, kHeadPiece);
}

/// The hero, of the player's level, wears a piece that can be washed, and a second one lies in the bag.
void giveSpareHelmet(Role& role) {
    for (auto& hero : role.heroes()) {
        if (hero.unlock() > 0) hero.set_level(role.player().level());
    }
    wear(role, kIronHelmet);
    sandbox::grant(role, kIronHelmet, 1);
}

/// A rifle of one star, and the parts for its second.
void giveRiflePieces(Role& role) {
    sandbox::addGun(role, kRifle);
    const auto next = csv<GunRow>(kRifle, 2);
    sandbox::grant(role, next->piece_id(), next->need_exp());
}

void giveShotgunPieces(Role& role) {
    const auto first = csv<GunRow>(kShotgun, 1);
    sandbox::grant(role, first->piece_id(), first->need_exp());
}

/// The shotgun made and in no hero's hands, and a second hero who has no main gun.
void giveShotgun(Role& role) {
    sandbox::addGun(role, kShotgun);
    sandbox::addHero(role, kCaptain);
}

/// The first hero wields the shotgun now, and the captain's empty hand lights the badge for the gun laid down.
bool wieldsShotgun() {
    const auto shotgun = state::weapon().getGun(kShotgun);
    const auto captain = state::hero().getHeroByType(kCaptain);
    return shotgun && shotgun->id_hero() > 0 && captain && state::red().checkRed(RedTypes::MainGunHas(captain->id()));
}

void giveSidearm(Role& role) {
    for (const auto& row : csvAll<GunRow>()) {
        if (row->is_main() != 0 || row->star() != 1 || row->gun_group_type() < 0) continue;
        sandbox::addGun(role, row->id());
        return;
    }
}

/// Heroes of the player's level and five stars, whose power earns the first team title.
void raiseHeroes(Role& role) {
    for (auto& hero : role.heroes()) {
        if (hero.unlock() == 0) continue;
        hero.set_level(role.player().level());
        hero.set_star(5);
    }
}

/// Heroes of the level at which the first layer of potential breaks, as far as the player's level lets them.
void raiseToTheBreak(Role& role) {
    const int level = std::min(csv<PotentialRow>(kFirstBoard)->hero_lv(), role.player().level());
    for (auto& hero : role.heroes()) {
        if (hero.unlock() > 0) hero.set_level(level);
    }
}

/// What the first layer's two nodes and its break cost, and the level that the break asks of the hero.
void givePotentialMaterials(Role& role) {
    for (const int node : {1, 2}) {
        const auto row = csv<PotentialNodeRow>(kFirstBoard, node);
        int count = 0;
        for (int level = 0; level < row->max_up(); ++level) count += row->item_count1() + level * row->count_grow1();
        sandbox::grant(role, row->item_id1(), count);
    }
    const auto layer = csv<PotentialRow>(kFirstBoard);
    sandbox::grant(role, layer->item_id1(), layer->item_count1());
    raiseToTheBreak(role);
}

bool hasHero(int hero_type) {
    return std::ranges::any_of(state::hero().getHeroList(), [=](const auto& hero) {
        return hero->mercenary_id() == hero_type && hero->unlock() > 0;
    });
}

/// The second stage won, which has brought the special hero locked; and all the pieces of another hero.
void captainArrived(Role& role) {
    auto& stage = role.stage(1002);
    if (stage.score() < 1) stage.set_score(2);
    sandbox::addHero(role, kCaptain).set_unlock(0);
    const auto row = csv<MercenaryRow>(kWren);
    sandbox::grant(role, row->piece_id(), row->piece_count());
}

/// The captain has joined, and the unlock badge lights for a hero whose pieces are complete.
bool captainJoined() {
    return hasHero(kCaptain) && state::red().checkRed(RedTypes::HeroUnLock(kWren));
}

/// All the pieces of a hero whom the player does not have.
std::function<void(Role&)> heroPieces(int hero_type) {
    return [hero_type](Role& role) {
        const auto row = csv<MercenaryRow>(hero_type);
        sandbox::grant(role, row->piece_id(), row->piece_count());
    };
}

/// The quarry's store full, worth collecting.
void fillQuarry(Role& role) {
    for (auto& mine : *sandbox::factoryOf(role).mutable_sub_buildings()->mutable_list()) {
        if (mine.building_id() != 1001) continue;
        if (const auto row = csv<BuildingRow>(mine.building_id(), mine.lv())) mine.set_res_count(row->max_capacity());
    }
}

void giveOres(Role& role) {
    for (const int ore : {sandbox::kOreGold, sandbox::kOreCrystal, sandbox::kOreCopper, sandbox::kOreIron}) {
        sandbox::grant(role, ore, 500);
    }
}

/// A main building at the level that opens the raids.
void raiseFactoryToRaids(Role& role) {
    sandbox::factoryOf(role).mutable_main_building()->set_lv(5);
    sandbox::factoryOf(role);
}

const Feature kFeatures[] = {
    {"GunEnhancement", 4, {152}, {}, "MainScene"},
    {"Skills", 3, {111}, raiseToTheBreak, "MainScene", false, 132},
    {"CoinChest", 6, {105, 165}, {}, "MainScene"},
    {"DiamondChest", 8, {108, 166}, {}, "MainScene"},
    {"Training", 8, {133}, [](Role& role) { sandbox::grant(role, kExperienceBook, 1); }, "HeroScene"},
    {"GearEnhancement", 8, {142}, wearFirstPiece, "EquipScene"},
    {"SelectShop", 9, {118}, {}, "ShopScene"},
    // The shells of the arena buy the honour store's first good.
    {"HonourShop", 14, {138}, [](Role& role) { role.player().set_bullet_shell(600); }, "ShopScene"},
    {"GearShop", 18, {114}, {}, "ShopScene"},
    {"Sidearm", 10, {128, 154}, giveSidearm, "MainScene"},
    {"GunStars", 11, {134}, giveRiflePieces, "GunStoreScene"},
    {"GunRemodelling", 36, {173}, {}, "EquipScene"},
    {"GunMaking", 12, {172}, giveShotgunPieces, "GunStoreScene"},
    // Once the sidearm is enhanced, the city's gun list and then the armory's sidearms, each ended by a gun's detail.
    {"GunList", 10, {125}, giveSidearm, "GunScene", false, 154},
    {"ArmorySidearms", 10, {147}, giveSidearm, "GunStoreScene", false, 125},
    // The gun just made goes into the hand of the hero shown, and the hero who had none lights the badge.
    {"NewMainGun", 12, {109}, giveShotgun, "EquipScene", false, 0, -1, wieldsShotgun},
    {"TeamTitle", 13, {169}, raiseHeroes, "HeroScene"},
    {"Carriers",
     15,
     {148, 146},
     [](Role& role) {
         giveCarrierPieces(role);
         role.player().set_carrier_energy(kCarrierEnergy);
     },
     "CarrierScene",
     true},
    {"EquipmentChest", 16, {167, 168}, {}, "MainScene"},
    {"Watch", 16, {136}, [](Role& role) { sandbox::grant(role, kWatch, 1); }, "BagScene"},
    {"Manual", 16, {145}, [](Role& role) { sandbox::grant(role, kManual, 1); }, "BagScene"},
    {"Refining",
     21,
     {170},
     [](Role& role) {
         wear(role, kBlueHeadPiece);
         sandbox::grant(role, kRefiningStone, 10);
     },
     "EquipScene"},
    {"GearQuality",
     30,
     {141},
     [](Role& role) {
         wear(role, kPurpleHeadPiece);
         sandbox::grant(role, kQualityFragment, 10);
     },
     "EquipScene"},
    // The slot panel's detail tab ends the step, with the spare listed beside the piece.
    {"GearWash", 45, {135}, giveSpareHelmet, "EquipScene"},
    {"Potential", 3, {107, 131, 132, 111}, givePotentialMaterials, "MainScene"},
    {"Ladder", 14, {116}, {}, "BattleScene"},
    {"HonorBattles", 27, {120}, {}, "HonorBattleScene"},
    {"CoopStages", 24, {159}, {}, "BattleScene"},
    {"LuckyBoard", 17, {139}, {}, "RichmanScene"},
    {"Exercises", 19, {122}, {}, "ExerciseScene"},
    {"TrialTower", 32, {144}, {}, "TowerScene"},
    // The mission screen's own step, which the player meets there by himself: its "Go" leads to the campaign.
    {"MissionGoTo", 2, {202}, secondStoryMission, "PassScene", false, 0, -1, {}, "img_mission", true},
    {"RelicRaid", 38, {180}, {}, "IndianaScene"},
    // The tournament's row of the challenge hub opens in the evening.
    {"Tournament", 34, {143}, {}, "ArenaScene", false, 0, 20 * 3600 + 45 * 60},
    // The world boss's row opens at eight in the evening for half an hour.
    {"WorldBoss", 22, {137}, {}, "WorldBossScene", false, 0, 20 * 3600 + 10 * 60},
    // The head slot's tap ends the step: with a piece for it the bag chooses one, without one the ways to get it open.
    {"WearingGear", 7, {106}, [](Role& role) { sandbox::grant(role, kHeadPiece, 1); }, "BagScene"},
    {"GearSlots", 7, {106}, {}, "EquipScene"},
    // The spotlit button claims the first day's login reward.
    {"SevenDays", 7, {112}, {}, "SevenScene"},
    {"SignIn", 8, {110}, {}, "WelfareScene"},
    // The level reward's claim leads back to the city.
    {"LevelRewards", 25, {175}, {}, "MainScene"},
    // The factory: the first upgrade, a full store, the first box, and the first raid's attack.
    {"FactoryUpgrade", 25, {124}, {}, "FactoryScene"},
    {"FactoryCollect", 25, {161}, fillQuarry, "FactoryScene"},
    {"FactoryBoxes", 25, {158}, giveOres, "BoxScene"},
    {"FactoryRaids", 25, {126}, raiseFactoryToRaids, "FactoryScene"},
    {"AuctionHouse", 33, {176}, {}, "AuctionScene"},
    // The building's tap ends these.
    {"Guilds", 20, {140}, {}, "LeagueScene"},
    {"MeltingWorkshop", 18, {174}, {}, "MeltShopScene"},
    // The guild's activities lead to its boss's page, whose entry button ends the step.
    {"GuildBoss",
     20,
     {171},
     [](Role& role) {
         sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON);
         sandbox::ownGuild(role).set_league_boss_monster_id(1);
     },
     "LeagueActivityScene"},
    // The medal auction lies over the medal screen, whose action button ends the step.
    {"TimedMedals", 35, {117}, {}, "MedalScene"},
    // The unlock button's tap ends the step and brings the hero in.
    // The second stage brings the captain locked; the unlock button at his place ends the step and brings him in.
    {"Captain", 2, {115}, captainArrived, "HeroScene", false, 0, -1, captainJoined},
    {"RecruitWren", 10, {162}, heroPieces(1301), "HeroScene", false, 0, -1, [] { return hasHero(1301); }},
    {"RecruitVolt", 10, {163}, heroPieces(1401), "HeroScene", false, 0, -1, [] { return hasHero(1401); }},
    {"RecruitEmber", 10, {164}, heroPieces(1501), "HeroScene", false, 0, -1, [] { return hasHero(1501); }},
    {"RecruitCorvin", 10, {179}, heroPieces(1601), "HeroScene", false, 0, -1, [] { return hasHero(1601); }},
};

const Feature& named(std::string_view name) {
    return *std::ranges::find(kFeatures, name, &Feature::name);
}

/// A new role at that level, who has met every step but those of the feature.
template <class Base>
class FeatureSteps : public Base {
protected:
    using Base::Base;

    using Base::player;
    using Base::sandbox;

    void arriveAt(const Feature& feature) {
        sandbox.createRole(kAccount);
        sandbox.edit(kAccount, [&](Role& role) {
            role.player().set_name("Ann");
            role.player().set_level(feature.level);
            role.player().set_guide_battle_status(1);
            role.player().set_money(1'000'000);
            auto& statuses = *role.get(kGuides).mutable_list();
            statuses.Clear();
            for (const auto& [first, last] : kStepRanges) {
                for (int step = first; step <= last; ++step) {
                    if (std::ranges::count(feature.steps, step) > 0) continue;
                    auto& entry = *statuses.Add();
                    entry.set_guide_id(step);
                    entry.set_guide_status(kEnded);
                }
            }
            if (feature.prepare) feature.prepare(role);
            if (feature.time_of_day >= 0) sandbox.setTime(role.world.dayStart() + feature.time_of_day);
        });
        player.logIn(kAccount).expectScene("MainScene");
        if (feature.way_in) player.wait(1).tap(feature.way_in);
    }

    bool ended(int step) { return state::guide().isGuideEndById(step); }

    bool toldEnded(int step) {
        bool told = false;
        sandbox.edit(kAccount, [&](Role& role) {
            told = std::ranges::any_of(role.get(kGuides).list(), [&](const auto& entry) {
                return entry.guide_id() == step && entry.guide_status() == kEnded;
            });
        });
        return told;
    }

    void follow(const Feature& feature) {
        for (const int step : feature.steps) {
            player.followTutorial(fmt::format("the end of step {}", step), [&] { return ended(step); });
            EXPECT_TRUE(toldEnded(step)) << "the server was not told that step " << step << " ended";
            if (feature.back_between && step != feature.steps.back()) {
                player.tap("btn_back");
                player.expectScene("MainScene");
            }
        }
        player.wait(1);
        // Below its level, the nudge towards the next stage follows wherever the campaign shows.
        if (feature.to_campaign) return;
        EXPECT_FALSE(state::guide().isGuideNow()) << "a spotlight stays after the steps";
        EXPECT_FALSE(state::guide().curGuide());
    }
};

class FeatureStep : public FeatureSteps<Journey>, public testing::WithParamInterface<Feature> {
protected:
    FeatureStep() : FeatureSteps({.check_layouts = true}) {}
};

INSTANTIATE_TEST_SUITE_P(, FeatureStep, testing::ValuesIn(kFeatures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FeatureStep, ANewPlayerIsLedIntoTheFeatureAndToTheEndOfItsSteps) {
    const auto& feature = GetParam();
    arriveAt(feature);
    for (const int step : feature.steps) ASSERT_TRUE(csv<GuideRow>(step)) << step;
    follow(feature);
    player.expectScene(feature.scene);
    if (feature.achieved) player.waitFor("the step's outcome", feature.achieved, 5);
}

TEST_P(FeatureStep, ThePlayerBelowTheLevelMeetsNone) {
    auto feature = GetParam();
    feature.level -= 1;
    if (feature.follows) feature.steps.push_back(feature.follows);
    arriveAt(feature);
    player.wait(3);
    for (const int step : feature.steps) EXPECT_FALSE(state::guide().isGuideStartById(step)) << step;
}

class FeatureStepAside : public FeatureSteps<Journey> {
protected:
    FeatureStepAside() : FeatureSteps({.check_layouts = true}) {}
};

// The challenge hub steps its view one row to the right for each row before the step's own among its first four, so
// that the world boss's row, the fourth, comes to the front.
TEST_F(FeatureStepAside, TheChallengeHubBringsTheStepsRowToTheFrontOfItsView) {
    arriveAt(named("WorldBoss"));
    player.followTutorial("the challenge hub", [] { return director().scene()->name() == "ChallengeScene"; });
    player.waitFor("the row's spotlight", [] { return static_cast<bool>(state::guide().getGuideLayer()->spotlit()); });
    player.wait(0.5);
    const auto row = state::guide().getGuideLayer()->spotlit()->worldBox();
    EXPECT_NEAR(row.x, player.find<Node>("ChallengeScene/list")->worldBox().x, 1);
}

// The mission screen has a step of its own to point at a claim, but not the exercises' one, which it would end there.
TEST_F(FeatureStepAside, TheMissionScreenLeavesTheExercisesStepToTheChallengeHub) {
    const auto& feature = named("Exercises");
    arriveAt(feature);
    player.readDialog();
    player.tap("img_mission");
    player.expectScene("MissionScene").wait(2);
    EXPECT_FALSE(state::guide().curGuide()) << "the screen has taken up the step";
    EXPECT_FALSE(ended(122));
    player.tap("btn_back");
    player.expectScene("MainScene");
    follow(feature);
    player.expectScene(feature.scene);
}

// The city finds the mission screen's own step too, but cannot show it, and the nudge towards the next stage comes all
// the same once the player has stood idle.
TEST_F(FeatureStepAside, TheMissionScreensStepLeavesTheCityToTheNudge) {
    auto feature = named("MissionGoTo");
    feature.way_in = nullptr;
    arriveAt(feature);
    player.wait(16).waitFor("the nudge", [] { return state::guide().curGuide() == 201; });
    EXPECT_FALSE(ended(202));
}

// Training ends in the roster, where the gear enhancement falls due: the roster leaves that step to the city, which
// leads into the equipment, rather than talk of gear while pointing at the skills.
TEST_F(FeatureStepAside, TheGearEnhancementAfterTrainingBeginsInTheCity) {
    Feature feature{"TrainingThenGear", 8, {133, 142}, [](Role& role) {
                        sandbox::grant(role, kExperienceBook, 1);
                        wearFirstPiece(role);
                    }};
    arriveAt(feature);
    player.followTutorial("the end of step 133", [&] { return ended(133); });
    player.tap("btn_close").wait(2);
    EXPECT_FALSE(state::guide().isGuideNow()) << "a spotlight in the roster, for step " << state::guide().lastGuide();
    player.tap("btn_back");
    player.expectScene("MainScene");
    player.followTutorial("the end of step 142", [&] { return ended(142); });
    player.expectScene("EquipScene");
}

// The hero's empty head slot is a step of the equipment. A player who goes to the roster instead, before the city's
// spotlight has come or after, meets no spotlight there, where the to-battle button that it would light stands only in
// the squad picker, and the city leads him again.
class RosterInsteadOfEquipment : public FeatureSteps<Journey>, public testing::WithParamInterface<double> {
protected:
    RosterInsteadOfEquipment() : FeatureSteps({.check_layouts = true}) {}
};

INSTANTIATE_TEST_SUITE_P(, RosterInsteadOfEquipment, testing::Values(0.0, 2.0),
                         [](const auto& info) { return info.param > 0 ? "OnceLit" : "AtOnce"; });

TEST_P(RosterInsteadOfEquipment, LeavesTheStepToTheCity) {
    const auto& feature = named("GearSlots");
    arriveAt(feature);
    player.readDialog();
    player.wait(GetParam());
    EXPECT_EQ(state::guide().isGuideNow(), GetParam() > 0);
    player.tap("img_hero");
    player.expectScene("HeroScene").wait(2);
    EXPECT_FALSE(state::guide().isGuideNow()) << "a spotlight in the roster, for step " << state::guide().lastGuide();
    EXPECT_FALSE(state::guide().curGuide());
    player.tap("btn_back");
    player.expectScene("MainScene");
    follow(feature);
    player.expectScene(feature.scene);
}

// The honour store's step leads to the hero bought there. A player who has him already is not sent to the store, where
// nothing would be lit for him, at every visit to the city: the step ends, and the ones after it can come.
TEST_F(FeatureStepAside, TheHonourStoresStepEndsForAPlayerWhoHasItsHero) {
    arriveAt({"HonourShopHeroOwned", 14, {138}, [](Role& role) {
                  sandbox::addHero(role, kCaptain);
                  role.player().set_buy_mercenary_id(kCaptain);
              }});
    player.wait(2);
    EXPECT_FALSE(state::guide().isGuideNow()) << "a spotlight in the city, for step " << state::guide().lastGuide();
    EXPECT_TRUE(ended(138));
    EXPECT_TRUE(toldEnded(138));
}

// The assistant's step ends with its pop-up open. A player who reads it for long is not lingering in the city: no
// spotlight goes to the city beneath, and the next step comes once he is back.
TEST_F(FeatureStepAside, APopupOverTheCityHoldsBackTheNextStep) {
    arriveAt({"AssistantThenShop", 9, {178, 118}});
    player.followTutorial("the end of step 178", [&] { return ended(178); });
    player.expectShown("AssistantLayer").wait(20);
    EXPECT_FALSE(state::guide().isGuideNow())
        << "a spotlight beneath the pop-up, for step " << state::guide().lastGuide();
    // Its mask closes it: the top left corner, beside the panel.
    player.tapAt({100, 600}).expectGone("AssistantLayer");
    player.followTutorial("the end of step 118", [&] { return ended(118); });
    player.expectScene("ShopScene");
}

// The first sidearm stands far down the gun store. When the player scrolls the store on by himself, the spotlight goes
// with the gun, and a tap on the gun where it now stands still ends the step.
TEST_F(FeatureStepAside, TheSidearmsSpotlightFollowsItsGunAsThePlayerScrolls) {
    arriveAt(named("ArmorySidearms"));
    const auto lit = [] { return state::guide().getGuideLayer()->spotlit(); };
    player.expectScene("MainScene");
    player.followTutorial("the first sidearm's spotlight", [&] {
        return director().scene()->name() == "GunStoreScene" && state::guide().isGuideNow() && lit();
    });
    const auto before = lit()->worldBox();
    // On the board's empty side, clear of the gun.
    player.dragAt({before.center().x + 400, before.center().y}, {0, -before.height * 1.5}).wait(1);
    ASSERT_TRUE(lit()->worldBox().intersection(before).empty()) << "the store did not scroll the gun out of its place";
    EXPECT_FALSE(ended(147)) << "the drag ended the step";
    player.tapSpotlit();
    player.waitFor("the end of step 147", [&] { return ended(147); });
    player.expectScene("GunStoreScene").expectShown("gun_detail");
}

/// What a feature's steps look like: the dialogue and each spotlight of every step, up to the screen where they lead.
struct PicturedSteps {
    const char* feature;
    /// Each step with the name of its pictures.
    std::vector<std::pair<const char*, int>> pictures;
    std::string_view scene;
    /// Followed to its end after them, without pictures.
    int then = 0;
    /// A picture of the screen where the steps have led.
    const char* end_picture = nullptr;
    /// Whether each picture's layout is read; the screens that still fail the check are not.
    bool layouts_checked = true;
    /// The pairs that each picture shows over each other on purpose.
    std::vector<support::layout::Accepted> accepted = {};
};

const PicturedSteps kPicturedSteps[] = {
    {"GunEnhancement", {{"gun-enhancement", 152}}, "MainScene"},
    {"CoinChest", {{"coin-chest", 105}, {"chest-reward", 165}}, "MainScene"},
    {"SevenDays", {{"seven-days", 112}}, "SevenScene"},
    {"SelectShop", {{"select-shop", 118}}, "ShopScene"},
    {"HonourShop", {{"honour-shop", 138}}, "ShopScene"},
    {"GearShop", {{"gear-shop", 114}}, "ShopScene"},
    {"GunList", {{"gun-list", 125}}, "GunScene"},
    {"ArmorySidearms", {{"armory-sidearms", 147}}, "GunStoreScene"},
    {"Potential",
     {{"potential-first-node", 107}, {"potential-second-node", 131}, {"potential-break", 132}},
     "MainScene",
     111},
    {"WearingGear", {{"wearing-gear", 106}}, "BagScene", 0, "tutorial-wearing-gear-bag"},
    {"Captain", {{"captain", 115}}, "HeroScene"},
    {"NewMainGun", {{"new-main-gun", 109}}, "EquipScene"},
    {"GearWash", {{"gear-wash", 135}}, "EquipScene", 0, "tutorial-gear-wash-detail"},
    {"MissionGoTo", {{"mission-go-to", 202}}, "PassScene"},
    {"RelicRaid",
     {{"relic-raid", 180}},
     "IndianaScene",
     0,
     nullptr,
     true,
     {{"sign_factory", "img_assist",
       "the city has scrolled the factory's sign out of sight under the advisor's button"}}},
    {"Skills", {{"skills", 111}}, "MainScene"},
    {"Ladder", {{"ladder", 116}}, "BattleScene"},
    {"HonorBattles", {{"honor-battles", 120}}, "HonorBattleScene"},
};

void PrintTo(const PicturedSteps& pictured, std::ostream* out) {
    *out << pictured.feature;
}

using PicturedCase = std::tuple<PicturedSteps, const char*>;

/// A journey in the language of its case.
class PicturedJourney : public Journey, public testing::WithParamInterface<PicturedCase> {
protected:
    PicturedJourney() : Journey(inLanguage()) {}

    void snapshot(std::string_view name) {
        for (const auto& [one, other, why] : std::get<0>(GetParam()).accepted) player.accept(one, other, why);
        player.snapshot(fmt::format("{}-{}", name, std::get<1>(GetParam())));
    }

private:
    static support::GameOptions inLanguage() {
        support::GameOptions options;
        options.language = std::get<1>(GetParam());
        options.check_layouts = std::get<0>(GetParam()).layouts_checked;
        return options;
    }
};

class FeatureStepPictures : public FeatureSteps<PicturedJourney> {
protected:
    /// Pictures of the step's dialogue and of each of its spotlights, up to the step's end.
    void picture(std::string_view name, int step) {
        for (int spot = 1; !ended(step); ++spot) {
            player.waitFor("the tutorial", [&] { return ended(step) || player.sees("DialogLayer/bg") || lit(); });
            if (ended(step)) break;
            player.wait(1);
            if (player.sees("DialogLayer/bg")) waitForTheWords();
            snapshot(fmt::format("tutorial-{}-{}", name, spot));
            player.sees("DialogLayer/bg") ? player.readDialog() : player.tapSpotlit();
        }
    }

    bool lit() { return state::guide().isGuideNow(); }

    /// A long line is still being typed out a second after it began.
    void waitForTheWords() {
        constexpr auto content = "DialogLayer/panel_say/content";
        for (std::string before; before != player.text(content);) {
            before = player.text(content);
            player.wait(0.1);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, FeatureStepPictures,
                         testing::Combine(testing::ValuesIn(kPicturedSteps), support::kBothLanguages),
                         [](const testing::TestParamInfo<PicturedCase>& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).feature, std::get<1>(info.param));
                         });

TEST_P(FeatureStepPictures, EachSpotlightIsPicturedUpToTheScreenWhereTheStepsLead) {
    const auto& pictured = std::get<0>(GetParam());
    arriveAt(named(pictured.feature));
    for (const auto& [name, step] : pictured.pictures) picture(name, step);
    if (pictured.then) {
        player.followTutorial(fmt::format("the end of step {}", pictured.then), [&] { return ended(pictured.then); });
    }
    player.expectScene(pictured.scene);
    if (pictured.end_picture) {
        player.wait(1);
        snapshot(pictured.end_picture);
    }
}

}  // namespace
}  // namespace korvane
