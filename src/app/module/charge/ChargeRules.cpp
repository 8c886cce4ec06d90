/*
 * Decides which of the server's products the top-up list may show, and works out the figures of
 * the VIP header. soldHere puts a list through isSoldHere product by product, while vipProgress
 * stands apart and needs only the score and two table rows. Nothing is kept between calls.
 */
#include "app/module/charge/ChargeRules.h"

#include <cmath>

#include <fmt/format.h>

#include "app/csv/rows/RechargeRow.h"
#include "app/csv/rows/VipRow.h"
#include "app/protobuf/config/Shop.pb.h"

namespace korvane::charge {

bool isSoldHere(const ConfigMsg_pb::ConfigRecharge& product, const Storefront& storefront) {
    if (product.recharge_id() >= kFirstHiddenRecharge) return false;
    const auto row = csv<RechargeRow>(product.recharge_id());
    if (!row) return false;
    // The column is looked up by a name built at run time, so the cell itself is tested before its
    // text. A filled cell settles the matter before the platform flags are read.
    if (const auto cell = row.cell("channel_" + storefront.main_channel); cell && !cell.text().empty()) return true;
    switch (storefront.platform) {
        case Platform::Desktop: return true;
        case Platform::Android: return row->andriod() > 0;
        case Platform::Ios: return row->ios() > 0;
    }
    return false;
}

std::vector<ConfigMsg_pb::ConfigRecharge> soldHere(const ConfigMsg_pb::ConfigRechargeList& list,
                                                   const Storefront& storefront) {
    std::vector<ConfigMsg_pb::ConfigRecharge> products;
    for (const auto& product : list.list()) {
        if (isSoldHere(product, storefront)) products.push_back(product);
    }
    return products;
}

VipProgress vipProgress(int vip, std::int64_t vip_score, std::int64_t next_vip_exp) {
    const auto here = csv<VipRow>(vip);
    const auto next = csv<VipRow>(vip + 1);
    if (!next) return {.level = vip, .next_level = vip, .percent = 100, .at_top = true};
    const std::int64_t from = here ? here->fee() : 0;
    const std::int64_t span = next->fee() - from;
    // With fees of 100 and 400 and a score of 112, gained is 12 and span 300: the text reads
    // "12/300" and the percentage is 4.
    const std::int64_t gained = vip_score - from;
    // Fees that do not rise give 100 instead of a division by zero.
    const double percent = span > 0 ? std::clamp(100.0 * static_cast<double>(gained) / span, 0.0, 100.0) : 100;
    return {.level = vip,
            .next_level = vip + 1,
            .percent = percent,
            .progress = fmt::format("{}/{}", gained, span),
            .diamonds_needed = next_vip_exp - vip_score};
}

}  // namespace korvane::charge
