/*
 * Registers the treasure screens and picks the result pop-up by the type in its arguments, so
 * openers need to know only the argument struct.
 */
#include "app/module/treasure/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/treasure/ChestResult.h"
#include "app/module/treasure/PremiumBoxResult.h"
#include "app/module/treasure/ScoreBoxResult.h"
#include "app/module/treasure/TreasurePre.h"
#include "app/module/treasure/TreasureScene.h"
#include "app/module/treasure/WheelResult.h"
#include "app/system/Screens.h"

namespace korvane {

void installTreasures(Screens& screens) {
    screens.add<TreasureScene, TreasureArgs>();
    screens.addChosen<DrawResultArgs, makeDrawResult>();
    screens.add<TreasurePre, TreasurePreArgs>();
}

Ref<Node> makeDrawResult(DrawResultArgs args) {
    switch (args.type) {
        case DrawResultArgs::LuckyWheel: return make<WheelResult>(std::move(args));
        case DrawResultArgs::PremiumBox: return make<PremiumBoxResult>(std::move(args));
        case DrawResultArgs::ScoreBox: return make<ScoreBoxResult>(std::move(args));
        // The weapon chests share this branch, because for them the type is the chest's own
        // number, which ChestResult reads for its texts and its request.
        default: return make<ChestResult>(std::move(args));
    }
}

}  // namespace korvane
