#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// An adventure at its end: its events and rewards, and the button that collects them. The rewards are shown once the
/// server has granted them, as it granted them.
class PetBaoEnd : public PopupLayer {
public:
    explicit PetBaoEnd(PetBaoEndArgs args);

private:
    void onBtnGet(Ref<Widget> button);
    void onEndResp(const ConfigMsg_pb::MissionRewardList& rewards);

    int map_index;
    Request<ConfigMsg_pb::MissionRewardList> end;
};

}  // namespace korvane
