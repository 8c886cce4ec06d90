/*
 * Decides when the red hints for carriers and pets are due, by comparing the player's records with
 * the table rows that price the next step. The rule for all carriers asks isLit for each carrier's
 * own hints, while PetMain calls the pet rules directly. A missing record or row makes a rule
 * answer false, except where a missing record is the very condition, as in unlocking a pet.
 */
#include "app/comm/SkillCost.h"
#include "app/comm/SkillLevels.h"
#include "app/csv/rows/CarrierExpRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/UnitElements.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

constexpr int kTopStar = 5;
constexpr int kTopPetQuality = 40;

// The skill needs a row for its present level and for the one after, a level below
// top_player_level, and the goods that its current row asks for.
bool canRaiseSkill(const LogicMsg_pb::CarrierInfo& carrier, const Base_pb::Int32IDValue& skill) {
    if (!SkillLevels::levelRow(skill.id(), skill.value()) || skill.value() >= state::comm().top_player_level)
        return false;
    // A skill at 0 is priced as if at 1, so its cost comes from row 1 and its gates from row 2.
    const int level = std::max(skill.value(), 1);
    const auto current = SkillLevels::levelRow(skill.id(), level);
    const auto next = SkillLevels::levelRow(skill.id(), level + 1);
    if (!current || !next || !helper::logic::getSkillCost(current, state::item().holdings()).is_enough) return false;

    // Where the current row has this cell, it decides alone and a 0 in it bars the raise. The
    // gates of the next row count just where the cell is absent.
    if (const auto needed = current.cell("next_player_lv")) {
        return needed.integer() != 0 && carrier.level() >= needed.integer();
    }
    // Each gate of 0 is none; the other still holds.
    return carrier.level() >= next.cell("need_lv").integerOr(0) &&
           carrier.star() >= next.cell("need_star").integerOr(0);
}

}  // namespace

bool CarrierMainCheak() {
    return any_of(CarrierManager::getCarrierArmature(), [](const UnitArmature& type) {
        // A carrier that is not owned has no star, skill or level to raise, so only the hint for
        // obtaining it counts.
        if (!state::carrier().getCarrierInfo(type.id)) return isLit(RedTypes::CarrierSoon(type.id));
        return isLit(RedTypes::CarrierStar(type.id)) || isLit(RedTypes::CarrierSkill(type.id)) ||
               isLit(RedTypes::CarrierUpOne(type.id));
    });
}

bool CarrierStarCheak(int carrier_id) {
    const auto element = carrierElement(carrier_id);
    const auto& carrier = element.car_server_info;
    if (!carrier || carrier->star() == kTopStar) return false;
    // The price stands in the row of the next star at the same quality, not in the carrier's
    // current row.
    const auto next = csv<CarrierRow>(carrier_id, nextKey(carrier->star()), carrier->quality());
    return next && element.piece_cnt >= next->need_exp();
}

bool CarrierSkillCheak(int carrier_id) {
    const auto carrier = state::carrier().getCarrierInfo(carrier_id);
    return carrier &&
           any_of(carrier->skills().array(), [&](const auto& skill) { return canRaiseSkill(*carrier, skill); });
}

bool CarrierSoonCheak(int carrier_id) {
    const auto element = carrierElement(carrier_id);
    const auto first = CarrierManager::Roster::firstRow(carrier_id);
    return first && element.car_csv_info && state::carrier().isPreposingOK(element.car_csv_info) &&
           element.piece_cnt >= first->need_exp();
}

// The level must lie below both the player's level and the row's intensify_lv. With a player at 30
// and a limit of 25, a carrier at 24 can rise and one at 25 cannot. The price is that of the
// current level, paid in carrier_energy.
bool CarrierUpOneCheck(int carrier_id) {
    const auto carrier = state::carrier().getCarrierInfo(carrier_id);
    if (!carrier) return false;
    const auto row = csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality());
    const auto price = csv<CarrierExpRow>(carrier->level());
    return row && price && carrier->level() < std::min(player().level(), row->intensify_lv()) &&
           price->gold() <= player().carrier_energy();
}

bool CarrierUpCheck() {
    for (const auto& element : getCarrierInfoList()) {
        // The first owned carrier in the list gives the answer for the whole rule.
        if (element.car_server_info) return CarrierUpOneCheck(element.monster_info.id);
    }
    return false;
}

bool PetMain() {
    if (player().flag_pet_adventure_red() == 1 || player().flag_pet_to_battle_red() == 1) return true;
    return any_of(PetManager::getPetArmature(), [](const UnitArmature& type) {
        return PetQualityCheck(type.id) || PetStarCheck(type.id) || PetUnlockCheck(type.id);
    });
}

bool PetUnlockCheck(int pet_id) {
    const auto element = petElement(pet_id);
    return !element.pet_server_info && element.pet_csv_info && element.piece_cnt >= element.pet_csv_info->need_exp();
}

// Unlike a carrier's, the price is read from the pet's own row, and both the pieces and the money
// must suffice.
bool PetStarCheck(int pet_id) {
    const auto element = petElement(pet_id);
    const auto& row = element.pet_csv_info;
    return element.pet_server_info && row && row->star() != kTopStar && holds(row->piece_id(), row->need_exp()) &&
           player().money() >= row->update_money();
}

bool PetQualityCheck(int pet_id) {
    const auto element = petElement(pet_id);
    const auto& row = element.pet_csv_info;
    return element.pet_server_info && row && row->quality() != kTopPetQuality &&
           holds(row->up_quality_id(), row->up_quality_exp()) && player().money() >= row->up_quality_money();
}

}  // namespace korvane::red_rules
