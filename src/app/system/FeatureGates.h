#pragma once

#include <optional>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/config/Module.h"

namespace korvane {

/// The application's gates. A closed one tells the player why with a floating message.
class FeatureGates {
public:
    /// The text of `text_key` gets `need_vip` and `now_vip`.
    bool isVIPOpen(GameConfig::VIP needed, std::string_view text_key) const;
    /// Whether the player's level has reached the feature's. No feature, or one without a row, is open.
    bool isModuleOpen(std::optional<Module> feature, bool silent = false) const;
    /// Whether the server has switched off `GAME_MODULE_<name>`, in any case of letters. It shows no message.
    bool isFunctionClose(std::string_view name) const;
};

}  // namespace korvane
