/*
 * Decides whether a tutorial step is due, from the player's heroes, gear, guns, missions, stages
 * and the clock. isTriggered() reads the step's trigger type and compares its condition with the
 * session's managers; the type Special goes on to ruleHolds(), which has a test for single step
 * ids. The small helpers before them each answer whether the player could do right now what the
 * step teaches, so that its spotlight finds something to press. They mostly read state, but two of
 * them also end a step that has become pointless. isFulfilled() serves the opposite question,
 * whether a current step is already over.
 */
#include "app/hints/guide/GuideRules.h"

#include <algorithm>

#include "app/comm/Bits.h"
#include "app/comm/Bounds.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/TeamTitle.h"
#include "app/config/Module.h"
#include "app/csv/rows/ActivitiesRow.h"
#include "app/csv/rows/CarrierExpRow.h"
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/GuideRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/guide/GuideSteps.h"
#include "engine/base/Runtime.h"

namespace korvane::guide {
namespace {

using Hero = HeroManager::Hero;
using Gear = ItemManager::Stack;
using std::ranges::any_of;

constexpr int kFirstBoard = 1001;
constexpr int kTopGunStar = 5;
constexpr int kWashLevel = 45;
constexpr int kRefinedQuality = 20;
constexpr int kPromotedQuality = 30;
constexpr int kShellPrice = 600;
constexpr int kFactoryStock = 100;
constexpr int kPieceGun = 5015;
constexpr int kLevelRewardLevel = 25;
constexpr int kLevelRewardBit = 2;
constexpr int kLastMissionType = 2;
constexpr int kFirstMissionId = 101;

bool holds(int item_id, int count) {
    return state::item().getItemNum(item_id) >= count;
}

bool scoresAtLeast(int stage, int score) {
    const auto record = state::pass().getScore(stage);
    // A stage without a record fails even for a score of 0, so this also tells whether there is a
    // record at all.
    return record && record->score() >= score;
}

bool hasCompleteMission(int type) {
    return !state::mission().getCompleteMission(type).empty();
}

// Heroes.

Record<Hero> bestHero() {
    return state::hero().getIndexMaxPower().hero;
}

template <class Predicate>
bool anyUnlockedHero(Predicate matches) {
    // The list can hold heroes who are not unlocked yet, and those never count.
    return any_of(state::hero().getHeroList(), [&](const auto& hero) { return hero->unlock() > 0 && matches(*hero); });
}

const LogicMsg_pb::PotentialInfo* firstBoard(const Record<Hero>& hero) {
    // The pointer leads into the hero's record, so a caller has to keep the hero in a variable for
    // as long as it uses the board.
    return hero && hero->potentials().list_size() > 0 ? &hero->potentials().list(0) : nullptr;
}

// The board refuses a node or a break below its hero level, so a step that spotlit it would wait for ever.
bool canRaiseNode(int node) {
    const auto hero = bestHero();
    const auto* board = firstBoard(hero);
    const auto row = csv<PotentialNodeRow>(kFirstBoard, node);
    // Nodes are numbered from 1 and the list from 0, so node 2 needs a list of two and is read at
    // index 1. The size is tested here, before any of the reads below.
    if (!board || !row || board->nodes().list_size() < node || hero->level() < row->hero_lv()) return false;
    if (node > 1) {
        const auto previous = csv<PotentialNodeRow>(kFirstBoard, node - 1);
        // Node 2 waits until node 1, at index 0, has reached its own maximum.
        if (!previous || board->nodes().list(node - 2).level() < previous->max_up()) return false;
    }
    const int level = board->nodes().list(node - 1).level();
    // The cost is worked out for the level after the present one, and a full node is turned down
    // before it is asked for.
    return level < row->max_up() &&
           holds(row->item_id1(), PotentialUtil::caclCostGrow(row->item_count1(), row->count_grow1(), nextOf(level)));
}

// The break, the layer's last node, is refused until the nodes before it are full. A player who left the game during a
// node's step has that step ended with the node short, and the break's compulsory spotlight would then wait for ever.
bool canBreakThrough() {
    const auto hero = bestHero();
    const auto* board = firstBoard(hero);
    const auto row = csv<PotentialRow>(kFirstBoard);
    if (!board || !row) return false;
    const auto states = PotentialUtil::nodeStates(*board, hero->level());
    // The hero must be working on this very board, and the last node must be the current one. Both
    // materials are needed; the test for an empty list has to come before back().
    return hero->open_potential() == board->potential_id() && hero->level() >= row->hero_lv() && !states.empty() &&
           states.back().is_current && holds(row->item_id1(), row->item_count1()) &&
           holds(row->item_id2(), row->item_count2());
}

bool canRecruit(int mercenary_id) {
    const auto row = csv<MercenaryRow>(mercenary_id);
    // Enough pieces are not sufficient: the step is pointless once this hero is unlocked.
    return row && holds(row->piece_id(), row->piece_count()) &&
           !anyUnlockedHero([=](const Hero& hero) { return hero.mercenary_id() == mercenary_id; });
}

bool canRaiseTitle() {
    const auto& player = state::player();
    return TeamTitle::standingOf(player.power_level(), player.power()).can_update &&
           FeatureGates::isModuleOpen(Module::TEAM_TITLE, true);
}

// Equipment.

std::optional<int> slotOf(const Gear& gear) {
    const auto row = csv<EquipRow>(gear.item_id());
    return row ? std::optional(row->equip_pos()) : std::nullopt;
}

int qualityOf(const Gear& gear) {
    const auto row = csv<ItemRow>(gear.item_id());
    // An item without a row gets 0, which is below both quality thresholds used here.
    return row ? row->quality() : 0;
}

template <class Predicate>
bool bagHasGear(Predicate matches) {
    return any_of(state::item().getBagItems(BagTabType::EQUIP), [&](const auto& gear) { return matches(*gear); });
}

// It takes a plain function pointer, so a test passed here cannot capture anything.
bool anyHeroWears(bool (*matches)(const Gear&)) {
    return anyUnlockedHero([=](const Hero& hero) { return any_of(hero.equip_list().list(), matches); });
}

bool canWash(const Gear& worn) {
    if (worn.use_level() < kWashLevel) return false;
    const auto slot = slotOf(worn);
    // A piece with a temp_item above 0 qualifies without a spare. Otherwise the bag must hold gear
    // for the same slot with a use level from 45 up to the worn one's: for a worn 60, a spare of
    // 45 or 60 will do, but not 40 or 65.
    return worn.equip_info().temp_item() > 0 || bagHasGear([&](const Gear& spare) {
               // The slot is tested first because two pieces without rows would both have an empty
               // slot and compare as equal.
               return slot && slotOf(spare) == slot && spare.use_level() >= kWashLevel &&
                      spare.use_level() <= worn.use_level();
           });
}

bool canPromote(const Gear& worn) {
    const auto row = csv<EquipRow>(worn.item_id());
    if (!row || qualityOf(worn) != kPromotedQuality || row->update_id() == -1) return false;
    const auto pieces = row->need_piece_id();
    const auto counts = row->need_piece_count();
    // The two lists are walked in pairs with holds() as the comparison: pieces 11 and 12 with
    // counts 5 and 3 ask for five of 11 and three of 12. Lists of different length fail. Two empty
    // lists would match, hence the test before.
    return !pieces.empty() && pieces[0] > 0 && std::ranges::equal(pieces, counts, holds);
}

bool canRefine() {
    const auto hero = bestHero();
    return hero && any_of(hero->equip_list().list(), [](const Gear& worn) {
               // The stone and its cost come from the worn piece itself, and one piece that can be
               // paid for is enough.
               return qualityOf(worn) >= kRefinedQuality &&
                      holds(worn.equip_info().refine_stone(), worn.equip_info().refine_stone_cost());
           });
}

bool canRaiseSlot() {
    const auto hero = bestHero();
    return hero && any_of(hero->equip_list().list(), [&](const Gear& worn) {
               const auto slot = slotOf(worn);
               if (!slot) return false;
               const auto& levels = hero->equip_pos_list().list();
               const auto held = std::ranges::find(levels, *slot, &LogicMsg_pb::EquipPos::pos);
               // A slot missing from the hero's list is at level 0, so the row for level 1 is
               // looked up; a slot at 4 looks up 5. Where the table has no further row, the slot
               // cannot be raised.
               const auto next = csv<EquipPosUpRow>(*slot, (held == levels.end() ? 0 : held->lv()) + 1);
               return next && holds(next->stone_id(), next->stone_count()) && next->money() <= state::player().money();
           });
}

bool canWearAccessory(int (Hero::*worn)() const, int slot) {
    // The member pointer picks which accessory field is compared with 0. The empty place and the
    // spare piece are looked for separately, so any unlocked hero with that place free will do.
    return anyUnlockedHero([=](const Hero& hero) { return (hero.*worn)() == 0; }) &&
           bagHasGear([=](const Gear& gear) { return slotOf(gear) == slot; });
}

// Guns and carriers.

template <class Predicate>
bool ownsGun(Predicate matches) {
    return any_of(state::weapon().guns(), [&](const auto& gun) {
        // Rows are keyed by gun and star together, and a gun without a row is passed over.
        const auto row = csv<GunRow>(gun->gun_id(), gun->star());
        return row && matches(row);
    });
}

bool isOfKind(const GunRow& gun, GunKind kind) {
    return gun->is_main() == static_cast<int>(kind);
}

bool hasPiecesFor(int gun_id, int star) {
    const auto row = csv<GunRow>(gun_id, star);
    // For guns, need_exp is the number of pieces compared with the stock.
    return row && holds(row->piece_id(), row->need_exp());
}

bool canRaiseGunStar(int group) {
    return ownsGun([=](const GunRow& gun) {
        // The star limit is tested before the next star's row is looked up, so a gun at 5 is never
        // considered.
        return isOfKind(gun, GunKind::Main) && gun->star() < kTopGunStar && gun->gun_group_type() == group &&
               hasPiecesFor(gun->id(), nextKey(gun->star()));
    });
}

/// A player who has the gun already needs no lesson in making it, so that ends the step.
bool canMakeGun(int step) {
    if (!ownsGun([](const GunRow& gun) { return gun->id() == kPieceGun; })) return hasPiecesFor(kPieceGun, 1);
    // This runs in the middle of a search for a due step. When the manager's check gets here no
    // step is current, so clearing the current one changes nothing, and the status End is sent for
    // this step.
    state::guide().stopGuide(step);
    return false;
}

/// The honour store's step leads to the hero bought there: a player who has him already has nothing to buy, and the
/// store would light nothing for him, so that ends the step rather than lead him there at every visit to the city.
bool canBuyHero(int step) {
    // Without the hero, the answer depends on whether the player can pay for him.
    if (!state::hero().getHero(state::player().buy_mercenary_id())) return honourHeroToBuy();
    state::guide().stopGuide(step);
    return false;
}

bool bestHeroHasMainGun() {
    const auto hero = bestHero();
    return hero && any_of(state::weapon().getGunsByHero(hero->id()), [](const auto& gun) {
               const auto row = csv<GunRow>(gun->gun_id(), gun->star());
               return row && isOfKind(row, GunKind::Main);
           });
}

bool canRaiseCarrier() {
    return any_of(state::carrier().getCarrierList(), [](const auto& carrier) {
        // The price is that of the carrier's present level, and a single carrier that can be
        // afforded is enough.
        const auto row = csv<CarrierExpRow>(carrier->level());
        return row && state::player().carrier_energy() >= row->gold();
    });
}

bool canMakeCarrier() {
    return any_of(csvAll<CarrierRow>(), [](const CarrierRow& row) {
        // Only the first star at quality 10 is considered, and the pieces are counted on the
        // carrier page of the items.
        return row->star() == 1 && row->quality() == 10 &&
               state::item().getItemNum(row->piece_id(), ConfigMsg_pb::ITEM_PAGE_CARRIER_PIECE) >= row->need_exp();
    });
}

// The rest.

bool isActivityOn(int activity) {
    const auto row = csv<ActivitiesRow>(activity);
    // The window is compared with the server's time, turned into hours and minutes of the
    // runtime's zone, so the device's clock does not decide.
    const auto now = runtime().zone.calendar(state::comm().serverTime());
    return row && cells::isWindowOpen(row->everyday_time(), row->keep_time(), {now.tm_hour, now.tm_min});
}

bool isFactoryStocked() {
    // The smallest of the four stocks decides: 100, 100, 100 and 99 is not enough.
    const auto& player = state::player();
    return std::min({player.factory_gold(), player.factory_crystal(), player.factory_copper(),
                     player.factory_iron()}) >= kFactoryStock;
}

bool isIdle() {
    const auto& [name, scene] = Router::getCurScene();
    // The stage screen counts as idle at once, while the city has to carry the idle mark.
    return name == "PassScene" || (name == kCity && scene && scene->state<GuideIdleMark>().is_5);
}

}  // namespace

bool ruleHolds(const GuideRow& step) {
    const auto& player = state::player();
    // The ids are those of the guide table, so a step that is renumbered there has to be moved
    // here as well.
    switch (step->guide_id()) {
        case 103: return state::guide().isGuideEndById(115) && holds(4000, 1);
        case 107: return canRaiseNode(1);
        case 126: return player.factory_lv() >= 5;
        case 128: return ownsGun([](const GunRow& gun) { return isOfKind(gun, GunKind::Vice); });
        case 130: return scoresAtLeast(1005, 1);
        case 131: return canRaiseNode(2);
        case 132: return canBreakThrough();
        // The condition column means something different from step to step: here it is a gun
        // group, for 136 and 145 an equipment slot.
        case 134: return canRaiseGunStar(step->trigger_condition());
        case 135: return pieceToWash().has_value();
        case 136: return canWearAccessory(&Hero::equip_special_1, step->trigger_condition());
        case 137: return isActivityOn(4);
        case 138: return canBuyHero(step->guide_id());
        case 141: return anyHeroWears(canPromote);
        case 142: return canRaiseSlot();
        case 143: return isActivityOn(5);
        case 145: return canWearAccessory(&Hero::equip_special_2, step->trigger_condition());
        case 146: return canRaiseCarrier();
        case 148: return canMakeCarrier();
        case 156: return scoresAtLeast(1010, 1);
        case 157: return hasCompleteMission(1) && FeatureGates::isModuleOpen(Module::MISSION_DAILY, true);
        case 158: return isFactoryStocked();
        case 161: return state::factory().isResGetGuide();
        case 162: return canRecruit(1301);
        case 163: return canRecruit(1401);
        case 164: return canRecruit(1501);
        case 169: return canRaiseTitle();
        case 170: return canRefine();
        case 171: return player.league_id() > 0 && state::league().guild().league_boss_monster_id() > 0;
        case 172: return canMakeGun(step->guide_id());
        case 173: return bestHeroHasMainGun();
        // From level 25 on, and until the reward's bit is set in the player's flags.
        case 175: return player.level() >= kLevelRewardLevel && !hasBit(player.flag_level_rewards(), kLevelRewardBit);
        case 179: return canRecruit(1601);
        // The end level is exclusive: with end_level 20 the step comes up to level 19.
        case 201: return step->end_level() > player.level() && isIdle();
        // A special step without a case depends on the manager's checks of level, status and
        // modules alone.
        default: return true;
    }
}

bool honourHeroToBuy() {
    const auto& player = state::player();
    // Exactly 600 shells are enough, but a hero who is already there rules it out.
    return player.bullet_shell() >= kShellPrice && !state::hero().getHero(player.buy_mercenary_id());
}

std::optional<WornPiece> pieceToWash() {
    for (const auto& hero : state::hero().getHeroList()) {
        if (hero->unlock() <= 0) continue;
        for (const auto& worn : hero->equip_list().list()) {
            // The first match in list order wins. The slot falls back to 0 because a piece with a
            // temp_item passes canWash() even without a row.
            if (canWash(worn)) return WornPiece{hero->id(), slotOf(worn).value_or(0)};
        }
    }
    return std::nullopt;
}

bool isFulfilled(const GuideRow& step) {
    // A step that sends the player to an open stage is over once that stage has a score of 0 or
    // more. Other trigger types are never over by this test.
    return static_cast<GuideTriggerType>(step->trigger_type()) == GuideTriggerType::OpenPass &&
           scoresAtLeast(step->trigger_condition(), 0);
}

bool isTriggered(const GuideRow& step) {
    using enum GuideTriggerType;
    const int condition = step->trigger_condition();
    // A type outside the enum matches no case and falls through to the false at the end.
    switch (static_cast<GuideTriggerType>(step->trigger_type())) {
        // Conditions above 2 are turned down before the mission manager is asked.
        case MissionComplete: return condition <= kLastMissionType && hasCompleteMission(condition);
        case MissionAccepted: {
            const auto mission = state::mission().getMissionInfoById(condition);
            // The mission has to be in the player's list and still unfinished, so the step stops
            // being due once it is complete.
            return condition >= kFirstMissionId && mission && !MissionManager::isComplete(*mission);
        }
        case AfterGuide: return state::guide().isGuideEndById(condition);
        case Special: return ruleHolds(step);
        // Steps of this type never start through a check.
        case FirstShow: return false;
        case Level: return true;
        case Pass: return scoresAtLeast(condition, 0);
        case OpenPass: {
            const auto record = state::pass().getScore(condition);
            // The score must equal the open mark exactly, unlike Pass, which takes anything from 0
            // up.
            return record && record->score() == PassManager::kOpenScore;
        }
        case Item: return holds(condition, 1);
        // The condition is a gun's id here, and owning that gun is all it takes.
        case Gun: return static_cast<bool>(state::weapon().getGun(condition));
    }
    return false;
}

}  // namespace korvane::guide
