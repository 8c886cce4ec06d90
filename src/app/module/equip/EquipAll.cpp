/*
 * Runs the panel for one slot of a hero: three tabs for a regular slot, a single view for an
 * accessory. The constructor wires buttons, requests, grid and arrows; onEnter then starts
 * following the hero records and draws the slot through new_enter, which picks a tab for
 * panelShow. An arrow changes options.index and goes through new_enter again, so the index must be
 * set first. Later writes of the hero records arrive in followWorn, which redraws only when the
 * slot's content differs from what was drawn. An automatic enhance run is stopped before a change
 * of tab or slot and on exit.
 */
#include "app/module/equip/EquipAll.h"

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/component/PageArrow.h"
#include "app/component/PropertyView.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/BagCompise.h"
#include "app/module/equip/EquipMain.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/module/equip/WorkshopParts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace workshop;

constexpr double kSlotArrowDistance = 836;
constexpr int kArrowZ = 1000;
constexpr int kGridColumns = 2;
constexpr Vec2 kBadgeOffset{-10, -10};
constexpr double kArrowScale = 0.6;
constexpr double kArrowTurn = 180;
// The parts wait 0.2 seconds and slide for another 0.2, so they rest after 0.4; the arrow starts
// fading in at once and is complete after 0.5.
constexpr double kPartDelay = 0.2;
constexpr double kPartSlide = 0.2;
constexpr double kArrowFade = 0.5;
constexpr double kSideFrom = 200;
constexpr double kBarFrom = 500;

// The vector is an offset from the part's resting place, not a position.
struct SlidingPart {
    const char* path;
    Vec2 from;
};

/// Each panel's parts, and where each comes from; the third of the enhance and refine panels is their arrow.
std::vector<SlidingPart> slidingParts(EquipAll::Tab tab) {
    switch (tab) {
        case EquipAll::Tab::Enhance:
            return {{"panel_up/img_left", {-kSideFrom, 0}},
                    {"panel_up/img_right", {kSideFrom, 0}},
                    {"panel_up/panel_buttom", {0, -kBarFrom}}};
        case EquipAll::Tab::Refine:
            return {{"panel_jin/img_left", {-kSideFrom, 0}},
                    {"panel_jin/img_right", {kSideFrom, 0}},
                    {"panel_jin/panel_buttom", {0, -kBarFrom}}};
        case EquipAll::Tab::Detail:
            return {{"panel_infor/img_middle", {-kSideFrom, 0}}, {"panel_infor/img_right", {kSideFrom, 0}}};
    }
    return {};
}

// Null for the detail tab, which has no arrow, so callers test the result before they look up a
// node.
const char* arrowOf(EquipAll::Tab tab) {
    return tab == EquipAll::Tab::Enhance  ? "panel_up/Image_77"
           : tab == EquipAll::Tab::Refine ? "panel_jin/Image"
                                          : nullptr;
}

}  // namespace

// Both put-on requests answer to itemPutOn and differ in the command they send. No slot is drawn
// here; that waits for onEnter.
EquipAll::EquipAll(Options given)
    : PopupLayer({.opacity = 200}),
      options(std::move(given)),
      put_on(this, ITEM_PUT_ON, &EquipAll::itemPutOn),
      put_on_accessory(this, ITEM_EQUIP_SPECIAL_PUT_OPN, &EquipAll::itemPutOn),
      enhance(this, HERO_EQUIP_POS_UP, &EquipAll::onPosUpRespond),
      refine(this, ITEM_EQUIP_REFINE, &EquipAll::onPosUpRespondJin) {
    name("EquipAll");
    root = Layouts::loadJson(*this, "EquipAll.csb");
    bg = root->child("img_bg");
    // The two panels are built on the loaded bg and replace the empty ones that the members start
    // with.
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
    // Walks the same lists as slideIn, so a part added to slidingParts gets its resting place
    // recorded too. slideIn looks it up with at, which throws for a node that has none.
    for (const auto tab : {Tab::Enhance, Tab::Refine, Tab::Detail}) {
        for (const auto& part : slidingParts(tab)) {
            const auto node = bg->child(part.path);
            homes[node.get()] = node->pos();
        }
        if (const auto* arrow = arrowOf(tab)) {
            // Drawn pointing back, the animation is turned to point from the piece as it is to the piece as it will be.
            helper::component::addAnimation(bg->child(arrow), "common_arrow")->scale(kArrowScale).rotation(kArrowTurn);
        }
    }
    list_scroll = PropertyView::replace(middle->child("list_place"));
    list_scroll->name("list_scroll");

    const auto placeholder = bg->child<ListView>("panel_infor/img_right/list");
    grid = Grid::inPlaceOf(placeholder,
                           [this](Widget& cell, const Cell& record, int place) { fillCell(cell, record, place); });
    grid->columns(kGridColumns);
    grid->onTap([this](const Cell& record, int place) { onItemClick(record, place); });
    // The worn piece is the hero's and the candidates are the bag's, within the hero's level.
    grid->records({state::hero().changed, state::item().changed}, [this] { return cells(); });

    // A refused take-off leaves the panel open, and back closes it again rather than the screen.
    for (auto* request : {&put_on, &put_on_accessory}) {
        request->onFailure([this](RequestEnd, const bool& taking_off) {
            if (taking_off) options.on_state(EquipState::Equip);
        });
    }
    // Every end of a step but a good reply ends the automatic mode, so that nothing more is spent.
    enhance.onFailure([this](RequestEnd, const int&) { stopAutoEnhance(); });

    // pos_list has to be filled before updateArrows runs below, and page_arrow has to exist by
    // then as well.
    onReflashEquip(true);
    page_arrow = add<PageArrow>(kSlotArrowDistance, handler(this, &EquipAll::onBtnArrow),
                                PageArrowOptions{.picture = "ui/public/list_arrow.png", .mirror_second = false});
    page_arrow->pos(screenSize().center() - Vec2(0, 30)).zOrder(kArrowZ);
    updateArrows();
}

