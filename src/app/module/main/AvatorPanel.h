#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// Shows the player's record in the city's top left corner.
class AvatorPanel {
public:
    explicit AvatorPanel(Ref<Node> main_node) : panel_avator(main_node->child("panel_avator")) {}

    void showAll() const;
    void showAvator() const;
    void showName() const;
    void showLevelAndPower() const;
    void showVip() const;

private:
    Ref<Node> panel_avator;
};

}  // namespace korvane
