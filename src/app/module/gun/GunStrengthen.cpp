/*
 * Shows the growth tabs of one owned gun in a popup and keeps its level and tab badges current.
 * The constructor fetches the gun's record, wires the buttons and follows the weapon, item and
 * player records; onEnter then opens the requested tab. selectTab replaces the page, while
 * update() redraws only the level and the badges. Without a gun the popup stays without a page.
 */
#include "app/module/gun/GunStrengthen.h"

#include "app/comm/Quality.h"
#include "app/component/TopBar.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/gun/GunEnhance.h"
#include "app/module/gun/GunRemodel.h"
#include "app/module/gun/GunUpstar.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

constexpr int kStepRemodelTab = 173;
constexpr Vec2 kBadgeOffset{-10, -10};

}  // namespace

GunStrengthen::GunStrengthen(GunStrengthenArgs given)
    : PopupLayer({.opacity = 180}), args(std::move(given)), gun(state::weapon().getGun(args.id)) {
    name("GunStrengthen");
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    top_bar =
        add<TopBar>(handler(this, &GunStrengthen::onBack), TopBar::Fields{TopBar::Field::Diamond, TopBar::Field::Coin});
    top_bar->zOrder(1000);
    root = Layouts::loadJson(*this, "GunStrengthen.csb");
    const auto bg = root->child("img_bg");
    for (const auto tab : {GunTab::Enhance, GunTab::Remodel, GunTab::Upstar}) {
        tabButton(tab)->onTouch(ClickServices::commClickHandler(this, [this, tab](Ref<Widget>) { selectTab(tab); }));
    }
    bg->child("img_light")->hide();
    // Leaves before anything follows the records: update() reads the gun without a test, so it
    // must not be called when there is none.
    if (!gun) return;
    if (const auto row = csv<GunRow>(gun->gun_id(), gun->star())) {
        bg->child<Text>("img_title/label_title")
            ->setRich("<" + std::string(helper::logic::getQualityRichTag(row->series())) + ">" + row->name());
    }
    update();
    // The title's level follows the gun, and the tabs' badges what it takes to raise it too.
    for (auto* records : {&state::weapon().changed, &state::item().changed, &state::player().changed}) {
        follow(*records, this, &GunStrengthen::update);
    }
    helper::action::scalePop(bg);
}

void GunStrengthen::onEnter() {
    // The opener may have closed it meanwhile, or the gun may be gone.
    perform(
        [this] {
            if (!gun) return;
            selectTab(args.tab);
            if (state::guide().checkGuide(kStepRemodelTab) == kStepRemodelTab) {
                // Waits until the first tab is chosen and its light has had time to settle before
                // the mask is laid over the remodel button.
                perform([this] { state::guide().makeMask(*this, tabButton(GunTab::Remodel), {.is_last = true}); }, 0.2);
            }
        },
        0.2);
}

Ref<Widget> GunStrengthen::tabButton(GunTab tab) const {
    switch (tab) {
        case GunTab::Enhance: return root->child<Widget>("img_bg/btn_enhance");
        case GunTab::Remodel: return root->child<Widget>("img_bg/btn_remodel");
        case GunTab::Upstar: break;
    }
    // Upstar breaks out of the switch to this line, so the function ends in a return whatever the
    // value.
    return root->child<Widget>("img_bg/btn_upstar");
}

void GunStrengthen::selectTab(GunTab tab) {
    // Tapping the tab that is already open does nothing, so its page is not thrown away and made
    // anew.
    if (shown == tab || !gun) return;
    shown = tab;
    const auto bg = root->child("img_bg");
    const auto light = bg->child("img_light");
    const auto button = tabButton(tab);
    // Stops a light still moving from the last choice, so that its old actions do not mix with the
    // new ones.
    light->show().stop();
    // Turns the button's centre into the coordinates of img_bg, the common parent of the buttons
    // and the light.
    light->pos(button->parent()->toLocal(button->toWorld({button->size().width / 2, button->size().height / 2})));
    light->opacity(0).scale(1.3);
    light->run(act::spawn({act::fadeIn(0.2), act::scaleTo(0.2, 1)}));
    const auto content = bg->child("panel_content");
    // The old page is dropped and a new one made with each change of tab, so a page keeps no state
    // of its own between visits; what lasts is in the gun's record.
    content->removeAllChildren();
    Ref<Node> page;
    switch (tab) {
        case GunTab::Enhance: page = make<GunEnhance>(gun); break;
        case GunTab::Remodel: page = make<GunRemodel>(gun); break;
        case GunTab::Upstar: page = make<GunUpstar>(gun); break;
    }
    helper::layout::addChildCenter(content, page);
}

// Runs from the constructor and again whenever a followed record changes. The open page is left as
// it is.
void GunStrengthen::update() {
    root->child<Text>("img_bg/img_title/label_level")->setRich("<g>Lv." + std::to_string(gun->enhance()));
    drawBadges();
}

void GunStrengthen::drawBadges() {
    const int gun_id = gun->gun_id();
    state::red().checkRed(tabButton(GunTab::Enhance), RedTypes::GunUp(gun_id), kBadgeOffset, kGrowthArrow);
    state::red().checkRed(tabButton(GunTab::Upstar), RedTypes::GunShen(gun_id), kBadgeOffset, kGrowthArrow);
    state::red().checkRed(tabButton(GunTab::Remodel), RedTypes::GunGai(gun_id), kBadgeOffset, kGrowthArrow);
}

void GunStrengthen::onBack() {
    // Both callbacks are copied before the popup is removed, since args may go with it. They run
    // afterwards, on_close first, and either may be empty.
    const auto on_close = args.on_close;
    const auto on_badges = args.on_badges;
    removeFromParent();
    if (on_close) on_close();
    if (on_badges) on_badges();
}

}  // namespace korvane
