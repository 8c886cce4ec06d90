/*
 * Keeps the one table of shops that the tab strip and the chooser both rely on, with a lookup by
 * type and the check whether a shop may be shown. The table's order is the strip's order, so
 * moving a row moves its tab.
 */
#include "app/module/shop/ShopTabs.h"

#include <algorithm>
#include <array>

#include "app/config/Lang.h"
#include "app/face/FeatureGates.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

constexpr std::array kTabs{
    ShopTab{SHOP_TYPE_NICE, "NICE", Module::SHOP_NICE},
    ShopTab{SHOP_TYPE_EQUIP, "EQUIP", Module::SHOP_EQUIP},
    ShopTab{SHOP_TYPE_HONOR, "HONOR", Module::SHOP_HONOR},
    ShopTab{SHOP_TYPE_LEAGUE, "LEAGUE", Module::SHOP_LEAGUE},
    ShopTab{SHOP_TYPE_TOWER, "TOWER", Module::SHOP_TOWER},
    // The remote arena's shop has no id among the modules, and so no level gate.
    ShopTab{SHOP_TYPE_REMOTE_ARENA, "REMOTE_ARENA", std::nullopt},
    ShopTab{SHOP_TYPE_BLACK, "BLACK", Module::SHOP_BLACK},
};

}  // namespace

std::span<const ShopTab> shopTabs() {
    return kTabs;
}

// Gives null for a type without a row, which callers must test; otherwise the pointer leads into
// the constant table and stays valid.
const ShopTab* shopTabOf(int shop_type) {
    const auto* found = std::ranges::find(kTabs, shop_type, &ShopTab::type);
    return found == kTabs.end() ? nullptr : found;
}

// The first refusal ends the check, so the black market's and the guild's messages never appear
// for a closed module.
bool shopTabCheck(const ShopTab& tab) {
    if (!FeatureGates::isModuleOpen(tab.gate)) return false;
    if (tab.type == SHOP_TYPE_BLACK && !state::comm().isBlackShopOpen()) {
        helper::pop::message(LANG("SHOP_BLACK_NOT_OPEN"));
        return false;
    }
    if (tab.type == SHOP_TYPE_LEAGUE && state::player().league_id() == 0) {
        helper::pop::message(LANG("SHOP_LEAGUE_NOT_OPEN"));
        return false;
    }
    return true;
}

}  // namespace korvane
