/*
 * Builds one of each stage and hands them over to the caller, who owns them. The order is copying,
 * texts, pictures, motion, sounds.
 */
#include "tools/bake/stages/Stage.h"

#include "tools/bake/stages/CopyStage.h"
#include "tools/bake/stages/MotionStage.h"
#include "tools/bake/stages/PictureStage.h"
#include "tools/bake/stages/SoundStage.h"
#include "tools/bake/stages/TextStage.h"

namespace bake {

std::vector<std::unique_ptr<Stage>> allStages() {
    std::vector<std::unique_ptr<Stage>> stages;
    stages.push_back(std::make_unique<CopyStage>());
    stages.push_back(std::make_unique<TextStage>());
    stages.push_back(std::make_unique<PictureStage>());
    stages.push_back(std::make_unique<MotionStage>());
    stages.push_back(std::make_unique<SoundStage>());
    return stages;
}

}  // namespace bake
