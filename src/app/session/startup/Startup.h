#pragma once

#include "app/Prelude.h"
#include "app/session/startup/BattleDataLoader.h"

namespace korvane {

/// The way from the program's start to the first scene: the publisher's kit, the logos, the tables, the battle data
/// and the opening film.
class Startup : public Object {
public:
    void run();
    /// The kit is ready. Only the first call counts.
    void startLogo();

private:
    void startInit();
    void init();
    void initBattleEnvDone();

    bool logo_started = false;
    BattleDataLoader battle_data;
};

}  // namespace korvane
