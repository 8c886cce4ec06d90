#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A friend in the gift scene: his figure, name, level and last login, and the button that chooses a gift for him,
/// grey once he has had the day's gifts. A cell of the friends' list, shown again for each friend it stands for.
class GiftFriendRow : public Panel {
public:
    using Send = Answer<void(const LogicMsg_pb::PlayerSimpleInfo& info, int gift_send_times)>;

    static constexpr Size kSize{668, 106};

    explicit GiftFriendRow(Send send);

    /// `now` is the server's clock.
    void show(const Record<LogicMsg_pb::FriendInfo>& entry, std::int64_t now);

private:
    void onBtnSend();

    Send send;
    /// The friend manager's entry of the friend whom it stands for.
    Record<LogicMsg_pb::FriendInfo> shown;
    Ref<Widget> row;
    Ref<Widget> button;
};

}  // namespace korvane
