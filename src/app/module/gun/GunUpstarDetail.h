#pragma once

#include "app/component/DrawnRecord.h"
#include "app/face/PopupLayer.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// What a gun's values will be at each segment of its next star, or of its last one at five stars. It follows the gun.
class GunUpstarDetail : public PopupLayer {
public:
    explicit GunUpstarDetail(Record<LogicMsg_pb::GunInfo> gun);

private:
    /// The stars and the lines for the gun as it stands.
    void draw();

    Record<LogicMsg_pb::GunInfo> gun;
    DrawnRecord drawn;
    Ref<Node> bg;
};

}  // namespace korvane
