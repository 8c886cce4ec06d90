#pragma once

namespace korvane {

class MsgCenter;

/// Lets the server channel raise the waiting indicator and show the errors of replies.
void installChannelDisplay(MsgCenter& net);

}  // namespace korvane
