/*
 * Decides when heroes, their guns, skills, potentials, medals and talents, and the battle line-up
 * deserve a red hint. The helpers at the top each judge one hero or one part of a hero; the rules
 * below look up the records, hand them over and combine the answers. HeroCheck covers growth and
 * recruiting, while NewHeroCheckSinger covers what a hero wears and carries. Some rules ask isLit
 * for a hint and others call the rule itself, so a change to a rule can reach several hints.
 */
#include "app/comm/MedalRules.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/SkillLevels.h"
#include "app/config/Config.h"
#include "app/config/Module.h"
#include "app/config/PotentialBoards.h"
#include "app/csv/rows/MedalRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerTalents.h"
#include "app/global/WeaponManager.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

/// The ids of heroes that are held lie above those of the table.
constexpr std::int64_t kLastTableId = 100'000;
constexpr int kHeroSeats = 3;
constexpr int kCarrierSeats = 1;

const HeroManager::HeroList& heroes() {
    return state::hero().getHeroList();
}

// Heroes whose unlock is 0 are in the list too, so they are skipped before the test is run.
bool anyUnlockedHero(auto passes) {
    return any_of(heroes(), [&](const HeroRecord& hero) { return hero->unlock() != 0 && passes(hero); });
}

// Lit only while the hero carries no gun of this kind; swapping a gun for a better one is not
// considered.
bool hasFreeGunFor(std::int64_t hero_id, GunKind kind) {
    auto& weapons = state::weapon();
    if (!heroes().find(hero_id) || weapons.getGunsByHero(hero_id, kind)) return false;
    const auto owned = weapons.getAllGunList();
    return any_of(kind == GunKind::Main ? owned->main : owned->vice, [&](const auto& entry) {
        const auto gun = weapons.getGun(entry->gun_id);
        // A gun whose id_hero is 0 or less is carried by nobody.
        return gun && gun->id_hero() <= 0;
    });
}

bool canEnhanceGunOf(std::int64_t hero_id, GunKind kind) {
    const auto gun = state::weapon().getGunsByHero(hero_id, kind);
    return heroes().find(hero_id) && gun && GunUpCheak(gun->gun_id());
}

bool canRaiseSkill(const Base_pb::Int32IDValue& skill, int hero_level) {
    const auto current = SkillLevels::levelRow(skill.id(), skill.value());
    // A skill at 0 cannot be raised here, and the row after the current one must exist, or the
    // skill is at its end.
    if (skill.value() <= 0 || skill.value() >= state::comm().top_player_level || !current ||
        !SkillLevels::levelRow(skill.id(), skill.value() + 1))
        return false;
    // The current row's next_player_lv is preferred and need_lv stands in where it is absent. If
    // neither gives a level, the result is 0, which bars the raise instead of letting every hero
    // pass.
    const int needed_level = current.cell("next_player_lv").integerOr(current.cell("need_lv").integerOr(0));
    return needed_level != 0 && needed_level <= hero_level &&
           player().money() >= current.cell("lvup_consume").integer();
}

/// Whether the first unfinished one of a layer's first `cells` nodes can take its next step.
bool canAdvance(const LogicMsg_pb::PotentialInfo& layer, int cells, int hero_level) {
    const auto& nodes = layer.nodes().list();
    const auto holdings = state::item().holdings();
    for (int i = 0; i < std::min(cells, nodes.size()); ++i) {
        const int level = nodes[i].level();
        // The last node of a layer is the breakthrough, taken once from level 0 and priced by the
        // layer's own row instead of a node row. It is reached only if all nodes before it are
        // full and `cells` covers the whole layer.
        if (i == nodes.size() - 1) {
            const auto row = csv<PotentialRow>(layer.potential_id());
            // The row that ends a tree is free of charge, but there is no layer to break through to.
            return row && row->next_id() != -1 && level == 0 && hero_level >= row->hero_lv() &&
                   PotentialUtil::calcSuperCost(row, holdings).enough;
        }
        const auto row = csv<PotentialNodeRow>(layer.potential_id(), nodes[i].node());
        if (!row) return false;
        // The first node below its maximum settles the answer, even if a later one would be
        // affordable. With levels 5, 5, 2 and a maximum of 5, the third node decides, at the price
        // of level 3.
        if (level < row->max_up())
            return hero_level >= row->hero_lv() && PotentialUtil::calcNormalCost(row, level + 1, holdings).enough;
    }
    return false;
}

