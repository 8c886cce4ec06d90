// The pieces that can go in the slot: their grid, the chosen one's card, and wearing, comparing and taking off.

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/BagCompise.h"
#include "app/module/equip/EquipAll.h"
#include "app/module/equip/EquipDetail.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/EquipMain.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/module/equip/WorkshopParts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using LogicMsg_pb::ItemInfo;
using namespace workshop;

constexpr int kCompareZ = 100;
constexpr int kGridColumns = 2;
/// The cells of a row stand together in its middle, this far apart.
constexpr double kCellGap = 10;
// With two columns this makes at least 20 cells, which cells() reaches by adding blank records.
constexpr int kLeastRows = 10;
constexpr double kSelectGlide = 0.1;
constexpr int kGliderZ = kFrontLayerZ;
constexpr double kRibbonTurn = -47;
/// The ribbon's middle stands this far in from the cell's upper left corner, so that its word stays inside the list
/// on the first row, which starts at the list's top edge.
constexpr double kRibbonInset = 26;
constexpr Vec2 kBadgeOffset{-10, -10};

// Greys or restores a control together with its direct children; deeper nodes are not visited
// here. A null node is accepted, so a name that the layout lacks does no harm. Nodes named "guide"
// are skipped at both levels, and a "RedPoint" child keeps its colours. Touch is switched on the
// outer node alone.
void setNodeGray(Ref<Node> node, bool grey) {
    if (!node || node->name() == "guide") return;
    gray(node, grey, {.touch = !grey});
    for (const auto& child : node->children()) {
        if (child->name() != "guide" && child->name() != "RedPoint") gray(child, grey);
    }
}

// An id with no table row gives nullopt rather than zero stars, so the caller picks the fallback;
// onItemClick takes 0.
std::optional<int> stateStar(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    return row ? std::optional(row->star()) : std::nullopt;
}

}  // namespace

// cells() puts a worn record at place 1 even for an empty slot, so the search finds one. Its item
// id is then 0, and onItemClick returns without touching the card.
void EquipAll::initEquip() {
    showTabItems();
    if (const auto place = grid->find(&Cell::worn)) onItemClick(grid->record(*place), *place);
}

void EquipAll::initShiPin() {
    // With no tab shown, a late enhancement reply fails the tab test in onPosUpRespond and draws
    // nothing over the accessory view.
    shown_panel.reset();
    bg->child("img_left/equip")->hide();
    bg->child("img_left/special")->show();
    bg->child("panel_up")->hide();
    bg->child("panel_jin")->hide();
    bg->child("panel_infor")->show();
    state::comm().memory<SceneMemory>().equip.is_enhancing = false;
    showTabItems();
    if (const auto place = grid->find(&Cell::worn)) onItemClick(grid->record(*place), *place);
}

void EquipAll::showTabItems() {
    // Another slot, or the slot drawn again for what it holds now: the grid shows its cells with none chosen.
    selected.reset();
    // The whole record is kept as bytes, not just its id, because refining changes a piece that
    // keeps its id.
    drawn_worn = worn().SerializeAsString();
    grid->records(cells());
}

// Identifies a cell by what it holds, not by where it stands. The worn piece is known by its flag,
// with id 0, so the choice stays on the worn cell when another piece takes the slot. The plus cell
// and blank cells have no key and so cannot be chosen.
std::optional<EquipAll::Chosen> EquipAll::keyOf(const Cell& cell) {
    if (cell.plus || cell.piece.item_id() == 0) return std::nullopt;
    return Chosen{.worn = cell.worn, .id = cell.worn ? 0 : cell.piece.id()};
}

// The place is searched for on every call, since sorting or a changed bag can move a piece. A
// chosen piece that has left the grid gives nullopt, as does having no choice.
std::optional<int> EquipAll::chosenPlace() const {
    if (!selected) return std::nullopt;
    return grid->find([this](const Cell& cell) { return keyOf(cell) == selected; });
}

// Returns a copy, so a caller can go on using it after the grid has been given new records.
std::optional<ItemInfo> EquipAll::choose_item_info() const {
    const auto place = chosenPlace();
    if (!place) return std::nullopt;
    return grid->record(*place).piece;
}

