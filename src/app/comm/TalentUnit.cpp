/*
 * Reads a talent's conditions and costs from the tables and decides whether its next level can be
 * taken. checkCondition joins the parts: the caller's `standing` judges what conditionsOf lists,
 * and `holdings` are set against the costs from getItemTable. Conditions belong to the talent as a
 * whole, costs to one level of it.
 */
#include "app/comm/TalentUnit.h"

#include <algorithm>

#include "app/csv/rows/GiftActiveRow.h"
#include "app/csv/rows/GiftRow.h"

namespace korvane::TalentUnit {
namespace {

constexpr int kConditionSlots = 3;
constexpr int kCostSlots = 3;

/// In the order of `GiftActiveType`, from 1.
constexpr std::pair<Subject, Measure> kKinds[]{
    {Subject::Hero, Measure::Star},    {Subject::Hero, Measure::Level},          {Subject::Hero, Measure::Quality},
    {Subject::Carrier, Measure::Star}, {Subject::Carrier, Measure::Enhancement}, {Subject::Carrier, Measure::Quality},
    {Subject::Pet, Measure::Star},     {Subject::Pet, Measure::Level},           {Subject::Pet, Measure::Quality},
    {Subject::Gun, Measure::Star},     {Subject::Gun, Measure::Enhancement},     {Subject::Skill, Measure::Level},
};

}  // namespace

int measureOf(const LogicMsg_pb::GunInfo& gun, Measure measure) {
    // Overload resolution prefers this to the template for guns. Every measure but Star gives the
    // enhancement, Level included.
    return measure == Measure::Star ? gun.star() : gun.enhance();
}

int skillLevelOf(const LogicMsg_pb::MercenaryInfo& hero, int skill_id) {
    const auto& skills = hero.skills().array();
    const auto skill = std::ranges::find(skills, skill_id, &Base_pb::Int32IDValue::id);
    return skill == skills.end() ? 0 : skill->value();
}

std::vector<Condition> conditionsOf(int talent_id) {
    const auto row = csv<GiftActiveRow>(talent_id);
    std::vector<Condition> conditions;
    for (int slot = 1; slot <= kConditionSlots; ++slot) {
        const int kind = row->cell("active_type{}", slot).integer();
        // A kind outside 1 to 12 skips its own slot only, so later slots still count. Kind 5 reads
        // kKinds[4], a carrier's enhancement.
        if (kind < 1 || kind > std::ssize(kKinds)) continue;
        const auto [subject, measure] = kKinds[kind - 1];
        conditions.push_back({subject, measure, row->cell("condition{}", slot).integer(),
                              row->cell("condition_value{}", slot).integer()});
    }
    return conditions;
}

std::vector<CostEntry> getItemTable(int talent_id, int level, const Holdings& holdings) {
    const auto row = csv<GiftRow>(talent_id, level);
    std::vector<CostEntry> entries;
    for (int slot = 1; slot <= kCostSlots; ++slot) {
        if (const int item_id = row->cell("item{}", slot).integer())
            entries.push_back(CostEntry::of(item_id, row->cell("item_num{}", slot).integer(), holdings));
    }
    return entries;
}

Readiness checkCondition(int talent_id, int level, const Standing& standing, const Holdings& holdings) {
    const auto row = csv<GiftActiveRow>(talent_id);
    if (!row) return {};
    // An absent standing compares below any number, so a subject not owned fails even where 0 is
    // needed.
    const auto is_met = [&](const Condition& condition) { return standing(condition) >= condition.needed; };
    const int target = level < row->max_lv() ? level + 1 : level;
    // At the last level this is true at once, without a look at conditions or costs. Below it, the
    // row test matters because all_of is true for an empty list: a level missing from the table
    // could otherwise pass as free.
    const bool ok = level == row->max_lv() ||
                    (std::ranges::all_of(conditionsOf(talent_id), is_met) && csv<GiftRow>(talent_id, target) &&
                     std::ranges::all_of(getItemTable(talent_id, target, holdings), &CostEntry::enough));
    return {row->step(), row->max_lv(), ok};
}

}  // namespace korvane::TalentUnit
