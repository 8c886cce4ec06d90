// Guns: making them from pieces, their enhancement, stars by segments, remodelling, activation bonuses and sets.

#include "app/comm/GunGrowth.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/GunGroupRow.h"
#include "app/csv/rows/GunRemodelRow.h"
#include "app/csv/rows/GunRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

using korvane::GunGrowth::EnhanceVerdict;

// Checks run before any payment: the gun needs a row at star 1 with an item and a group type of 0
// or more, and the role must not hold the same gun_id yet. Being refused therefore costs no
// pieces.
GunInfo makeGun(Role& role, const Int32ID& request) {
    const auto row = require(csv<GunRow>(request.id(), 1), ERROR_GUN_CONFIG);
    require(row->item_id() != 0 && row->gun_group_type() >= 0, ERROR_GUN_CONFIG);
    require(!findBy(role.guns(), &GunInfo::gun_id, request.id()), ERROR_GUN_SAME_NAME);
    // The star 1 row's need_exp serves here as the number of pieces to pay.
    pay(role, row->piece_id(), row->need_exp());
    return role.refreshed(addGun(role, request.id()));
}

/// One level, never past the player's own. A single short item is named; several ask to be bought together.
GunInfo enhanceGun(Role& role, const Int64ID& request) {
    auto& gun = role.gun(request.id());
    const auto row = csv<GunRow>(gun.gun_id(), gun.star());
    // The price is worked out against what the role holds now, so it carries both the cost and
    // what is short. It has to be taken before the payments below, which change those holdings.
    const auto price = korvane::GunUtil::calcExpend({gun.gun_id(), row->series(), gun.enhance()}, holdingsOf(role));
    // A refusal leaves the function, so no case runs on into the next; Ready alone reaches the
    // payment.
    switch (korvane::GunGrowth::checkEnhance(gun.enhance(), role.player().level(), price)) {
        case EnhanceVerdict::PlayerLevel:
            refuse(ERROR_PLAYER_LEVEL_LESS, Words{"枪械强化等级不能超过战队等级", "A gun cannot pass your own level."});
        case EnhanceVerdict::Top:
            refuse(ERROR_REQUEST_PARAM_ERROR, Words{"枪械已强化至满级", "This gun is fully enhanced."});
        case EnhanceVerdict::CoinsShort: refuse(ERROR_MONEY_NOT_ENOUGH);
        case EnhanceVerdict::ItemShort: refuse(ERROR_ITEM_NOT_ENOUGH, {}, korvane::GunGrowth::shortOf(price).first);
        case EnhanceVerdict::ItemsShort: refuse(ERROR_FACTORY_RES_NOT_ENOUGH);
        case EnhanceVerdict::Ready: break;
    }
    pay(role, REWARD_TYPE_MONEY, price.fee);
    for (const auto& item : price.items) pay(role, item.item_id, item.needed);
    // The new level comes from the price, so the level paid for and the level stored cannot
    // differ.
    gun.set_enhance(price.level);
    return role.refreshed(gun);
}

/// Puts in the gun's own pieces, then common ones, up to what the next star needs.
GunInfo raiseGunStar(Role& role, const Int64ID& request) {
    auto& gun = role.gun(request.id());
    // Stars are rows of the gun table: a gun at star 3 looks up row 4, and a missing row means
    // that there is no higher star.
    const auto next = csv<GunRow>(gun.gun_id(), gun.star() + 1);
    if (!next) refuse(ERROR_GUN_STAR_MAX, Words{"枪械已达最高星级", "This gun has all its stars."});
    const auto deposit = korvane::GunGrowth::starUp({gun.star(), gun.star_exp(), gun.segment()}, next,
                                                    amountOwned(role, next->piece_id()),
                                                    amountOwned(role, GameConfig::COMM_GUN_PIECE_ID));
    // A deposit of nothing is refused, and the gun's own piece is the one named as short. A
    // partial deposit goes through: its pieces are paid and the progress is kept in star_exp and
    // segment.
    if (deposit.own + deposit.common == 0) refuse(ERROR_ITEM_NOT_ENOUGH, {}, next->piece_id());
    pay(role, next->piece_id(), deposit.own);
    pay(role, GameConfig::COMM_GUN_PIECE_ID, deposit.common);
    gun.set_star(deposit.after.star);
    gun.set_star_exp(deposit.after.star_exp);
    gun.set_segment(deposit.after.segment);
    return role.refreshed(gun);
}

// One remodelling position of a gun, as both remodel requests need it. The values and limits are
// references into the gun, so writing to them changes the gun itself, and the struct must not
// outlive it. The raises and position are a snapshot from before any change.
struct Remodel {
    GunRemodelRow row;
    Int32Array& values;
    Int32Array& limits;
    int raises;
    korvane::GunGrowth::Position position;
};

// Finds the position's table row and arrays, and works out its state and costs. Positions count
// from 1 and the arrays from 0, so position 1 is read at index 0. Both size checks must come
// before the arrays are touched.
Remodel remodelAt(GunInfo& gun, int position) {
    const auto row = require(csv<GunRemodelRow>(gun.gun_id(), position), ERROR_REQUEST_PARAM_ERROR);
    require(position <= gun.mod_values_size() && position <= gun.mod_limits_size(), ERROR_REQUEST_PARAM_ERROR);
    auto& values = *gun.mutable_mod_values(position - 1);
    auto& limits = *gun.mutable_mod_limits(position - 1);
    const int raises = gun.mod_limit_ups().array(position - 1);
    const std::vector<int> held(values.array().begin(), values.array().end());
    const std::vector<int> caps(limits.array().begin(), limits.array().end());
    return {row, values, limits, raises, korvane::GunGrowth::positionOf(row, held, caps, raises)};
}

