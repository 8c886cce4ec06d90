#pragma once

#include <array>
#include <vector>

#include "app/face/Request.h"
#include "app/module/league/play/SlotReel.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The guild's slot machine: five reels of item symbols, up to three of them held, a spin that the server decides and
/// the reels then show, and the reward of the slot score.
class LeaguePlayScene : public Layer {
public:
    LeaguePlayScene();

    /// The score reward reached with that score: the highest threshold not above it, or 0 for none.
    static int rewardReached(int score);
    /// Whether the machine is spinning, so that locks and spins are ignored.
    bool busy() const { return is_busy; }
    const SlotReel& reel(int number) const { return reels.at(number - 1); }

protected:
    void onEnter() override;

private:
    struct Strip {
        Ref<Node> list;
        std::vector<Ref<Image>> icons;
        engine::Timer timer;
    };

    void drawState();
    void buildStrips();
    void showIcon(int reel, int k);
    void tickLamps();
    void onLockTap(int reel);
    void onBtnGo();
    void spin();
    void stepReel(int reel);
    void reelStopped();

    void onLocked();
    void onPlayResp(const ConfigMsg_pb::MissionRewardList& rewards);
    void onFinishResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Ref<Node> bg;
    Ref<Text> price_label;
    std::array<Strip, 5> strips{};
    std::array<SlotReel, 5> reels{};
    std::vector<int> symbols;
    std::vector<Ref<Image>> lamps;
    int lamp_phase = 0;
    bool is_busy = false;
    int stopped = 0;
    int spinning = 0;
    int price = 0;
    ConfigMsg_pb::MissionRewardList spin_rewards;

    Request<void> lock_request{this, GameCmd_pb::ITEM_SLOT_MACHINE_LOCK, &LeaguePlayScene::onLocked};
    Request<ConfigMsg_pb::MissionRewardList> play_request{this, GameCmd_pb::ITEM_SLOT_MACHINE_PLAY,
                                                          &LeaguePlayScene::onPlayResp};
    Request<ConfigMsg_pb::MissionRewardList> finish_request{this, GameCmd_pb::ITEM_SLOT_MACHINE_FINISH,
                                                            &LeaguePlayScene::onFinishResp};
};

}  // namespace korvane
