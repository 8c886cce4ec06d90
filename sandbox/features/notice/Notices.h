#pragma once

namespace sandbox {

class Rules;

/// Puts the sandbox's own notices on the board, from the next login on. The program does so; in a test the board
/// stays empty unless it asks, since it would open over the city after every login.
void postWelcomeNotices(Rules& rules);

}  // namespace sandbox
