#pragma once

#include <functional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/PassManager.h"
#include "app/net/Reply.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The pop-up of a stage on the campaign map: its stars, cost and rewards, and the ways to fight or sweep it.
/// It covers the scene's top bar and carries one of its own, whose back closes it, and the sweep's too.
class PassOne : public PopupLayer {
public:
    struct Stage {
        Record<PassManager::Score> score;
        int show_index = 1;
        EnemyTeamRow pass_csv;
        PassKind pass_type = PassKind::Story;
    };

    /// `wipe_callback` gets the sweep layer, and `wipe_back` is told once the sweep's back has closed it.
    /// `battle_callback` hides the map, or shows it again, and `battle_back` is told when the squad screen's back
    /// closes it. `back_callback` is told that the back has closed the pop-up. The sweep and the squad screen outlive
    /// the pop-up, so their backs answer the map itself.
    PassOne(Stage argu, Answer<void(Ref<Node>)> wipe_callback, Answer<void(bool)> battle_callback,
            Answer<void()> back_callback, Answer<void()> wipe_back, Answer<void()> battle_back);

private:
    int stageId() const { return argu.score->enemy_team_id(); }
    bool hasEnergy() const;

    void showConditions();
    void showCost();
    void showTimes();
    void showRewards();
    void showEmengRewards();
    void fillRewards(Ref<ListView> list, bool first_kill) const;

    /// These two tell the player what is lacking.
    bool checkEnergy() const;
    bool checkTimes();
    void onBtnWipeOut();
    void onBtnChallenge();
    void onBack();
    void onResetResp(const PassManager::Score& reset, int stage_id);

    Stage argu;
    /// Resets the runs of the stage whose id it holds.
    Request<PassManager::Score, int> reset{this, GameCmd_pb::PASS_RESET_PASS_TIMES, &PassOne::onResetResp};
    Answer<void(Ref<Node>)> wipe_callback;
    Answer<void(bool)> battle_callback;
    Answer<void()> back_callback;
    Answer<void()> wipe_back;
    Answer<void()> battle_back;
    Ref<Panel> main_node;
};

}  // namespace korvane
