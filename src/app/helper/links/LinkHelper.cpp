/*
 * Turns a request for a destination into a router call: a scene change, a pop-up, or a
 * `moduleOpen` that passes a module id along with the arguments. Each opener fills the argument
 * struct of its screen, and the struct's type is what names that screen. Checks made here come
 * before the router call and end in a message or a silent return. Nothing is kept between calls:
 * player, stage and shop state is read afresh from the `state::` managers, the tables and the
 * config. Battles leave the router path and hand the stage and the line-up to the battle engine.
 */
#include "app/helper/links/LinkHelper.h"

#include "app/comm/Bits.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ActivitiesRow.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/AssistantArgs.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/helper/links/GiftArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/MissionArgs.h"
#include "app/helper/links/NoticeArgs.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/PurchaseArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/links/TargetArgs.h"
#include "app/helper/links/WaysArgs.h"
#include "app/helper/links/WorldBossArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "engine/base/Error.h"
#include "native/BattleEngine.h"

namespace korvane::helper::links {
namespace {

// Takes a language key, not finished text. It returns nothing, so that a void opener can write
// `return refuse(...)` and leave in one statement.
void refuse(std::string_view text_key) {
    pop::message(LANG(text_key));
}

// Takes the arguments by value and moves them on, so strings and callbacks inside them reach the
// scene without another copy. Scenes entered this way cross-fade; they pass no module id, so a
// gate must be asked before the call.
void enter(ScreenArgs auto args) {
    Router::enterScene(std::move(args), {Transition::Kind::CrossFade});
}

// The pop-up can come back empty, so it is placed only if it exists. Centre anchor and centre
// position belong together: they put the middle of the shop, not a corner, on the middle of the
// screen. No module gate is asked here; that is left to the caller.
void openShop(const ShopArgs& args) {
    if (const auto shop = Router::openPopup(args)) shop->anchor(kCenter).pos(screenSize().center());
}

/// The build for a store's review shows no offers and no events.
bool reviewBuild() {
    return config().game.VERSION_VERIFY;
}

// Shows the refusal itself, so a caller only has to stop on false. Ask `reviewBuild` first, as the
// payment openers do, or a review build would show this message instead of staying silent.
bool canPay() {
    if (!config().game.CAN_PAY) refuse("PAY_NOT_OPEN");
    return config().game.CAN_PAY;
}

// A league id of 0 means that the player has no league. The caller passes the key of the message,
// because the league shop words its refusal differently from the league screens.
bool inLeague(std::string_view refusal) {
    const bool member = state::player().league_id() != 0;
    if (!member) refuse(refusal);
    return member;
}

// Shown and running both count as on; with any other state, say 3, the player gets the message and
// the result is false. Callers therefore add no message of their own.
bool activityIsOn(LogicMsg_pb::ActivityType activity) {
    constexpr int kShown = 1;
    constexpr int kRunning = 2;
    const auto state = state::comm().activeButton(activity);
    const bool on = state == kShown || state == kRunning;
    if (!on) refuse("RESOURCSE_NOT_TIME");
    return on;
}

/// Wider than the elite campaign of `passKindOf`: it also takes the elite stages without a boss.
bool isEliteStage(int stage) {
    const auto row = csv<EnemyTeamRow>(stage);
    // The range test needs the elite pass types to stay consecutive in the enum. A stage without a
    // row counts as not elite.
    return row && row->type() >= ConfigMsg_pb::PASS_TYPE_HERO_NULL &&
           row->type() <= ConfigMsg_pb::PASS_TYPE_HERO_BIG_BOSS;
}

// The group is the number before the first underscore: `12_3` gives 12. If that part is not a
// number, as in `x_3`, the stage serves as its own group.
int stageGroup(int stage, std::string_view pass_group) {
    return parseNumber<int>(split(pass_group, '_').front()).value_or(stage);
}

}  // namespace

void toBattle(int stage, BattleOptions options) {
    const auto& player = state::player();
    // Only a player on tour who is not in a tour challenge is asked. One who is in a challenge
    // skips the question and is refused by `toBattleCallBack`.
    if (player.flag_is_on_tour() == 1 && player.flag_is_in_tour_challenge() != 1) {
        // The alert is answered after this function has returned, so the lambda copies the stage
        // and the options instead of referring to them.
        pop::alert(LANG("CANNOT_BATTLE_SOON"), {owned(pop::runningScene(), [=] { toBattleCallBack(stage, options); })},
                   {});
    } else {
        toBattleCallBack(stage, options);
    }
}

// Starts the battle at once or refuses it. All refusals come before `options.before`, so a
// caller's preparation does not run for a battle that was turned down by them.
void toBattleCallBack(int stage, const BattleOptions& options) {
    // Read here as well as in `toBattle`, since the flag may change while the question is open and
    // other callers come here directly.
    if (state::player().flag_is_in_tour_challenge() == 1) return refuse("CANNOT_BATTLE");
    const auto row = csv<EnemyTeamRow>(stage);
    if (!row) return pop::message(LANG("PASS_CONFIG_MISSING"));
    if (!BattleEngine::exists()) return refuse("MODULE_NOT_OPEN");
    // Runs before the line-up is read, so changes that it makes to the saved squad still count.
    if (options.before) options.before();
    const auto monsters = state::comm().getBattleListMonsters(options.list_type);
    // Heroes that the tables do not know stay out; a line-up of nothing else is a fault, and no battle.
    if (monsters.empty() && !state::comm().isHeroListEmpty(options.list_type)) {
        // Reached only when the saved squad has heroes but none of them is usable. A squad that is
        // itself empty passes this test and goes on with an empty unit list.
        engine::fail("no unit of the line-up {} can go into battle", static_cast<int>(options.list_type));
    }
    // The units travel as one comma-separated string: 11, 12 and 13 become `11,12,13`.
    battleEngine().cpp_StartBattle(stage, stageGroup(stage, row->pass_group()), options.return_scene,
                                   fmt::format("{}", fmt::join(monsters, ",")));
}

void toMainScene() {
    enter(MainSceneArgs{});
}

void toMission(int tab) {
    constexpr int kDailyTab = 1;
    // Only the daily tab is gated. Any other value, 0 included, goes straight to the scene.
    if (tab == kDailyTab && !FeatureGates::isModuleOpen(Module::MISSION_DAILY, true)) return refuse("MODULE_NOT_OPEN");
    enter(MissionArgs{tab});
}

void toCoin(Callback on_close) {
    Router::openPopup(AddCoinArgs{std::move(on_close)});
}

void toEnergyBuy(Callback on_close) {
    Router::openPopup(AddEnergyArgs{std::move(on_close)});
}

void toHonorBuy(Callback on_close) {
    Router::openPopup(AddHonorArgs{std::move(on_close)});
}

void toNotice(bool auto_open) {
    Router::openPopup(NoticeArgs{auto_open});
}

// Does nothing, without a message, in a review build.
void toAssistant() {
    if (!reviewBuild()) Router::openPopup(AssistantArgs{});
}

void toPromote() {
    Router::openPopup(PromoteArgs{});
}

void toShortTarget(int target_id) {
    Router::openPopup(TargetArgs{target_id});
}

// Gives null in a review build, so a caller must test the result before using it.
Ref<Node> toGetResourceWays(std::string topic, std::string title) {
    return reviewBuild() ? nullptr : Router::openPopup(ResourceWaysArgs{std::move(topic), std::move(title)});
}

void toPass(int stage, bool any_type) {
    constexpr int kLowestOpenScore = -1;
    const auto score = state::pass().getScore(stage);
    // A stage with no score record is refused like one below the limit: -1 and 0 pass, -2 does
    // not.
    if (!score || score->score() < kLowestOpenScore) return refuse("EQUIP_BASE_PROPERTY_5");
    // This refusal shows no message here. `any_type` skips only this elite check; the score check
    // above still holds.
    if (!any_type && isEliteStage(stage) && !state::pass().isEliteOpen(stage)) return;
    enter(PassArgs{.stage = stage});
}

void toPassStory() {
    enter(PassArgs{PassKind::Story});
}

// Asks about the elite campaign as a whole, without a stage, and returns with no message of its
// own if it is closed.
void toPassElite() {
    if (state::pass().isEliteOpen()) enter(PassArgs{PassKind::Elite});
}

void toNightmare(std::optional<int> stage) {
    Router::moduleOpen(Module::PASS_NIGHTMARE, TeamPassArgs{stage});
}

void toChallenge() {
    Router::moduleOpen(Module::CHALLENGE, ChallengeArgs{});
}

void toSpecialBattle(int tab) {
    Router::moduleOpen(Module::SPECIAL_BATTLE, ExerciseArgs{tab});
}

void toBattleScore() {
    Router::moduleOpen(Module::DOUBLE_BATTLE, IndianaArgs{});
}

void toIntelligence() {
    Router::moduleOpen(Module::INTELLIGENCE, IntelligenceArgs{});
}

void toTrialTower(std::optional<std::int64_t> hero_id) {
    Router::moduleOpen(Module::TRIAL_TOWER, TowerArgs{hero_id});
}

void toLeagueTower() {
    toTrialTower();
}

void toHero(std::optional<std::int64_t> hero_id) {
    enter(HeroSheetArgs{hero_id});
}

// An empty `gate` means no check at all. The gate only decides whether to go; the hero sheet is
// not told which panel was meant.
void toPos(std::optional<Module> gate) {
    if (!gate || FeatureGates::isModuleOpen(*gate)) toHero();
}

void toHeroDetail() {
    enter(HeroListArgs{});
}

// Enters the same scene as `toHeroDetail`, but with a hero named.
void toSkill(std::int64_t hero_id) {
    enter(HeroListArgs{hero_id});
}

// The id is resolved to a hero record now, when the pop-up is opened, and the pop-up is given that
// record instead of the id.
void toPotential(std::int64_t hero_id, Callback on_close) {
    Router::openPopup(PotentialArgs{state::hero().getHero(hero_id), std::move(on_close)});
}

void toTalent(std::int64_t hero_id, Callback on_close) {
    Router::openPopup(TalentArgs{state::hero().getHero(hero_id), std::move(on_close)});
}

void toTalentBox() {
    enter(TalentBoxArgs{});
}

void toTalentShop() {
    enter(TalentShopArgs{});
}

void toMedal() {
    Router::moduleOpen(Module::MEDAL, MedalArgs{});
}

void toTimedMedal() {
    Router::moduleOpen(Module::MEDAL, TimedMedalArgs{});
}

// Heroes, carriers and pets share one experience pop-up; the item type passed first is what tells
// the three openers apart.
void toHeroUpgrade(Callback on_close, std::optional<int> default_item) {
    Router::openPopup(HeroExpArgs{ConfigMsg_pb::ITEM_TYPE_HERO_EXP, std::move(on_close), default_item});
}

void toCarrierUpgrade(Callback on_close, std::optional<int> default_item) {
    Router::openPopup(HeroExpArgs{ConfigMsg_pb::ITEM_TYPE_CARRIER_EXP, std::move(on_close), default_item});
}

void toPetUpgrade(Callback on_close, std::optional<int> default_item) {
    Router::openPopup(HeroExpArgs{ConfigMsg_pb::ITEM_TYPE_PET_EXP, std::move(on_close), default_item});
}

void toHeroProperty(UnitView hero) {
    Router::openPopup(HeroPropertyArgs{hero});
}

// Shares its pop-up with `toCarrierSkill`. The second argument separates them: true for a hero,
// false for a carrier.
void toHeroSkill(std::int64_t id, bool other, Callback on_close) {
    Router::openPopup(HeroSkillArgs{id, true, other, std::move(on_close)});
}

void toCarrierSkill(std::int64_t id, bool other, Callback on_close) {
    Router::openPopup(HeroSkillArgs{id, false, other, std::move(on_close)});
}

void toGun() {
    Router::moduleOpen(Module::GUN, GunListArgs{});
}

void toGunStore(std::optional<int> group) {
    Router::moduleOpen(Module::GUN_STORE, GunStoreArgs{group});
}

void toCarrier() {
    Router::moduleOpen(Module::CARRIER, CarrierListArgs{});
}

void toCarrierEnhance(UnitGrowth carrier) {
    Router::openPopup(CarrierEnhanceArgs{std::move(carrier)});
}

void toCarrierProperty(UnitView carrier) {
    Router::openPopup(CarrierPropertyArgs{carrier});
}

void toPetTalent(UnitGrowth pet) {
    Router::openPopup(PetTalentArgs{std::move(pet)});
}

void toPetQuelity(UnitGrowth pet) {
    Router::openPopup(PetQualityArgs{std::move(pet)});
}

void toPetUpStar(UnitGrowth pet) {
    Router::openPopup(PetStarArgs{std::move(pet)});
}

void toPetProperty(UnitView pet) {
    Router::openPopup(PetPropertyArgs{pet});
}

void toPetBao() {
    Router::openPopup(PetBaoArgs{});
}

void toPetFight(PetFightArgs args) {
    Router::openPopup(std::move(args));
}

void toPetBaoReady(PetBaoReadyArgs args) {
    Router::openPopup(std::move(args));
}

void toPetBaoIng(PetBaoIngArgs args) {
    Router::openPopup(std::move(args));
}

void toPetBaoEnd(PetBaoEndArgs args) {
    Router::openPopup(std::move(args));
}

void toBag(std::optional<int> item_id) {
    enter(BagArgs{item_id});
}

Ref<Node> toBagChose(Record<LogicMsg_pb::ItemInfo> item) {
    return Router::openPopup(BagChoseArgs{std::move(item)});
}

void toMeltShop() {
    Router::moduleOpen(Module::MELTSHOP, MeltShopArgs{});
}

void toShop() {
    Router::moduleOpen(Module::SHOP, ShopHubArgs{});
}

// `openShop` asks no gate, so this opener and the similar ones below must ask theirs first.
void toShopNice() {
    if (FeatureGates::isModuleOpen(Module::SHOP_NICE)) openShop({ConfigMsg_pb::SHOP_TYPE_NICE});
}

void toShopEquip() {
    if (FeatureGates::isModuleOpen(Module::SHOP_EQUIP)) openShop({ConfigMsg_pb::SHOP_TYPE_EQUIP});
}

void toShopHonor() {
    if (FeatureGates::isModuleOpen(Module::SHOP_HONOR)) openShop({ConfigMsg_pb::SHOP_TYPE_HONOR});
}

void toShopTower() {
    if (FeatureGates::isModuleOpen(Module::SHOP_TOWER)) openShop({ConfigMsg_pb::SHOP_TYPE_TOWER});
}

void toShopLeague() {
    // The module gate comes first, so the league message appears only once the shop's module is
    // open.
    if (FeatureGates::isModuleOpen(Module::SHOP_LEAGUE) && inLeague("SHOP_LEAGUE_NOT_OPEN"))
        openShop({ConfigMsg_pb::SHOP_TYPE_LEAGUE});
}

void toShopBlackMarket() {
    if (!FeatureGates::isModuleOpen(Module::SHOP_BLACK)) return;
    // An open module is not enough: the black market also has an open state of its own, with its
    // own message.
    if (!state::comm().isBlackShopOpen()) return refuse("SHOP_BLACK_NOT_OPEN");
    openShop({ConfigMsg_pb::SHOP_TYPE_BLACK});
}

void toShopRemoteArena() {
    openShop({.type = ConfigMsg_pb::SHOP_TYPE_REMOTE_ARENA, .show_only = true});
}

void toShopVIP() {
    openShop({ConfigMsg_pb::SHOP_TYPE_VIP});
}

void toTreasure(std::optional<std::int64_t> hero_id) {
    if (reviewBuild()) return;
    // Either box is enough to enter, and the second gate is asked only if the first is closed.
    if (FeatureGates::isModuleOpen(Module::MONEY_BOX) || FeatureGates::isModuleOpen(Module::POINT_BOX))
        enter(TreasureArgs{hero_id});
}

void toMilitaryBox() {
    enter(MilitaryBoxArgs{});
}

void toTimeBox() {
    enter(TimeBoxArgs{});
}

void toTicket() {
    enter(TicketArgs{});
}

void toPayMent() {
    toPayMent(ChargeArgs{});
}

void toPayMent(ChargeArgs args) {
    // The order matters: a review build stops silently before `canPay` can show its message.
    if (!reviewBuild() && canPay()) Router::openPopup(args);
}

void toMonthTicket() {
    toPayMent();
}

void toFirstPay(Callback on_close, bool only_if_unclaimed) {
    if (reviewBuild() || !canPay()) return;
    // The index is one less than the enum value, so a reward type of value 3 would be looked up as
    // bit 2.
    const bool claimed = hasBit(state::player().flag_once_reward_flag(), LogicMsg_pb::ONCE_REWARD_TYPE_FIRST_PAY_1 - 1);
    // By default the pop-up opens even after the reward was claimed; `only_if_unclaimed` holds it
    // back then. If nothing opens, `on_close` is not run here.
    if (!only_if_unclaimed || !claimed) Router::openPopup(FirstPayArgs{std::move(on_close)});
}

void toOneBuy(Callback on_close) {
    Router::openPopup(OneBuyArgs{std::move(on_close)});
}

Ref<Node> toLimitMall() {
    return Router::openPopup(LimitMallArgs{});
}

void toWelfare() {
    if (!reviewBuild()) Router::moduleOpen(Module::SIGN_IN, WelfareArgs{});
}

void toSignIn() {
    if (!reviewBuild()) enter(WelfareArgs{});
}

void toSeven() {
    if (!reviewBuild()) Router::moduleOpen(Module::SEVEN_DAY, SevenArgs{});
}

void toGift() {
    enter(GiftArgs{});
}

void toCitadel() {
    constexpr int kCitadelActivity = 6;
    const auto row = csv<ActivitiesRow>(kCitadelActivity);
    // The table sets the lowest level: with `player_lv` 20, level 19 is refused and 20 enters.
    // Without the row there is no level check.
    if (row && row->player_lv() > state::player().level()) return refuse("CHALLENGE_OPEN_LVLOCK");
    enter(CitadelArgs{});
}

void toRichman(std::optional<std::int64_t> hero_id) {
    Router::moduleOpen(Module::RICHMAN, RichmanArgs{hero_id});
}

void toSport() {
    Router::moduleOpen(Module::ARENA, SportArgs{});
}

// The activity must be on before the module is tried, so an event out of season gives its own
// message first.
void toBigArena() {
    if (activityIsOn(LogicMsg_pb::Activity_Tour)) Router::moduleOpen(Module::BIG_ARENA, TournamentArgs{});
}

void toMatch() {
    // Passes its own transition, a flip.
    Router::moduleOpen(Module::HONOR_BATTLE, HonorBattleArgs{}, {Transition::Kind::Flip});
}

void toHonor() {
    if (!net().isConnected()) return pop::message(LANG("NETWORK_NOT_CONNECT"));
    toMatch();
}

void toRank() {
    Router::moduleOpen(Module::RANK, RankArgs{});
}

void toFactory() {
    Router::moduleOpen(Module::FACTORY, FactoryArgs{});
}

void toEscortRob() {
    toFactory();
}

void toWorldBoss() {
    if (activityIsOn(LogicMsg_pb::Activity_WorldBoss2)) Router::moduleOpen(Module::WORLD_BOSS, WorldBossArgs{});
}

void toAuction(AuctionArgs::Kind kind) {
    Router::moduleOpen(Module::AUCTION, AuctionArgs{kind});
}

void toLeague() {
    Router::moduleOpen(Module::LEAGUE, LeagueArgs{});
}

void toLeagueConstruction() {
    // Membership is checked before the module, so a player without a league is told that first.
    // The play, meeting, battle and boss openers below do the same.
    if (inLeague("NOT_IN_LEAGUE")) Router::moduleOpen(Module::LEAGUE, LeagueArgs{LeagueArgs::Tab::Technology});
}

void toLeagueFactory() {
    Router::moduleOpen(Module::FACTORY, LeagueArgs{LeagueArgs::Tab::Info});
}

void toLeaguePlay() {
    if (inLeague("NOT_IN_LEAGUE")) Router::moduleOpen(Module::LEAGUE, LeaguePlayArgs{});
}

void toLeagueMetting() {
    if (inLeague("NOT_IN_LEAGUE"))
        Router::moduleOpen(Module::LEAGUE, LeagueActivityArgs{LeagueActivityArgs::Tab::Meeting});
}

void toLeagueBattle() {
    if (inLeague("NOT_IN_LEAGUE"))
        Router::moduleOpen(Module::LEAGUE, LeagueActivityArgs{LeagueActivityArgs::Tab::Battle});
}

void toLeagueBoss() {
    if (inLeague("NOT_IN_LEAGUE"))
        Router::moduleOpen(Module::LEAGUE, LeagueActivityArgs{LeagueActivityArgs::Tab::Boss});
}

/// Without a gate or a look at the guild: the server turns away a feast of a player outside one.
void toLeagueFeast() {
    enter(LeagueActivityArgs{LeagueActivityArgs::Tab::Feast});
}

void toFriend() {
    enter(FriendArgs{});
}

void toGiveEnergy() {
    enter(FriendArgs{FriendArgs::Tab::EnergyGift});
}

void toChat() {
    toChat(ChatArgs{});
}

void toChat(ChatArgs args) {
    enter(std::move(args));
}

void toOther(OtherArgs args) {
    enter(std::move(args));
}

}  // namespace korvane::helper::links
