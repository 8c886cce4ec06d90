#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/PushArgs.h"

namespace korvane {

/// How the guild war ended for the player's guild: won, lost or drawn, the points and the rewards.
class LeagueWarResultLayer : public PopupLayer {
public:
    explicit LeagueWarResultLayer(LeagueWarResultArgs args);

protected:
    void onEnter() override;

private:
    LogicMsg_pb::LeagueBattleResult result;
    Ref<Node> root;
};

}  // namespace korvane
