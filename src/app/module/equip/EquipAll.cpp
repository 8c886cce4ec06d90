#include "app/module/equip/EquipAll.h"

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/component/PageArrow.h"
#include "app/component/PropertyView.h"
#include "app/config/Constants.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/BagCompise.h"
#include "app/module/equip/EquipDetail.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/EquipMain.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/module/equip/WorkshopParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/FeatureGates.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/guide/GuideManager.h"
#include "app/system/red/RedManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using LogicMsg_pb::ItemInfo;
using namespace workshop;

constexpr double kSlotArrowDistance = 836;
constexpr int kArrowZ = 1000;
constexpr int kCompareZ = 100;
constexpr int kStarUpZ = 99998;
constexpr int kPanelZ = 99997;
constexpr int kGridColumns = 2;
constexpr int kLeastRows = 10;
constexpr double kAutoPause = 0.5;
constexpr double kSelectGlide = 0.1;
constexpr int kGliderZ = 99999;
constexpr double kRibbonTurn = -47;
constexpr int kTopAccessoryStar = 20;
constexpr Vec2 kBadgeOffset{-10, -10};

void setNodeGray(Ref<Node> node, bool grey) {
    if (!node || node->name() == "guide") return;
    gray(node, grey, {.touch = !grey});
    for (const auto& child : node->children()) {
        if (child->name() != "guide" && child->name() != "RedPoint") gray(child, grey);
    }
}

std::optional<int> stateStar(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    return row ? std::optional(row->star()) : std::nullopt;
}

}  // namespace

EquipAll::EquipAll(Options given)
    : PopupLayer({.opacity = 200}),
      options(std::move(given)),
      put_on(this, ITEM_PUT_ON, &EquipAll::itemPutOn),
      put_on_accessory(this, ITEM_EQUIP_SPECIAL_PUT_OPN, &EquipAll::itemPutOn),
      enhance(this, HERO_EQUIP_POS_UP, &EquipAll::onPosUpRespond),
      refine(this, ITEM_EQUIP_REFINE, &EquipAll::onPosUpRespondJin) {
    hero = state::hero().getHero(options.hero_id);
    name("EquipAll");
    root = Layouts::loadJson(*this, "EquipAll.csb");
    bg = root->child("img_bg");
    enhance_panel = EquipEnhancePanel(bg);
    refine_panel = EquipRefinePanel(bg);
    const auto left = bg->child("img_left/equip");
    left->child<Widget>("equip_qiang")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onEquipQiang));
    left->child<Widget>("equip_up")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onEquipJin));
    left->child<Widget>("equip_wash")->onTouch(ClickServices::commClickHandler(this, [this] {
        panelShow(Tab::Detail);
    }));
    left->child<Widget>("equip_jin")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onEquipJing));
    bg->child<Widget>("img_left/special/up_btn")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onStarUp));
    const auto up = bg->child("panel_up/panel_buttom");
    up->child<Widget>("Button_10")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onUpgrade));
    up->child<Widget>("Button_11")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onAutoUpgrade));
    bg->child<Widget>("panel_jin/panel_buttom/Button")
        ->onTouch(ClickServices::commClickHandler(this, &EquipAll::onUpgradeJin));
    const auto middle = bg->child("panel_infor/img_middle");
    middle->child<Widget>("bt_1/Button_1")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onBtnChange));
    middle->child<Widget>("bt_1/Button_2")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onBtnCompare));
    middle->child<Widget>("bt_2/Button_1")->onTouch(ClickServices::commClickHandler(this, &EquipAll::onBtnDischarge));
    list_scroll = PropertyView::replace(middle->child("list_place"));
    list_scroll->name("list_scroll");

    const auto placeholder = bg->child<ListView>("panel_infor/img_right/list");
    grid = Grid::inPlaceOf(placeholder,
                           [this](Widget& cell, const Cell& record, int place) { fillCell(cell, record, place); });
    grid->columns(kGridColumns);
    grid->onTap([this](const Cell& record, int place) { onItemClick(record, place); });

    // A refused take-off leaves the panel open, and back closes it again rather than the screen.
    for (auto* request : {&put_on, &put_on_accessory}) {
        request->onFailure([](RequestEnd, const bool& taking_off) {
            if (const auto scene = EquipScene::current(); scene && taking_off) scene->setState(EquipState::Equip);
        });
    }
    // Every end of a step but a good reply ends the automatic mode, so that nothing more is spent.
    enhance.onFailure([this](RequestEnd, const int&) { stopAutoEnhance(); });

    onReflashEquip(true);
    page_arrow = add<PageArrow>(
        kSlotArrowDistance, [this](bool is_left) { onBtnArrow(is_left); },
        PageArrowOptions{.picture = "ui/public/list_arrow.png", .mirror_second = false});
    page_arrow->pos(screenSize().center() - Vec2(0, 30)).zOrder(kArrowZ);
    updateArrows();
}

