#pragma once

#include <functional>

#include "app/comm/PassRules.h"
#include "app/global/PassManager.h"
#include "app/net/Reply.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The three star boxes of the chapter on screen, in the corner of the campaign map.
class PassReward : public Node {
public:
    /// `call_guide_back` runs when the tutorial's reward has been looked at.
    explicit PassReward(std::function<void()> call_guide_back);

    /// Shows the boxes of the chapter that begins with this stage.
    void updateScore(Record<PassManager::Score> first_stage, int chapter_stars);

protected:
    void onEnter() override;
    void onExit() override;

private:
    Ref<Widget> box(int index) const;
    void showBox(int index, BoxStatus status);
    void playOpening(int index);
    void onBtnBox(int index);
    void onRewardResp(const Reply& reply);

    std::function<void()> call_guide_back;
    Record<PassManager::Score> score;
    int full_stars = 0;
    /// The first stage of the chapter whose box was asked for: the page may have turned before the reply comes.
    Record<PassManager::Score> asked;
};

}  // namespace korvane
