#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/Runtime.h"
#include "tests/support/base/Capture.h"
#include "tests/support/base/TempFolder.h"

namespace support {

/// A runtime on virtual time with an empty data folder. A report to the error hook fails the test
/// unless the test takes it from `errors`.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void TearDown() override {
        for (const auto& report : errors.reports) ADD_FAILURE() << report.message << '\n' << report.stack_trace;
    }

    /// Lets virtual time pass, frame by frame.
    void wait(double seconds) {
        for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            clock.advance(kFrame);
            frame();
        }
    }

    virtual void frame() { runtime.scheduler.update(kFrame); }

    TempFolder folder;
    CapturedErrors errors;
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::TimeZone::fixed(0), 1, folder.path()};
};

/// Matches a callable that throws with `text` in its message.
inline auto failsWith(std::string_view text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(std::string(text)));
}

}  // namespace support
