#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ContestFailure.h"

namespace korvane {

/// The defeat in a cross-server challenge.
class BattleFaildRemoteArena : public ContestFailure {
public:
    explicit BattleFaildRemoteArena(const BattleFaildRemoteArenaArgs& args);
};

}  // namespace korvane
