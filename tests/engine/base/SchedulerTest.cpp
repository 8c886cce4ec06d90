/*
 * Runs timers in simulated time and checks how often they fire, also when a callback destroys its
 * owner, sets a new timer or throws.
 */
#include "engine/base/Scheduler.h"
#include "tests/support/base/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SchedulerTest : public support::RuntimeTest {
protected:
    Scheduler& scheduler = runtime.scheduler;
    Object owner;
    int calls = 0;
};

TEST_F(SchedulerTest, APeriodShorterThanAFrameCatchesUp) {
    scheduler.every(&owner, 0.01, [&] { ++calls; });
    wait(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(SchedulerTest, ATimerEndsWithItsOwnerEvenWhileCatchingUp) {
    auto mortal = std::make_unique<Object>();
    // Several calls are due within one frame, and the third destroys the owner. The scheduler has
    // to look at the owner before each call, not once a frame.
    const auto timer = scheduler.every(mortal.get(), 0.001, [&] {
        if (++calls == 3) mortal.reset();
    });
    wait(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timer.active());
}

TEST_F(SchedulerTest, ATimerSetByATimerWaitsForTheNextFrame) {
    std::function<void()> again = [&] {
        ++calls;
        // A delay of 0 is due at once. If the new timer could run in the same frame, the update
        // would go on without end.
        scheduler.after(&owner, 0, again);
    };
    scheduler.after(&owner, 0, again);
    wait(2 * kFrame);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, AFailingTimerIsReportedAndCostsOnlyItself) {
    scheduler.after(&owner, 0.5, [] { fail("broken"); });
    // Due at the same moment as the failing timer and set after it, so it runs only if the failure
    // is caught for each timer separately.
    scheduler.after(&owner, 0.5, [&] { ++calls; });
    wait(0.5);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_THAT(errors.reports[0].stack_trace, testing::HasSubstr("Scheduler::update"));
    EXPECT_THAT(errors.take(), ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
