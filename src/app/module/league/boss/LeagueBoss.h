#pragma once

#include <optional>

#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The guild boss's tab of the activities scene: the weekly ranking, the rules, the heroes for hire and the way in,
/// which opens once the guild's technology has unlocked a floor.
class LeagueBoss : public Layer {
public:
    explicit LeagueBoss(LeagueBossTabArgs args = {});

protected:
    void onEnter() override;

private:
    void onBtnEnter();
    void onTechList(const LogicMsg_pb::LeagueTechList& list);

    std::optional<int> tech_level;
    Request<LogicMsg_pb::LeagueTechList> tech_request{this, GameCmd_pb::LEAGUE_TECH_LIST, &LeagueBoss::onTechList};
};

}  // namespace korvane
