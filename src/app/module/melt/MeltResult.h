#pragma once

#include <functional>
#include <optional>

#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// What a split or a reset will give back, computed from the tables before the player commits. Its confirmation
/// hands over to the workshop.
class MeltResult : public PopupLayer {
public:
    /// A split of these pieces, or a reset of this gun at its `enhance`.
    struct Preview {
        std::optional<SplitChoice> split;
        std::optional<LogicMsg_pb::GunInfo> gun;
    };

    MeltResult(Preview preview, std::function<void()> on_confirm);

private:
    void initMelt();

    Preview preview;
    std::function<void()> on_confirm;
    Ref<Node> root;
};

}  // namespace korvane
