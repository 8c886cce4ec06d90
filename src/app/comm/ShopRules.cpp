/*
 * Answers the currency shops' questions from small fixed tables: which counters track a shop's
 * paid renewals, what the next renewal costs, which currency is shown and how many pieces one
 * purchase may take. The counters are held as member pointers, so the same code can read and write
 * them on any player's flags.
 */
#include "app/comm/ShopRules.h"

#include <algorithm>
#include <array>

#include "app/comm/Bounds.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

using F = LogicMsg_pb::PlayerFlag;
using namespace ConfigMsg_pb;

constexpr int kUnlimitedQuantity = 99;
constexpr int kEquipToken = 11009;

struct ShopRenewalRow {
    int shop_type;
    ShopRenewals renewals;
};

// Each row gives the count done, its setter and the count allowed, in that order. The two getters
// have the same type, so swapping them would still compile.
constexpr std::array kRenewals{
    ShopRenewalRow{SHOP_TYPE_NICE,
                   {&F::nice_shop_refresh_times, &F::set_nice_shop_refresh_times, &F::nice_shop_refresh_max}},
    ShopRenewalRow{SHOP_TYPE_EQUIP,
                   {&F::equip_shop_refresh_times, &F::set_equip_shop_refresh_times, &F::equip_shop_refresh_max}},
    ShopRenewalRow{SHOP_TYPE_HONOR,
                   {&F::honor_shop_refresh_times, &F::set_honor_shop_refresh_times, &F::honor_shop_refresh_max}},
    ShopRenewalRow{SHOP_TYPE_LEAGUE,
                   {&F::league_shop_refresh_times, &F::set_league_shop_refresh_times, &F::league_shop_refresh_max}},
};

constexpr std::array kRenewalCosts{20, 50, 100, 200};

}  // namespace

int ShopRenewals::left(const F& flags) const {
    return timesLeft((flags.*allowed)(), (flags.*done)());
}

// The result points into a constant table: it stays valid for the whole run and is not the
// caller's to free.
const ShopRenewals* shopRenewalsOf(int shop_type) {
    const auto* row = std::ranges::find(kRenewals, shop_type, &ShopRenewalRow::shop_type);
    return row == kRenewals.end() ? nullptr : &row->renewals;
}

// The clamp keeps the index inside the table: 0 renewals cost 20, 7 take the last entry, 200, and
// a negative count takes the first.
int shopRenewalCost(int renewed) {
    return kRenewalCosts[static_cast<std::size_t>(std::clamp(renewed, 0, static_cast<int>(kRenewalCosts.size()) - 1))];
}

int shopCurrencyOf(int shop_type) {
    switch (shop_type) {
        case SHOP_TYPE_EQUIP: return kEquipToken;
        case SHOP_TYPE_HONOR: return REWARD_TYPE_BULLET_SHELL;
        case SHOP_TYPE_LEAGUE: return REWARD_TYPE_CONTRIBUTION;
        case SHOP_TYPE_TOWER: return REWARD_TYPE_TOWER_STAR;
        case SHOP_TYPE_REMOTE_ARENA: return REWARD_TYPE_RA_MARITAL;
        // SHOP_TYPE_NICE ends here too, although it has a paid renewal.
        default: return 0;
    }
}

int shopQuantityCap(int max_buy) {
    return max_buy < 0 ? kUnlimitedQuantity : max_buy;
}

}  // namespace korvane
