// Carriers: making them from pieces, their stars, levels bought with energy or diamonds or fed from the bag, and
// qualities; and the
// stars of heroes, which the same star-up screen raises.

#include "app/comm/Bounds.h"
#include "app/comm/CarrierGrowth.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MercenaryStarRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

using korvane::CarrierGrowth::Mode;

constexpr int kFirstQuality = 10;

/// Carrier pieces have a shortage of their own, which leads the player to where they are won.
void payPieces(Role& role, int piece_id, int count) {
    if (amountOwned(role, piece_id) < count)
        refuse(ERROR_CARRIER_PIECE_LESS, Words{"载具碎片不足", "Not enough carrier pieces"});
    pay(role, piece_id, count);
}

int rollMultiplier(Role& role, int level, Mode mode) {
    const auto weights = korvane::CarrierGrowth::weightsOf(level, mode);
    int total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    return korvane::CarrierGrowth::multiplierOf(weights, total > 0 ? role.world.random().between(1, total) : 0);
}

CarrierInfo makeCarrier(Role& role, const Int32ID& request) {
    const auto row = require(csv<CarrierRow>(request.id(), 1, kFirstQuality), ERROR_CARRIER_CONFIG);
    require(!findBy(role.carriers(), &CarrierInfo::carrier_id, request.id()), ERROR_CARRIER_SAME_NAME);
    if (row->preposing_id() > 0 && row->preposing_lv() > 0) {
        const auto* before = findBy(role.carriers(), &CarrierInfo::carrier_id, row->preposing_id());
        if (!before || before->level() < row->preposing_lv())
            refuse(ERROR_CARRIER_PRE_LEVEL, Words{"前置载具等级不足", "The carrier before it is not far enough yet."});
    }
    payPieces(role, row->piece_id(), row->need_exp());
    auto& carrier = addCarrier(role, request.id());
    carrier.set_exp_times_1(1);
    carrier.set_exp_times_2(1);
    return role.refreshed(carrier);
}

CarrierInfo raiseCarrierStar(Role& role, const Int64ID& request) {
    auto& carrier = role.carrier(request.id());
    const auto next = csv<CarrierRow>(carrier.carrier_id(), carrier.star() + 1, carrier.quality());
    if (!next) refuse(ERROR_CARRIER_STAR_MAX, Words{"载具已达最高星级", "This carrier has all its stars."});
    payPieces(role, next->piece_id(), next->need_exp());
    carrier.set_star(next->star());
    return role.refreshed(carrier);
}

/// The level that the carrier may reach now; refuses when it has reached it.
int openCap(Role& role, const CarrierInfo& carrier) {
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    const int cap = korvane::CarrierGrowth::levelCap(row, role.player().level());
    if (carrier.level() >= cap) {
        if (carrier.level() < row->intensify_lv()) refuse(ERROR_PLAYER_LEVEL_LESS);
        refuse(ERROR_CARRIER_LEVEL_FULL_QUALITY,
               Words{"载具已达当前品质的等级上限", "Raise the carrier's quality to go further."});
    }
    return cap;
}

/// One enhancement, its experience times the multiplier rolled for it; then the mode's next multiplier is rolled.
CarrierInfo enhanceCarrier(Role& role, const Int64IDValue& request) {
    auto& carrier = role.carrier(request.id());
    require(request.value() == int(Mode::Normal) || request.value() == int(Mode::Advanced), ERROR_REQUEST_PARAM_ERROR);
    const auto mode = static_cast<Mode>(request.value());
    const int cap = openCap(role, carrier);
    const auto price = korvane::CarrierGrowth::priceOf(carrier.level(), mode);
    pay(role, price.item_id, price.count);
    const int times = std::max(1, mode == Mode::Normal ? carrier.exp_times_1() : carrier.exp_times_2());
    const auto after = korvane::CarrierGrowth::addExp({carrier.level(), carrier.exp()}, price.exp_add * times, cap);
    carrier.set_level(after.level);
    carrier.set_exp(after.exp);
    if (mode == Mode::Normal) {
        carrier.set_exp_times_1(rollMultiplier(role, after.level, mode));
    } else {
        carrier.set_exp_times_2(rollMultiplier(role, after.level, mode));
    }
    return role.refreshed(carrier);
}

