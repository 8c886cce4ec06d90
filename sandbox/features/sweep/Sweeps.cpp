// Sweeps: wins of a mastered stage without its battle.

#include "app/comm/SweepRules.h"
#include "app/config/GameConfig.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

constexpr int kRunsToBlackMarket = 25;

// The count lives in the role's flags, so it runs on across requests. From 0, the first 24 runs
// find nothing; the 25th wraps the count back to 0, stamps the opening time and returns true.
bool findsBlackMarket(Role& role) {
    auto& flags = role.flags();
    flags.set_black_shop_fails((flags.black_shop_fails() + 1) % kRunsToBlackMarket);
    if (flags.black_shop_fails() > 0) return false;
    flags.set_last_black_shop(role.world.now());
    return true;
}

BattleResult sweep(Role& role, const Int32IDValue& request) {
    const int runs = request.value();
    require(runs >= 1 && runs <= good_wipe_num, ERROR_REQUEST_PARAM_ERROR);
    require(role.stage(request.id()).score() == kMostStars, ERROR_SAODANG_NEED_PASS);
    require(runs == 1 || role.player().vip() >= static_cast<int>(GameConfig::VIP::MULTIPLE_WIPE), ERROR_VIP_NOT_ENOUGH);

    BattleResult result;
    for (int run = 0; run < runs; ++run) {
        // The stage is checked again for each run, before that run is paid for.
        checkStage(role, request.id());
        // Tickets go first and are counted afresh each time: five runs with two tickets cost two
        // tickets and three payments in diamonds.
        amountOwned(role, kSweepTicket) > 0 ? pay(role, kSweepTicket, 1)
                                            : pay(role, REWARD_TYPE_POINT, kDiamondsPerSweep);
        auto& row = *result.add_result_rows() = winStage(role, request.id(), kMostStars);
        row.set_black_shop_open(findsBlackMarket(role));
    }
    return result;
}

}  // namespace

void addSweeps(Rules& rules) {
    rules.on<Int32IDValue>(TABLE_SAODANG, sweep);
}

}  // namespace sandbox
