#pragma once

#include <functional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The gift choice for one friend: each gift with its price and the points it earns both sides, the balance it is
/// paid from and the day's sends to him. After the day's last send every gift is grey.
class GiftSelectLayer : public PopupLayer {
public:
    /// Runs as the pop-up closes, when something was sent.
    using OnSent = Answer<void()>;

    GiftSelectLayer(OnSent on_sent, int gift_send_times, LogicMsg_pb::PlayerSimpleInfo info,
                    const LogicMsg_pb::FriendGiftInfoList& gifts);

protected:
    void onPopClose() override;

private:
    void addGift(const LogicMsg_pb::FriendGiftInfo& gift);
    void showCounts();
    void greyWhenDone();
    void onGiftSendResp(const ConfigMsg_pb::MissionRewardList& rewards);

    OnSent on_sent;
    int send_times;
    LogicMsg_pb::PlayerSimpleInfo target;
    bool sent = false;
    Ref<Text> count_info;
    Ref<Text> number;
    Ref<ListView> list;
    std::vector<Ref<Widget>> buttons;
    Request<ConfigMsg_pb::MissionRewardList> send_request;
};

}  // namespace korvane
