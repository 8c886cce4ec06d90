#pragma once

#include "app/helper/links/FactoryArgs.h"
#include "app/system/PopupLayer.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A building's details, or its upgrade: what the next level brings and costs, then, while it runs, the time left
/// and the price of finishing now, which falls as the time passes. The base sends; the pop-up closes as it asks.
class FactoryUpgrade : public PopupLayer {
public:
    explicit FactoryUpgrade(FactoryUpgradeArgs args);

protected:
    void onEnter() override;

private:
    void paint();
    void paintLine();
    bool isMain() const { return args.slot == 1; }

    FactoryUpgradeArgs args;
    Ref<Panel> root;
    Timer timer;
};

/// The offer of a mine's boost: its percent and its price in diamonds, from the mine's row at its level.
class FactorySpeed : public PopupLayer {
public:
    explicit FactorySpeed(FactorySpeedArgs args);

private:
    FactorySpeedArgs args;
};

}  // namespace korvane
