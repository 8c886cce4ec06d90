/*
 * Measures the time between marks. An empty tag at 10.0 and "load" at 12.5 log `load --- 2.500` on
 * flush.
 */
#include "app/system/ClockLog.h"

#include "app/Prelude.h"
#include "engine/base/Runtime.h"

namespace korvane {

void ClockLog::mark(std::string_view tag, bool flush) {
    const auto now = runtime().clock.monotonic();
    if (!tag.empty()) {
        if (!last_mark) log::warning("clock log not inited!");
        records.emplace_back(tag, now - last_mark.value_or(0));
    }
    last_mark = now;
    if (!flush) return;
    for (const auto& [name, seconds] : std::exchange(records, {})) log::info("{} --- {:.3f}", name, seconds);
}

}  // namespace korvane