// Both requests have the same reply and flag types, so a caller can send through the result
// without asking which kind of slot it is.
Request<LogicMsg_pb::MercenaryInfo, bool>& EquipAll::wearing() {
    return accessory() ? put_on_accessory : put_on;
}

Record<LogicMsg_pb::MercenaryInfo> EquipAll::hero() const {
    return state::hero().getHero(options.hero_id);
}

bool EquipAll::accessory() const {
    return options.index > EquipRules::kRegularSlots;
}

// Gives an empty item, with item_id 0, both when the hero's record is missing and when the slot
// holds nothing; followWorn tests for that id.
LogicMsg_pb::ItemInfo EquipAll::worn() const {
    const auto held = hero();
    if (!held) return {};
    return HeroSingleLayer::onGetEquip(*held, options.index).value_or(LogicMsg_pb::ItemInfo());
}

void EquipAll::onEnter() {
    PopupLayer::onEnter();
    // new_enter makes the first drawing, and this connection takes care of the writes that come
    // after it.
    follow(state::hero().changed, this, &EquipAll::followWorn);
    new_enter();
}

// The serialized bytes are compared with those of the last drawing, so a change to a field of the
// piece, such as its refine level, counts as a change, while a write that leaves the piece alone
// ends here without a redraw.
void EquipAll::followWorn() {
    const auto now = worn();
    // A slot emptied closes the panel with the reply that empties it.
    if (now.item_id() == 0 || now.SerializeAsString() == drawn_worn) return;
    // An accessory has none of the tabs and badges handled below.
    if (accessory()) return onUpgradeStarRespond();
    // The grid, behind the growth tabs, shows the piece as it is now when the detail comes back.
    if (shown_panel == Tab::Detail) {
        initEquip();
    } else {
        showTabItems();
        // The refine panel is drawn again with the changed piece; the enhance tab gets only
        // showTabItems here.
        if (shown_panel == Tab::Refine) initEquipJin();
    }
    drawBadges();
}

void EquipAll::onExit() {
    stopAutoEnhance();
    // The flag lives in SceneMemory, outside this panel, so without this line it would still say
    // that the enhance tab is open after the panel has gone.
    state::comm().memory<SceneMemory>().equip.is_enhancing = false;
    PopupLayer::onExit();
}

// Collects the slots that the arrows can step through, from the two accessory fields or from the
// regular list, by the kind of the current slot. updateArrows and onBtnArrow search the result
// with lower_bound, which needs ascending order, hence the sort: pieces in slots 4, 1 and 3 give
// 1, 3, 4. Without a hero record the list stays empty, and updateArrows then hides both arrows.
void EquipAll::onReflashEquip(bool) {
    pos_list.clear();
    const auto hero = this->hero();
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
    // With 1, 3, 4 in the list, slot 3 shows both arrows, slot 1 only the next one and slot 4 only
    // the previous one. The test against end must come before std::next, which may not be applied
    // to end; an empty list gives just that iterator.
    const auto here = std::ranges::lower_bound(pos_list, options.index);
    const bool before = here != pos_list.begin();
    const bool after = here != pos_list.end() && std::next(here) != pos_list.end();
    page_arrow->setArrowVisible(before, after);
}

