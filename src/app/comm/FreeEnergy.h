#pragma once

#include <optional>

namespace korvane {

/// Energy is given free three times a day, each time within a window of local hours. Window n (from 1) is marked
/// taken by bit n of the player's `energy_free_status`.
struct FreeEnergyWindow {
    int number = 0;
    /// The first hour in it, and the first after it.
    int from_hour = 0;
    int to_hour = 0;
};

inline constexpr FreeEnergyWindow kFreeEnergyWindows[] = {{1, 11, 13}, {2, 17, 19}, {3, 21, 23}};
/// What one window gives.
inline constexpr int kFreeEnergy = 50;

/// The window that holds a local hour, if any.
constexpr std::optional<FreeEnergyWindow> freeEnergyWindowAt(int hour) {
    for (const auto& window : kFreeEnergyWindows) {
        if (hour >= window.from_hour && hour < window.to_hour) return window;
    }
    return std::nullopt;
}

}  // namespace korvane
