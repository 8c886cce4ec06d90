#pragma once

#include <cstdint>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The gift choice for one friend: each gift with its price and the points it earns both sides, the balance it is
/// paid from and the day's sends to him, as the player's record and the friend's entry hold them, which it follows.
/// After the day's last send every gift is grey.
class GiftSelectLayer : public PopupLayer {
public:
    /// `friend_id` is the friend's account.
    GiftSelectLayer(std::int64_t friend_id, const LogicMsg_pb::FriendGiftInfoList& gifts);

private:
    void addGift(const LogicMsg_pb::FriendGiftInfo& gift);
    /// The day's sends to the friend, by his entry; none when the list lacks him.
    int sendTimes() const;
    void showCounts();
    void greyWhenDone();
    void onGiftSendResp(const ConfigMsg_pb::MissionRewardList& rewards);

    std::int64_t friend_id;
    Ref<Text> count_info;
    Ref<Text> number;
    Ref<ListView> list;
    std::vector<Ref<Widget>> buttons;
    Request<ConfigMsg_pb::MissionRewardList> send_request;
};

}  // namespace korvane
