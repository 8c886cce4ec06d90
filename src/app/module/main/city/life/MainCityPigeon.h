#pragma once

#include <string_view>

#include "app/module/main/city/life/CityLife.h"

namespace korvane {

/// Pigeons that cross the sky, and others on the ground that hop out of the way of heroes and fingers.
class MainCityPigeon : public CityLife {
public:
    using HeroFinder = std::function<std::vector<Ref<Node>>()>;

    MainCityPigeon(const Ref<Node>& main_node, TapCallback click_callback, HeroFinder get_heros);

    void createPigeon();

private:
    void createFlying();
    void startFlight(Node& pigeon) const;
    void createStanding();
    static void showPicture(Node& pigeon, std::string_view animation);
    void checkJump(Node& pigeon) const;
    void doJump(Node& pigeon) const;
    void onPigeonClick(const TouchEvent& event);

    const Ref<Node> panel_background;
    TapCallback click_callback;
    HeroFinder get_heros;
};

}  // namespace korvane
