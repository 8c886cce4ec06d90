#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/Scoreboard.h"

namespace korvane {

/// The end of a battle in the guild war.
class BattleJunTuanZhan : public Scoreboard {
public:
    explicit BattleJunTuanZhan(const BattleJunTuanZhanArgs& args);

private:
    static void fillLine(Node& line, const ResultRow& row);
};

}  // namespace korvane
