#pragma once

#include <optional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// Opens a choice box: the player picks one of its contents, and the box gives that one.
class BagChose : public PopupLayer {
public:
    explicit BagChose(BagChoseArgs args);

    /// The content picked, by its design id.
    std::optional<int> picked() const { return select_item; }

private:
    void setContents();
    void pick(int place, int item_id, Ref<Node> icon);
    void onBtnOk(Ref<Widget> button);

    Record<LogicMsg_pb::ItemInfo> item_info;
    Ref<Node> img_bg;
    Ref<Node> select_box;
    std::optional<int> chose_index;
    std::optional<int> select_item;
    Request<ConfigMsg_pb::MissionRewardList> use;
};

}  // namespace korvane
