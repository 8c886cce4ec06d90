#pragma once

#include "tools/bake/stages/Stage.h"

namespace bake {

/// The frame animations, particle effects and figures of the motion files.
class MotionStage final : public Stage {
public:
    void plan(const Workshop& workshop, Plan& plan) const override;
};

}  // namespace bake
