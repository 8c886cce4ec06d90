#pragma once

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"

namespace korvane {

/// The end of a battle against the world's or the guild's boss.
class BattleWinBoss : public ResultScreen {
public:
    explicit BattleWinBoss(const BattleWinBossArgs& args);

private:
    void showTopTen(const LogicMsg_pb::AccountIDNameNumList& ranking);
};

}  // namespace korvane
