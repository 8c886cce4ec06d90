#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LogicMsg_pb {
class SubInfoList;
}

// What the cash mall's service page shows of the `calvine_shop` rows and of the player's running services.
namespace korvane::cashmall {

/// One product that can be ordered.
struct Offer {
    int recharge_id = 0;
    double price = 0;
};

/// The two prices of one period: a subscription that renews, and the days paid for once.
struct Period {
    int days = 0;
    std::optional<Offer> subscription;
    std::optional<Offer> single;
};

struct Service {
    int sub_id = 0;
    /// Of the service's first row.
    int first_row = 0;
    /// By days, shortest first.
    std::vector<Period> periods;
    /// While the player's service runs: the days that it has left, never below 0.
    std::optional<int> days_left;
};

/// A row of `calvine_shop`, as much as the grouping needs.
struct ShopRow {
    int recharge_id = 0;
    int sub_id = 0;
    int days = 0;
    int sub_type = 0;
    double price = 0;
};

/// The rows of `sub_type` 1 renew, those of 2 are paid once.
inline constexpr int kSubscription = 1;
inline constexpr int kSingleOrder = 2;

/// One entry per service, in the order of their first rows: packages (0 days) and rows without a service are left
/// out, as is a row of a `sub_type` that is neither price. Of two rows of one price and period the first counts.
std::vector<Service> services(const std::vector<ShopRow>& rows, const LogicMsg_pb::SubInfoList& running);

/// Of the table as it is loaded.
std::vector<ShopRow> shopRows();

}  // namespace korvane::cashmall
