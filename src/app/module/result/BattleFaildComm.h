#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/FailureScreen.h"

namespace korvane {

/// The defeat on a campaign, resource or team stage.
class BattleFaildComm : public FailureScreen {
public:
    explicit BattleFaildComm(const BattleFaildCommArgs& args);
};

}  // namespace korvane
