// Talents: activated once and raised to their maximum; and the talent lottery and shop that sell their materials.

#include "app/comm/TalentDraws.h"
#include "app/comm/TalentUnit.h"
#include "app/csv/rows/GiftActiveRow.h"
#include "app/csv/rows/GiftRow.h"
#include "app/csv/rows/TalentLotteryRow.h"
#include "app/csv/rows/TalentStoreRow.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

using korvane::TalentUnit::Condition;
using korvane::TalentUnit::Subject;

/// The first unit whose instance id or kind is the condition's.
template <class Unit, class Kind>
const Unit* unitFor(const google::protobuf::RepeatedPtrField<Unit>& units, Kind (Unit::*kind)() const, int id) {
    const auto found =
        std::ranges::find_if(units, [&](const Unit& unit) { return unit.id() == id || (unit.*kind)() == id; });
    // The pointer is into the caller's list, so it holds only while that list is unchanged.
    return found == units.end() ? nullptr : &*found;
}

// How far the role has got with what a condition names. Nothing comes back when the role does not
// have the subject, which raiseTalent treats as a shortfall, just like too low a measure.
std::optional<int> standingOf(Role& role, const MercenaryInfo& hero, const Condition& condition) {
    using korvane::TalentUnit::measureOf;
    const auto measured = [&](const auto* unit) {
        return unit ? std::optional(measureOf(*unit, condition.measure)) : std::nullopt;
    };
    switch (condition.subject) {
        case Subject::Hero: {
            // A hero still locked counts as absent, so even a condition that needs 0 is not met by
            // it.
            const auto* held = findHero(role, condition.id);
            return held && held->unlock() != 0 ? measured(held) : std::nullopt;
        }
        case Subject::Carrier:
            return measured(unitFor(role.get(kCarriers).list(), &CarrierInfo::carrier_id, condition.id));
        case Subject::Pet: return measured(unitFor(role.get(kPets).list(), &PetInfo::pet_id, condition.id));
        case Subject::Gun: return measured(unitFor(role.get(kGuns).list(), &GunInfo::gun_id, condition.id));
        // Skill conditions look at the hero whose talent is being raised; the other subjects are
        // searched for in the whole role.
        case Subject::Skill: return korvane::TalentUnit::skillLevelOf(hero, condition.id);
    }
    return std::nullopt;
}

int shortfallError(Subject subject) {
    switch (subject) {
        case Subject::Hero: return ERROR_GIFT_HERO_LOCKED;
        case Subject::Carrier: return ERROR_GIFT_CARRIER_LOCKED;
        case Subject::Pet: return ERROR_GIFT_PET_LOCKED;
        case Subject::Gun: return ERROR_GIFT_GUN_LOCKED;
        case Subject::Skill: return ERROR_HERO_SKILL_LOW;
    }
    return ERROR_GIFT_ACTIVE_CONFIG;
}

/// The talents of a group open step by step: every talent of an earlier step must have reached its maximum.
void requireEarlierStepsDone(const GiftInfo& group, const GiftActiveRow& talent) {
    for (const auto& node : group.nodes().list()) {
        const auto row = require(csv<GiftActiveRow>(node.id()), ERROR_GIFT_ACTIVE_CONFIG);
        // The talent itself and the others of its step pass by the first test. For a talent of
        // step 3, a step 2 node at level 4 of 5 stops the raise, while a step 3 node at level 0
        // does not.
        require(row->step() >= talent->step() || node.lv() >= row->max_lv(), ERROR_GIFT_PREV_NODE_NOT_MAX);
    }
}

/// Takes a talent from level 0 on activation, and from any other on a level-up.
void raiseTalent(Role& role, const Int64IDValue& request, bool activation) {
    auto& hero = unlockedHero(role, request.id());
    GiftInfo* group = nullptr;
    GiftNode* node = nullptr;
    // Group and node are set together, so the check on node below covers group as well.
    for (auto& each : *hero.mutable_gifts()->mutable_list()) {
        if (auto* found = findBy(*each.mutable_nodes()->mutable_list(), &GiftNode::id, request.value())) {
            group = &each;
            node = found;
        }
    }
    require(node, ERROR_GIFT_NOT_EXIT);
    const auto talent = require(csv<GiftActiveRow>(node->id()), ERROR_GIFT_ACTIVE_CONFIG);
    if (activation) require(node->lv() == 0, ERROR_GIFT_ACTIVED);
    if (!activation) require(node->lv() > 0, ERROR_GIFT_NOT_ACTIVE);
    require(node->lv() < talent->max_lv(), ERROR_GIFT_LV_MAX);
    requireEarlierStepsDone(*group, talent);
    for (const auto& condition : korvane::TalentUnit::conditionsOf(node->id())) {
        const auto standing = standingOf(role, hero, condition);
        require(standing && *standing >= condition.needed, shortfallError(condition.subject));
    }
    // The next level must have its row before any cost is paid.
    require(csv<GiftRow>(node->id(), node->lv() + 1), ERROR_GIFT_CONFIG);
    // The costs are those of the level being reached, and the table is built once, before the
    // first payment. Going from level 2 to 3 pays what is listed for 3, and the level is written
    // after the whole loop.
    for (const auto& cost : korvane::TalentUnit::getItemTable(node->id(), node->lv() + 1, holdingsOf(role)))
        pay(role, cost.item_id, cost.item_num);
    node->set_lv(node->lv() + 1);
}