void EquipAll::onBtnArrow(bool is_left) {
    // Rebuilt first, so that the step goes by the slots filled now rather than when the panel
    // opened.
    onReflashEquip(false);
    const auto here = std::ranges::lower_bound(pos_list, options.index);
    // 0 stands for no neighbour, which works because the list holds only slots from 1 up. From
    // slot 3 of 1, 3, 4 the left arrow gives 1 and the right one 4; from slot 4 the right one
    // leaves 0 and nothing happens.
    int next = 0;
    if (is_left && here != pos_list.begin()) next = *std::prev(here);
    if (!is_left && here != pos_list.end() && std::next(here) != pos_list.end()) next = *std::next(here);
    if (next == 0) return;
    // The automatic run ends while options.index still names the slot it works on. The new index
    // has to be in place before updateArrows and new_enter, as both read it.
    stopAutoEnhance();
    options.index = next;
    updateArrows();
    options.on_slot(next);
    new_enter();
}

// Both counters go back to 0 so that checkGuide points at the tab first again on the new slot. An
// accessory goes to its own view and skips tabs, badges and guide.
void EquipAll::new_enter() {
    frist_pos = 0;
    jin_pos = 0;
    if (accessory()) return initShiPin();
    // The last tab carries over from slot to slot. The badges decide only while no tab has been
    // remembered, and an EquipChangeNew mark then wins over a BodyUp one, so a slot with both
    // opens on the detail.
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
    // This mark is looked up by the piece itself, the others by hero and slot, so a changed piece
    // needs the badges drawn again, as followWorn does.
    red.checkRed(left->child("equip_up"), RedTypes::EquipJin(std::optional(worn())), kBadgeOffset, kGrowthArrow);
    red.checkRed(left->child("equip_pos"), RedTypes::BodyUp(options.hero_id, options.index));
    red.checkRed(left->child("equip_wash"), RedTypes::EquipChangeNew(options.hero_id, options.index));
    red.checkRed(left->child("equip_jin"), RedTypes::EquipNew(options.hero_id, options.index));
}

// Asking for the tab that is already open still stops the automatic run, redraws the panel and
// slides it in anew. last_panel is what new_enter reopens on another slot, while shown_panel tells
// followWorn what to redraw.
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
    // No Tab value stands for equip_jin, so its highlight goes off whichever tab is chosen.
    left->child("equip_jin/bg")->hide();
    switch (tab) {
        case Tab::Enhance: initEquipRight(false); break;
        case Tab::Refine: initEquipJin(); break;
        case Tab::Detail: initEquip(); break;
    }
    // Drawn first, as drawing shows what the piece fills.
    slideIn(tab);
    state::comm().memory<SceneMemory>().equip.is_enhancing = tab == Tab::Enhance;
}

// Earlier animations are stopped first, or a quick change of tabs would leave an old move running
// against the new one. Each part waits hidden at its resting place, jumps to its start, appears
// and moves back: with a home of (300, 200) and an offset of (-200, 0) it starts at (100, 200). As
// the target is the recorded home and not the current position, interrupted slides cannot make a
// part drift.
void EquipAll::slideIn(Tab tab) {
    for (const auto& part : slidingParts(tab)) {
        const auto node = bg->child(part.path);
        const Vec2 home = homes.at(node.get());
        node->stop();
        node->hide().pos(home);
        node->run(act::sequence({act::delay(kPartDelay),
                                 act::call([from = home + part.from](Node& moved) { moved.pos(from); }), act::show(),
                                 act::moveTo(kPartSlide, home)}));
    }
    if (const auto* arrow = arrowOf(tab)) {
        const auto image = bg->child(arrow);
        image->stop();
        image->opacity(0).run(act::fadeIn(kArrowFade));
    }
}

// Does nothing unless checkGuide returns one of the four listed steps.
void EquipAll::checkGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({135, 141, 142, 170});
    if (!step) return;
    const auto left = bg->child("img_left/equip");
    switch (*step) {
        // The detail lists the spare that the piece can be washed with.
        case 135: guide.makeMask(*this, left->child("equip_wash"), {.delay = 0.2, .is_last = true}); break;
        case 141: guide.makeMask(*this, left->child("equip_up"), {.delay = 0.2, .is_last = true}); break;
        // This step takes two calls: the first masks the tab and sets frist_pos, and a later one
        // masks the button inside the panel.
        case 142:
            if (frist_pos == 0) {
                guide.makeMask(*this, left->child("equip_qiang"), {.delay = 0.2});
                frist_pos = 1;
            } else {
                // With the slot at level 1 the mask is not marked as the last one; from level 2 on
                // it is.
                guide.makeMask(*this, bg->child("panel_up/panel_buttom/Button_10"),
                               {.delay = 0.5, .is_last = slotLevel() >= 2});
            }
            break;
        // Works in two calls like the step above, counted by jin_pos, but here the button's mask
        // is the last one at any level.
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

}  // namespace korvane
