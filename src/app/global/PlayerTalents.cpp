/*
 * Applies the talent rules to what the player holds and words them for the screens. The readiness
 * check and the condition table take their figures from the same lookup, `standingOf`, which asks
 * the manager of the condition's subject. The texts take the subject's name from the tables, so a
 * condition can be described for a unit that the player does not own.
 */
#include "app/global/PlayerTalents.h"

#include "app/config/Lang.h"
#include "app/csv/rows/GiftRow.h"
#include "app/csv/rows/SkillRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/global/WeaponManager.h"

namespace korvane::TalentUnit {
namespace {

// Empty, rather than zero, when the player does not hold the unit. `hero` matters for a skill
// alone, whose level is read from it; a condition on a hero looks up the one that the condition
// names.
std::optional<int> standingOf(const LogicMsg_pb::MercenaryInfo& hero, const Condition& condition) {
    const auto measure = [&](const auto& unit) {
        return unit ? std::optional(measureOf(*unit, condition.measure)) : std::nullopt;
    };
    switch (condition.subject) {
        case Subject::Hero: return measure(state::hero().getHeroByType(condition.id));
        case Subject::Carrier: return measure(state::carrier().getCarrierInfo(condition.id));
        case Subject::Pet: return measure(state::pet().getPetInfo(condition.id));
        case Subject::Gun: return measure(state::weapon().getGun(condition.id));
        case Subject::Skill: return skillLevelOf(hero, condition.id);
    }
    return std::nullopt;
}

// The rows come from different tables, so they are returned as a plain `Row`, from which
// `describe` reads the `name` column. Guns and skills are looked up at 1, whatever the player has
// reached.
Row subjectRow(const Condition& condition) {
    switch (condition.subject) {
        case Subject::Hero: return csv<MercenaryRow>(condition.id);
        case Subject::Carrier: return CarrierManager::Roster::firstRow(condition.id);
        case Subject::Pet: return PetManager::Roster::firstRow(condition.id);
        case Subject::Gun: return csv<GunRow>(condition.id, 1);
        case Subject::Skill: return csv<SkillRow>(condition.id, 1);
    }
    return {};
}

std::string describe(const Condition& condition) {
    const auto name = subjectRow(condition).cell("name").text();
    const int needed = condition.needed;
    switch (condition.measure) {
        case Measure::Star: return LANG("TALENT_ACTIVE_PALYER_STAR", {{"name", name}, {"stars", needed}});
        case Measure::Level: return LANG("TALENT_ACTIVE_PALYER_LEVEL", {{"name", name}, {"level", needed}});
        case Measure::Enhancement: return LANG("TALENT_ACTIVE_INTENSIFY", {{"name", name}, {"level", needed}});
        case Measure::Quality:
            // A quality is shown as a word: a needed quality of 30 looks up `QUALITY_NAME_30`.
            return LANG("TALENT_ACTIVE_PALYER_QUATION",
                        {{"name", name}, {"quality", LANG(fmt::format("QUALITY_NAME_{}", needed))}});
    }
    return {};
}

}  // namespace

Readiness checkCondition(const LogicMsg_pb::MercenaryInfo& hero, int talent_id, int level) {
    const auto standing = [&](const Condition& condition) { return standingOf(hero, condition); };
    // The overload with four arguments decides; this one supplies the player's standing as a
    // callback, along with the held items.
    return checkCondition(talent_id, level, standing, state::item().holdings());
}

std::vector<ConditionLine> getConditionTable(const LogicMsg_pb::MercenaryInfo& hero, int talent_id) {
    std::vector<ConditionLine> lines;
    // An empty standing compares as less than any number, so a condition on a unit that is not
    // held is unmet even if it needs 0.
    for (const auto& condition : conditionsOf(talent_id))
        lines.push_back({describe(condition), standingOf(hero, condition) >= condition.needed});
    return lines;
}

std::vector<BonusText> getAttrInfo(int talent_id, int max_level) {
    std::vector<BonusText> texts;
    for (int level = 1; level <= max_level; ++level) {
        const auto row = csv<GiftRow>(talent_id, level);
        // A gap does not end the list. With rows for levels 1 and 3 only, the second entry is
        // level 3, so go by an entry's `level` and not by its index.
        if (!row) continue;
        texts.push_back(
            {LANG("TALENT_ATTR_NAME", {{"name", row->name()}, {"level", level}}), row->desc2(), row->desc3(), level});
    }
    return texts;
}

}  // namespace korvane::TalentUnit