Request<LogicMsg_pb::MercenaryInfo, bool>& EquipAll::wearing() {
    return accessory() ? put_on_accessory : put_on;
}

bool EquipAll::accessory() const {
    return options.index > EquipRules::kRegularSlots;
}

void EquipAll::onEnter() {
    PopupLayer::onEnter();
    hear<Base_pb::Int32IDValue>(ITEM_EQUIP_STAR_UP, this, &EquipAll::onUpgradeStarRespond);
    new_enter();
}

void EquipAll::onExit() {
    stopAutoEnhance();
    state::comm().memory<SceneMemory>().equip.is_enhancing = false;
    PopupLayer::onExit();
}

void EquipAll::onReflashEquip(bool) {
    pos_list.clear();
    if (!hero) return;
    if (accessory()) {
        for (const int id : {hero->equip_special_1(), hero->equip_special_2()}) {
            if (id > 0 && EquipRules::slotOf(id) > EquipRules::kRegularSlots)
                pos_list.push_back(EquipRules::slotOf(id));
        }
    } else {
        for (const auto& piece : hero->equip_list().list()) {
            const int slot = EquipRules::slotOf(piece.item_id());
            if (slot >= 1 && slot <= EquipRules::kRegularSlots) pos_list.push_back(slot);
        }
    }
    std::ranges::sort(pos_list);
}

void EquipAll::updateArrows() {
    const auto here = std::ranges::lower_bound(pos_list, options.index);
    const bool before = here != pos_list.begin();
    const bool after = here != pos_list.end() && std::next(here) != pos_list.end();
    page_arrow->setArrowVisible(before, after);
}

void EquipAll::onBtnArrow(bool is_left) {
    onReflashEquip(false);
    const auto here = std::ranges::lower_bound(pos_list, options.index);
    int next = 0;
    if (is_left && here != pos_list.begin()) next = *std::prev(here);
    if (!is_left && here != pos_list.end() && std::next(here) != pos_list.end()) next = *std::next(here);
    if (next == 0) return;
    stopAutoEnhance();
    options.index = next;
    if (const auto worn = HeroSingleLayer::onGetEquip(*hero, next)) options.item = *worn;
    updateArrows();
    if (const auto scene = EquipScene::current()) scene->sheet()->index = next;
    new_enter();
}

void EquipAll::new_enter() {
    frist_pos = 0;
    jin_pos = 0;
    if (accessory()) return initShiPin();
    if (last_panel) {
        panelShow(*last_panel);
    } else if (state::red().checkRed(RedTypes::EquipChangeNew(options.hero_id, options.index))) {
        panelShow(Tab::Detail);
    } else if (state::red().checkRed(RedTypes::BodyUp(options.hero_id, options.index))) {
        panelShow(Tab::Enhance);
    } else {
        panelShow(Tab::Detail);
    }
    drawBadges();
    checkGuide();
}

