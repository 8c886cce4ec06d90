#pragma once

#include "app/helper/links/CitadelArgs.h"
#include "app/module/citadel/TeamsLayer.h"

namespace korvane {

/// The teams that can act on one position: those free to march there, those already there, and those fighting
/// elsewhere, which may leave their battle for it. A march, a battle left or a speed-up closes it.
class MarchLayer : public TeamsLayer {
public:
    explicit MarchLayer(CitadelMarchArgs args);

protected:
    void onEnter() override;
    void onPopClose() override;
    void onState(const LogicMsg_pb::RemoteArenaPlayerInfo& info) override;
    void onSpeedUp(const LogicMsg_pb::RemoteArenaPlayerInfo& info) override { done(info); }

private:
    void order(Request<LogicMsg_pb::RemoteArenaPlayerInfo>& request, int no, int start);
    void done(const LogicMsg_pb::RemoteArenaPlayerInfo& info);

    CitadelMarchArgs args;
    Ref<Panel> root;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> march;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> battle_march;
};

}  // namespace korvane
