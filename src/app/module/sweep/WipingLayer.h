#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// A small progress strip: six markers hop to one side in turn, and then back.
class WipingLayer : public Node {
public:
    WipingLayer();

private:
    void hop();

    Ref<Node> main_node;
    int hops = 0;
};

}  // namespace korvane
