#pragma once

#include <cstdint>

namespace LogicMsg_pb {
class PlayerFlag;
}

// What the currency shops' screens and the server agree on: currencies, renewals and quantities.
namespace korvane {

/// A paid renewal takes one of these before diamonds.
inline constexpr int kShopRenewalTicket = 1002;

/// The day's paid renewals of a shop, done and allowed, as the player's flags count them.
struct ShopRenewals {
    std::int32_t (LogicMsg_pb::PlayerFlag::*done)() const;
    void (LogicMsg_pb::PlayerFlag::*set_done)(std::int32_t);
    std::int32_t (LogicMsg_pb::PlayerFlag::*allowed)() const;

    int left(const LogicMsg_pb::PlayerFlag& flags) const;
};

/// The counters of a shop with a paid renewal; null for a shop without one.
const ShopRenewals* shopRenewalsOf(int shop_type);
/// In diamonds, after that many renewals today: 20, 50, 100, then 200 each; a ticket pays for any of them.
int shopRenewalCost(int renewed);
/// The item id of the currency that a shop shows the balance of; 0 for a shop that shows none.
int shopCurrencyOf(int shop_type);
/// The most pieces that one purchase may take of a good with that `max_buy`; below 0 means no limit.
int shopQuantityCap(int max_buy);

}  // namespace korvane
