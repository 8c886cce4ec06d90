#pragma once

#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// What a quality step has brought: the names and powers before and after, and the passive skill that came with it.
class CarrierQualityUp : public PopupLayer {
public:
    CarrierQualityUp(const LogicMsg_pb::CarrierInfo& carrier, double power_before);

protected:
    void onEnter() override;

private:
    Ref<Node> root;
};

}  // namespace korvane
