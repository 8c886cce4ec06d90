// The packages and the services that are sold for money, the revive pack among them. A package is bought a few times
// and arrives in the bag; a service runs for its days from the delivery of its order.

#include "app/config/GameConfig.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"

namespace sandbox {
namespace {

const Record<SubInfoList> kServices{"cash_services"};
constexpr int kDay = 24 * 3600;

/// Subscriptions last for days, and the store's top-up products hold no item.
bool isPackage(const CalvineShopRow& row) {
    return row && row->days() == 0 && row->sub_id() != 0;
}

bool isService(const CalvineShopRow& row) {
    return row && row->days() > 0 && row->sub_id() != 0;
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

int daysUsed(const World& world, const SubInfo& service) {
    return std::clamp((world.dayStart() - world.dayStart(service.sub_time())) / kDay, 0, service.days());
}

/// The services still running, with the days used counted to today; those that have run out are dropped.
SubInfoList listServices(Role& role) {
    SubInfoList running;
    for (auto service : role.get(kServices).list()) {
        service.set_day_index(daysUsed(role.world, service));
        if (service.day_index() < service.days()) *running.add_list() = service;
    }
    role.get(kServices) = running;
    return running;
}

void startService(Role& role, const CalvineShopRow& row) {
    listServices(role);
    // An order paid elsewhere while the service runs lengthens it, so that no payment goes for nothing.
    if (auto* running = findBy(*role.get(kServices).mutable_list(), &SubInfo::sub_id, row->sub_id())) {
        running->set_days(running->days() + row->days());
        return;
    }
    auto& service = *role.get(kServices).add_list();
    service.set_recharge_id(row->recharge_id());
    service.set_sub_id(row->sub_id());
    service.set_sub_time(role.world.now());
    service.set_pay_time(role.world.now());
    service.set_days(row->days());
    service.set_day_index(0);
    service.set_is_pay_all(row->sub_type() == 2 ? 1 : 0);
    service.set_type(row->sub_type());
}

}  // namespace

void addCashShop(Rules& rules) {
    rules.on(ITEM_CASH_SHOP_LIST, listPackages);
    rules.on(SUB_INFO_LIST, listServices);
    rules.on_purchase.push_back([](Role& role, int recharge_id) {
        const auto row = csv<CalvineShopRow>(recharge_id);
        if (isService(row)) return startService(role, row);
        if (!isPackage(row)) return;
        // The revive pack is bought in a battle, far from the bag, so it arrives opened.
        const bool opened = recharge_id == GameConfig::RELIVE_RECHARGE_ID;
        grant(role, opened ? drawPool(role, row->sub_id()) : Goods{{row->sub_id(), 1}});
    });
}

}  // namespace sandbox
