#pragma once

namespace korvane {

class MyApp;

/// Registers the friends screen.
void installFriends(MyApp& application);

}  // namespace korvane
