/*
 * Decides when guns deserve a red hint for enhancing, for a new star or for remodelling. Each of
 * the three has a rule for a single gun, and the remaining rules combine those through isLit for
 * different lists of guns. GunStoreCheak adds a piece test of its own, which needs no gun record.
 */
#include "app/comm/GunGrowth.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/GunRemodelRow.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

/// `slot` counts from 0.
bool canRemodel(const LogicMsg_pb::GunInfo& gun, int slot) {
    // The table counts slots from 1, so slot 0 reads row 1.
    const auto row = csv<GunRemodelRow>(gun.gun_id(), slot + 1);
    const auto& values = gun.mod_values(slot).array();
    if (values.empty() || !row || slot >= gun.mod_limits_size()) return false;
    const auto& limits = gun.mod_limits(slot).array();
    // The list of raises may be shorter than the list of slots; a slot past its end has had none.
    const int raises = slot < gun.mod_limit_ups().array_size() ? gun.mod_limit_ups().array(slot) : 0;
    const auto position =
        GunGrowth::positionOf(row, {values.begin(), values.end()}, {limits.begin(), limits.end()}, raises);
    // With all attributes at their maximum, only a limit that can still be raised keeps the hint,
    // and no material is asked for. Otherwise the material for the present position must be in the
    // bag.
    if (position.is_all_attr_max) return !position.is_all_limit_max;
    return holds(position.stuff_id, position.stuff_count);
}

}  // namespace

bool GunUpCheak(int gun_id) {
    const auto gun = state::weapon().getGun(gun_id);
    if (!gun || gun->enhance() >= player().level()) return false;
    const auto row = csv<GunRow>(gun->gun_id(), gun->star());
    if (!row || !csv<GunRow>(gun->gun_id(), 1)) return false;
    const auto price = GunUtil::calcExpend({gun->gun_id(), row->series(), gun->enhance()}, state::item().holdings());
    // A gun at the last level that the tables price has none to buy, whatever the player's level.
    return price.level > gun->enhance() && !price.money_short && !price.items_short;
}

bool GunShenCheak(int gun_id) {
    const auto gun = state::weapon().getGun(gun_id);
    // A gun that is not owned counts as star 0, so the same rule covers obtaining it.
    const int star = gun ? gun->star() : 0;
    const auto next = csv<GunRow>(gun_id, nextKey(star));
    if (star == GunUtil::ui_star_max || !next) return false;
    // Common pieces stand in for the gun's own: with 50 needed and 20 common ones held, 30 of its
    // own are enough.
    return holds(next->piece_id(), next->need_exp() - state::item().getItemNum(GameConfig::COMM_GUN_PIECE_ID));
}

bool GunGaiCheck(int gun_id) {
    const auto gun = state::weapon().getGun(gun_id);
    // The bound is mod_values_size because canRemodel reads that slot's values before any check. A
    // missing gun ends the loop at once.
    for (int slot = 0; gun && slot < gun->mod_values_size(); ++slot) {
        if (canRemodel(*gun, slot)) return true;
    }
    return false;
}

bool GunLastCheck(int gun_id) {
    return isLit(RedTypes::GunShen(gun_id)) || isLit(RedTypes::GunUp(gun_id)) || isLit(RedTypes::GunGai(gun_id));
}

bool GunMainCheak(const Records<GunEntry>& guns) {
    // Remodelling is left out here, unlike in GunLastCheck.
    return any_of(guns, [](const auto& gun) {
        return isLit(RedTypes::GunShen(gun->gun_id)) || isLit(RedTypes::GunUp(gun->gun_id));
    });
}

bool GunUpBattleCheck() {
    const auto guns = state::weapon().getAllGunList();
    const auto can_enhance = [](const auto& gun) { return isLit(RedTypes::GunUp(gun->gun_id)); };
    return any_of(guns->main, can_enhance) || any_of(guns->vice, can_enhance);
}

bool GunStoreCheak() {
    return any_of(state::weapon().getAllGunList()->all, [](const auto& gun) {
        const auto next = csv<GunRow>(gun->gun_id, nextKey(gun->star));
        // This count leaves the common pieces out; they enter through the star hint in
        // GunLastCheck.
        return (next && holds(next->piece_id(), next->need_exp())) || GunLastCheck(gun->gun_id);
    });
}

}  // namespace korvane::red_rules
