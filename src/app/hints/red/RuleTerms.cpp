#include "app/hints/red/RuleTerms.h"

#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/SkillRow.h"
#include "app/face/FeatureGates.h"

namespace korvane::red_rules {

bool isOpen(Module feature) {
    return FeatureGates::isModuleOpen(feature, true);
}

Row skillLevel(int skill_id, int level) {
    if (const auto active = csv<SkillRow>(skill_id, level)) return active;
    return csv<PassiveRow>(skill_id, level);
}

}  // namespace korvane::red_rules
