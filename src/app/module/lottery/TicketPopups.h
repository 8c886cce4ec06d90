#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

namespace korvane {

/// The lottery's whole rank list, with the player's own rank.
class TicketRankLayer : public PopupLayer {
public:
    using Rows = RecordView<LogicMsg_pb::AccountIDNameNum>;

    /// Without the lottery's information there is no rank to show.
    explicit TicketRankLayer(std::optional<int> my_rank);

protected:
    void onEnter() override;

private:
    Ref<Rows> list_rank;
    Request<LogicMsg_pb::AccountIDNameNumList> rank_list;
};

/// The lottery's rules, with the rewards of the rank bands and of the lucky draws. The few rows of the two tables
/// scroll with the rules, in the one list.
class TicketRulsLayer : public PopupLayer {
public:
    TicketRulsLayer();

protected:
    void onEnter() override;

private:
    void onRewardResp(const LogicMsg_pb::RewardQueryList& tables);

    Ref<ListView> list_all;
    Kept<Widget> panel_reward;
    Kept<Widget> panel_reward2;
    Request<LogicMsg_pb::RewardQueryList> rewards;
};

/// The lucky rewards that a draw has won, with the lucky digit and the number drawn.
class LuckyRewardLayer : public PopupLayer {
public:
    LuckyRewardLayer(const ConfigMsg_pb::MissionRewardList& rewards, const LogicMsg_pb::LotteryInfo& info, int drawn);
};

}  // namespace korvane
