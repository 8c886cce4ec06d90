/*
 * Drives the network links on the calling thread, one round of polling before each test of the
 * caller's condition, until that holds or the deadline passes on the real clock.
 */
#include "tests/support/net/Polling.h"

#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/net/Link.h"

namespace support {
namespace {

constexpr double kPatience = 60;

}  // namespace

void pollUntil(std::string_view what, const std::function<bool()>& done) {
    const engine::SystemClock real_time;
    const double deadline = real_time.monotonic() + kPatience;
    while (true) {
        for (const auto& link : engine::Link::all()) {
            if (link) link->poll();
        }
        // Tested before the deadline, so a condition met in the last round still counts.
        if (done()) return;
        if (real_time.monotonic() > deadline) engine::fail("waited in vain for {}", what);
        std::this_thread::yield();
    }
}

}  // namespace support
