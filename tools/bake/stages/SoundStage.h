#pragma once

#include "tools/bake/stages/Stage.h"

namespace bake {

/// The effects and the music of the sound files, synthesised and written as MP3.
class SoundStage final : public Stage {
public:
    void plan(const Workshop& workshop, Plan& plan) const override;
};

}  // namespace bake