void EquipAll::drawBadges() {
    const auto left = bg->child("img_left/equip");
    auto& red = state::red();
    red.checkRed(left->child("equip_qiang"), RedTypes::BodyUp(options.hero_id, options.index), kBadgeOffset,
                 kGrowthArrow);
    red.checkRed(left->child("equip_up"), RedTypes::EquipJin(std::optional(options.item)), kBadgeOffset, kGrowthArrow);
}

void EquipAll::panelShow(Tab tab) {
    stopAutoEnhance();
    last_panel = tab;
    shown_panel = tab;
    bg->child("img_left/equip")->show();
    bg->child("img_left/special")->hide();
    bg->child("panel_up")->visible(tab == Tab::Enhance);
    bg->child("panel_jin")->visible(tab == Tab::Refine);
    bg->child("panel_infor")->visible(tab == Tab::Detail);
    const auto left = bg->child("img_left/equip");
    left->child("equip_qiang/bg")->visible(tab == Tab::Enhance);
    left->child("equip_up/bg")->visible(tab == Tab::Refine);
    left->child("equip_wash/bg")->visible(tab == Tab::Detail);
    left->child("equip_jin/bg")->hide();
    switch (tab) {
        case Tab::Enhance: initEquipRight(false); break;
        case Tab::Refine: initEquipJin(); break;
        case Tab::Detail: initEquip(); break;
    }
    state::comm().memory<SceneMemory>().equip.is_enhancing = tab == Tab::Enhance;
}

void EquipAll::initEquip() {
    showTabItems();
    for (int place = 0; place < std::ssize(grid->records()); ++place) {
        if (grid->records()[place].worn) return onItemClick(grid->records()[place], place);
    }
}

void EquipAll::initShiPin() {
    shown_panel.reset();
    bg->child("img_left/equip")->hide();
    bg->child("img_left/special")->show();
    bg->child("panel_up")->hide();
    bg->child("panel_jin")->hide();
    bg->child("panel_infor")->show();
    state::comm().memory<SceneMemory>().equip.is_enhancing = false;
    showTabItems();
    for (int place = 0; place < std::ssize(grid->records()); ++place) {
        if (grid->records()[place].worn) return onItemClick(grid->records()[place], place);
    }
}

void EquipAll::showTabItems() {
    selected_place.reset();
    std::vector<ItemInfo> pieces;
    for (const auto& stack : state::item().getBagItems(BagTabType::EQUIP)) {
        if (EquipRules::slotOf(stack->item_id()) == options.index && hero && stack->use_level() <= hero->level())
            pieces.push_back(*stack);
    }
    equip_display::sortForSlot(pieces, options.index);
    std::vector<Cell> cells{{.piece = options.item, .plus = true}, {.piece = options.item, .worn = true}};
    for (auto& piece : pieces) cells.push_back({.piece = std::move(piece)});
    // The grid shows its rows even when few pieces fill them.
    while (std::ssize(cells) < kLeastRows * kGridColumns) cells.push_back({});
    grid->records(std::move(cells));
}

void EquipAll::fillCell(Widget& cell, const Cell& record, int place) const {
    const auto frame = cell.child<Image>("i");
    frame->removeAllChildren();
    if (selected_place == place)
        helper::layout::addChildCenter(frame, helper::component::createItemSelect()->name("select"));
    RedManager::addRed(Ref<Node>(&cell), false);
    if (record.piece.item_id() == 0) return;
    const auto icon = helper::component::createItemIcon(record.piece.item_id());
    icon->name("item").touchable(false);
    helper::layout::addChildCenter(frame, icon);
    if (record.plus) {
        icon->child<Image>("img_icon")->texture("ui/public/plus_green.png");
        icon->texture("icon/quality/item_quality_bg_0.png");
        if (const auto level = icon->child("level_tag")) level->hide();
        return;
    }
    if (record.worn) {
        const auto ribbon = frame->add<Image>("ui/equip/equip_on.png");
        ribbon->name("ribbon").rotation(kRibbonTurn).pos({18, frame->size().height - 14}).zOrder(5);
    } else {
        state::red().checkRed(Ref<Node>(&cell),
                              RedTypes::EquipChangeNewCom(std::optional(options.item), std::optional(record.piece)),
                              kBadgeOffset);
    }
}

