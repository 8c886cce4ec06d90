#include "app/module/avator/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/CityArgs.h"
#include "app/module/avator/Avator.h"

namespace korvane {

void installAvator(MyApp& application) {
    application.screens().addWithoutArgs<Avator, AvatorArgs>();
}

}  // namespace korvane
