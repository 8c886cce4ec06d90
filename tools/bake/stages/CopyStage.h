#pragma once

#include "tools/bake/stages/Stage.h"

namespace bake {

/// What goes into the tree as it is: layouts, the settings and the fonts.
class CopyStage final : public Stage {
public:
    void plan(const Workshop& workshop, Plan& plan) const override;
};

}  // namespace bake
