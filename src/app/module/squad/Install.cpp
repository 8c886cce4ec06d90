#include "app/module/squad/Install.h"

#include "app/MyApp.h"
#include "app/module/squad/PassSelect.h"
#include "app/system/Screens.h"

namespace korvane {

void installSquad(MyApp& application) {
    application.screens().add<PassSelect, PassSelectArgs>();
}

}  // namespace korvane
