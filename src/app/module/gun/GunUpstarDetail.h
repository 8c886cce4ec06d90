#pragma once

#include "app/face/PopupLayer.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// What a gun's values will be at each segment of its next star, or of its last one at five stars.
class GunUpstarDetail : public PopupLayer {
public:
    explicit GunUpstarDetail(Record<LogicMsg_pb::GunInfo> gun);
};

}  // namespace korvane
