#pragma once

#include <cstdint>

namespace korvane::result {

/// Whether the account is the player's own.
bool isPlayer(std::int64_t account_id);

}  // namespace korvane::result
