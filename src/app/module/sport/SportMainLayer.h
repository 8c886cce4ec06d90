#pragma once

#include <cstdint>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/net/Reply.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The arena ladder: the player's rank, power and shells, the challenges left, four opponents, the cooldown, and the
/// rewards of the player's band with the time left until they are paid.
class SportMainLayer : public Layer {
public:
    SportMainLayer();

protected:
    void onEnter() override;
    void onTransitionEnd() override;

private:
    using RewardGrid = RecordView<ConfigMsg_pb::MissionReward>;

    static constexpr int kCards = 4;

    void drawOwn();
    void drawChallenges();
    void onOpponents(const LogicMsg_pb::NPCAndPlayerSimpleInfoList& list);
    void fillCard(int card, const LogicMsg_pb::NPCAndPlayerSimpleInfo& entry);
    void onCard(int card);
    void onRankBadge(int card);
    void checkRed();
    /// The cooldown and the badges, after each change of the flags.
    void onFlags();
    void onRewards(const LogicMsg_pb::RewardQueryList& bands);
    void onServerTime(std::int64_t seconds);
    void tick();
    void showCooldown();
    void onBtnBuy();
    void onPanelTouch();
    void makeRewardGrid();
    std::vector<ConfigMsg_pb::MissionReward> rewardsOfRank() const;

    Ref<Panel> root;
    Ref<Widget> btn_reflesh;
    /// The rewards of every band, of which the grid shows the player's.
    LogicMsg_pb::RewardQueryList reward_bands;
    Ref<RewardGrid> band_rewards;
    std::vector<LogicMsg_pb::NPCAndPlayerSimpleInfo> army_infor;
    /// Whether opponents have been shown, after which the screen standing again asks for nothing.
    bool msg_call_back = false;
    /// The server's clock as last told, and the seconds left of both countdowns.
    std::int64_t second = 0;
    std::int64_t distance = 0;
    std::int64_t distance_battle = 0;
    bool open_panel = false;
    double tucked_x = 0;
    engine::Timer countdown;
    Request<LogicMsg_pb::NPCAndPlayerSimpleInfoList> refresh;
    Request<LogicMsg_pb::RewardQueryList> rewards;
    Request<> buy_challenges;
};

}  // namespace korvane
