/*
 * Registers the squad selection screen, so that its arguments can open it.
 */
#include "app/module/squad/Install.h"

#include "app/module/squad/PassSelect.h"
#include "app/system/Screens.h"

namespace korvane {

void installSquad(Screens& screens) {
    screens.add<PassSelect, PassSelectArgs>();
}

}  // namespace korvane
