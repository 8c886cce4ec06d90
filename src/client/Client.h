#pragma once

#include "app/config/Config.h"
#include "client/LaunchOptions.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace korvane {

/// The area that every screen is laid out for, in points.
inline constexpr Size kDesignSize{960, 640};

/// What differs between a run in a window and one off-screen on virtual time.
struct Surroundings {
    const Clock& clock;
    TimeZone zone;
    std::uint64_t seed;
    /// In points.
    Size screen;
};

/// One run of the client: the place where its pieces are wired together. Its owner advances the director.
class Client {
public:
    Client(const LaunchOptions& options, const Surroundings& surroundings);

private:
    Runtime runtime;
    Config config;
    Director director;
};

}  // namespace korvane
