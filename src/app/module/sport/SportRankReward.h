#pragma once

#include <utility>

#include "app/component/DockView.h"
#include "app/csv/rows/ArenaBestRewardsRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The best-rank milestones on a strip of cards, each paid once when the player's best rank has reached it. While open
/// it follows the player's best rank and paid milestones.
class SportRankReward : public PopupLayer {
public:
    SportRankReward();

protected:
    void onEnter() override;

private:
    using Milestones = DockView<ArenaBestRewardsRow>;
    /// What of the player's record the strip was last filled from: the best rank and the paid milestones' bits.
    using Drawn = std::pair<int, int>;

    void FillDataList();
    void onRecordChanged();
    static Drawn drawnFrom();
    bool isClaimable(const ArenaBestRewardsRow& row) const;
    void fillCard(Widget& card, const ArenaBestRewardsRow& row) const;
    void onItemClick(const ArenaBestRewardsRow& row);
    void onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Ref<Panel> root;
    Ref<Milestones> strip;
    Request<ConfigMsg_pb::MissionRewardList> claim;
    Drawn drawn;
};

}  // namespace korvane
