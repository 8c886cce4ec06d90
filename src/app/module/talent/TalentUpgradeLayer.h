#pragma once

#include <cstdint>
#include <functional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"

namespace korvane {

class PropertyView;

/// Raises an active talent a level at a time, until it is full or the player closes it. The tree hears the level
/// reached when it closes, and at once when the talent is full.
class TalentUpgradeLayer : public PopupLayer {
public:
    using Callback = Answer<void(int talent_id, int level, int max_level)>;

    TalentUpgradeLayer(Callback callback, std::int64_t hero_id, int talent_id, int level, int max_level);

protected:
    void onPopClose() override { close(); }

private:
    void refresh();
    void onBtnUp(Ref<Widget> button);
    void onUpResp(const int& from_level);
    void close();

    Callback callback;
    std::int64_t hero_id;
    int talent_id;
    int level;
    int max_level;
    bool upgrade_success = false;
    Ref<Node> bg;
    Ref<PropertyView> texts;
    Request<void, int> request;
};

}  // namespace korvane
