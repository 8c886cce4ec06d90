#pragma once

#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/csv/rows/ShortrunContentRow.h"
#include "app/face/Request.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The city's button that shows the next short-term target. It moves the server's flag past those that are reached.
class TargetButton : public Object {
public:
    explicit TargetButton(Ref<Node> img_target);

    void shortTargetCheck();

private:
    void moveOnTo(int target_id);
    void shortTargetResp(int target_id);
    void draw(const ShortrunContentRow& target) const;

    Ref<Node> img_target;
    Request<void, int> set_target{this, GameCmd_pb::SHORT_TARGET_SET, &TargetButton::shortTargetResp};
    /// The last target that the server took. Its flag may be pushed after the reply.
    std::optional<int> taken;
};

}  // namespace korvane
