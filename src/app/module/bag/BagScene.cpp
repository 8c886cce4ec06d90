/*
 * Runs the bag screen, with a grid of stacks beside a detail panel, and also its choosers for a
 * hero's slot, for accessories to feed and for pieces to split. A tab change rebuilds the cells
 * through tab_items and gridCells, and a tap on a cell updates the selection, refills the grid and
 * hands the stack to the detail panel. The panel's buttons come back through the callbacks set in
 * the constructor. Ticks live here, not in the cells, which are drawn from them on each fill:
 * select_star for accessories, the shared split choice for splitting, last_cell for the plain
 * selection.
 */
#include "app/module/bag/BagScene.h"

#include <algorithm>

#include "app/component/RankButtonManager.h"
#include "app/component/TopBar.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/bag/BagDetail.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;
constexpr int kTabsZ = 100;
constexpr double kTabFontSize = 24;
// The limit counts the units ticked now together with those that the scene was opened with.
constexpr int kMostStarUp = 8;
constexpr int kActionGuide = 106;
constexpr double kStartDelay = 0.3;
constexpr double kChooseDelay = 0.3;
constexpr int kCarrierExpGuide = 146;
constexpr double kGuideDelay = 0.1;
constexpr double kSelectGlide = 0.1;
constexpr std::array kTabKeys{"TAB_COST", "EQUIP", "MATERIAL", "TAB_COMPISE"};
constexpr int kEquipTab = static_cast<int>(BagTabType::EQUIP);

Records<LogicMsg_pb::ItemInfo> stacksOf(BagTabType type) {
    return state::item().getBagItems(type);
}

}  // namespace

BagScene::BagScene(BagArgs given) : args(std::move(given)) {
    name("BagScene");
    // isSplitTicked and backGou read the list without a null check, so a split chooser needs one
    // from the start. The same shared list goes back to the opener in onBack.
    if (args.is_fenjie && !args.item_list) args.item_list = std::make_shared<SplitChoice>();
    mode = {.slot_piece = args.item_id, .split = args.is_fenjie, .star_up = args.is_star_up};
    // The workshop lays the chooser over itself: its background takes every touch.
    touchable(true);
    const auto root = Layouts::loadJson(*this, "BagMain.csb");
    top_bar = add<TopBar>(handler(this, &BagScene::onBack));
    top_bar->zOrder(kTopBarZ);

    const auto placeholder = root->child<ListView>("panel_content");
    grid =
        Grid::inPlaceOf(placeholder, [this](Widget& cell, const bag::BagCell& place, int) { fillCell(cell, place); });
    grid->columns(bag::kColumns);
    grid->onTap([this](const bag::BagCell& place, int index) { onItemClick(place, index); });

    // call_back stays empty outside the accessory chooser, because the panel's action button calls
    // it before it thinks of putting a piece on.
    detail_node = make<BagDetail>(BagDetailOptions{
        .hero_id = args.hero_id,
        .item_id = args.item_id,
        .is_fenjie = args.is_fenjie,
        .choose_fenjie = args.item_list,
        .call_back = args.is_star_up ? Answer<void()>(handler(this, &BagScene::onStarUp)) : Answer<void()>{},
        .back_gou = handler(this, &BagScene::backGou),
        .on_back = handler(this, &BagScene::onBack),
    });
    detail_node->hide();
    helper::layout::addChildCenter(root->child("panel_detail"), detail_node);
    initTabs(root);
    // The choosers lay out their stacks as the tab came; the bag follows its stacks where the grid stands, and the
    // selection, kept by the stack's id, with them.
    if (!isChooser()) grid->records(state::item().changed, [this] { return cells(); });
}

void BagScene::onEnter() {
    helper::logic::addMapSprite(this, "office_bg.jpg");
    // The grid comes once the scene has faded in.
    perform([this] { start(); }, kStartDelay);
}

void BagScene::start() {
    // Set before a tab is selected, since selecting one may show the first item at once.
    if (args.hero_id) detail_node->setEquipVisible(args.is_star_up ? 4 : args.layer_type);
    tabs->selectButton(1);
    // After the tab has come, whose first cell is chosen as it does.
    if (const auto chosen = args.selected_item) perform([this, chosen] { selectStack(*chosen); }, kChooseDelay);
}

