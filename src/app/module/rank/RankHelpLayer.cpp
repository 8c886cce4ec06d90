/*
 * Shows the rules from its constructor and keeps nothing, so a temporary is enough.
 */
#include "app/module/rank/RankHelpLayer.h"

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"

namespace korvane {

RankHelpLayer::RankHelpLayer() {
    CommProperty::open(LANG("HELP"))->pushText(LANG("RANK_HELP"));
}

}  // namespace korvane
