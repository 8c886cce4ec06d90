/*
 * Names the components under test and logs those names when the scene is made; the includes bring
 * the components themselves within reach.
 */
#include "app/module/tools/CtrlTestScene.h"

#include <fmt/ranges.h>

// The components under test: a developer builds them here while trying them.
#include "app/component/DockView.h"
#include "app/component/EditBox.h"
#include "app/component/MiddleView.h"
#include "app/component/SlideSwitch.h"
#include "app/component/TabControl.h"
#include "app/component/loading/CommLoading.h"
#include "engine/base/Scheduler.h"

namespace korvane {

std::span<const std::string_view> CtrlTestScene::components() {
    // Static storage keeps the array alive after the call, which the returned span needs, as it
    // owns nothing.
    static constexpr std::string_view names[] = {"TabControl", "CommLoading", "RichText",   "DockView",
                                                 "EditBox",    "SlideSwitch", "MiddleView", "Scheduler"};
    return names;
}

CtrlTestScene::CtrlTestScene() {
    log::info("CtrlTestScene: {} at hand", fmt::join(components(), ", "));
}

}  // namespace korvane