void BagScene::initTabs(Ref<Node> root) {
    const auto placeholder = root->child("panel_tab");
    tabs = make<RankButtonManager>(
        owned(this, [this](const RankButton& button) { onTabChanged(static_cast<int>(button.data)); }),
        RankButtonOptions{.font_size = kTabFontSize});
    tabs->size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos()).zOrder(kTabsZ);
    placeholder->parent()->addChild(tabs);
    placeholder->removeFromParent();
    // A chooser offers equipment alone, so it gets one button that carries the equipment tab's
    // number; the plain bag numbers its tabs from 1 in the order of kTabKeys.
    if (args.item_id || args.is_fenjie) {
        tabs->addButton(LANG("EQUIP"), kEquipTab);
        return;
    }
    for (int i = 0; i < static_cast<int>(kTabKeys.size()); ++i) tabs->addButton(LANG(kTabKeys[i]), i + 1);
}

void BagScene::onTabChanged(int chosen) {
    if (chosen == tab) return;
    tab = chosen;
    grid->records(cells()).jumpToPercent(0);
    detail_node->hide();
    // In the accessory chooser a tap ticks a unit, so opening the first cell here would select
    // something the player did not touch.
    if (args.is_star_up) return;
    // gridCells pads to at least ten rows, so record 0 exists; in an empty tab it has no stack and
    // the panel stays hidden.
    if (grid->record(0).stack) onItemClick(grid->record(0), 0);
}

Records<LogicMsg_pb::ItemInfo> BagScene::tab_items() const {
    // Tab 0 means that no tab has been selected yet.
    if (tab == 0) return {};
    const auto type = isChooser() || args.is_star_up ? BagTabType::EQUIP : static_cast<BagTabType>(tab);
    return bag::tabItems(tab, mode, stacksOf(type));
}

std::vector<bag::BagCell> BagScene::cells() const {
    if (tab == 0) return {};
    return bag::gridCells(tab_items(), args.is_star_up, args.has_select);
}

void BagScene::fillCell(Widget& cell, const bag::BagCell& place) {
    const auto frame = cell.child("icon");
    frame->removeAllChildren();
    const bool filled = static_cast<bool>(place.stack);
    // Both marks are set before the return for empty places, so a cell that is used again does not
    // keep the marks or the icon of its former stack.
    cell.child("img_select")->visible(filled && isTicked(place));
    cell.child("gou")->visible(filled && args.is_fenjie && isSplitTicked(place.stack->id()));
    if (!filled) return;
    const auto& stack = *place.stack;
    ItemIconOptions options;
    // In the accessory chooser each cell stands for a single unit, so the stack's count is left
    // off.
    if (const auto count = helper::component::stackCount(stack); count && !args.is_star_up) options.count = *count;
    const auto icon = helper::component::createItemIcon(stack.item_id(), options);
    helper::layout::addChildCenter(frame, icon);
    const auto row = csv<ItemRow>(stack.item_id());
    // The flag lets the mask be made once in the scene's life, on the first matching icon, though
    // cells are filled again and again.
    if (!carrier_exp_guided && row && row->item_type() == ConfigMsg_pb::ITEM_TYPE_CARRIER_EXP &&
        state::guide().checkGuide(kCarrierExpGuide) == kCarrierExpGuide) {
        carrier_exp_guided = true;
        state::guide().makeMask(*this, icon);
    }
}

bool BagScene::isTicked(const bag::BagCell& place) const {
    if (args.is_star_up) {
        // Units of one stack share its id, so the unit number has to match as well; otherwise one
        // tick would mark the whole stack.
        return std::ranges::any_of(select_star, [&](const bag::BagCell& ticked) {
            return ticked.stack->id() == place.stack->id() && ticked.unit == place.unit;
        });
    }
    return last_cell && last_cell->tab == tab && last_cell->id64 == place.stack->id();
}

bool BagScene::isSplitTicked(std::int64_t id) const {
    return std::ranges::any_of(args.item_list->slots, [id](const auto& slot) { return slot && slot->id() == id; });
}

