#pragma once

#include <span>
#include <string_view>
#include <vector>

/// What is fixed about the tutorial's steps, beside their rows in the table `guide`.
namespace korvane::guide {

inline constexpr std::string_view kCity = "MainScene";

/// The scenes in which a running step stays current. After the city comes the scene that the city leads to.
std::span<const std::string_view> scenesOf(int step);
/// The `GAME_MODULE_` bits that must all be open for the step to start.
std::vector<int> modulesOf(int step);

constexpr bool isDialogOnly(int step) {
    return step >= 300 && step <= 322;
}

}  // namespace korvane::guide
