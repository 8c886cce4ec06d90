// What the shops offer.

#include "app/csv/rows/VipRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// The item of a VIP level's gift is this plus the level.
constexpr int kVipGifts = 4200;
constexpr int kGiftPricePerLevel = 100;

ConfigShopList vipShop() {
    ConfigShopList shop;
    shop.set_type(SHOP_TYPE_VIP);
    for (const auto& row : csvAll<VipRow>()) {
        if (row->vip() == 0) continue;
        auto& gift = *shop.add_list();
        gift.set_id(row->vip());
        gift.set_shop_type(SHOP_TYPE_VIP);
        gift.set_vip_level(row->vip());
        gift.set_item_id(kVipGifts + row->vip());
        gift.set_price_type(REWARD_TYPE_POINT);
        gift.set_price(kGiftPricePerLevel * row->vip());
        gift.set_max_buy(1);
    }
    return shop;
}

}  // namespace

void addShops(Rules& rules) {
    rules.on<Int32ID>(ITEM_SHOP_LIST, [](Role&, const Int32ID& type) {
        require(type.id() == SHOP_TYPE_VIP, ERROR_REQUEST_PARAM_ERROR);
        return vipShop();
    });
}

}  // namespace sandbox
