#pragma once

#include <cstdint>

namespace korvane {

/// What a claim of the mail box names in the place of a mail's id to claim every mail that waits.
inline constexpr std::int64_t kEveryMail = -1;

}  // namespace korvane
