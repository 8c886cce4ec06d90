#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

class Switcher;

/// The tutorial's hook in the city: it puts the spotlight on the button or building that leads to the step's screen.
class CityGuide : public Object {
public:
    /// The step that points an idle player at the campaign.
    static constexpr int kNextStageNudge = 201;

    CityGuide(Ref<Node> scene, Ref<Node> main_node, Ref<Node> main_map, Ref<Switcher> switcher);

    void checkGuide();
    /// Whether the city shows the step or leads to its screen; a step of another screen alone it only finds.
    static bool leadsTo(int step);

private:
    void playDialog();
    void leadToButton(int step, std::string_view next_scene);
    void leadToBuilding(int step, std::string_view next_scene);
    void spotlight(Ref<Node> target, double delay, bool is_last) const;

    Ref<Node> scene;
    Ref<Node> main_node;
    Ref<Node> main_map;
    Ref<Switcher> switcher;
};

}  // namespace korvane
