#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"

namespace korvane {

/// The end of the guild's coin-collecting stage, won or lost.
class BattleWinJTSY : public ResultScreen {
public:
    explicit BattleWinJTSY(const BattleWinJTSYArgs& args);
};

}  // namespace korvane
