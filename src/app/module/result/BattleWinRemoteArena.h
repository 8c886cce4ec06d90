#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ContestVictory.h"

namespace korvane {

/// The victory in a cross-server challenge.
class BattleWinRemoteArena : public ContestVictory {
public:
    explicit BattleWinRemoteArena(const BattleWinRemoteArenaArgs& args);
};

}  // namespace korvane
