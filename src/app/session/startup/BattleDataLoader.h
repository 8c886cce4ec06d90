#pragma once

#include <functional>

#include "app/Prelude.h"
#include "engine/base/Scheduler.h"

namespace korvane {

class CommLoading;

/// Has the native part load the battle data step by step, behind the loading overlay.
class BattleDataLoader : public Object {
public:
    void initBattleEnv(std::function<void()> on_done);

private:
    void step();
    void showPercent(double percent) const;

    std::function<void()> on_done;
    Ref<CommLoading> overlay;
    int csv_total = 0;
    int csv_step = 0;
    Timer csv_timer;
};

}  // namespace korvane
