#pragma once

#include <string>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ContestFailure.h"

namespace korvane {

/// The defeat in the tower, a raid, the arena or the tournament.
class BattleFaildLeiTaiSai : public ContestFailure {
public:
    explicit BattleFaildLeiTaiSai(const BattleFaildLeiTaiSaiArgs& args);

private:
    struct Contest {
        LogicMsg_pb::BattleListTypes squad;
        std::string tip;
    };

    static Contest contestOf(int pass_type);
};

}  // namespace korvane
