#pragma once

#include <string>

#include "app/Prelude.h"

/// The scenes on the way into the game.
namespace korvane {

struct LoginArgs {
    static constexpr auto kScreen = "LoginScene";
};

/// The opening film.
struct CGArgs {
    static constexpr auto kScreen = "CGScene";
    /// The film's full path.
    std::string path;
    /// To be called once, when the film is over or skipped.
    Answer<void()> on_end;
};

/// The dead end for a kit that could not start.
struct ExitArgs {
    static constexpr auto kScreen = "ExitScene";
    std::string text;
};

}  // namespace korvane
