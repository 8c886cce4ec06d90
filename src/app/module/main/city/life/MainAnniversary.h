#pragma once

#include <string>

#include "app/module/main/city/life/CityLife.h"
#include "engine/animation/Armature.h"

namespace korvane {

/// The festive decorations: a cake, boxes of fireworks and rising balloons, each good for a reward when tapped.
class MainAnniversary : public CityLife {
public:
    MainAnniversary(const Ref<Node>& main_node, std::function<void()> click_callback);

private:
    enum class Kind { Cake, Fireworks, Balloon };

    Ref<Widget> createArmature(Kind kind, const std::string& name, Size tap_area, Vec2 picture_offset);
    Vec2 createCake();
    void createFires(Vec2 cake);
    void createBalloonTimer();
    void releaseBalloon();
    Vec2 getBalloonPos() const;
    void removeBalloon(Ref<Node> balloon);
    void emitFireworks(Vec2 box);
    void objArmatureEvent(Kind kind, Armature& body);
    static void onObjClick(Kind kind, Armature& body);

    std::function<void()> click_callback;
    std::vector<Ref<Node>> balloons;
};

}  // namespace korvane