// Builds the grid's records in a fixed order: the plus cell, the worn cell, the sorted bag pieces,
// then blanks. Five fitting bag pieces give 7 records and 13 blanks; from 18 pieces on there are
// no blanks. Pieces above the hero's level are left out, and without a hero so is the whole bag.
std::vector<EquipAll::Cell> EquipAll::cells() const {
    const auto hero = this->hero();
    std::vector<ItemInfo> pieces;
    for (const auto& stack : state::item().getBagItems(BagTabType::EQUIP)) {
        if (EquipRules::slotOf(stack->item_id()) == options.index && hero && stack->use_level() <= hero->level())
            pieces.push_back(*stack);
    }
    equip_display::sortForSlot(pieces, options.index);
    const auto held = worn();
    // Both leading records carry the held piece, and the plus cell borrows its icon. With an empty
    // slot both have item id 0, so they are drawn and clicked like blanks.
    std::vector<Cell> shown{{.piece = held, .plus = true}, {.piece = held, .worn = true}};
    for (auto& piece : pieces) shown.push_back({.piece = std::move(piece)});
    // The grid shows its rows even when few pieces fill them.
    while (std::ssize(shown) < kLeastRows * kGridColumns) shown.push_back({});
    return shown;
}

void EquipAll::placeInRow(Node& frame, const Widget& cell, int column) {
    // The row's cells are a group centred across the row, rather than each in the middle of its own part of it.
    const double width = frame.size().width;
    const double row = cell.size().width * kGridColumns;
    const double group = width * kGridColumns + kCellGap * (kGridColumns - 1);
    // The last term turns an x measured across the row into one measured inside the cell. With
    // cells 200 wide and frames 90 wide, the row is 400 and the group 190: column 0 gets 105 + 45
    // = 150, and column 1 gets 250 - 200 = 50. The two middles are then 100 apart, a frame and a
    // gap.
    const double x = (row - group) / 2 + width / 2 + column * (width + kCellGap) - column * cell.size().width;
    frame.pos({x, frame.pos().y});
}

// Draws a cell from scratch, so it can run again for the same widget on each refill; what an
// earlier record left in the frame is removed first.
void EquipAll::fillCell(Widget& cell, const Cell& record, int place) const {
    const auto frame = cell.child<Image>("i");
    frame->removeAllChildren();
    placeInRow(*frame, cell, place % kGridColumns);
    // While the frame glides between cells no cell draws its own, or two would be seen at once.
    // The end of the glide refills the grid and brings it back here.
    if (!gliding && selected && keyOf(record) == selected)
        helper::layout::addChildCenter(frame, helper::component::createItemSelect()->name("select"));
    // The badge belongs to the cell, not to the frame emptied above. It is cleared before the
    // early returns because blank, plus and worn cells do not check for one, and would keep the
    // badge of an earlier record.
    RedManager::addRed(Ref<Node>(&cell), false);
    if (record.piece.item_id() == 0) return;
    // The bag's own cell: an accessory's stack shows its count, the worn one, which is only its item, none.
    ItemIconOptions look;
    if (const auto count = helper::component::stackCount(record.piece)) look.count = *count;
    const auto icon = helper::component::createItemIcon(record.piece.item_id(), look);
    icon->name("item").touchable(false);
    helper::layout::addChildCenter(frame, icon);
    if (record.plus) {
        icon->child<Image>("img_icon")->texture("ui/public/plus_green.png");
        icon->texture("icon/quality/item_quality_bg_0.png");
        if (const auto level = icon->child("level_tag")) level->hide();
        return;
    }
    if (record.worn) {
        const auto ribbon = frame->add<Image>("ui/public/pay_double.png");
        ribbon->name("ribbon").rotation(kRibbonTurn).pos({kRibbonInset, frame->size().height - kRibbonInset}).zOrder(5);
        helper::layout::addChildCenter(ribbon, make<Image>("ui/font/equip_on.png")->name("word"));
    } else {
        // Both arguments are filled optionals: an empty slot is passed as a record with item id 0,
        // not as nullopt.
        state::red().checkRed(Ref<Node>(&cell),
                              RedTypes::EquipChangeNewCom(std::optional(worn()), std::optional(record.piece)),
                              kBadgeOffset);
    }
}

