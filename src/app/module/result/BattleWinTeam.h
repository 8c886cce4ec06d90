#pragma once

#include <cstdint>
#include <string>

#include "app/face/Request.h"
#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"
#include "app/protobuf/GameCmd.pb.h"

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
    void befriend(const std::string& name, std::int64_t account_id, Ref<Widget> button);
    /// Only a request that the server took was sent; a refusal shows its own text.
    void onFriendApplied();

    Request<> friend_apply{this, GameCmd_pb::FRIEND_APPLY, &BattleWinTeam::onFriendApplied};
};

}  // namespace korvane
