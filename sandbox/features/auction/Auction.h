#pragma once

#include <cstdint>

#include "sandbox/core/Records.h"
#include "sandbox/features/auction/Auction.pb.h"

namespace sandbox {

class World;

/// The lots that every role sees, kept by the world.
inline const Record<AuctionHouse> kAuctionHouse{"auction_house"};

/// The rival bot outbids a role's bid this many seconds later, while the price is below the lot's cap.
inline constexpr double kRivalSeconds = 3;
/// The time that a medal bought outright holds, paused until it is used.
inline constexpr int kBoughtMedalSeconds = 3 * 24 * 60 * 60;

/// Puts the first lots up when the house is empty, and gives the house.
AuctionHouse& auctionHouse(World& world);
/// Stops the rival bot from bidding on any lot.
void holdAuctionRival(World& world);

}  // namespace sandbox
