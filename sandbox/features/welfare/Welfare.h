#pragma once

#include <string_view>

#include "sandbox/core/Records.h"
#include "sandbox/features/welfare/Welfare.pb.h"

namespace sandbox {

inline const Record<SignInMonth> kSignIn{"sign_in"};
inline const Record<OnlineDay> kOnline{"online"};
inline const Record<WelfareGifts> kWelfareGifts{"welfare_gifts"};

// The gift codes that the sandbox knows: one that pays once to each role, one that somebody has used up already.
inline constexpr std::string_view kGiftCode = "FRONT2026";
inline constexpr std::string_view kSpentGiftCode = "FRONT2025";

}  // namespace sandbox
