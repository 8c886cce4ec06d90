#pragma once

#include <cstdint>

#include "app/config/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace sandbox {

enum class Language { Chinese, English };

struct Options {
    /// Where the accounts are kept.
    engine::Path data_folder;
    /// The client's settings, for the seeds and keys that both sides share.
    korvane::Settings settings;
    /// 0 picks a free port.
    int game_port = 0;
    int web_port = 0;
    Language language = Language::English;
    engine::TimeZone zone = engine::TimeZone::fixed(0);
    std::uint64_t seed = 1;
    /// Remembers every request, for a test to look at.
    bool keep_requests = false;
};

}  // namespace sandbox
