// Raising the skills of heroes and of carriers, a level at a time.

#include "app/comm/SkillLevels.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

/// Raises the level in `skill`, and pays for it.
void raiseSkill(Role& role, Int32IDValue& skill, const korvane::SkillLevels::Owner& owner) {
    using enum korvane::SkillLevels::Verdict;
    // One call gives both the verdict and the cost, worked out from the level the skill has now,
    // so it must run before the level changes.
    const auto check = korvane::SkillLevels::checkLevelUp(skill.id(), skill.value(), owner,
                                                          korvane::SkillLevels::topPlayerLevel(), holdingsOf(role));
    // The refusing cases have no break because refuse does not return; if it did, Locked would run
    // on through the refusals below it.
    switch (check.verdict) {
        case Locked:
        case Unknown: refuse(ERROR_SKILL_NOT_GET);
        case Full: refuse(ERROR_SKILL_LEVEL_FULL);
        case LevelLow: refuse(owner.is_hero ? ERROR_SKILL_HERO_LEVEL : ERROR_SKILL_CARRIER_LEVEL);
        case StarLow:
            refuse(ERROR_SKILL_CARRIER_LEVEL, Words{"战车星级不足", "The carrier needs more stars for this skill."});
        case Ready:
        // Short goes on just as Ready does, so a lack of items is not turned down by this switch
        // but left to pay.
        case Short: break;
    }
    // Paying first means that a refused payment leaves the skill at its old level.
    pay(role, check.cost.item_id, check.cost.cost_num);
    skill.set_value(skill.value() + 1);
}

// Returns a reference into the unit's own list, for heroes and carriers alike, so that raiseSkill
// changes the unit's skill and not a copy.
Int32IDValue& skillOf(auto& unit, int skill_id) {
    return *require(findBy(*unit.mutable_skills()->mutable_array(), &Int32IDValue::id, skill_id), ERROR_SKILL_NOT_GET);
}

MercenarySkillLevelUpResp raiseHeroSkill(Role& role, const MercenarySkillLevelUpReq& request) {
    auto& hero = unlockedHero(role, request.id_mercenary());
    auto& skill = skillOf(hero, request.skill_id());
    raiseSkill(role, skill, {.is_hero = true, .level = hero.level(), .star = hero.star()});
    MercenarySkillLevelUpResp reply;
    reply.mutable_node()->set_id_mercenary(hero.id());
    reply.mutable_node()->set_id(skill.id());
    reply.mutable_node()->set_level(skill.value());
    return reply;
}

// The request's id names the carrier and its value the skill.
CarrierInfo raiseCarrierSkill(Role& role, const Int64IDValue& request) {
    auto& carrier = role.carrier(request.id());
    auto& skill = skillOf(carrier, request.value());
    raiseSkill(role, skill, {.is_hero = false, .level = carrier.level(), .star = carrier.star()});
    return role.refreshed(carrier);
}

}  // namespace

void addHeroSkills(Rules& rules) {
    rules.on<MercenarySkillLevelUpReq>(HERO_SKILL_LEVEL_UP, raiseHeroSkill);
    rules.on<Int64IDValue>(CARRIER_SKILL_LEVEL_UP, raiseCarrierSkill);
}

}  // namespace sandbox
