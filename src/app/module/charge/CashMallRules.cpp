/*
 * Turns the flat shop rows into the services that the mall shows. services() groups the rows by
 * sub_id and then by days, and last joins the player's running services to them; it reads nothing
 * but its arguments, while shopRows() copies them from the loaded table.
 */
#include "app/module/charge/CashMallRules.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane::cashmall {
namespace {

Period& periodOf(Service& service, int days) {
    const auto found = std::ranges::find(service.periods, days, &Period::days);
    if (found != service.periods.end()) return *found;
    // Keeps the periods sorted: 14 goes in between 7 and 30. The insertion can move the other
    // periods, so a reference from an earlier call must not be kept.
    const auto place = std::ranges::upper_bound(service.periods, days, {}, &Period::days);
    return *service.periods.insert(place, Period{.days = days});
}

void addPrice(Period& period, const ShopRow& row) {
    auto& slot = row.sub_type == kSubscription ? period.subscription : period.single;
    if (!slot) slot = Offer{.recharge_id = row.recharge_id, .price = row.price};
}

}  // namespace

std::vector<Service> services(const std::vector<ShopRow>& rows, const LogicMsg_pb::SubInfoList& running) {
    std::vector<Service> shown;
    for (const auto& row : rows) {
        if (row.sub_id == 0 || row.days <= 0) continue;
        if (row.sub_type != kSubscription && row.sub_type != kSingleOrder) continue;
        auto service = std::ranges::find(shown, row.sub_id, &Service::sub_id);
        if (service == shown.end()) {
            // Growing the vector can invalidate iterators, so the new one is taken from insert().
            service = shown.insert(shown.end(), Service{.sub_id = row.sub_id, .first_row = row.recharge_id});
        }
        addPrice(periodOf(*service, row.days), row);
    }
    for (auto& service : shown) {
        const auto entry = std::ranges::find(running.list(), service.sub_id, &LogicMsg_pb::SubInfo::sub_id);
        // A service missing from the running list keeps days_left empty, which the page takes as
        // not running.
        if (entry != running.list().end()) service.days_left = timesLeft(entry->days(), entry->day_index());
    }
    return shown;
}

std::vector<ShopRow> shopRows() {
    std::vector<ShopRow> rows;
    for (const auto& row : csvAll<CalvineShopRow>()) {
        rows.push_back({.recharge_id = row->recharge_id(),
                        .sub_id = row->sub_id(),
                        .days = row->days(),
                        .sub_type = row->sub_type(),
                        .price = row->price()});
    }
    return rows;
}

}  // namespace korvane::cashmall
