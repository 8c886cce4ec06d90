#pragma once

#include <cstdint>
#include <string>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"

namespace korvane {

/// The victory of a co-op stage, with the team's members.
class BattleWinTeam : public ResultScreen {
public:
    explicit BattleWinTeam(const BattleWinTeamArgs& args);

private:
    static constexpr int kSeats = 3;

    void showGains(const ResultRow& row);
    static void showEmptySeat(Node& panel);
    void setUnitInfo(Node& panel, const ResultRow& member);
    static void befriend(const std::string& name, std::int64_t account_id);
};

}  // namespace korvane
