#pragma once

namespace korvane {

/// The help of the gift scene and of the gift choice, as a pop-up on the running scene.
class GiftHelpLayer {
public:
    enum class Kind { Main = 1, Select = 2 };

    static void open(Kind kind);
};

}  // namespace korvane