/// Once the level has reached the quality's threshold, for the coins and the item of the row at the next quality.
CarrierInfo raiseCarrierQuality(Role& role, const Int64ID& request) {
    auto& carrier = role.carrier(request.id());
    const auto next = korvane::CarrierGrowth::nextQuality(carrier.carrier_id(), carrier.star(), carrier.quality());
    if (!next) refuse(ERROR_REQUEST_PARAM_ERROR, Words{"载具已达最高品质", "This carrier is at its best quality."});
    if (carrier.level() < korvane::CarrierGrowth::qualityThreshold(carrier.quality())) refuse(ERROR_CARRIER_LEVEL_LOW);
    pay(role, REWARD_TYPE_MONEY, next->up_quality_money());
    pay(role, next->up_quality_id(), next->up_quality_exp());
    carrier.set_quality(next->quality());
    return role.refreshed(carrier);
}

MercenaryInfo raiseHeroStar(Role& role, const Int64ID& request) {
    auto& hero = role.hero(request.id());
    require(hero.unlock() != 0, ERROR_HERO_LOCKED);
    hero.set_star(std::max(hero.star(), 1));
    const auto next = csv<MercenaryStarRow>(csv<MercenaryRow>(hero.mercenary_id())->hero_type(), hero.star() + 1);
    if (!next) refuse(ERROR_HERO_STAR_LEVEL, Words{"英雄已达最高星级", "This hero has all his stars."});
    pay(role, next->piece_id(), next->need_exp());
    hero.set_star(next->star());
    return role.refreshed(hero);
}

/// The carriers that the veteran lacks can be made at once: their forerunners have the level, and the quality for it.
void readyForerunners(Role& role) {
    for (const auto& row : csvAll<CarrierRow>()) {
        if (row->star() != 1 || row->quality() != kFirstQuality || row->preposing_id() <= 0) continue;
        if (findBy(role.carriers(), &CarrierInfo::carrier_id, row->id())) continue;
        auto* before = findBy(role.carriers(), &CarrierInfo::carrier_id, row->preposing_id());
        if (!before || before->level() >= row->preposing_lv()) continue;
        while (csv<CarrierRow>(before->carrier_id(), before->star(), before->quality())->intensify_lv() <
                   row->preposing_lv() &&
               korvane::CarrierGrowth::nextQuality(before->carrier_id(), before->star(), before->quality())) {
            before->set_quality(before->quality() + 10);
        }
        before->set_level(row->preposing_lv());
    }
}

/// Experience items from the bag, up to the same cap.
CarrierInfo feedCarrier(Role& role, const MercenaryLevelUp& request) {
    const auto item = require(csv<ItemRow>(request.item_id()), ERROR_ITEM_CONFIG);
    require(item->item_type() == ITEM_TYPE_CARRIER_EXP, ERROR_REQUEST_PARAM_ERROR);
    const int cap = openCap(role, role.carrier(request.id_mercenary()));
    pay(role, request.item_id(), request.item_num());
    auto& carrier = role.carrier(request.id_mercenary());
    const auto gain = clampToInt(std::int64_t{item->contain_num().value_or(0)} * request.item_num());
    const auto after = korvane::CarrierGrowth::addExp({carrier.level(), carrier.exp()}, gain, cap);
    carrier.set_level(after.level);
    carrier.set_exp(after.exp);
    return role.refreshed(carrier);
}

/// The enhancement's request and the bag's share the command: one that names a count of an item feeds it, any other
/// enhances in the mode that its second field names.
CarrierInfo raiseCarrierLevel(Role& role, const MercenaryLevelUp& request) {
    if (request.item_num() > 0) return feedCarrier(role, request);
    return enhanceCarrier(role, PROTO<Int64IDValue>(request.id_mercenary(), request.item_id()));
}

}  // namespace

void addCarriers(Rules& rules) {
    rules.on<Int32ID>(CARRIER_MAKE, makeCarrier);
    rules.on<Int64ID>(CARRIER_STAR_UP, raiseCarrierStar);
    rules.on<MercenaryLevelUp>(CARRIER_LEVEL_UP, raiseCarrierLevel);
    rules.on<Int64ID>(CARRIER_QUALITY_UP, raiseCarrierQuality);
    rules.on<Int64ID>(HERO_STAR_UP, raiseHeroStar);
    rules.on_veteran.push_back(readyForerunners);
}

}  // namespace sandbox
