/*
 * Asks `FeatureGates` about a module, always passing true as second argument.
 */
#include "app/hints/red/RuleTerms.h"

#include "app/face/FeatureGates.h"

namespace korvane::red_rules {

bool isOpen(Module feature) {
    return FeatureGates::isModuleOpen(feature, true);
}

}  // namespace korvane::red_rules
