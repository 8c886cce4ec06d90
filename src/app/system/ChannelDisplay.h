#pragma once

namespace korvane {

class MyApp;

/// Lets the server channel raise the waiting indicator and show the errors of replies.
void installChannelDisplay(MyApp& application);

}  // namespace korvane
