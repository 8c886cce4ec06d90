#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/Platform.h"

namespace ConfigMsg_pb {
class ConfigRecharge;
class ConfigRechargeList;
}  // namespace ConfigMsg_pb

// What the top-up screen shows of the server's products and of the player's VIP level.
namespace korvane::charge {

/// The device and the channel that the products are sold on.
struct Storefront {
    Platform platform = Platform::Desktop;
    /// The publisher channel's id, which names a column of `recharge`.
    std::string main_channel;
};

/// Where a product takes a tap in its row of the list, from the row's bottom left: the band of its place in the row
/// across, and the band of heights that all three share. Between the bands a tap buys nothing.
struct Band {
    double from = 0;
    double to = 0;
};
inline constexpr std::array<Band, 3> kProductBands{{{5, 273}, {285, 555}, {565, 834}}};
inline constexpr Band kProductHeights{16, 168};

/// Ids from this one on are orders of the server's own, never products.
inline constexpr int kFirstHiddenRecharge = 10000;

/// Whether the product is sold here: it has a row of `recharge`, and a product id of the channel or the flag of the
/// platform. The desktop sells every product with a row.
bool isSoldHere(const ConfigMsg_pb::ConfigRecharge& product, const Storefront& storefront);
/// The products sold here, in the server's order.
std::vector<ConfigMsg_pb::ConfigRecharge> soldHere(const ConfigMsg_pb::ConfigRechargeList& list,
                                                   const Storefront& storefront);

/// The header: the level, the next one, and how far the score has come between them.
struct VipProgress {
    int level = 0;
    /// The same level at the top.
    int next_level = 0;
    double percent = 0;
    /// "12/300"; empty at the top.
    std::string progress;
    bool at_top = false;
    std::int64_t diamonds_needed = 0;
};

/// From the `fee` of the `vip` rows of the level and the next. A level without a row counts as the top.
VipProgress vipProgress(int vip, std::int64_t vip_score, std::int64_t next_vip_exp);

}  // namespace korvane::charge
