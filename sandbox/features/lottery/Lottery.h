#pragma once

#include "sandbox/core/World.h"
#include "sandbox/features/lottery/Lottery.pb.h"

namespace sandbox {

/// A role's number, best number and points in the week's lottery.
inline const Record<Lottery> kLottery{"lottery"};

}  // namespace sandbox
