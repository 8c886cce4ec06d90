#pragma once

#include <optional>
#include <string_view>

/// What the battle engine is told about the buttons of the main screen. A button that is not listed gives nothing.
namespace korvane {

struct SpriteCfg {
    bool operator==(const SpriteCfg&) const = default;

    int first = 0;
    int second = 0;
    int group = 0;
    int kind = 0;
};

struct RightTopCfg {
    bool operator==(const RightTopCfg&) const = default;

    int kind = 0;
    int value = 0;
    int status = 0;
};

std::optional<SpriteCfg> GetSpriteCfg(std::string_view button);
std::optional<int> GetSubSpriteCfg(std::string_view button);
/// `open_status` becomes the status of a button that follows an event's opening hours.
std::optional<RightTopCfg> GetRightTopCfg(std::string_view button, int open_status = 0);

}  // namespace korvane
