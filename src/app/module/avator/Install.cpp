#include "app/module/avator/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/AvatorArgs.h"
#include "app/module/avator/Avator.h"
#include "app/system/Screens.h"

namespace korvane {

void installAvator(MyApp& application) {
    application.screens().addWithoutArgs<Avator, AvatorArgs>();
}

}  // namespace korvane
