#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// A running adventure: the pets running across a strip, the events and rewards so far, and ending it now.
class PetBaoIng : public PopupLayer {
public:
    explicit PetBaoIng(PetBaoIngArgs args);

    /// Where the k-th of c running pets stands across a strip of that width.
    static double runnerX(double width, int count, int k);

private:
    void addRunners();
    void scrollStrip();
    void onBtnBack();
    void onBtnClose();

    PetBaoIngArgs adventure;
    bool rewards_wait = false;
    Ref<Node> root;
    Timer strip;
    Request<ConfigMsg_pb::MissionRewardList> end;
};

}  // namespace korvane
