#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Storage.h"

namespace engine {

/// The services that need no window. One exists at a time, and `runtime()` finds it.
class Runtime {
public:
    Runtime(const Clock& clock, TimeZone zone, std::uint64_t seed, const Path& data_folder);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Clock& clock;
    const TimeZone zone;
    /// Where the user's data is written.
    const Path data_folder;
    Random random;
    /// Starts with the program's baked resources.
    SearchPaths files;
    Storage storage;
    Scheduler scheduler;
};

Runtime& runtime();

}  // namespace engine
