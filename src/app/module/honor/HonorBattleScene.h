#pragma once

#include <optional>

#include "app/face/Request.h"
#include "app/helper/links/ContestArgs.h"
#include "app/net/Reply.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace LogicMsg_pb {
class TableTeamInfo;
}

namespace korvane {

class TopBar;

/// The honour battles' hub: the grade, the score and the counters, and the match queue with its wait display. The
/// server begins the battle; after it the hub is built anew.
class HonorBattleScene : public Layer {
public:
    explicit HonorBattleScene(HonorBattleArgs args);

    /// Where the queue stands: the button reads Cancel in both waiting states.
    enum class Queue { Idle, Waiting, WaitingWithoutDisplay };
    Queue queue() const { return state; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateRank();
    void redCheck();
    void initCrossHint(const Base_pb::Int32IDValue& reply);
    void onBtnJoin();
    void onBtnCancel();
    void onJoinResp();
    void onCancelResp();
    void setApply(bool join);
    void stopWait();
    void waitTimer();
    void showSeconds(int seconds);
    void rankUpEffect();
    /// One of the four lights that carry the new grade from the centre to its icon, each on a way of its own.
    void lightFlyEffect(int motion);
    void iconDownEffect();
    void onBeginResp(const LogicMsg_pb::TableTeamInfo& table);
    void onBtnTeamSet();
    void onBtnScore();
    void onBtnShop();
    void onBtnWeek();
    void onBtnRank();

    Ref<Panel> root;
    Ref<TopBar> top_bar;
    Queue state = Queue::Idle;
    Timer wait_timer;
    std::optional<int> seconds;
    Request<Base_pb::Int32IDValue> query;
    Request<> join;
    Request<> cancel;
};

}  // namespace korvane
