#pragma once

#include "tools/bake/stages/Stage.h"

namespace bake {

/// The text table and the tables that translate it, the layouts and the design tables into English.
class TextStage final : public Stage {
public:
    void plan(const Workshop& workshop, Plan& plan) const override;
};

}  // namespace bake
