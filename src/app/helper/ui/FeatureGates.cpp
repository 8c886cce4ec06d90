/*
 * Decides whether a feature is open to the player, by VIP rank, by level, or by a mask of closed
 * modules in the player's state. The first two can explain a refusal in a message, while the mask
 * check only logs a name it does not know.
 */
#include "app/face/FeatureGates.h"

#include <algorithm>
#include <cctype>

#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/Schema.h"

namespace korvane {

bool FeatureGates::isVIPOpen(GameConfig::VIP needed, std::string_view text_key) {
    const auto need_vip = static_cast<int>(needed);
    const auto now_vip = state::player().vip();
    if (now_vip >= need_vip) return true;
    helper::pop::message(LANG(text_key, {{"need_vip", need_vip}, {"now_vip", now_vip}}));
    return false;
}

bool FeatureGates::isModuleOpen(std::optional<Module> feature, bool silent) {
    if (!feature) return true;
    const auto row = csv<FunctionGuideRow>(static_cast<int>(*feature));
    // A feature without a row has no level to reach, and counts as open.
    if (!row || state::player().level() >= row->open_lv()) return true;
    if (!silent) helper::pop::message(LANG("MODULE_OPEN_HINT", {{"name", row->name()}, {"level", row->open_lv()}}));
    return false;
}

bool FeatureGates::isFunctionClose(std::string_view name) {
    if (!state::loggedIn()) return false;
    auto constant = fmt::format("GAME_MODULE_{}", name);
    std::ranges::transform(constant, constant.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // The constant's value is a bit position: a value of 3 tests the mask against 8. An unknown
    // name counts as not closed.
    const auto bit = schema::constant(constant);
    if (!bit) log::warning("{} not exists!", constant);
    return bit && (state::player().game_module_close() >> *bit & 1) != 0;
}

}  // namespace korvane
