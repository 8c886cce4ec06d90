#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "bench/screens/Samples.h"

namespace bench {
namespace {

/// A box from which one of a hero's fragments is chosen; the veteran holds some.
constexpr int kChoiceBox = 4102;
/// A fragment that elite stages drop.
constexpr int kFragment = 7105;

}  // namespace

void addBagSamples(ScreenSamples& samples) {
    samples.popup<korvane::BagChoseArgs>(
        [] { return korvane::BagChoseArgs{korvane::state::item().getItem(kChoiceBox, ConfigMsg_pb::ITEM_PAGE_BAG)}; });
    samples.popup<korvane::BagDetailArgs>([] {
        const auto piece = korvane::state::item().getBagItems(korvane::BagTabType::EQUIP).front();
        return korvane::BagDetailArgs{*piece};
    });
    // What the first floor of the tower gives a player of the veteran's level.
    samples.popup<korvane::TowerRewardsArgs>([] { return korvane::TowerRewardsArgs{.tower_index = 8, .tower = 1}; });
    samples.popup<korvane::AccGetArgs>([] { return korvane::AccGetArgs{.item_id = kFragment, .num = 7}; });
}

}  // namespace bench
