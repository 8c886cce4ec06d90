#pragma once

#include "app/csv/rows/ItemRow.h"
#include "app/face/Request.h"
#include "app/module/bag/BagCountPopup.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// Composes what a material or a fragment makes. A fragment keeps at least one to compose and lets the server judge;
/// its second button shows where more of the source can be had.
class BagComposite : public BagCountPopup {
public:
    explicit BagComposite(LogicMsg_pb::ItemInfo item);

protected:
    void showStack() override;
    void showCount() override;
    void onBtnOk() override;
    void onBtnCancel() override;
    bool allowPlus(int next) override;

private:
    void onItemComboResp(const ConfigMsg_pb::MissionRewardList& rewards);

    ItemRow csv_source;
    ItemRow csv_target;
    bool is_equip = false;
    Request<ConfigMsg_pb::MissionRewardList> combo;
};

}  // namespace korvane
