#pragma once

#include <cstdint>
#include <string_view>

#include "app/comm/RandomName.h"
#include "engine/base/Clock.h"

namespace korvane {

/// All that the rules need of a battle engine or a server that calls them: the words of its language, and a random
/// source that differs from device to device.
class RuleModules {
public:
    struct Environment {
        std::string_view use_language;
        std::string_view client_device_id;
    };

    RuleModules(const Environment& environment, const engine::Clock& clock, const engine::TimeZone& zone);

    const NameLists& names;
    const std::int64_t seed;
    engine::Random random;
};

}  // namespace korvane
