#pragma once

#include <string_view>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/ResultScreen.h"

namespace korvane {

/// Two sides of up to three players, the player's own first.
class Scoreboard : public ResultScreen {
protected:
    /// Writes the columns other than the name and the result.
    using FillLine = void (*)(Node& line, const ResultRow& row);

    Scoreboard(std::string_view layout, const MatchOutcome& match, FillLine fill);
};

}  // namespace korvane
