// Free energy at three windows of the day. Each window gives once a day, and marks its bit in the flags.

#include "app/comm/FreeEnergy.h"

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

const Words kNotNow{"现在不是领取体力的时间", "Free energy cannot be taken at this hour"};

/// The welfare screen and the events hub offer it by schedules of their own; the request says not which, so each
/// screen's offer is kept.
Int32Value takeFreeEnergy(Role& role) {
    auto& flags = role.flags();
    const auto take = freeEnergyTakeAt(role.world.calendar().tm_hour, flags.energy_free_status());
    if (!take.in_time) refuse(ERROR_ENERGY_FREE_TIME, kNotNow);
    require(take.window.has_value(), ERROR_REWARD_GOT);
    flags.set_energy_free_status(flags.energy_free_status() | 1 << take.window->number);
    grant(role, REWARD_TYPE_ENERGY, kFreeEnergy);
    return PROTO<Int32Value>(kFreeEnergy);
}

}  // namespace

void addFreeEnergy(Rules& rules) {
    rules.on(ENERGY_FREE_GET, takeFreeEnergy);
    rules.on_new_day.push_back([](Role& role) { role.flags().set_energy_free_status(0); });
}

}  // namespace sandbox
