#pragma once

#include "app/face/PopupLayer.h"
#include "app/protobuf/logic/Arsenal.pb.h"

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
