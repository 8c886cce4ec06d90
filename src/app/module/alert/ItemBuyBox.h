#pragma once

#include <optional>

#include "app/component/LongToucher.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Request.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/alert/DialogBox.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/TextField.h"

namespace korvane {

/// Buys a count of an item for diamonds. It stays open until the server has agreed, or the player gives up.
class ItemBuyBox : public DialogBox {
public:
    ItemBuyBox(int item_id, ItemBuyOptions options);

private:
    /// Absent unless the field holds a whole number from 1 up that a request can carry.
    std::optional<int> count() const;
    bool step(int change);
    void showCost();
    void setUpStepper(std::string_view button, LongToucher& toucher);
    void onBuy();
    void onBuyResp(const Base_pb::Int32IDValueArray& bought);

    ItemRow item;
    ItemBuyOptions options;
    Ref<TextField> field;
    LongToucher minus{[this](Ref<Widget>, double) { return step(-1); }};
    LongToucher plus{[this](Ref<Widget>, double) { return step(1); }};
    Request<Base_pb::Int32IDValueArray> buy{this, GameCmd_pb::ITEM_BUY_USE_POINT, &ItemBuyBox::onBuyResp};
};

}  // namespace korvane