void EquipAll::onItemClick(const Cell& record, int place) {
    if (record.piece.item_id() == 0) return;
    if (record.plus) {
        if (!accessory()) {
            if (const auto scene = EquipScene::current()) scene->sheet()->panelChange(HeroSingleLayer::Swap::ToCompose);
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
    enable(bg->child("img_left/special/up_btn"), is_worn);
    setGrayLeft(!is_worn);
    moveSelectBox(place);
    choose_item_info = record.piece;
    havePos = !is_worn;
    list_scroll->removeAllItems();
    const auto infor = bg->child("panel_infor");
    const equip_detail::Templates templates{infor->child<Widget>("panel_bottom"), infor->child<Widget>("xingji")};
    const auto& piece = record.piece;
    bg->child<Text>("text_title")->setRich(qualityTag(piece.item_id()) + nameOf(piece.item_id()));
    if (accessory()) {
        const auto special = bg->child("img_left/special");
        special->child<Image>("icon")->texture(helper::logic::getItemPath(piece.item_id()));
        const int star = stateStar(piece.item_id()).value_or(0);
        const int shown = star % 5 == 0 && star != 0 ? 5 : star % 5;
        const int band = EquipRules::qualityOf(piece.item_id()) / 10;
        static constexpr std::array kBandStars{"ui/public/green_star.png", "ui/public/blue_star.png",
                                               "ui/public/zi_star.png", "ui/public/hex_star.png"};
        for (int i = 1; i <= 5; ++i) {
            const auto image = special->child<Image>(fmt::format("star_bg/img_star{}", i));
            image->texture(i > shown ? "ui/public/equip_star_bg_2.png"
                                     : kBandStars[std::clamp(band, 1, static_cast<int>(kBandStars.size())) - 1]);
        }
        equip_detail::fillAccessory(*list_scroll, piece, *hero, templates);
    } else {
        int level = 0;
        for (const auto& pos : hero->equip_pos_list().list()) {
            if (pos.pos() == options.index) level = pos.lv();
        }
        bg->child<Text>("img_left/equip/equip_pos/title")
            ->setRich(fmt::format("<o>{}{}Lv.{}", LANG("GUN_TEXT_ENHANCE"), qualityTag(piece.item_id()), level));
        equip_detail::fillPiece(*list_scroll, piece, *hero, options.index, templates);
    }
    state::red().checkRed(middle->child("bt_1/Button_1"),
                          RedTypes::EquipChangeNewCom(std::optional(options.item), std::optional(piece)), {-20, -20});
}

void EquipAll::moveSelectBox(int place) {
    if (selected_place == place) return;
    const auto from = selected_place ? grid->cellAt(*selected_place) : Ref<Node>();
    const auto to = grid->cellAt(place);
    // Drawn anew, the grid has no frame yet: it comes from the middle of the screen.
    const Vec2 start = from ? from->worldBox().center() : screenSize().center();
    selected_place.reset();
    grid->refill();
    if (!to) {
        selected_place = place;
        grid->refill();
        return;
    }
    const auto glider = helper::component::createItemSelect();
    addChild(glider, kGliderZ);
    glider->pos(start).run(act::sequence({act::moveTo(kSelectGlide, to->worldBox().center()), act::call([this, place] {
                                              selected_place = place;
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

void EquipAll::checkGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({135, 141, 142, 170});
    if (!step) return;
    const auto left = bg->child("img_left/equip");
    switch (*step) {
        case 135: guide.makeMask(*this, left->child("equip_wash"), {.delay = 0.2}); break;
        case 141: guide.makeMask(*this, left->child("equip_up"), {.delay = 0.2, .is_last = true}); break;
        case 142:
            if (frist_pos == 0) {
                guide.makeMask(*this, left->child("equip_qiang"), {.delay = 0.2});
                frist_pos = 1;
            } else {
                guide.makeMask(*this, bg->child("panel_up/panel_buttom/Button_10"),
                               {.delay = 0.5, .is_last = slotLevel() >= 2});
            }
            break;
        case 170:
            if (jin_pos == 0) {
                guide.makeMask(*this, left->child("equip_up"), {.delay = 0.2});
                jin_pos = 1;
            } else {
                guide.makeMask(*this, bg->child("panel_jin/panel_buttom/Button"), {.delay = 0.5, .is_last = true});
            }
            break;
        default: break;
    }
}

void EquipAll::onEquipQiang() {
    if (!FeatureGates::isModuleOpen(Module::EQUIPPOS_ENHANCE)) return;
    panelShow(Tab::Enhance);
    checkGuide();
}

void EquipAll::onEquipJin() {
    if (!FeatureGates::isModuleOpen(Module::EQUIP_JINGGONG)) return;
    panelShow(Tab::Refine);
    checkGuide();
}

void EquipAll::onEquipJing() {
    // Only a piece of exactly that quality rises: 31 to 33 are past it, and 21 to 23 short of it.
    const int quality = EquipRules::qualityOf(options.item.item_id());
    if (quality > EquipRules::kRisingQuality) return helper::pop::message(LANG("EQUIP_WASH_TITLE_3"));
    if (quality < EquipRules::kRisingQuality) return helper::pop::message(LANG("EQUIP_WASH_TITLE"));
    const auto scene = EquipScene::current();
    if (!scene) return;
    stopAutoEnhance();
    const auto popup =
        make<EquipMain>(EquipMain::Options{.item = options.item, .index = options.index, .hero_id = options.hero_id});
    popup->zOrder(kPanelZ);
    scene->sheet()->addChild(popup);
    scene->sheet()->equip_all = popup;
    scene->setState(EquipState::EquipJin);
    removeFromParent();
}

void EquipAll::onBtnChange(Ref<Widget> button) {
    if (!choose_item_info) return;
    LogicMsg_pb::ItemPutOnReq request;
    request.set_id_item(choose_item_info->id());
    request.set_id_hero(options.hero_id);
    request.set_pos(options.index);
    if (wearing().send(request, false, button)) {
        if (const auto scene = EquipScene::current()) scene->setState(EquipState::Equip);
    }
}

void EquipAll::onBtnCompare() {
    if (!choose_item_info) return;
    if (panel_Compise) panel_Compise->removeFromParent();
    panel_Compise = make<BagCompise>(
        BagCompise::Options{.left = options.item, .right = *choose_item_info, .hero_id = options.hero_id});
    ADD_TO_SCENE(panel_Compise->zOrder(kCompareZ));
    if (const auto scene = EquipScene::current()) scene->setState(EquipState::Compise);
}

void EquipAll::closeComparison() {
    if (panel_Compise) panel_Compise->removeFromParent();
}

void EquipAll::onBtnDischarge(Ref<Widget> button) {
    LogicMsg_pb::ItemPutOnReq request;
    request.set_id_item(0);
    request.set_id_hero(options.hero_id);
    request.set_pos(options.index);
    // Back while the answer is on its way leaves the screen, as the panel will close.
    if (wearing().send(request, true, button)) {
        if (const auto scene = EquipScene::current()) scene->setState(EquipState::List);
    }
}

void EquipAll::itemPutOn(const LogicMsg_pb::MercenaryInfo& changed, const bool& taking_off) {
    helper::pop::equip_suit(state::equip().getSuitInfor(changed));
    if (taking_off) {
        stopAutoEnhance();
        if (const auto scene = EquipScene::current(); scene && scene->sheet()->equip_all == Ref<Node>(this))
            scene->setState(EquipState::List);
        removeFromParent();
        return;
    }
    hero = state::hero().getHero(options.hero_id);
    if (const auto worn = HeroSingleLayer::onGetEquip(changed, options.index)) options.item = *worn;
    onReflashEquip(false);
    updateArrows();
    accessory() ? initShiPin() : initEquip();
}

void EquipAll::onStarUp() {
    if (!choose_item_info) return;
    if (stateStar(choose_item_info->item_id()).value_or(0) >= kTopAccessoryStar)
        return helper::pop::message(LANG("EQUIP_TITLE_LAST"));
    const auto popup = make<AccUpgrade>(
        AccUpgrade::Options{.item = *choose_item_info, .index = options.index, .hero_id = options.hero_id});
    ADD_TO_SCENE(popup->zOrder(kStarUpZ));
}

void EquipAll::onUpgradeStarRespond(const Base_pb::Int32IDValue& grown) {
    if (!accessory()) return;
    options.item.set_item_id(grown.id());
    initShiPin();
}

int EquipAll::slotLevel() const {
    if (!hero) return 0;
    for (const auto& pos : hero->equip_pos_list().list()) {
        if (pos.pos() == options.index) return pos.lv();
    }
    return 0;
}

void EquipAll::initEquipRight(bool after_reply) {
    hero = state::hero().getHero(options.hero_id);
    const int level = slotLevel();
    // At the slot's last level the automatic mode ends, and the panel then greys both buttons.
    if (!EquipRules::enhanceCost(options.index, level)) stopAutoEnhance();
    enhance_panel.draw(options.item, options.index, level, after_reply, is_in_auto);
}

void EquipAll::onUpgrade() {
    enhance.send(PROTO<Base_pb::Int64IDValue>(options.hero_id, options.index), options.index);
}

void EquipAll::onAutoUpgrade() {
    if (!FeatureGates::isVIPOpen(GameConfig::VIP::AUTO_EQUIP_ENHANCE, "EQUIP_AUTO_ENHANCE_VIP")) return;
    if (is_in_auto) return stopAutoEnhance();
    is_in_auto = true;
    enhance_panel.showAutomatic(true);
    onUpgrade();
}

void EquipAll::stopAutoEnhance() {
    next_auto.cancel();
    if (!is_in_auto) return;
    is_in_auto = false;
    enhance_panel.showAutomatic(false);
}

void EquipAll::onPosUpRespond(const int& pos) {
    // A step of a slot that the panel has left since.
    if (pos != options.index || shown_panel != Tab::Enhance) return;
    if (!is_in_auto) {
        helper::music::playSound("enhance_succ");
        helper::pop::success(SuccesWord::ENHANCE);
    }
    initEquipRight(true);
    checkGuide();
    if (is_in_auto) {
        next_auto = runtime().scheduler.after(this, kAutoPause, [this] {
            if (is_in_auto && shown_panel == Tab::Enhance) onUpgrade();
        });
    }
    state::red().checkRed(bg->child("img_left/equip/equip_qiang"), RedTypes::BodyUp(options.hero_id, options.index),
                          kBadgeOffset, kGrowthArrow);
}

void EquipAll::initEquipJin() {
    refine_panel.draw(options.item);
}

void EquipAll::onUpgradeJin() {
    refine.send(PROTO<Base_pb::Int64ID>(options.item.id()), options.item);
}

void EquipAll::onPosUpRespondJin(const ItemInfo& refined, const ItemInfo& before) {
    helper::pop::equip_jin(before);
    if (refined.id() != options.item.id()) return;
    options.item = refined;
    if (shown_panel == Tab::Refine) initEquipJin();
    state::red().checkRed(bg->child("img_left/equip/equip_up"), RedTypes::EquipJin(std::optional(options.item)),
                          kBadgeOffset, kGrowthArrow);
}

}  // namespace korvane
