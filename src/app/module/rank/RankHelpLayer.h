#pragma once

namespace korvane {

/// The leaderboards' rules, opened on the running scene by making one.
class RankHelpLayer {
public:
    RankHelpLayer();
};

}  // namespace korvane
