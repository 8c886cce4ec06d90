#pragma once

#include <string>

#include "app/module/main/city/life/CityLife.h"
#include "engine/animation/Armature.h"

namespace korvane {

/// Hens that peck about and now and then lay an egg, which a tap breaks.
class MainCityHen : public CityLife {
public:
    MainCityHen(const Ref<Node>& main_node, TapCallback click_callback);

    void createHen();

private:
    void addHen();
    static void henArmatureEvent(Armature& body, MovementEvent event, const std::string& movement);
    void onHenClick(const TouchEvent& event);

    TapCallback click_callback;
    std::vector<Ref<Node>> hens;
};

}  // namespace korvane
