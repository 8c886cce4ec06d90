#pragma once

#include <string_view>

#include "sandbox/core/Role.h"

namespace sandbox {

/// The price of one spin of the lucky wheel and of ten, in diamonds; the wheel's page shows them.
inline constexpr int kOneSpinPrice = 28;
inline constexpr int kTenSpinPrice = 258;
/// The diamonds that a month or lifetime card gives each day.
inline constexpr int kCardDiamonds = 100;

/// The role's running event of that key, or null.
LogicMsg_pb::Promotion* promotionOf(Role& role, std::string_view key);
/// Tells the role's client of the event as it stands now.
void announcePromotion(Role& role, std::string_view key);

}  // namespace sandbox
