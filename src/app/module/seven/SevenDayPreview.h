#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/module/seven/SevenDayRow.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// The eighth day's gift: the player picks one of several guns and claims it. The claim goes through the scene's
/// request, which shows its outcome; the pop-up follows the gift's flag, and closes once a claim of its own has set
/// it. A refusal leaves it open.
class SevenDayPreview : public PopupLayer {
public:
    SevenDayPreview(std::vector<SevenReward> choices, int current_day, Answer<void()> drawed_callback,
                    SevenDayRow::RewardClaims reward_get);

    std::optional<int> selected() const { return select_index; }

private:
    void showClaim();
    void setReward();
    void onSelect(int index, Ref<Widget> icon);
    void onBtnOk(Ref<Widget> button);

    std::vector<SevenReward> reward;
    Answer<void()> drawed_callback;
    SevenDayRow::RewardClaims reward_get;
    bool has_get = false;
    /// The player has confirmed a choice here.
    bool claimed_here = false;
    /// From 1.
    std::optional<int> select_index;
    Ref<Node> select_box;
    Ref<Node> main_node;
    /// The card of a gun that a tap has asked for and that has not yet shown.
    Timer gun_card;
};

}  // namespace korvane
