// What the shops offer: goods drawn from the shop table, stock that purchases use up, renewals by the clock and paid
// renewals within the day's flags.

#include "sandbox/features/shop/Shops.h"

#include <map>

#include "app/comm/ShopRules.h"
#include "app/csv/rows/ShopRow.h"
#include "app/csv/rows/VipRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// The item of a VIP level's gift is this plus the level.
constexpr int kVipGifts = 4200;
constexpr int kGiftPricePerLevel = 100;
constexpr int kGiftOldPricePerLevel = 300;
/// The goods renew at every such hour of the server's day.
constexpr int kRenewalEvery = 3 * 60 * 60;
/// The black market stays open for this long after it appears.
constexpr int kBlackMarketOpen = 60 * 60;

/// The VIP levels whose gift the role has bought; each is sold once.
const Record<Int32Array> kVipGiftsBought{"vip_gifts_bought"};

bool hasBoughtVipGift(Role& role, int vip) {
    return std::ranges::count(role.get(kVipGiftsBought).array(), vip) > 0;
}

ConfigShopList vipShop(Role& role) {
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
        gift.set_price_old(kGiftOldPricePerLevel * row->vip());
        gift.set_max_buy(hasBoughtVipGift(role, row->vip()) ? 0 : 1);
    }
    return shop;
}

/// A gift is bought one at a time, by a role that has reached its level.
ItemBuyReq buyVipGift(Role& role, const ItemBuyReq& request) {
    const auto shop = vipShop(role);
    const auto* gift = findBy(shop.list(), &ConfigShop::id, request.id());
    require(gift && gift->item_id() == request.item_id() && gift->price() == request.price() &&
                gift->price_type() == request.price_type(),
            ERROR_SHOP_ITEM);
    require(gift->max_buy() > 0, ERROR_SHOP_MAX_BUY);
    require(role.player().vip() >= gift->vip_level(), ERROR_VIP_NOT_ENOUGH);
    pay(role, gift->price_type(), gift->price());
    role.get(kVipGiftsBought).add_array(gift->vip_level());
    grant(role, gift->item_id(), 1);
    role.report({"shop_type_buy", SHOP_TYPE_VIP});
    return request;
}

/// The table's rows of a shop for the role's level, by their group in the table's order.
std::vector<std::vector<ShopRow>> groupsOf(Role& role, int shop_type) {
    std::vector<std::vector<ShopRow>> groups;
    std::map<int, std::size_t> index;
    const int level = role.player().level();
    for (const auto& row : csvList<ShopRow>()) {
        if (row->shop_type() != shop_type || level < row->min_level() || level > row->max_level()) continue;
        const auto [at, added] = index.try_emplace(row->random_group(), groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(row);
    }
    return groups;
}

/// One row of a group, by the weights of their `rate`.
const ShopRow& drawOne(Role& role, const std::vector<ShopRow>& group) {
    const auto* row = pickByWeight(role.world.random(), group, [](const ShopRow& row) { return row->rate(); });
    return row ? *row : group.front();
}

void drawGoods(Role& role, ConfigShopList& shop) {
    shop.clear_list();
    int slot = 0;
    for (const auto& group : groupsOf(role, shop.type())) {
        const auto& row = drawOne(role, group);
        auto& good = *shop.add_list();
        good.set_id(++slot);
        good.set_shop_type(shop.type());
        good.set_item_id(row->item_id());
        good.set_price_type(row->price_type());
        good.set_price(row->price());
        good.set_max_buy(row->max_buy());
        good.set_corner_mark(row->corner_mark());
    }
}

int nextRenewal(const World& world) {
    return world.dayStart() + ((world.now() - world.dayStart()) / kRenewalEvery + 1) * kRenewalEvery;
}

bool hasGoods(Role& role, int shop_type) {
    return !groupsOf(role, shop_type).empty();
}

/// The shop's goods as they stand now, drawn anew when their renewal time has come. Refuses a shop that the role may
/// not open.
ConfigShopList& shopOf(Role& role, int shop_type) {
    require(hasGoods(role, shop_type), ERROR_REQUEST_PARAM_ERROR);
    if (shop_type == SHOP_TYPE_BLACK) {
        if (role.world.now() - role.flags().last_black_shop() >= kBlackMarketOpen) {
            refuse(ERROR_REQUEST_PARAM_ERROR, Words{"黑市已经关闭", "The black market is closed"});
        }
    }
    if (shop_type == SHOP_TYPE_LEAGUE) require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    auto& shops = *role.get(kOffers).mutable_shops();
    auto* shop = findBy(shops, &ConfigShopList::type, shop_type);
    if (!shop) {
        shop = shops.Add();
        shop->set_type(shop_type);
    }
    if (role.world.now() >= shop->shop_refresh_time()) {
        drawGoods(role, *shop);
        shop->set_shop_refresh_time(nextRenewal(role.world));
    }
    return *shop;
}

ItemBuyReq buy(Role& role, const ItemBuyReq& request) {
    if (request.shop_type() == SHOP_TYPE_VIP) return buyVipGift(role, request);
    auto& shop = shopOf(role, request.shop_type());
    auto* good = findBy(*shop.mutable_list(), &ConfigShop::id, request.id());
    // A good that is no longer the one on the buyer's list, or at another price, is not sold.
    require(good && good->item_id() == request.item_id() && good->price() == request.price() &&
                good->price_type() == request.price_type(),
            ERROR_SHOP_ITEM);
    require(request.item_num() >= 1, ERROR_REQUEST_PARAM_ERROR);
    require(request.item_num() <= korvane::shopQuantityCap(good->max_buy()), ERROR_SHOP_MAX_BUY);
    const auto item_id = good->item_id();
    pay(role, good->price_type(), static_cast<std::int64_t>(good->price()) * request.item_num());
    if (good->max_buy() >= 0) good->set_max_buy(good->max_buy() - request.item_num());
    grant(role, item_id, request.item_num());
    role.report({"shop_type_buy", request.shop_type()});
    return request;
}

ConfigShopList renew(Role& role, int shop_type) {
    const auto* renewals = require(korvane::shopRenewalsOf(shop_type), ERROR_REQUEST_PARAM_ERROR);
    auto& shop = shopOf(role, shop_type);
    auto& flags = role.flags();
    require(renewals->left(flags) > 0, ERROR_REFRESH_TIMES_MAX);
    const int done = (flags.*renewals->done)();
    if (amountOwned(role, korvane::kShopRenewalTicket) > 0) {
        pay(role, korvane::kShopRenewalTicket, 1);
    } else {
        pay(role, REWARD_TYPE_POINT, korvane::shopRenewalCost(done));
    }
    (flags.*renewals->set_done)(done + 1);
    drawGoods(role, shop);
    role.report({"shop_type_refresh", shop_type});
    return shop;
}

}  // namespace

void addShops(Rules& rules) {
    rules.on<Int32ID>(ITEM_SHOP_LIST, [](Role& role, const Int32ID& type) {
        return type.id() == SHOP_TYPE_VIP ? vipShop(role) : shopOf(role, type.id());
    });
    rules.on<Int32ID>(ITEM_SHOP_REFRESH, [](Role& role, const Int32ID& type) { return renew(role, type.id()); });
    rules.on<ItemBuyReq>(ITEM_BUY, buy);
}

}  // namespace sandbox
