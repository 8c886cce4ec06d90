#pragma once

namespace korvane {

struct ActivityArgs {
    static constexpr auto kScreen = "ActivityScene";
};

struct WelfareArgs {
    static constexpr auto kScreen = "WelfareScene";
};

struct SevenArgs {
    static constexpr auto kScreen = "SevenScene";
};

struct CitadelArgs {
    static constexpr auto kScreen = "CitadelScene";
};

struct RichmanArgs {
    static constexpr auto kScreen = "RichmanScene";
};

}  // namespace korvane
