#include "app/module/challenge/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/StageArgs.h"
#include "app/module/challenge/ChallengeScene.h"
#include "app/module/challenge/Difference.h"
#include "app/module/challenge/ExerciseScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installChallenge(MyApp& application) {
    application.screens().add<ChallengeScene, ChallengeArgs>();
    application.screens().add<ExerciseScene, ExerciseArgs>();
    application.screens().add<Difference, DifferenceArgs>();
}

}  // namespace korvane
