#pragma once

#include <cstdint>
#include <functional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"

namespace korvane {

class PropertyView;

/// Activates a talent whose turn has come: its conditions, met or not, its price and the bonuses of all its levels.
/// Unmet conditions do not hold the request back; the server decides.
class TalentActiveLayer : public PopupLayer {
public:
    using Callback = Answer<void(int talent_id, int level)>;

    TalentActiveLayer(Callback callback, std::int64_t hero_id, int talent_id, int level, int max_level);

    /// All conditions are met.
    bool is_active_state = true;

private:
    void onBtnActive(Ref<Widget> button);
    void onActiveResp();

    Callback callback;
    std::int64_t hero_id;
    int talent_id;
    Request<> request;
};

}  // namespace korvane
