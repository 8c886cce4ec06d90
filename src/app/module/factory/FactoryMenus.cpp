// The menus of the base's buildings: a tap opens one, its buttons slide up, and each opens the building's upgrade,
// production or detail.

#include <algorithm>
#include <cstdint>

#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/factory/FactoryMainLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The menu of a building: its buttons and title stand this far below their places while it is closed.
constexpr double kMenuDrop = 140;
constexpr double kMenuSlide = 0.2;
constexpr double kBackdropClosed = 0.01;
constexpr int kOpenSlotZ = 1;
constexpr double kBackdropOpen = 1.2;
constexpr double kBackdropShrink = 0.1;
constexpr double kBackdropShrinkTime = 0.1;
constexpr double kTitleDelay = 0.32;
constexpr double kTitleFade = 0.5;
/// When each of the four buttons starts to slide: the second before the first as the menu opens, the first before
/// the second as it closes.
constexpr std::array kOpenDelay{0.16, 0.08, 0.16, 0.08};
constexpr std::array kCloseDelay{0.08, 0.16, 0.08, 0.16};

std::int64_t now() {
    return state::comm().serverTime();
}

}  // namespace

void FactoryMainLayer::onBtnBuild(int slot) {
    const auto* held = building(slot);
    if (held && held->is_lv_up_ing() && held->lv_up_finish() > now()) return openUp(slot, false);
    if (slot == kMainSlot) main_menu_opened = true;
    // A tap on the building whose menu is open leaves it open.
    if (menu_open != slot) openMenu(slot);
    if (slot == kMainSlot) checkGuide();
}

void FactoryMainLayer::keepMenuPlaces(int slot) {
    const auto menu = slotNode(slot)->child("panel_bt");
    for (int button = 1; button <= kResources; ++button) {
        slots[slot].menu_buttons[button - 1] = menu->child(fmt::format("bt_submit_{}", button))->pos();
    }
    slots[slot].menu_title = menu->child("title")->pos();
    putMenuClosed(slot);
}

void FactoryMainLayer::putMenuClosed(int slot) {
    const auto menu = slotNode(slot)->child("panel_bt");
    const auto& places = slots[slot];
    for (int button = 1; button <= kResources; ++button) {
        const auto node = menu->child(fmt::format("bt_submit_{}", button));
        node->stop();
        node->pos(places.menu_buttons[button - 1] - Vec2{0, kMenuDrop});
    }
    const auto title = menu->child("title");
    title->stop();
    title->pos(places.menu_title - Vec2{0, kMenuDrop}).opacity(0);
    const auto backdrop = menu->child("img");
    backdrop->stop();
    backdrop->scale(kBackdropClosed);
    menu->stop();
    menu->hide();
    slotNode(slot)->child("name")->show();
    // Setting the order puts a node in front of its equals: only a raised slot goes back.
    if (slotNode(slot)->zOrder() != 0) slotNode(slot)->zOrder(0);
}

void FactoryMainLayer::openMenu(int slot) {
    closeMenus();
    menu_open = slot;
    // Every part starts from its closed place, wherever an earlier slide left it, and ends at its open place.
    putMenuClosed(slot);
    const auto menu = slotNode(slot)->child("panel_bt");
    const auto& places = slots[slot];
    // The menu's own title names the building while it is open, over the buildings around it.
    slotNode(slot)->child("name")->hide();
    slotNode(slot)->zOrder(kOpenSlotZ);
    menu->show();
    menu->child("img")->run(act::scaleTo(kMenuSlide, kBackdropOpen));
    for (int button = 1; button <= kResources; ++button) {
        menu->child(fmt::format("bt_submit_{}", button))
            ->run(act::sequence(
                {act::delay(kOpenDelay[button - 1]),
                 act::ease(act::moveTo(kMenuSlide, places.menu_buttons[button - 1]), easing::backInOut)}));
    }
    menu->child("title")->run(act::sequence(
        {act::delay(kTitleDelay), act::spawn({act::moveTo(kTitleFade, places.menu_title), act::fadeIn(kTitleFade)})}));
}

void FactoryMainLayer::closeMenu(int slot) {
    const auto menu = slotNode(slot)->child("panel_bt");
    if (!menu->visible()) return;
    const auto& places = slots[slot];
    double longest = 0;
    for (int button = 1; button <= kResources; ++button) {
        const auto node = menu->child(fmt::format("bt_submit_{}", button));
        node->stop();
        node->run(
            act::sequence({act::delay(kCloseDelay[button - 1]),
                           act::ease(act::moveTo(kMenuSlide, places.menu_buttons[button - 1] - Vec2{0, kMenuDrop}),
                                     easing::backInOut)}));
        longest = std::max(longest, kCloseDelay[button - 1] + kMenuSlide);
    }
    const auto title = menu->child("title");
    title->stop();
    title->run(act::spawn({act::moveTo(kMenuSlide, places.menu_title - Vec2{0, kMenuDrop}), act::fadeOut(kMenuSlide)}));
    const auto backdrop = menu->child("img");
    backdrop->stop();
    backdrop->run(
        act::sequence({act::delay(longest - kBackdropShrinkTime), act::scaleBy(kBackdropShrinkTime, kBackdropShrink)}));
    menu->stop();
    menu->run(act::sequence({act::delay(longest), act::call([this, slot] { putMenuClosed(slot); })}));
}

void FactoryMainLayer::closeMenus() {
    menu_open.reset();
    for (int slot = kMainSlot; slot <= kSlots; ++slot) closeMenu(slot);
}

void FactoryMainLayer::onButton(int slot, int button) {
    closeMenus();
    const auto* held = building(slot);
    if (!held) return;
    if (slot == kMainSlot) {
        switch (button) {
            case 1: return openUp(slot, true);
            case 2:
                if (state::factory().hasBoxWaiting()) return helper::pop::message(LANG("FACTORY_MAIN_BUILD"));
                return openUp(slot, false);
            case 3: Router::enterScene(BoxArgs{}, {Transition::Kind::CrossFade, kFade}); return;
            default: return;
        }
    }
    switch (button) {
        case 1:
            if (held->speed_yield() != 0) {
                return helper::pop::message(LANG("FACTORY_SPEED", {{"value", held->speed_yield()}}));
            }
            Router::openPopup(FactorySpeedArgs{.slot = slot, .on_sure = owned(this, [this, id = held->building_id()] {
                                                                 boost.send(PROTO<Base_pb::Int32ID>(id));
                                                             })});
            return;
        case 2: return openUp(slot, true);
        case 3: return openUp(slot, false);
        case 4: return onBtnResGet(slot);
        default: return;
    }
}

void FactoryMainLayer::openUp(int slot, bool detail) {
    const auto* held = building(slot);
    if (!held) return;
    Router::openPopup(FactoryUpgradeArgs{
        .slot = slot,
        .mode = detail ? FactoryUpgradeArgs::Mode::Detail : FactoryUpgradeArgs::Mode::Up,
    });
}

}  // namespace korvane
