#pragma once

#include "engine/scene/Node.h"

namespace korvane {

/// The stick at the map's corner: it turns a touch point into a direction, and shows the knob pushed that way.
class JoyStick : public Node {
public:
    /// Called with the knob's vector from the centre and the push's share of the knob's travel.
    using OnPush = Answer<void(Vec2, double)>;

    explicit JoyStick(OnPush on_push);

    /// A touch at this screen point; the centre itself changes nothing.
    void setPos(Vec2 world);
    /// Back to rest.
    void resetPos();

private:
    OnPush on_push;
    Ref<Node> knob;
    Ref<Node> ring;
};

}  // namespace korvane
