#pragma once

#include <functional>
#include <optional>

#include "app/face/PopupLayer.h"
#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// What a split or a reset will give back, computed from the tables before the player commits. Its confirmation
/// hands over to the workshop.
class MeltResult : public PopupLayer {
public:
    /// A split of these pieces, a reset of this gun at its `enhance`, or the rewards of a tower floor.
    struct Preview {
        std::optional<SplitChoice> split;
        std::optional<LogicMsg_pb::GunInfo> gun;
        std::optional<TowerRewardsArgs> tower;
    };

    MeltResult(Preview preview, Answer<void()> on_confirm);
    /// The tower's view, which only closes.
    explicit MeltResult(TowerRewardsArgs args);

private:
    void initMelt();

    Preview preview;
    Answer<void()> on_confirm;
    Ref<Node> root;
};

}  // namespace korvane
