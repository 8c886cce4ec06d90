#include "tests/support/journey/GamePlayer.h"

#include "app/MyApp.h"
#include "engine/scene/Director.h"

namespace support {

using namespace korvane;

GamePlayer& GamePlayer::awaitStart() {
    waitFor("the end of start-up", [] { return app().hasCSV() && !app().getNotifyChild("csv_loading"); });
    return *this;
}

GamePlayer& GamePlayer::expectScene(std::string_view name) {
    waitFor(fmt::format("the scene {}", name), [&] {
        const auto scene = director().scene();
        return scene && scene->name() == name && !director().changingScene();
    });
    return *this;
}

}  // namespace support
