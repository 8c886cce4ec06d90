#pragma once

/// The pop-ups in which the player adjusts the client.
namespace korvane {

struct SettingArgs {
    static constexpr auto kScreen = "SettingLayer";
};

/// The editor of the battle controls' layout.
struct OperateSettingArgs {
    static constexpr auto kScreen = "OperateSetting";
};

}  // namespace korvane