void BagScene::onItemClick(const bag::BagCell& place, int index) {
    if (!place.stack) return;
    detail_node->show();
    auto& guide = state::guide();
    if (guide.checkGuide(kActionGuide) == kActionGuide)
        guide.makeMask(*this, detail_node->actionButton(), {.delay = kGuideDelay});
    std::optional<Vec2> from;
    if (args.is_star_up) {
        const auto ticked = std::ranges::find_if(select_star, [&](const bag::BagCell& cell) {
            return cell.stack->id() == place.stack->id() && cell.unit == place.unit;
        });
        if (ticked != select_star.end()) {
            // Unticking comes before the limit check, so a full choice can still be reduced. With
            // 5 units brought along and 3 ticked, a further one is refused.
            select_star.erase(ticked);
        } else if (static_cast<int>(select_star.size() + args.has_select.size()) >= kMostStarUp) {
            helper::pop::message(LANG("EQUIP_SELECT_FULL"));
        } else {
            select_star.push_back(place);
        }
    } else {
        // Has to be read before last_cell changes and before the refill, as both the old place and
        // its frame are found through them.
        from = selectionFrom();
        last_cell = LastCell{tab, place.stack->id()};
    }
    grid->refill();
    glideSelection(index, from);
    // The panel shows the tapped stack even where the tap removed a tick or was refused.
    detail_node->showItem(*place.stack, false, args.is_fenjie && isSplitTicked(place.stack->id()));
}

std::optional<Vec2> BagScene::selectionFrom() {
    // From the cell that it sat on, where that is still on the stage, else from the screen's middle.
    if (last_cell && last_cell->tab == tab) {
        const auto& cells = grid->records();
        for (int place = 0; place < std::ssize(cells); ++place) {
            if (!cells[place].stack || cells[place].stack->id() != last_cell->id64) continue;
            const auto cell = grid->cellAt(place);
            if (!cell) break;
            const auto frame = cell->child("img_select");
            // Given in world coordinates, because the old and the new frame sit in different cells
            // with their own origins.
            return frame->parent()->toWorld(frame->pos());
        }
    }
    return Vec2(screenSize().width / 2, screenSize().height / 2);
}

void BagScene::glideSelection(int place, std::optional<Vec2> from) {
    const auto cell = grid->cellAt(place);
    // The accessory chooser passes no start point, so its marks appear without a glide.
    if (!cell || !from) return;
    const auto frame = cell->child("img_select");
    const auto home = frame->pos();
    // A tap on the cell that is already selected starts and ends at one point and needs no
    // movement.
    if (frame->parent()->toWorld(home) == *from) return;
    frame->stop();
    frame->pos(frame->parent()->toLocal(*from)).run(act::moveTo(kSelectGlide, home));
}

void BagScene::selectStack(int item_id) {
    // Matches the table's item_id and takes the first such stack in grid order; without a match
    // the selection stays as it is.
    const auto found =
        grid->find([item_id](const bag::BagCell& cell) { return cell.stack && cell.stack->item_id() == item_id; });
    if (!found) return;
    // Scrolled into view first, since the glide in onItemClick needs the cell to be on the stage.
    grid->scrollToPlace(*found);
    onItemClick(grid->record(*found), *found);
}

void BagScene::backGou(const LogicMsg_pb::ItemInfo& piece) {
    auto& slots = args.item_list->slots;
    const auto ticked = std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->id() == piece.id(); });
    // A second press on a ticked piece frees its slot; a new piece goes into the first free slot,
    // and with none free a message appears and nothing changes.
    if (ticked != slots.end()) {
        ticked->reset();
        detail_node->showItemFen(false);
    } else if (const auto free = args.item_list->firstFree()) {
        slots[*free] = piece;
        detail_node->showItemFen(true);
    } else {
        return helper::pop::message(LANG("EQUIP_HECHEN_2"));
    }
    grid->refill();
}

void BagScene::onBack() {
    if (args.is_fenjie) {
        // The opener gets the choice before the scene is removed. The split chooser lies over the
        // workshop, so leaving it means removal, while the other ways of opening the bag enter a
        // new scene.
        if (args.on_split) args.on_split(args.item_list);
        removeFromParent();
        return;
    }
    if (args.hero_id) {
        Router::enterScene(HeroSheetArgs{.hero_id = args.hero_id}, {Transition::Kind::CrossFade});
        return;
    }
    Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade});
}

void BagScene::onStarUp() {
    std::vector<LogicMsg_pb::ItemInfo> chosen;
    // One entry is added for each ticked unit, so two units of the same stack give two equal
    // entries; gridCells counts has_select in the same way.
    for (const auto& cell : select_star) chosen.push_back(*cell.stack);
    chosen.insert(chosen.end(), args.has_select.begin(), args.has_select.end());
    Router::enterScene(HeroSheetArgs{.hero_id = args.hero_id, .star_up_selection = std::move(chosen)},
                       {Transition::Kind::CrossFade});
}

}  // namespace korvane
