#pragma once

#include <functional>
#include <string>

namespace korvane {

struct MainSceneArgs {
    static constexpr auto kScreen = "MainScene";
};

/// The player panel.
struct AvatorArgs {
    static constexpr auto kScreen = "Avator";
};

struct MissionArgs {
    static constexpr auto kScreen = "MissionScene";
    /// From 1; 0 leaves the choice to the screen.
    int tab = 0;
};

struct AddCoinArgs {
    static constexpr auto kScreen = "AddCoin";
    /// Called only when something was bought, as for energy and honour.
    std::function<void()> on_close;
};

struct AddEnergyArgs {
    static constexpr auto kScreen = "AddEnergy";
    std::function<void()> on_close;
};

struct AddHonorArgs {
    static constexpr auto kScreen = "AddHonor";
    std::function<void()> on_close;
};

struct NoticeArgs {
    static constexpr auto kScreen = "NoticeLayer";
    /// The city opened it by itself.
    bool auto_open = false;
};

struct AssistantArgs {
    static constexpr auto kScreen = "AssistantLayer";
};

struct PromoteArgs {
    static constexpr auto kScreen = "PromoteLayer";
};

struct TargetArgs {
    static constexpr auto kScreen = "TargetLayer";
    int target_id = 0;
};

struct ResourceWaysArgs {
    static constexpr auto kScreen = "GetResourcseWays";
    /// A column of the table `functionguide`, such as "no_money" or "item_5513".
    std::string topic;
    std::string title;
};

}  // namespace korvane
