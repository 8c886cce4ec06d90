#pragma once

namespace korvane {

/// The developers' scenes. No screen opens them: the desktop build starts in one through `game.FIRST_SCENE`.
struct LangArgs {
    static constexpr auto kScreen = "LangScene";
};

struct GrammarArgs {
    static constexpr auto kScreen = "GrammarScene";
};

}  // namespace korvane
