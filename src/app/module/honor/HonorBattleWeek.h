/*
 * Declares a weekly pop-up that offers a fixed set of mission ids and claims a mission's reward
 * through one typed request.
 */
#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/HonorArgs.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// The three weekly missions of the mode, each claimed once.
class HonorBattleWeek : public PopupLayer {
public:
    explicit HonorBattleWeek(HonorWeekArgs args);

    static constexpr int kMissions[] = {40001, 40002, 40003};

private:
    void showRewards();
    void onBtnReceive(int mission_id, Ref<Widget> button);
    void onMissionCompleteResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& mission_id);

    Ref<Panel> root;
    // Its int matches the mission_id that onMissionCompleteResp takes beside the rewards, so an
    // answer can be told to belong to its mission.
    Request<ConfigMsg_pb::MissionRewardList, int> claim;
};

}  // namespace korvane
