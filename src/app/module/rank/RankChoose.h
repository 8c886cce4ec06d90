#pragma once

#include <cstdint>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The small menu on a leaderboard row, which leads to that player's view.
class RankChoose : public PopupLayer {
public:
    RankChoose(std::int64_t account_id, Vec2 point);

private:
    /// Leads to the player's view, whose back button returns to the leaderboards.
    void onInfo();

    std::int64_t account_id;
};

}  // namespace korvane
