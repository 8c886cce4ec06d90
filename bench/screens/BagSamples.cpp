#include <algorithm>

#include "app/component/RecordView.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/module/bag/BagOrder.h"
#include "bench/screens/Samples.h"
#include "engine/base/Error.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

/// A box from which one of a hero's fragments is chosen; the veteran holds some.
constexpr int kChoiceBox = 4102;
/// A fragment that elite stages drop.
constexpr int kFragment = 7105;
/// A box that opens to what it holds, without a choice.
constexpr int kBox = 4100;
/// A material that composes into the next, and the one that it makes, which sells.
constexpr int kSteel = 12000;
constexpr int kSteelMade = 12003;

/// The bag's pop-up that a stack's button opens: the tab is chosen, the stack's cell tapped, and then its button.
ScreenState stackState(std::string name, std::string tab, int item_id, std::string button, std::string part) {
    return {.screen = korvane::BagArgs::kScreen,
            .name = std::move(name),
            .play =
                [tab = std::move(tab), item_id, button = std::move(button), part](support::Game& game) {
                    korvane::Router::enterScene(korvane::BagArgs{});
                    game.player.wait(2);
                    if (!tab.empty()) game.player.tap(tab).wait(1);
                    const auto& cells =
                        game.player.find<korvane::RecordView<korvane::bag::BagCell>>("panel_content")->records();
                    const auto found = std::ranges::find_if(cells, [item_id](const korvane::bag::BagCell& cell) {
                        return cell.stack && cell.stack->item_id() == item_id;
                    });
                    if (found == cells.end()) engine::fail("the bag holds no {}", item_id);
                    game.player.tap(fmt::format("panel_content/#{}", found - cells.begin())).wait(0.5);
                    game.player.tap(button).wait(1).expectShown(part);
                },
            .part = part};
}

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
    samples.state(stackState("use", {}, kBox, "panel_cost/btn_use", "BagUse"));
    samples.state(stackState("compose", "btn3", kSteel, "panel_material/btn_composite", "BagComposite"));
    samples.state(stackState("sell", "btn3", kSteelMade, "panel_material/btn_sale", "BagSale"));
}

}  // namespace bench
