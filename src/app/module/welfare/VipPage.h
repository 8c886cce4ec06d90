#pragma once

#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// The VIP gifts: a level's weekly gift, the levels beside it, and the way to pay for more.
class VipPage : public WelfarePage {
public:
    VipPage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void open() override;

private:
    void onLastVipBtn();
    void onNextVipBtn();
    void showVipGiftPanel(int level);
    void onChargeBtnClick();
    void onGetVipBtnClick(Ref<Widget> button);
    void vipRewardNotify(const ConfigMsg_pb::MissionRewardList& rewards, const int& level);

    int cur_vip = 0;
    double vip_list_width = 0;
    Request<ConfigMsg_pb::MissionRewardList, int> vip_claim;
};

}  // namespace korvane
