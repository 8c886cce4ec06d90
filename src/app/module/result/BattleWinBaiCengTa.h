#pragma once

#include <string>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ContestVictory.h"

namespace korvane {

/// The victory in the tower, a raid, the arena or the tournament.
class BattleWinBaiCengTa : public ContestVictory {
public:
    explicit BattleWinBaiCengTa(const BattleWinBaiCengTaArgs& args);

private:
    static constexpr int kTenthFloor[] = {2528, 2529, 2530};

    static std::string headlineOf(int pass_type);
    void showGains(const ResultRow& row);
};

}  // namespace korvane
