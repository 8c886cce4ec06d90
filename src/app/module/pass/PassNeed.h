#pragma once

#include <cstdint>
#include <vector>

#include "app/helper/links/SquadArgs.h"
#include "app/system/PopupLayer.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// Shows the heroes who are too weak for a stage and, for the one selected, the ways to grow.
class PassNeed : public PopupLayer {
public:
    explicit PassNeed(PassNeedArgs args);

protected:
    void onPopClose() override;

private:
    void addHeroPanel(int index);
    void selectHero(int index);

    PassNeedArgs args;
    Ref<Node> bg;
    Ref<ListView> list;
    std::vector<Ref<Node>> hero_panels;
};

}  // namespace korvane
