#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The animated title logo: it slams down at its origin, shakes `shake_node` and glints.
class LogoQTRV : public Node {
public:
    /// The callback may be empty.
    LogoQTRV(Answer<void()> end_callback, Ref<Node> shake_node);

private:
    void bgShake();
    void showEffect();

    Answer<void()> end_callback;
    Ref<Node> shake_node;
    Ref<Node> logo;
};

}  // namespace korvane
