#include "app/module/rank/RankHelpLayer.h"

#include "app/config/Lang.h"
#include "app/system/CommProperty.h"

namespace korvane {

RankHelpLayer::RankHelpLayer() {
    CommProperty::open(LANG("HELP"))->pushText(LANG("RANK_HELP"));
}

}  // namespace korvane
