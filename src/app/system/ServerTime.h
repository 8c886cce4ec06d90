#pragma once

#include <cstdint>
#include <functional>

#include "app/Prelude.h"

namespace korvane::server_time {

/// Asks the server for its time, telling it the device's. The session keeps the answer, and every screen that hears
/// it has it too; the channel lets one question wait at a time.
void ask();

/// Calls `on_time` with the server's seconds at each answer, whoever asked, until `owner` ends.
void hear(Owner owner, std::function<void(std::int64_t)> on_time);

}  // namespace korvane::server_time
