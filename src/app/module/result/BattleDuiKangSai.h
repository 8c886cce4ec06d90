#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/Scoreboard.h"

namespace korvane {

/// The end of an honour battle, or of one of the modes beside it.
class BattleDuiKangSai : public Scoreboard {
public:
    explicit BattleDuiKangSai(const BattleDuiKangSaiArgs& args);

private:
    static void fillLine(Node& line, const ResultRow& row);
};

}  // namespace korvane