// Shows a record on the card and makes it the chosen one. Blank cells do nothing. A piece from the
// bag is only previewed: the controls that work on the slot are greyed, and the wear button takes
// the place of the take-off button.
void EquipAll::onItemClick(const Cell& record, int place) {
    if (record.piece.item_id() == 0) return;
    // The plus cell leads elsewhere and returns before anything is redrawn, so the choice and the
    // card stay as they were. A regular slot goes to composing, the first accessory slot to the
    // ways of getting a watch, and the other to those of a book.
    if (record.plus) {
        if (!accessory()) {
            options.on_compose();
        } else if (options.index == EquipRules::kRegularSlots + 1) {
            helper::links::toGetResourceWays("no_watch", LANG("RESOURCSE_WATCH"));
        } else {
            helper::links::toGetResourceWays("no_book", LANG("RESOURCSE_BOOK"));
        }
        return;
    }
    const bool is_worn = record.worn;
    const auto middle = bg->child("panel_infor/img_middle");
    middle->child("bt_1")->visible(!is_worn);
    middle->child("bt_2")->visible(is_worn);
    // The star pop-up is opened with the slot and the hero, not with the previewed piece, so its
    // button works only while the worn one is chosen.
    enable(bg->child("img_left/special/up_btn"), is_worn);
    setGrayLeft(!is_worn);
    moveSelectBox(record, place);
    havePos = !is_worn;
    // The fill functions append rows, so the rows of the last piece have to go first.
    list_scroll->removeAllItems();
    const auto infor = bg->child("panel_infor");
    const equip_detail::Templates templates{infor->child<Widget>("panel_bottom"), infor->child<Widget>("xingji")};
    const auto& piece = record.piece;
    const auto hero = this->hero();
    bg->child<Text>("text_title")->setRich(qualityTag(piece.item_id()) + nameOf(piece.item_id()));
    if (accessory()) {
        const auto special = bg->child("img_left/special");
        special->child<Image>("icon")->texture(helper::logic::getItemPath(piece.item_id()));
        const int quality = EquipRules::qualityOf(piece.item_id());
        special->child<Image>("light")->texture(equip_detail::qualityGlow(quality));
        const int star = stateStar(piece.item_id()).value_or(0);
        const int shown = EquipRules::starInBand(star);
        const auto lit = equip_detail::tierStar(quality);
        for (int i = 1; i <= 5; ++i) {
            const auto image = special->child<Image>(fmt::format("star_bg/img_star{}", i));
            // The layout's own star pictures are saved on the first pass, before a texture
            // replaces them. Later passes find the list full and can put a picture back for a
            // quality that has no tier star.
            if (std::ssize(layout_stars) < i) layout_stars.push_back(image->picture());
            if (i > shown) {
                image->texture("ui/public/equip_star_bg_2.png");
            } else if (lit) {
                image->texture(*lit);
            } else {
                image->picture(layout_stars[i - 1]);
            }
        }
        equip_detail::fillAccessory(*list_scroll, piece, *hero, templates);
    } else {
        // The level belongs to the slot, so a previewed bag piece shows the same level as the worn
        // one. A slot without an entry shows 0.
        int level = 0;
        for (const auto& pos : hero->equip_pos_list().list()) {
            if (pos.pos() == options.index) level = pos.lv();
        }
        bg->child<Text>("img_left/equip/equip_pos/title")
            ->setRich(fmt::format("<o>{}{}Lv.{}", LANG("GUN_TEXT_ENHANCE"), qualityTag(piece.item_id()), level));
        equip_detail::fillPiece(*list_scroll, piece, *hero, options.index, templates);
    }
    state::red().checkRed(middle->child("bt_1/Button_1"),
                          RedTypes::EquipChangeNewCom(std::optional(worn()), std::optional(piece)), {-20, -20});
}

