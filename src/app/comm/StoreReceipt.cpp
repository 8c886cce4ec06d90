/*
 * Writes and checks signed receipts. Signing puts the purchase into a JSON text, computes a keyed
 * hash of that text and wraps both, with the order id, in an outer JSON. Reading goes the other
 * way and yields a purchase only if the hash matches and each field has the right kind, so both
 * sides need the same store key. A receipt that fails gives an empty result, while a missing key
 * is an error.
 */
#include "app/comm/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "app/csv/rows/LimitShopRow.h"
#include "app/csv/rows/RechargeRow.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"

namespace korvane::store_receipt {
namespace {

using Json = nlohmann::json;

/// A field of the right kind, or nothing.
template <class Value>
std::optional<Value> fieldOf(const Json& object, const char* name) {
    // A missing field and one of the wrong kind look the same to the caller. An integer field
    // refuses 5.0, which JSON holds as a float.
    const auto entry = object.find(name);
    if (entry == object.end()) return std::nullopt;
    if constexpr (std::is_same_v<Value, std::string>) {
        if (!entry->is_string()) return std::nullopt;
    } else if (!entry->is_number_integer()) {
        return std::nullopt;
    }
    return entry->template get<Value>();
}

}  // namespace

std::optional<int> priceOf(int recharge_id) {
    // The recharge table is asked first, so its price wins for an id that stands in both.
    if (const auto product = csv<RechargeRow>(recharge_id)) return product->price();
    if (const auto offer = csv<LimitShopRow>(recharge_id)) return offer->price();
    return std::nullopt;
}

std::string sign(const Purchase& purchase, std::string_view store_key) {
    // Kept as a string and not as a nested object: the signature covers these exact bytes, and
    // writing the object out again could change them.
    const auto signed_data =
        Json{{"orderId", purchase.order_id}, {"productId", purchase.product_id}, {"amount", purchase.amount}}.dump();
    return Json{{"orderid", purchase.order_id},
                {"signdata", signed_data},
                {"signature", engine::hmacHex(store_key, signed_data)}}
        .dump();
}

std::optional<Purchase> read(std::string_view receipt, std::string_view store_key) {
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // is refused below.
    const auto answer = Json::parse(receipt, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    const auto signed_data = fieldOf<std::string>(answer, "signdata");
    // The hash is taken over the text as received, before it is parsed. An absent signature equals
    // no text, so it is refused as well.
    if (!signed_data || fieldOf<std::string>(answer, "signature") != engine::hmacHex(store_key, *signed_data)) {
        return std::nullopt;
    }
    const auto data = Json::parse(*signed_data, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    const auto order_id = fieldOf<std::int64_t>(data, "orderId");
    auto product_id = fieldOf<std::string>(data, "productId");
    const auto amount = fieldOf<int>(data, "amount");
    // The order outside the signed part must be the one inside it, since the client reads that one.
    if (!order_id || !product_id || !amount || fieldOf<std::int64_t>(answer, "orderid") != order_id) {
        return std::nullopt;
    }
    return Purchase{*order_id, std::move(*product_id), *amount};
}

std::string storeKey(const engine::Path& file) {
    const auto settings = Json::parse(engine::readFile(file), nullptr, false);
    const auto key = settings.is_object() ? fieldOf<std::string>(settings, "key") : std::nullopt;
    // An empty key is refused just like a missing one.
    if (!key || key->empty()) engine::fail("{}: the setting key is missing or of the wrong kind", file.string());
    return *key;
}

}  // namespace korvane::store_receipt
