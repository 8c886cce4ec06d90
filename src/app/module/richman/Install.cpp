/*
 * Registers the richman scene with the screens, to be opened with its RichmanArgs.
 */
#include "app/module/richman/Install.h"

#include "app/helper/links/EventArgs.h"
#include "app/module/richman/RichmanScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installRichman(Screens& screens) {
    screens.add<RichmanScene, RichmanArgs>();
}

}  // namespace korvane
