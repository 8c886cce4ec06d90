#pragma once

#include <set>

#include "app/comm/PassRules.h"
#include "app/face/Request.h"
#include "app/global/PassManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The three star boxes of the chapter on screen, in the corner of the campaign map.
class PassReward : public Node {
public:
    /// `call_guide_back` runs when the tutorial's reward has been looked at.
    explicit PassReward(Answer<void()> call_guide_back);

    /// Shows the boxes of the chapter that begins with this stage.
    void updateScore(Record<PassManager::Score> first_stage, int chapter_stars);

private:
    /// A box asked for: the page may have turned, and the pop-up gone, before the reply comes.
    struct Claim {
        /// The first stage of its chapter.
        Record<PassManager::Score> chapter;
        int index = 1;
        Ref<Node> popup;
    };

    Ref<Widget> box(int index) const;
    /// Each box of the chapter shown as its record marks it, but for one that plays its opening.
    void showBoxes();
    void showBox(int index, BoxStatus status);
    void playOpening(int index);
    void onBtnBox(int index);
    void onRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const Claim& claimed);

    Answer<void()> call_guide_back;
    Record<PassManager::Score> score;
    int full_stars = 0;
    /// The boxes whose opening plays, which shows them claimed when it ends.
    std::set<int> opening;
    Request<ConfigMsg_pb::MissionRewardList, Claim> claim{this, GameCmd_pb::PASS_STAR_REWARD_GET,
                                                          &PassReward::onRewardResp};
};

}  // namespace korvane
