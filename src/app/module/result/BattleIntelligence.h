#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"

namespace korvane {

/// The end of an intelligence stage, won or lost.
class BattleIntelligence : public ResultScreen {
public:
    explicit BattleIntelligence(const BattleIntelligenceArgs& args);

private:
    /// Copies the panel, which must still be empty, and makes room for the two.
    void addFirstRewards(Ref<Node> panel, const Rewards& rewards);
};

}  // namespace korvane
