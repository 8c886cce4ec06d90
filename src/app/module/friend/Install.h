#pragma once

namespace korvane {

class Screens;

/// Registers the friends screen.
void installFriends(Screens& screens);

}  // namespace korvane
