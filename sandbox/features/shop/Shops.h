#pragma once

#include "sandbox/core/Records.h"
#include "sandbox/features/shop/Shops.pb.h"

namespace sandbox {

/// What each shop offers the role until its next renewal. A test may change the goods.
inline const Record<ShopOffers> kOffers{"shop_offers"};

}  // namespace sandbox
