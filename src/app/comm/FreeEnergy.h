#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "app/comm/Bits.h"

namespace korvane {

/// Energy is given free three times a day, each time within a window of local hours, as the welfare screen and the
/// badge offer it. Window n (from 1) is marked taken by bit n of the player's `energy_free_status`.
struct FreeEnergyWindow {
    int number = 0;
    /// The first hour in it, and the first after it.
    int from_hour = 0;
    int to_hour = 0;
};

inline constexpr FreeEnergyWindow kFreeEnergyWindows[] = {{1, 11, 13}, {2, 17, 19}, {3, 21, 23}};
/// What one window gives.
inline constexpr int kFreeEnergy = 50;

/// The events hub's page offers it at noon and in the evening, in longer windows of its own that mark bits 1 and 2.
inline constexpr FreeEnergyWindow kHubFreeEnergyWindows[] = {{1, 11, 14}, {2, 19, 22}};

constexpr bool holds(const FreeEnergyWindow& window, int hour) {
    return hour >= window.from_hour && hour < window.to_hour;
}

/// The window that holds a local hour, if any.
constexpr std::optional<FreeEnergyWindow> freeEnergyWindowAt(int hour) {
    for (const auto& window : kFreeEnergyWindows) {
        if (holds(window, hour)) return window;
    }
    return std::nullopt;
}

/// What the server gives a request for free energy at a local hour, which either screen may have sent: the first
/// window of the two schedules that holds the hour and is not yet taken, absent when none is.
struct FreeEnergyTake {
    std::optional<FreeEnergyWindow> window;
    /// Some window holds the hour, taken or not.
    bool in_time = false;
};
constexpr FreeEnergyTake freeEnergyTakeAt(int hour, int taken) {
    FreeEnergyTake take;
    using Schedule = std::span<const FreeEnergyWindow>;
    for (const auto& schedule : {Schedule(kFreeEnergyWindows), Schedule(kHubFreeEnergyWindows)}) {
        for (const auto& window : schedule) {
            if (!holds(window, hour)) continue;
            take.in_time = true;
            if (!take.window && !hasBit(taken, window.number)) take.window = window;
        }
    }
    return take;
}

}  // namespace korvane
