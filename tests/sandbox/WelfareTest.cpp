#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kHour = 60 * 60;

class WelfareTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn("ann"); }

    /// Moves the clock on to that hour, counted from the first midnight; it starts at noon.
    void atHour(int hour) {
        clock.advance((hour - std::exchange(this->hour, hour)) * kHour);
        request(GET_SERVER_TIME);
    }

    int hour = 12;
};

TEST_F(WelfareTest, FreeEnergyIsGivenOnceInEachWindowAndAgainTheNextDay) {
    const auto energy = owned(REWARD_TYPE_ENERGY);
    EXPECT_EQ(ask<Int32Value>(ENERGY_FREE_GET).value(), 50);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy + 50);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).energy_free_status(), 2) << "bit 1, the first window";
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_REWARD_GOT);

    atHour(14);
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_ENERGY_FREE_TIME);
    atHour(18);
    ask<Int32Value>(ENERGY_FREE_GET);
    atHour(22);
    ask<Int32Value>(ENERGY_FREE_GET);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).energy_free_status(), 2 | 4 | 8);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy + 150);

    atHour(24 + 11);
    EXPECT_EQ(ask<Int32Value>(ENERGY_FREE_GET).value(), 50) << "a new day";
}

}  // namespace
}  // namespace sandbox
