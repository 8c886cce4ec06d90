#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/PushArgs.h"

namespace korvane {

/// Ten seconds to choose between playing a battle that the server has begun and leaving it to the server.
class BattleBeginLayer : public PopupLayer {
public:
    explicit BattleBeginLayer(BattleBeginArgs args);

    static constexpr int kSeconds = 10;

protected:
    void onEnter() override;

private:
    bool isCitadel() const;
    void update();
    void onPlay();
    void onAuto();

    BattleBeginArgs args;
    Ref<Panel> root;
    int time = kSeconds;
    bool done = false;
};

}  // namespace korvane
