#pragma once

#include <functional>
#include <optional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// What a landing on the dice board pays: the start's bonus, the grid's rewards, or a boss met or killed. With both
/// the bonus and the grid's rewards it shows the bonus first, and a second dialog follows when it closes.
class RichmanDialog : public PopupLayer {
public:
    /// `full_hearts` is the boss's, or absent on an ordinary grid; `hearts_before` what he had before this landing.
    /// A boss's dialog asks the board beneath, through `ask_hearts`, for the hearts that it greys.
    RichmanDialog(ConfigMsg_pb::MissionRewardList rewards, std::optional<int> full_hearts, int hearts_before,
                  Answer<void()> on_close, SendThrough<> ask_hearts = {});

protected:
    void onPopClose() override { onBtnClose(); }

private:
    void onBtnClose();

    /// What a second dialog shows, when one follows.
    std::optional<ConfigMsg_pb::MissionRewardList> rest;
    std::optional<int> full_hearts;
    int hearts_before = 0;
    Answer<void()> on_close;
    SendThrough<> ask_hearts;
};

}  // namespace korvane
