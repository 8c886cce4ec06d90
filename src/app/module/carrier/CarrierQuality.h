#pragma once

#include "app/csv/rows/CarrierRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The step to a carrier's next quality: the passive skill that it brings, the frames before and after, and its price.
/// It follows the carrier, and its price the coins and items that pay for it.
class CarrierQuality : public PopupLayer {
public:
    explicit CarrierQuality(Record<LogicMsg_pb::CarrierInfo> carrier);

    /// The passive skill that a row brings at its own quality: the last of its four slots that names it, or 0.
    static int passiveAt(const CarrierRow& row, int quality);

private:
    void initUI();
    void updateCost();
    void onBtnUp(Ref<Widget> button);
    void onQualityUpResp(const LogicMsg_pb::CarrierInfo& after);
    void onQualityUpFailure(RequestEnd end);

    Record<LogicMsg_pb::CarrierInfo> carrier;
    CarrierRow target;
    double power_before = 0;
    Ref<Node> root;
    Request<LogicMsg_pb::CarrierInfo> quality_up;
};

}  // namespace korvane
