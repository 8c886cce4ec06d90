#pragma once

#include <optional>
#include <string>

#include "app/Prelude.h"

namespace korvane {

struct LeagueArgs {
    static constexpr auto kScreen = "LeagueScene";
    enum class Tab { Info = 1, Staff, Activity, Technology, Manage };
    std::optional<Tab> tab;
};

struct LeaguePlayArgs {
    static constexpr auto kScreen = "LeaguePlayScene";
};

struct LeagueActivityArgs {
    static constexpr auto kScreen = "LeagueActivityScene";
    enum class Tab { Meeting = 1, Feast, Battle, Boss };
    Tab tab = Tab::Meeting;
};

/// The war tab of the guild activities: the sign-up, the entry to the war map, the ranking and the rules.
struct LeagueWarArgs {
    static constexpr auto kScreen = "LeagueWar";
};

struct LeagueWarSceneArgs {
    static constexpr auto kScreen = "LeagueWarScene";
};

struct LeagueBossArgs {
    static constexpr auto kScreen = "LeagueBossScene";
};

/// The guild boss's tab of the activities scene.
struct LeagueBossTabArgs {
    static constexpr auto kScreen = "LeagueBoss";
};

struct LeagueHireArgs {
    static constexpr auto kScreen = "LeagueHireScene";
    /// Laid over the boss's line-up with the tab of heroes to hire alone; back then calls `on_close`.
    bool hire_mode = false;
    Answer<void()> on_close;
};

struct FriendArgs {
    static constexpr auto kScreen = "FriendScene";
    enum class Tab { Friends = 1, Requests, Recommended, EnergyGift };
    std::optional<Tab> tab;
};

struct ChatArgs {
    static constexpr auto kScreen = "ChatScene";
    struct Partner {
        int hero_id = 0;
        std::string name;
    };
    /// Opens on the private chat with this player.
    std::optional<Partner> start_private_obj;
    /// The scene that the back button enters; the rooms' names make the chat an overlay that it removes.
    std::string back_scene = "MainScene";
    /// Links in messages that lead away from the chat do nothing; an item's still shows it.
    bool avoid_link = false;
};

struct SingleRankArgs {
    static constexpr auto kScreen = "SingleRankLayer";
    /// The guild's rankings: of the coin game, of the guild war and of the week's boss fights.
    enum class Type { Coins = 1, Battle, Boss };
    Type type = Type::Coins;
};

}  // namespace korvane
