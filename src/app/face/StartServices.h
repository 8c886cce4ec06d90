#pragma once

#include "app/Prelude.h"

namespace korvane {

/// What the publisher's kit asks of the running application's start-up.
class StartServices {
public:
    /// When the kit is ready: the partners' logos, then the tables and the way to the first scene. Once a run.
    static void startLogo();
    /// Decodes the sprite sheets that every screen shares.
    static void loadCommonResources();
};

}  // namespace korvane
