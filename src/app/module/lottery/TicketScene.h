#pragma once

#include "engine/scene/Layer.h"

namespace korvane {

/// The number lottery's scene: the top bar over the lottery itself.
class TicketScene : public Layer {
public:
    TicketScene();

protected:
    void onEnter() override;
};

}  // namespace korvane
