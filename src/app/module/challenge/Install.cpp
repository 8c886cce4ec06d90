/*
 * Registers the three challenge screens, each paired with the argument type that opens it, so a
 * Screens object must exist before this runs.
 */
#include "app/module/challenge/Install.h"

#include "app/helper/links/StageArgs.h"
#include "app/module/challenge/ChallengeScene.h"
#include "app/module/challenge/Difference.h"
#include "app/module/challenge/ExerciseScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installChallenge(Screens& screens) {
    screens.add<ChallengeScene, ChallengeArgs>();
    screens.add<ExerciseScene, ExerciseArgs>();
    screens.add<Difference, DifferenceArgs>();
}

}  // namespace korvane
