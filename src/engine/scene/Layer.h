#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen. Scenes are layers, so a scene can also be added to another as a child.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
