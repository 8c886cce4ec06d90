#pragma once

#include <array>
#include <string_view>

namespace korvane {

/// The developers' scenes. No screen opens them: the desktop build starts in one through `game.FIRST_SCENE`.
struct LangArgs {
    static constexpr auto kScreen = "LangScene";
};

struct GrammarArgs {
    static constexpr auto kScreen = "GrammarScene";
};

struct ToolArgs {
    static constexpr auto kScreen = "ToolScene";
};

struct CtrlTestArgs {
    static constexpr auto kScreen = "CtrlTestScene";
};

/// The network bench; the engine's own test scene is another, shown by a launch option.
struct NetTestArgs {
    static constexpr auto kScreen = "TestScene";
};

/// No player meets one of these, so a count of the screens that a player can reach leaves them out.
inline constexpr std::array<std::string_view, 5> kDevelopersScenes{
    LangArgs::kScreen, GrammarArgs::kScreen, ToolArgs::kScreen, CtrlTestArgs::kScreen, NetTestArgs::kScreen};

}  // namespace korvane
