/*
 * Registers Avator with the screens under AvatorArgs; its constructor takes no arguments.
 */
#include "app/module/avator/Install.h"

#include "app/helper/links/AvatorArgs.h"
#include "app/module/avator/Avator.h"
#include "app/system/Screens.h"

namespace korvane {

void installAvator(Screens& screens) {
    screens.addWithoutArgs<Avator, AvatorArgs>();
}

}  // namespace korvane
