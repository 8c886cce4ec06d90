#pragma once

#include "app/face/Request.h"
#include "app/module/seven/SevenRules.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// A row of the seven-day event: a top-up reward, a login reward or a mission, with up to three reward icons and one
/// button, whose look and action follow from the player's flags and missions as they stand when `checkGetBtn` runs.
/// The claims go through the scene's requests, which credit each reply to the claim that it answers.
class SevenDayRow : public Widget {
public:
    using RewardClaims = SendThrough<ConfigMsg_pb::MissionRewardList, SevenClaim>;
    using MissionClaims = SendThrough<ConfigMsg_pb::MissionRewardList, int>;

    static constexpr double kHeight = 150;
    static constexpr double kSpecialHeight = 170;

    SevenDayRow(RewardClaims reward_get, MissionClaims mission_complete);

    /// Shows a row; a reused row showed another.
    void show(const SevenRowData& data);
    void setReward();
    void checkGetBtn();
    const SevenRowData& data() const { return row; }
    Ref<Button> button() const { return btn_get; }

private:
    bool intime() const { return row.current_day >= row.day; }
    void onGet(Ref<Widget> button);
    void onPay();
    void onMission(Ref<Widget> button);
    void onGoto();

    SevenRowData row;
    bool canGet = false;
    bool isGet = false;
    Ref<Node> mainNode;
    Ref<Button> btn_get;
    RewardClaims reward_get;
    MissionClaims mission_complete;
};

}  // namespace korvane
