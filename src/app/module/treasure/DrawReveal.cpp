/*
 * Holds the rules of a draw that need no screen: whether an entry is a gun to be shown and whether
 * it is already owned, and which text prices another draw. Both work from their arguments and the
 * game's tables, so the reveal can ask again at any step.
 */
#include "app/module/treasure/DrawReveal.h"

#include <algorithm>

#include "app/comm/TreasureRules.h"
#include "app/component/GunDisplay.h"
#include "app/config/Lang.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

using GunUtil::getCsvByItemID;
using GunUtil::isGunItem;

std::optional<GunReveal> revealGun(const std::vector<DrawnItem>& drawn, std::size_t index,
                                   const std::set<int>& owned_guns) {
    if (index >= drawn.size() || !isGunItem(drawn[index].id)) return std::nullopt;
    const auto gun = getCsvByItemID(drawn[index].id);
    if (!gun) return std::nullopt;
    const int gun_id = gun->id();
    bool owned = owned_guns.contains(gun_id);
    // A gun that comes twice in one draw is new at its first entry and owned at the second, though
    // the player's copy lacks it.
    for (std::size_t earlier = 0; earlier < index && !owned; ++earlier) {
        if (!isGunItem(drawn[earlier].id)) continue;
        const auto other = getCsvByItemID(drawn[earlier].id);
        owned = other && other->id() == gun_id;
    }
    return GunReveal{gun, owned};
}

std::string chestPriceLine(const ChestPriceState& state) {
    const bool ten = state.draws >= 10;
    if (!ten && state.free_due && (state.type != kCoinChest || state.coin_draws_today < kFreeCoinDraws)) {
        return LANG("TREASURE_TIME_END");
    }
    // Two keys for each type, single then ten: type 2 gives 3 for one draw and 4 for ten.
    const int first_key = 2 * (std::clamp(state.type, kCoinChest, kEquipChest) - 1) + 1;
    auto price = LANG(fmt::format("TREASURE_MONEY_{}", first_key + (ten ? 1 : 0)));
    if (state.type != kDiamondChest) return price;
    if (ten && state.ten_draw_tickets > 0) return fmt::format(" <*21>{}  {}", state.ten_draw_tickets, price);
    if (!ten && state.one_draw_tickets > 0) return fmt::format("<*20>{}  {}", state.one_draw_tickets, price);
    return price;
}

}  // namespace korvane
