/*
 * Ties the main scene's name to an argument type without fields.
 */
#pragma once

namespace korvane {

struct MainSceneArgs {
    static constexpr auto kScreen = "MainScene";
};

}  // namespace korvane
