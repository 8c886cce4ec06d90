#pragma once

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

}  // namespace korvane
