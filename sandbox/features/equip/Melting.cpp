// The workshop: splitting pieces into materials, and resetting a gun's enhancement for its materials.

#include <set>

#include "app/comm/Bounds.h"
#include "app/comm/EquipRules.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// As many as the workshop's slots.
constexpr int kMostSplit = 5;

/// Each piece gives a draw of its `random_id` pool and the refine stones spent on it.
MissionRewardList splitPieces(Role& role, const Int64Array& request) {
    const auto& ids = request.array();
    require(!ids.empty() && ids.size() <= kMostSplit, ERROR_REQUEST_PARAM_ERROR);
    // A set drops repeats, so ids 7, 7 and 9 leave two entries against three and are refused;
    // otherwise one piece would yield materials twice.
    require(std::set<std::int64_t>(ids.begin(), ids.end()).size() == static_cast<std::size_t>(ids.size()),
            ERROR_REQUEST_PARAM_ERROR);
    Goods returns;
    // This pass only checks the pieces and collects their returns. They are taken in a later loop,
    // so a piece that cannot be split is refused before any other is gone.
    for (const auto id : ids) {
        const auto& piece = role.item(id);
        const auto row = csv<EquipRow>(piece.item_id());
        require(row && csv<ItemRow>(piece.item_id())->item_type() == ITEM_TYPE_EQUIP && row->can_split() != 0,
                ERROR_ITEM_CANNOT_SPLIT);
        if (!csvPool(row->random_id()).empty())
            std::ranges::copy(drawPool(role, row->random_id()), std::back_inserter(returns));
        const auto stones = EquipRules::refineStonesSpent(piece.item_id(), piece.equip_info().refine_lv());
        returns.push_back({stones.item_id, clampToInt(stones.count)});
    }
    for (const auto id : ids) takeFromStack(role, id, 1);
    // Entries for the same item are merged, so 2 and 3 of one item become a single grant of 5. The
    // sums are 64-bit and are clamped to int only at the end.
    std::map<int, std::int64_t> totals;
    for (const auto& [item_id, count] : returns) totals[item_id] += count;
    Goods merged;
    for (const auto& [item_id, count] : totals) merged.push_back({item_id, clampToInt(count)});
    return grant(role, merged);
}

GunInfo resetGun(Role& role, const Int64ID& request) {
    auto& gun = role.gun(request.id());
    // A gun at enhancement 0 has nothing to return, so a second reset in a row is refused.
    require(gun.enhance() > 0, ERROR_GUN_HAS_RESET);
    // The returns are worked out from the current enhancement, so this must come before it is set
    // to 0.
    const auto returns = EquipRules::gunResetReturns(gun.gun_id(), gun.star(), gun.enhance());
    gun.set_enhance(0);
    for (const auto& [item_id, count] : returns) grant(role, item_id, clampToInt(count));
    return role.refreshed(role.gun(request.id()));
}

}  // namespace

void addMelting(Rules& rules) {
    rules.on<Int64Array>(ITEM_EQUIP_SPLIT, splitPieces);
    rules.on<Int64ID>(GUN_RESET, resetGun);
}

}  // namespace sandbox
