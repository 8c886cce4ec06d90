#pragma once

#include <string>
#include <string_view>

#include "app/component/loading/LoadingOverlay.h"

namespace korvane {

/// The overlay before a battle between players: the two sides face each other. It shows no percentage.
class VSLoading : public LoadingOverlay {
public:
    /// `info` holds the bytes of a `BattleHPlayerInfoList`.
    VSLoading(const std::string& title, std::string_view desc, std::string_view info);

private:
    void addPlayers(std::string_view info);
    void playEntry();

    Ref<Node> root;
};

}  // namespace korvane
