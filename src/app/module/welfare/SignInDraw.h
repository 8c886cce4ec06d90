#pragma once

#include <functional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Button.h"

namespace korvane {

class TurnTableLayer;

/// The sign-in draw: the month's prizes on the wheel and one draw. It draws through the welfare page's request, which
/// shows the prize on the running scene whether or not the wheel is still open, and tells the wheel what was won.
class SignInDraw : public PopupLayer {
public:
    /// Sent with the wheel that asked, which the answer turns if it is still open.
    using Draw = SendThrough<ConfigMsg_pb::MissionReward, Ref<SignInDraw>>;

    /// `callback` runs when the pop-up closes after a draw.
    SignInDraw(const ConfigMsg_pb::MissionRewardList& rewards, Draw draw, Answer<void()> callback);

    /// The draw was answered: the wheel turns to the prize, when the prize is on it.
    void onSignResp(const ConfigMsg_pb::MissionReward& prize);
    bool drawn() const { return drawed; }

    void onPopClose() override { onBtnClose(); }

private:
    void onBtnGo();
    void onBtnClose();

    Draw draw;
    Answer<void()> callback;
    /// The prizes in the order of the wheel's slots.
    std::vector<std::pair<int, int>> turntable_reward;
    int now_reward;
    bool drawed = false;
    Ref<TurnTableLayer> layer;
    Ref<Button> btn_go;
};

}  // namespace korvane
