#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// Celebrates the player's new level, with what it opens and what it brings.
class UpgradeLayer : public PopupLayer {
public:
    UpgradeLayer();

private:
    void addMotion() const;
    void showGrowth() const;
    void checkOpenModule() const;
    void showRewards() const;
    void celebrate();

    Ref<Node> main_node;
    int now_level;
};

}  // namespace korvane
