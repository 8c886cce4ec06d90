#pragma once

#include "app/face/Request.h"
#include "app/module/bag/BagCountPopup.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// Uses a count of a stack, such as boxes to open, and shows what they gave.
class BagUse : public BagCountPopup {
public:
    explicit BagUse(LogicMsg_pb::ItemInfo item);

protected:
    void onEnter() override;
    void showStack() override;
    void showCount() override;
    void onBtnOk() override;

private:
    void onItemUseResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Request<ConfigMsg_pb::MissionRewardList> use;
};

}  // namespace korvane
