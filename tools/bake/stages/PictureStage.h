#pragma once

#include "tools/bake/stages/Stage.h"

namespace bake {

/// The pictures of the art files, their nine-slice borders and their sheets.
class PictureStage final : public Stage {
public:
    void plan(const Workshop& workshop, Plan& plan) const override;
};

}  // namespace bake
