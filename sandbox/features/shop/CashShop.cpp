// The packages that are sold for money, the revive pack among them.

#include "app/config/GameConfig.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"

namespace sandbox {
namespace {

/// Subscriptions last for days, and the store's top-up products hold no item.
bool isPackage(const CalvineShopRow& row) {
    return row && row->days() == 0 && row->sub_id() != 0;
}

ConfigCalVineShopList listPackages(Role& role) {
    ConfigCalVineShopList shop;
    for (const auto& row : csvAll<CalvineShopRow>()) {
        if (!isPackage(row)) continue;
        auto& offer = *shop.add_list();
        offer.set_recharge_id(row->recharge_id());
        offer.set_sub_id(row->sub_id());
        offer.set_sub_type(row->sub_type());
        offer.set_price(row->price());
        offer.set_name(row->name());
        offer.set_order(row->order());
        offer.set_limit_num(std::max(row->limit_num() - timesBought(role, row->recharge_id()), 0));
    }
    return shop;
}

}  // namespace

void addCashShop(Rules& rules) {
    rules.on(ITEM_CASH_SHOP_LIST, listPackages);
    rules.on_purchase.push_back([](Role& role, int recharge_id) {
        const auto row = csv<CalvineShopRow>(recharge_id);
        if (!isPackage(row)) return;
        // The revive pack is bought in a battle, far from the bag, so it arrives opened.
        const bool opened = recharge_id == GameConfig::RELIVE_RECHARGE_ID;
        grant(role, opened ? drawPool(role, row->sub_id()) : Goods{{row->sub_id(), 1}});
    });
}

}  // namespace sandbox
