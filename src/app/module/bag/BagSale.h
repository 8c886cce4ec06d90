#pragma once

#include "app/face/Request.h"
#include "app/module/bag/BagCountPopup.h"

namespace korvane {

/// Sells a count of a stack at its unit price.
class BagSale : public BagCountPopup {
public:
    explicit BagSale(LogicMsg_pb::ItemInfo item);

protected:
    void showStack() override;
    void showCount() override;
    void onBtnOk() override;

private:
    Request<LogicMsg_pb::ItemInfo> sell;
};

}  // namespace korvane
