#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/module/seven/SevenDayRow.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// The eighth day's gift: the player picks one of several guns and claims it. The claim goes through the scene's
/// request, which hands this pop-up only the reply to its own claim; a refusal leaves it open.
class SevenDayPreview : public PopupLayer {
public:
    SevenDayPreview(std::vector<SevenReward> choices, int current_day, Answer<void()> drawed_callback,
                    SevenDayRow::RewardClaims reward_get);

    /// The claim of a gun has been granted.
    void onRewardGetResp();
    std::optional<int> selected() const { return select_index; }

private:
    void setReward();
    void onSelect(int index, Ref<Widget> icon);
    void onBtnOk(Ref<Widget> button);

    std::vector<SevenReward> reward;
    Answer<void()> drawed_callback;
    SevenDayRow::RewardClaims reward_get;
    bool has_get = false;
    /// From 1.
    std::optional<int> select_index;
    Ref<Node> select_box;
    Ref<Node> main_node;
    /// The card of a gun that a tap has asked for and that has not yet shown.
    Timer gun_card;
};

}  // namespace korvane