bool anyOpenMedal(const HeroRecord& hero, auto passes) {
    return hero && any_of(hero->medals().list(), [&](const LogicMsg_pb::MedalInfo& medal) {
               // A medal without a row, or whose row is not open, is passed over and does not end
               // the search.
               const auto row = csv<MedalRow>(medal.item_id());
               return row && row->whether_open() > 0 && passes(row, medal.lv());
           });
}

/// Follows a group of talents to the first that is unfinished; only the one beside it is looked at after that.
bool hasReadyTalent(const HeroManager::Hero& hero, const LogicMsg_pb::GiftInfo& group) {
    std::optional<int> unfinished_step;
    for (const auto& node : group.nodes().list()) {
        const auto [step, max_lv, ok] = TalentUnit::checkCondition(hero, node.id(), node.lv());
        // Nodes of one step stand beside each other, and a new step number means that the
        // unfinished step has no further node to offer. For steps 1, 2, 2, 3 with step 1 full and
        // the first 2 not ready, the second 2 decides and step 3 is not weighed.
        if (unfinished_step && step != unfinished_step) return false;
        // A full node is skipped. The test for max_lv above 0 keeps a node at level 0 with no
        // maximum from counting as full.
        if (max_lv > 0 && node.lv() == max_lv) continue;
        // The first unfinished node may only light the hint; its neighbour's answer is final
        // either way.
        if (ok || unfinished_step) return ok;
        unfinished_step = step;
    }
    return false;
}

}  // namespace

bool HeroCheck() {
    const auto can_grow = [](const HeroRecord& hero) {
        // A hero that is held but locked has nothing to grow, so the one question is whether it
        // can be unlocked.
        if (hero->unlock() == 0) return HeroUnlockCheck(hero->id());
        return isLit(RedTypes::Talent(hero->id())) || isLit(RedTypes::Potential(hero)) ||
               isLit(RedTypes::SkillUp(hero));
    };
    // An id_hero of 0 marks a row with no held hero, so its table id is tested for pieces.
    const auto can_join = [](const HeroListRow& row) { return row.id_hero == 0 && HeroUnlockCheck(row.id); };
    return any_of(heroes(), can_grow) || any_of(state::hero().createListData(), can_join) || HeroUpCheck({});
}

bool GunMainChangeCheck(std::int64_t hero_id) {
    return hasFreeGunFor(hero_id, GunKind::Main);
}

bool GunViceChangeCheck(std::int64_t hero_id) {
    return hasFreeGunFor(hero_id, GunKind::Vice);
}

bool GunMainUpCheck(std::int64_t hero_id) {
    return canEnhanceGunOf(hero_id, GunKind::Main);
}

bool GunViceUpCheck(std::int64_t hero_id) {
    return canEnhanceGunOf(hero_id, GunKind::Vice);
}

bool SkillUpCheck(const HeroRecord& hero) {
    return hero &&
           any_of(hero->skills().array(), [&](const auto& skill) { return canRaiseSkill(skill, hero->level()); });
}

bool HeroUnlockCheck(std::int64_t id) {
    // Both kinds of id arrive here. An id above 100000 is looked up among the held heroes and
    // passes while still locked; 100000 and below are table ids, judged by the pieces in the bag.
    if (id > kLastTableId) {
        const auto hero = heroes().find(id);
        return hero && hero->unlock() == 0;
    }
    const auto row = csv<MercenaryRow>(id);
    // A piece_id of 0 means that the hero cannot be had for pieces.
    return row && row->piece_id() != 0 && holds(row->piece_id(), row->piece_count());
}

bool PotentialCheck(const HeroRecord& hero) {
    if (!hero) return false;
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    const auto& layers = hero->potentials().list();
    // Only the layer that open_potential names is judged; if the hero has no such layer, there is
    // no hint.
    const auto open = std::ranges::find(layers, hero->open_potential(), &LogicMsg_pb::PotentialInfo::potential_id);
    if (!row || open == layers.end()) return false;
    // Boards are numbered from 1 by the layer's place in the list, so the third layer uses board
    // 3. The size of the board limits how many nodes canAdvance looks at.
    const auto board = potentialBoard(row->hero_type(), open - layers.begin() + 1);
    return canAdvance(*open, std::ssize(board), hero->level());
}

