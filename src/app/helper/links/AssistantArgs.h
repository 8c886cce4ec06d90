/*
 * Argument types without fields that tie two screens to their names.
 */
#pragma once

namespace korvane {

struct AssistantArgs {
    static constexpr auto kScreen = "AssistantLayer";
};

struct PromoteArgs {
    static constexpr auto kScreen = "PromoteLayer";
};

}  // namespace korvane
