#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"

/// The receipt of the simulated phone's store, which names what was paid and is signed with the store's own key. The
/// client passes it on as it came; the web service credits the order that it names and no other.
namespace korvane::store_receipt {

struct Purchase {
    std::int64_t order_id = 0;
    /// As the store sells it: the column of `recharge` for the phone's channel.
    std::string product_id;
    /// In the currency of `recharge`'s `price`.
    int amount = 0;
};

/// What the product costs: a row of `recharge`, or an offer of `limit_shop`. Nothing for a product that does not exist.
std::optional<int> priceOf(int recharge_id);

/// The store's answer to a paid purchase: `orderid`, `signdata` (a JSON text of `orderId`, `productId` and `amount`)
/// and `signature`, over `signdata`.
std::string sign(const Purchase& purchase, std::string_view store_key);

/// What a receipt names, when the store's key made its signature.
std::optional<Purchase> read(std::string_view receipt, std::string_view store_key);

/// The store's key, from "store.json" beside the programs, which the simulated phone and the sandbox read and the
/// client's settings do not hold. Throws an error that names the file when it holds none.
std::string storeKey(const engine::Path& file = engine::resourceFolder().parent_path() / "sandbox" / "store.json");

}  // namespace korvane::store_receipt
