#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// How the guild war ended for the player's guild: won, lost or drawn, the points and the rewards.
class LeagueWarResultLayer : public PopupLayer {
public:
    /// Shows the guild's last result, and the next one if it comes while open.
    LeagueWarResultLayer();

protected:
    void onEnter() override;

private:
    void draw();

    Ref<Node> root;
};

}  // namespace korvane