// Moves the choice to another cell with a short glide. A click on the chosen cell ends here,
// without a new glide or refill.
void EquipAll::moveSelectBox(const Cell& record, int place) {
    const auto key = keyOf(record);
    if (selected == key) return;
    // The old place has to be looked up before the key changes below, as chosenPlace() searches by
    // that key.
    const auto at = chosenPlace();
    const auto from = at && !gliding ? grid->cellAt(*at) : Ref<Node>();
    const auto to = grid->cellAt(place);
    // Drawn anew, the grid has no frame yet: it comes from the middle of the screen.
    const Vec2 start = from ? from->worldBox().center() : screenSize().center();
    selected = key;
    // Both fields are set before the refill, since fillCell reads them: the old cell loses its
    // frame and the new one waits for the glider. If the target cell is not on screen there is no
    // glide, and the cell draws its frame when it is filled.
    gliding = static_cast<bool>(to);
    grid->refill();
    if (!to) return;
    const auto glider = helper::component::createItemSelect();
    addChild(glider, kGliderZ);
    glider->pos(start).run(act::sequence({act::moveTo(kSelectGlide, to->worldBox().center()), act::call([this] {
                                              gliding = false;
                                              grid->refill();
                                          }),
                                          act::remove()}));
}

void EquipAll::setGrayLeft(bool gray_out) {
    const auto left = bg->child("img_left/equip");
    for (const auto* name : {"equip_pos", "equip_qiang", "equip_up", "equip_wash", "equip_jin"}) {
        setNodeGray(left->child(name), gray_out);
    }
}

// Asks to wear the chosen piece. The false comes back to itemPutOn as its taking_off argument. The
// state changes only if the request went out, and the panel is redrawn when the reply arrives.
void EquipAll::onBtnChange(Ref<Widget> button) {
    const auto piece = choose_item_info();
    if (!piece) return;
    LogicMsg_pb::ItemPutOnReq request;
    request.set_id_item(piece->id());
    request.set_id_hero(options.hero_id);
    request.set_pos(options.index);
    if (wearing().send(request, false, button)) options.on_state(EquipState::Equip);
}

void EquipAll::onBtnCompare() {
    const auto piece = choose_item_info();
    if (!piece) return;
    // An earlier comparison is taken down first, so no more than one stands in the scene.
    if (panel_Compise) panel_Compise->removeFromParent();
    panel_Compise = make<BagCompise>(BagCompise::Options{.left = worn(), .right = *piece, .hero_id = options.hero_id});
    // Below the scene's top bar, which stays in reach while the two are compared.
    if (const auto scene = director().scene()) scene->addChild(panel_Compise, kCompareZ);
    options.on_state(EquipState::Compise);
}

// The comparison is a child of the scene, not of this panel, so it has to be removed by hand once
// the state moves on.
void EquipAll::followState(EquipState state) {
    if (panel_Compise && state != EquipState::Compise) panel_Compise->removeFromParent();
}

void EquipAll::onBtnDischarge(Ref<Widget> button) {
    // Taking off uses the same message as wearing, with item id 0 in place of a piece. The slot
    // decides what comes off, so the chosen cell is not read.
    LogicMsg_pb::ItemPutOnReq request;
    request.set_id_item(0);
    request.set_id_hero(options.hero_id);
    request.set_pos(options.index);
    // Back while the answer is on its way leaves the screen, as the panel will close.
    if (wearing().send(request, true, button)) {
        options.on_state(EquipState::List);
    }
}

// Handles the reply to both wearing and taking off. Taking off closes the panel, so the automatic
// enhancement is stopped first and nothing is redrawn. After wearing, the records are built again
// and the worn cell is chosen; an accessory ends with its own view and does not reach
// drawBadges().
void EquipAll::itemPutOn(const LogicMsg_pb::MercenaryInfo& changed, const bool& taking_off) {
    helper::pop::equip_suit(state::equip().getSuitInfor(changed));
    if (taking_off) {
        stopAutoEnhance();
        options.on_state(EquipState::List);
        removeFromParent();
        return;
    }
    onReflashEquip(false);
    updateArrows();
    if (accessory()) return initShiPin();
    initEquip();
    // The piece worn now may be the better one the bag held, or one that can rise.
    drawBadges();
}

}  // namespace korvane