/// One prize of a hero type's lottery, by the weights of `weight`; none when no row has a weight.
std::optional<TalentLotteryRow> drawPrize(Role& role, int hero_type, int (TalentLotteryRow::*weight)() const) {
    std::vector<TalentLotteryRow> rows;
    int total = 0;
    for (const auto& row : csvAll<TalentLotteryRow>()) {
        // Rows without a positive weight are left out, so the total is the sum of just the rows
        // that the roll walks over.
        if (row->hero_type() != hero_type || (row.*weight)() <= 0) continue;
        rows.push_back(row);
        total += (row.*weight)();
    }
    if (total == 0) return std::nullopt;
    int roll = role.world.random().between(1, total);
    for (const auto& row : rows) {
        // The roll falls by each weight until it reaches 0 or less. With weights 50, 30 and 20, a
        // roll of 60 becomes 10 after the first row and -20 after the second, which wins. Rolls 51
        // to 80 pick that row, 30 in 100.
        if ((roll -= (row.*weight)()) <= 0) return row;
    }
    return std::nullopt;
}

/// Each draw is a prize of its own, equal ones too. The last of ten draws is by the second weights, which favour the
/// rarer prizes.
MissionRewardList drawTalents(Role& role, const Int32IDValue& request) {
    using namespace korvane::TalentDraws;
    // The id is the hero type and the value the number of draws. A pair without a price is refused
    // here, before the value is used to bound the loop.
    const auto price = require(drawPrice(request.id(), request.value()), ERROR_REQUEST_PARAM_ERROR);
    pay(role, REWARD_TYPE_POINT, price->price);
    grant(role, REWARD_TYPE_TALENT_SCORE, price->score);
    MissionRewardList prizes;
    for (int draw = 1; draw <= request.value(); ++draw) {
        // Of ten draws, 1 to 9 go by rate1 and the tenth by rate2; a single draw stays with rate1.
        const bool favoured = request.value() == kTenDraws && draw == kTenDraws;
        auto prize = drawPrize(role, request.id(), favoured ? &TalentLotteryRow::rate2 : &TalentLotteryRow::rate1);
        // A hero type may have no row with a second weight; the last draw then falls back on the
        // first weights.
        if (!prize) prize = drawPrize(role, request.id(), &TalentLotteryRow::rate1);
        if (!prize) refuse(ERROR_REQUEST_PARAM_ERROR);
        prizes.MergeFrom(grant(role, (*prize)->item_id(), (*prize)->item_num()));
    }
    return prizes;
}

MissionRewardList buyTalentItem(Role& role, const Int32ID& request) {
    const auto row = require(csv<TalentStoreRow>(request.id()), ERROR_REQUEST_PARAM_ERROR);
    // The score spent here is the one that drawTalents grants beside its prizes.
    require(*korvane::TalentDraws::canBuy(row->id(), role.flags().talent_score()), ERROR_LOTTERY_SCORE_LESS);
    pay(role, REWARD_TYPE_TALENT_SCORE, row->price());
    return grant(role, row->item_id(), 1);
}

}  // namespace

void addHeroTalents(Rules& rules) {
    // Both requests share raiseTalent; the flag decides whether the talent must be at level 0 or
    // above it.
    rules.on<Int64IDValue>(HERO_GIFT_ACTIVE,
                           [](Role& role, const Int64IDValue& request) { raiseTalent(role, request, true); });
    rules.on<Int64IDValue>(HERO_GIFT_UP,
                           [](Role& role, const Int64IDValue& request) { raiseTalent(role, request, false); });
    rules.on<Int32IDValue>(ITEM_TALENT_LOTTERY, drawTalents);
    rules.on<Int32ID>(ITEM_TALENT_STORE_BUY, buyTalentItem);
}

}  // namespace sandbox
