#pragma once

#include <optional>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/config/Module.h"

namespace korvane {

/// The application's gates. A closed one tells the player why with a floating message.
/// `FeatureGates::isModuleOpen(Module::Mail)` needs this header alone.
class FeatureGates {
public:
    /// The text of `text_key` gets `need_vip` and `now_vip`.
    static bool isVIPOpen(GameConfig::VIP needed, std::string_view text_key);
    /// Whether the player's level has reached the feature's. No feature, or one without a row, is open.
    static bool isModuleOpen(std::optional<Module> feature, bool silent = false);
    /// Whether the server has switched off `GAME_MODULE_<name>`, in any case of letters. It shows no message.
    static bool isFunctionClose(std::string_view name);
};

}  // namespace korvane