bool PotentialBattleCheck() {
    // The test for exactly 1 is narrower than the one in anyUnlockedHero, which lets through
    // whatever is not 0.
    return anyUnlockedHero(
        [](const HeroRecord& hero) { return hero->unlock() == 1 && isLit(RedTypes::Potential(hero)); });
}

bool NewHeroCheck() {
    return anyUnlockedHero([](const HeroRecord& hero) { return NewHeroCheckSinger(hero->id()); });
}

bool NewHeroCheckSinger(std::int64_t hero_id) {
    const auto hero = heroes().find(hero_id);
    if (!hero || hero->unlock() == 0) return false;
    return hasEquipmentToTend(hero_id) || isLit(RedTypes::MainGunHas(hero_id)) ||
           isLit(RedTypes::ViceGunHas(hero_id)) || isLit(RedTypes::MainGunUp(hero_id)) ||
           isLit(RedTypes::ViceGunUp(hero_id));
}

// Without an id, one unlocked hero that can gain a level is enough; with an id, only that hero
// counts.
bool HeroUpCheck(std::optional<std::int64_t> hero_id) {
    return anyUnlockedHero([&](const HeroRecord& hero) {
        return (!hero_id || hero->id() == hero_id) && state::hero().isCanUpLevel(hero->id());
    });
}

bool BattleTeamCheak(std::optional<LogicMsg_pb::BattleListTypes> type) {
    const auto& carriers = state::carrier().getCarrierList();
    const auto held = state::comm().getBattleList(type.value_or(LogicMsg_pb::BATTLE_LIST_TYPE_COMMON));
    // A line-up that does not exist is read as an empty one, so its seats count as free.
    const auto& line_up = held ? *held : CommManager::LineUp::default_instance();

    const int unlocked = std::ranges::count_if(heroes(), [](const auto& hero) { return hero->unlock() != 0; });
    // Ids that match no held hero are not counted, so an empty or outdated seat is free.
    const int seated = std::ranges::count_if(line_up.id_heros().array(), [](auto id) { return !!heroes().find(id); });
    const int driven = std::ranges::count_if(line_up.id_carriers().array(), [&](auto id) {
        const auto carrier = carriers.find(id);
        return carrier && carrier->star() > 0;
    });
    // Seats count as free only if there is someone to fill them. With two unlocked heroes, two
    // seated are enough; with five, two seated light the hint. Without carriers the second half is
    // never true.
    return seated < std::min(kHeroSeats, unlocked) || driven < std::min(kCarrierSeats, carriers.size());
}

bool MedalMainCheak() {
    return isOpen(Module::MEDAL) &&
           any_of(heroes(), [](const HeroRecord& hero) { return MedalLightPinCheak(hero) || MedalUpCheak(hero); });
}

// The promotion is paid in items, and medals above kLastRisingStar have none left.
bool MedalLightPinCheak(const HeroRecord& hero) {
    return anyOpenMedal(hero, [](const MedalRow& row, int) {
        return row->star() <= MedalRules::kLastRisingStar && holds(row->promote_id(), row->promote_num());
    });
}

bool MedalUpCheak(const HeroRecord& hero) {
    // Levels are paid from the player's military_contribution, which every medal is measured
    // against in full.
    return anyOpenMedal(hero, [](const MedalRow& row, int level) {
        return MedalRules::checkLevelUp(row->item_id(), level, player().military_contribution()) ==
               MedalRules::Verdict::Ready;
    });
}

bool TalentMain(std::int64_t hero_id) {
    const auto hero = heroes().find(hero_id);
    // Each group of talents is followed separately, and one ready group is enough.
    return config().game.TALENT_OPEN && hero &&
           any_of(hero->gifts().list(), [&](const auto& group) { return hasReadyTalent(*hero, group); });
}

bool TalentCheck(const HeroRecord& hero, int talent_id, int level) {
    if (!config().game.TALENT_OPEN || !hero) return false;
    const auto readiness = TalentUnit::checkCondition(*hero, talent_id, level);
    // The conditions may hold for a talent that is already full, so the maximum is tested as well.
    return readiness.ok && level != readiness.max_lv;
}

}  // namespace korvane::red_rules
