#pragma once

namespace korvane {

/// The factory base, always entered without arguments.
struct FactoryArgs {
    static constexpr auto kScreen = "FactoryScene";
};

/// The box-making lines of the factory's main building.
struct BoxArgs {
    static constexpr auto kScreen = "BoxScene";
};

}  // namespace korvane
