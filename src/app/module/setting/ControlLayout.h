#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/Prelude.h"
#include "engine/base/Geometry.h"

namespace korvane {

struct BattleControl {
    /// In the editor's layout file.
    std::string_view name;
    /// In the stored text.
    std::string_view key;
    /// The default place: these distances from these edges of the screen.
    std::string_view edges;
    Vec2 distances;
};

inline constexpr std::array<BattleControl, 8> kBattleControls{{
    {"rocker", "rocker_position", "lb", {-45, -45}},
    {"gun", "normal_position", "rb", {260, 140}},
    {"grenade", "grenades_position", "rb", {150, 140}},
    {"zoarium", "zorium_position", "rb", {20, 140}},
    {"attack", "attack_position", "rb", {198, 3}},
    {"jump", "jump_position", "rb", {60, 3}},
    {"skill1", "skill1", "lt", {20, 110}},
    {"skill2", "skill2", "lt", {20, 210}},
}};

/// Where the player has put the battle controls. The battle engine reads the stored text too, so its form is fixed.
struct ControlLayout {
    static constexpr auto kStorageKey = "control_position";
    static constexpr double kSmallestScale = 75;
    static constexpr double kLargestScale = 125;

    /// The default layout when nothing is stored, or the text is damaged.
    static ControlLayout load();
    void save() const;

    /// On the screen, in the order of `kBattleControls`. Absent for a control that keeps its default place and look.
    std::array<std::optional<Vec2>, kBattleControls.size()> positions;
    /// In percent.
    double scale = 100;
    /// Of every control but the stick.
    double opacity = 255;
};

}  // namespace korvane