/// Each value below its cap gains a share of its first cap, by chance between the row's bounds.
GunInfo remodelGun(Role& role, const Int64IDValue& request) {
    auto& gun = role.gun(request.id());
    auto remodel = remodelAt(gun, request.value());
    if (remodel.position.is_all_attr_max)
        refuse(ERROR_GUN_MOD_VALUE_MAX, Words{"改造属性已达上限，请先提升上限", "Raise this part's caps first."});
    pay(role, remodel.position.stuff_id, remodel.position.stuff_count);
    for (int i = 0; i < remodel.values.array_size() && i < remodel.limits.array_size(); ++i) {
        // The percentage is drawn anew for every value, so the values of one position can grow by
        // different amounts.
        const int percent = role.world.random().between(remodel.row->attr_add_min(), remodel.row->attr_add_max());
        // The share is of the cap at zero raises, so later raises do not enlarge the gain.
        // Division rounds down: 3 percent of 250 gives 7, while 3 percent of 20 gives 0 and is
        // lifted to 1, so that a paid remodel still moves a value below its cap.
        const int gain = std::max(1, korvane::GunGrowth::capAfter(remodel.row, i, 0) * percent / 100);
        // The cap cuts off any excess: 248 plus 7 under a cap of 250 ends at 250. A value already
        // at its cap stays there.
        remodel.values.set_array(i, std::min(remodel.limits.array(i), remodel.values.array(i) + gain));
    }
    return role.refreshed(gun);
}

// The counterpart of remodelGun: it works when that one refuses, with every value at its cap, and
// makes room for it again. The values themselves are left alone.
GunInfo raiseRemodelCaps(Role& role, const Int64IDValue& request) {
    auto& gun = role.gun(request.id());
    auto remodel = remodelAt(gun, request.value());
    if (!remodel.position.is_all_attr_max)
        refuse(ERROR_REQUEST_PARAM_ERROR, Words{"改造属性尚未达到上限", "This part is not at its caps yet."});
    if (remodel.position.is_all_limit_max)
        refuse(ERROR_GUN_MOD_LIMIT_MAX, Words{"改造上限已无法提升", "This part's caps are final."});
    pay(role, remodel.position.piece_id, remodel.position.piece_count);
    const int raises = remodel.raises + 1;
    gun.mutable_mod_limit_ups()->set_array(request.value() - 1, raises);
    // Caps are computed afresh from the row and the new number of raises, not added to the old
    // caps, so the stored count and the caps must be changed together.
    for (int i = 0; i < remodel.limits.array_size(); ++i)
        remodel.limits.set_array(i, korvane::GunGrowth::capAfter(remodel.row, i, raises));
    return role.refreshed(gun);
}

// Collects the gun_id of every gun held, whether or not a hero carries it, and sends the totals by
// attribute type. Nothing is stored; the sums are made again on each request.
AttributeAddList activationBonuses(Role& role) {
    std::vector<int> owned;
    for (const auto& gun : role.guns()) owned.push_back(gun.gun_id());
    AttributeAddList totals;
    for (const auto& [type, value] : korvane::GunGrowth::activationTotals(owned)) {
        auto& entry = *totals.add_list();
        entry.set_type(type);
        entry.set_value(value);
    }
    return totals;
}

/// Posts the set to the world channel, as a line that opens it with the sharer's guns.
void shareGunSet(Role& role, const Int64ID& request) {
    // The range is checked before the cast to int, since a large id could otherwise narrow to a
    // valid one: 4294967297 would become 1.
    require(request.id() > 0 && request.id() <= std::numeric_limits<int>::max(), ERROR_REQUEST_PARAM_ERROR);
    const auto set = require(csv<GunGroupRow>(static_cast<int>(request.id()), 1), ERROR_REQUEST_PARAM_ERROR);
    ChatReceiveMsg line;
    line.set_channel(CHAT_CHANNEL_WORLD);
    line.set_msg(role.world.say({"分享了枪械套装：", "shared a gun set: "}) + set->name());
    line.set_from_name(role.player().name());
    line.set_from_id(role.player().account_id());
    line.set_from_level(role.player().level());
    line.set_vip(role.player().vip());
    line.set_send_time(role.world.now());
    line.set_link_type(CHAT_LINK_GUN_GROUP);
    line.set_link_value(request.id());
    role.push(CHAT_RECEIVE_MSG, line);
}

}  // namespace

// The request type named for a handler must match its second parameter; activationBonuses takes
// the role alone and so names none.
void addGuns(Rules& rules) {
    rules.on<Int32ID>(GUN_MAKE, makeGun);
    rules.on<Int64ID>(GUN_ENHANCE, enhanceGun);
    rules.on<Int64ID>(GUN_STAR_UP, raiseGunStar);
    rules.on<Int64IDValue>(GUN_MOD_UP, remodelGun);
    rules.on<Int64IDValue>(GUN_MOD_LIMIT_UP, raiseRemodelCaps);
    rules.on(GUN_ACTIVATION_ATTR, activationBonuses);
    rules.on<Int64ID>(GUN_GROUP_CHAT_SEND, shareGunSet);
}

}  // namespace sandbox
