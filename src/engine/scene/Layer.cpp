/*
 * Gives a new layer the screen's size at the moment it is built.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    size(screenSize());
}

}  // namespace engine
