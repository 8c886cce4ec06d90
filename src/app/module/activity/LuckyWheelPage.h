#pragma once

#include <vector>

#include "app/face/Request.h"
#include "app/module/activity/ActivityPage.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"

namespace engine {
class Button;
}

namespace korvane {

class TurnTableLayer;

/// The lucky wheel: one spin turns the wheel to its prize, ten show theirs in the draw's pop-up; the jackpot that
/// every spin feeds, its two great prizes, and the feed of every player's great wins.
class LuckyWheelPage : public ActivityPage {
public:
    LuckyWheelPage(Ref<ActivityLayer> hub, std::string key);

    /// A one-spin was answered: the buttons rest while the wheel turns to the prize, if the wheel has it.
    void onOneSpin(int item, int count);
    /// The one-spin's turn has ended.
    void onSpinEnd();
    void queryJackpot();

protected:
    void onEnter() override;

private:
    void btnTurnOne(Ref<Widget> button);
    void btnTurnTen(Ref<Widget> button);
    void showSpecialPrizes();
    void onCheckPoint(const Base_pb::Int32Value& jackpot);
    void onTurnTableOpen(const Base_pb::StringArray& messages);
    void turnTableMessage(const Base_pb::StringKey& message);
    void addMessage(const std::string& markup, bool shown = true);
    void showMessage(Ref<Node> message);
    void restButtons(bool resting);

    Ref<TurnTableLayer> layer;
    Ref<Button> btn_one;
    Ref<Button> btn_ten;
    /// The prizes of the wheel as shown, by slot.
    std::vector<ConfigMsg_pb::MissionReward> turntable_reward;
    int now_reward;
    /// False while the feed shows the rules.
    bool is_massage = false;
    Request<Base_pb::Int32Value> jackpot_query;
    Request<Base_pb::StringArray> feed_query;
};

}  // namespace korvane
