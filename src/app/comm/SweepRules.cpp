/*
 * Limits a sweep by the scarcest of the player's means, and counts the runs of the money stages on
 * the player's flags. A stage type is first turned into a kind from 1 to 3, which the functions
 * that read and raise the counters then take.
 */
#include "app/comm/SweepRules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/Prelude.h"
#include "app/comm/Bounds.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

using Flags = LogicMsg_pb::PlayerFlag;

struct MoneyKind {
    int pass_type;
    std::int32_t (Flags::*used)() const;
    void (Flags::*set_used)(std::int32_t);
};

constexpr std::array kMoneyKinds{
    MoneyKind{ConfigMsg_pb::PASS_TYPE_MONEY_1, &Flags::pass_money, &Flags::set_pass_money},
    MoneyKind{ConfigMsg_pb::PASS_TYPE_MONEY_2, &Flags::pass_money_2, &Flags::set_pass_money_2},
    MoneyKind{ConfigMsg_pb::PASS_TYPE_MONEY_3, &Flags::pass_money_3, &Flags::set_pass_money_3},
};

}  // namespace

int SweepLimits::canWipeCount() const {
    // Tickets and diamonds are not added up: 3 tickets and 50 diamonds allow 3 runs.
    const int paid = sweep_times_max > 0 ? sweep_times_max : diamond_times_max;
    // An absent limit takes the value of paid and so never lowers the result. With 8 paid runs,
    // energy for 5 and no daily limit, this gives 5.
    return std::clamp(std::min({paid, energy_times_max.value_or(paid), day_times_max.value_or(paid)}), 0,
                      good_wipe_num);
}

std::optional<int> moneyKindOf(int pass_type) {
    const auto kind = std::ranges::find(kMoneyKinds, pass_type, &MoneyKind::pass_type);
    if (kind == kMoneyKinds.end()) return std::nullopt;
    // Kinds are positions in the table plus one, so reordering its rows would renumber them.
    return kind - kMoneyKinds.begin() + 1;
}

int moneyRunsLeft(const Flags& flags, int money_kind) {
    // Subtracting in 64 bits avoids an overflow before the result is brought back to int. All
    // kinds share one maximum.
    return clampToInt(std::int64_t{flags.pass_money_max()} - (flags.*checkedAt(kMoneyKinds, money_kind - 1).used)());
}

void countMoneyRun(Flags& flags, int money_kind) {
    const auto& kind = checkedAt(kMoneyKinds, money_kind - 1);
    (flags.*kind.set_used)(nextOf((flags.*kind.used)()));
}

}  // namespace korvane
