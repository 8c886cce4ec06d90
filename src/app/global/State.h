#pragma once

namespace korvane::state {

/// False before the first login, while every manager's accessor throws. After an account switch the old state stays
/// until the next login.
bool loggedIn();

}  // namespace korvane::state
