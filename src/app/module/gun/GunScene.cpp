/*
 * Shows guns in tabbed lists, opens the detail of a tapped gun or hands its id to the opener, and
 * finds the way back from either. `args.mode` decides which tabs exist, which guns are listed and
 * what a tap does. A tab change runs `buildTab`, which loads the page the first time and then goes
 * through `fillTab` and `showRows` to the cells; `fillTab` also scrolls and places the tutorial
 * masks. A change in the weapon manager takes the shorter way through `showGuns`, which redraws
 * rows and badges only. `last_gun_id` links the parts: it marks a cell, follows the gun shown in
 * the detail and tells `onBack` what to report.
 */
#include "app/module/gun/GunScene.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/comm/GunUtil.h"
#include "app/comm/PicturePaths.h"
#include "app/component/GunDisplay.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/gun/GunDetail.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using engine::act::delay;
using engine::act::fadeIn;
using engine::act::sequence;

constexpr int kStepStrongGuns = 134;
constexpr int kStepMainSlot = 109;
constexpr int kStepViceSlot = 128;
constexpr int kStepGunList = 125;
constexpr int kRifleGroup = 1;
constexpr double kStagger = 0.05;
constexpr int kStaggeredCells = 12;
constexpr double kFadeIn = 0.3;
constexpr Vec2 kBadgeOffset{-10, -10};
/// The sparkle behind the portrait of the hero who wears the gun.
constexpr auto kWearerLight = "avator_light";

/// Whether the tutorial stands at its step on strong guns, which the main tab shows in its own order.
bool strongGunsStep(bool is_main) {
    return is_main && state::guide().checkGuide(kStepStrongGuns) == kStepStrongGuns;
}

/// During the tutorial's step on strong guns, only rifles, those that can take a star first.
std::vector<GunEntry> rifleOrder(std::vector<GunEntry> guns) {
    // Star 0 is looked up in the row of star 1. A gun without a row is dropped, since its group
    // cannot be told.
    std::erase_if(guns, [](const GunEntry& gun) {
        const auto row = csv<GunRow>(gun.gun_id, std::max(1, gun.star));
        return !row || row->gun_group_type() != kRifleGroup;
    });
    // A gun with no row for its next star counts as not payable, so it sorts behind those whose
    // pieces suffice.
    const auto payable = [](const GunEntry& gun) {
        const auto next = csv<GunRow>(gun.gun_id, nextOf(gun.star));
        return next && state::item().getItemNum(next->piece_id()) >= next->need_exp();
    };
    const auto series = [](const GunEntry& gun) {
        const auto row = csv<GunRow>(gun.gun_id, std::max(1, gun.star));
        return row ? row->series() : 0;
    };
    // The first key that differs decides: a payable gun of series 3 stands before an unpayable one
    // of series 5. Guns equal in all four keys compare false both ways, as the sort requires, and
    // keep the order they came in.
    std::ranges::stable_sort(guns, [&](const GunEntry& a, const GunEntry& b) {
        if (payable(a) != payable(b)) return payable(a);
        if (series(a) != series(b)) return series(a) > series(b);
        if (a.star != b.star) return a.star > b.star;
        return a.enhance > b.enhance;
    });
    return guns;
}

}  // namespace

// `addTabs` comes after `args` is set because `tabKinds` reads the mode from it. The change
// handler is bound before any page exists; `showGuns` returns early until the current tab has its
// cells.
GunScene::GunScene(GunListArgs given) : args(std::move(given)) {
    name("GunScene");
    follow(state::weapon().changed, this, &GunScene::showGuns);
    top_bar = add<TopBar>(handler(this, &GunScene::onBack));
    // The tabs and the detail are added after the bar, so the high order keeps the bar from being
    // covered by them.
    top_bar->zOrder(1000);
    addTabs();
}

void GunScene::onEnter() {
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    // Goes straight to one gun's detail, with the main or vice list chosen by that gun's own row.
    // If the gun is not found, the list stays in view.
    if (args.to_detail_now) {
        const auto gun = state::weapon().getGun(args.id_gun, args.other);
        if (gun) return openDetail(gun->gun_id(), gunsOf(csv<GunRow>(gun->gun_id(), gun->star())->is_main() == 1));
    }
}

void GunScene::onExit() {
    // The store stands on the scene above the list, and goes when the list goes.
    if (store) store->removeFromParent();
    store = {};
    Layer::onExit();
}

std::vector<bool> GunScene::tabKinds() const {
    if (args.mode == GunListType::SELECT || args.to_detail_now) return {args.is_main.value_or(true)};
    if (args.mode == GunListType::FEN) {
        const bool mains = !gunsOf(true).empty();
        const bool vices = !gunsOf(false).empty();
        // With guns of one kind only, a single tab is shown: vice guns alone give false, main guns
        // alone give true. With neither, the result is true, an empty main tab, so there is at
        // least one tab.
        if (mains && vices) return {true, false};
        return {!vices || mains};
    }
    return {true, false};
}

void GunScene::addTabs() {
    std::vector<std::string> titles;
    for (const bool is_main : tabKinds()) {
        titles.push_back(LANG(is_main ? "GUN_MAIN" : "GUN_VICE"));
        // Titles and `tab_list` grow together, so both keep the same order. Nothing is added to
        // `tab_list` after this, which keeps references to its elements valid, such as the one the
        // delayed mask in `fillTab` holds.
        tab_list.push_back({.is_main = is_main});
    }
    tabs = make<TabControl>(titles, TabOptions{.picture = "comm_bg_heavy_6.png"});
    tabs->name("gun_list");
    helper::layout::addChildCenter(this, tabs, {0, -45});
    // The tab control counts from 1 and `tab_list` from 0, hence the shift here and the `+ 1`
    // wherever a tab's content or button is addressed.
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { buildTab(event.index - 1); });
    drawTabBadges();
}

std::vector<GunEntry> GunScene::gunsOf(bool is_main) const {
    const auto lists = state::weapon().getAllGunList(args.other);
    std::vector<GunEntry> guns;
    for (const auto& entry : is_main ? lists->main : lists->vice) {
        if (args.mode == GunListType::FEN) {
            // A gun without an owned record, or with enhance 0, is left out here, so `tabKinds`
            // may also drop its tab.
            const auto owned = state::weapon().getGun(entry->gun_id);
            if (!owned || owned->enhance() <= 0) continue;
        }
        guns.push_back(*entry);
    }
    return guns;
}

void GunScene::updateListView() {
    drawTabBadges();
    // The cells are null until `buildTab` has run for this tab. Going through `fillTab` means that
    // this refresh also scrolls and checks the tutorial again, unlike `showGuns`.
    if (current < std::ssize(tab_list) && tab_list[current].cells) fillTab(tab_list[current]);
}

void GunScene::showGuns() {
    // Changes that arrive under an open detail are skipped; `onBack` catches up with
    // `updateListView` once the detail is gone.
    if (detail || current >= std::ssize(tab_list) || !tab_list[current].cells) return;
    drawTabBadges();
    showRows(tab_list[current]);
}

void GunScene::buildTab(int index) {
    if (index < 0 || index >= std::ssize(tab_list)) return;
    current = index;
    auto& tab = tab_list[index];
    // The page is built on the first visit and kept, so that the handlers are connected once;
    // later visits only fill it again.
    if (!tab.page) {
        tab.page = Layouts::loadJson("GunList.csb");
        tab.page->name(tab.is_main ? "page_main" : "page_vice");
        tabs->setTabContent(index + 1, tab.page);
        const auto placeholder = tab.page->child<ListView>("listview");
        tab.cells =
            Cells::inPlaceOf(placeholder, placeholder->child<Widget>("image_bg"),
                             [this](Widget& cell, const GunEntry& gun, int place) { fillCell(cell, gun, place); });
        tab.cells->columns(2);
        tab.cells->onTap([this](const GunEntry& gun, int) { onCell(gun); });
        tab.page->child<Widget>("img_store/btn_store")
            ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { openStore(); }));
    }
    fillTab(tab);
}

std::vector<GunEntry> GunScene::showRows(Tab& tab) {
    auto guns = gunsOf(tab.is_main);
    if (strongGunsStep(tab.is_main)) guns = rifleOrder(std::move(guns));
    tab.cells->records(guns);
    tab.page->child("img_store")->visible(guns.empty());
    // The list is returned in the order shown, rifle order included, so an index into it is also a
    // cell's place. Calling `gunsOf` again instead would lose that match.
    return guns;
}

void GunScene::fillTab(Tab& tab) {
    const auto guns = showRows(tab);
    const bool guided = strongGunsStep(tab.is_main);
    if (args.mode == GunListType::SELECT && args.id_gun > 0) {
        // `args.id_gun` is an owned gun's id while the list is keyed by `gun_id`, so it is
        // translated before the search. The result also becomes the marked gun.
        if (const auto gun = state::weapon().getGun(args.id_gun)) {
            last_gun_id = gun->gun_id();
            const auto found = std::ranges::find(guns, last_gun_id, &GunEntry::gun_id);
            if (found != guns.end()) tab.cells->scrollToPlace(static_cast<int>(found - guns.begin()));
        }
    }
    if (guns.empty()) return;
    const auto first = [&tab] { return tab.cells->cellAt(0); };
    if (guided) {
        // The cell is fetched when the delay ends, not now, because the list may have been filled
        // again or emptied by then.
        perform(
            [this, first] {
                if (const auto cell = first()) state::guide().makeMask(*this, cell);
            },
            0.3);
    } else if (tab.is_main && !picking() && !isOverlay() && state::guide().checkGuide(kStepGunList) == kStepGunList) {
        // The strongest gun stands first: its detail ends the step.
        state::guide().makeMask(*this, first(), {.delay = 0.5, .is_last = true});
    } else if (args.mode == GunListType::SELECT) {
        const int step = args.is_main.value_or(true) ? kStepMainSlot : kStepViceSlot;
        if (state::guide().checkGuide(step) == step) {
            // The strongest gun stands first, and most often some hero carries it: the step points at the first gun
            // that nobody carries, since taking another hero's would leave him empty-handed.
            const auto free = std::ranges::find_if(guns, [](const GunEntry& entry) {
                const auto owned = state::weapon().getGun(entry.gun_id);
                return owned && owned->id_hero() <= 0;
            });
            // Every gun of the kind is in a hero's hands already, which is what the step was for.
            if (free == guns.end()) return state::guide().stopGuide(step);
            // The place counts from 0: if the first two guns are carried and the third is free, it
            // is 2. The list scrolls there first, as the mask needs that cell to exist when it is
            // asked for half a second later.
            const int place = static_cast<int>(free - guns.begin());
            tab.cells->scrollToPlace(place);
            perform(
                [this, cells = tab.cells, place, step] {
                    if (const auto cell = cells->cellAt(place))
                        state::guide().makeMask(*this, cell, {.is_last = step == kStepMainSlot});
                },
                0.5);
        }
    }
}

void GunScene::fillCell(Widget& cell, const GunEntry& gun, int place) const {
    const auto row = csv<GunRow>(gun.gun_id, std::max(1, gun.star));
    const auto owned = state::weapon().getGun(gun.gun_id);
    cell.child("image_select")->visible(gun.gun_id == last_gun_id);
    // A cell can be filled more than once, so the marks of its former gun are cleared before the
    // return for a missing row. The light is created anew below and would pile up if it were not
    // removed.
    cell.child("adept")->hide();
    cell.child("avator")->hide();
    if (const auto light = cell.child(kWearerLight)) light->removeFromParent();
    if (!row) return;
    helper::logic::setQualityName(cell.child<Text>("label_name"), row->name(), row->series(),
                                  {.level = gun.enhance > 0 ? std::optional(gun.enhance) : std::nullopt});
    cell.child<Image>("main_vice")->texture(row->is_main() == 0 ? GunUtil::vice_gun_image : GunUtil::main_gun_image);
    cell.child<Image>("tag")->texture(row->phy_atk() > 0 ? "#ui/font/tag_phy.png" : "#ui/font/tag_eng.png");
    const auto icon = cell.child<Image>("icon");
    // The pictures come one after another, so that a long list shows at once with its names.
    const auto picture = "icon/gun/" + row->icon() + ".png";
    // The picture is fitted to the cell less 40 and then taken to 70 percent: in a cell 440 wide,
    // a picture of 500 gets 400 / 500 * 0.7 = 0.56. The scale is worked out after the texture is
    // set, because the size comes from the picture, and the floor of 1 avoids a division by zero.
    const double width = cell.size().width - 40;
    // Place 3 waits 0.15 s. From place 12 on the wait stays at 0.6 s, so cells far down do not
    // remain blank for longer.
    const double wait = kStagger * std::min(place, kStaggeredCells);
    // Stopping ends the sequence of an earlier filling, whose delayed call could otherwise put the
    // former gun's picture into this cell.
    icon->opacity(0).stop();
    icon->run(sequence({delay(wait), engine::act::call([icon, picture, width] {
                            icon->texture(picture);
                            icon->scale(width / std::max(1.0, icon->picture().size().width) * 0.7);
                        }),
                        fadeIn(kFadeIn)}));
    const auto stars = cell.child("listview_stars");
    GunUtil::addHexStar(gun.star, stars);
    // The opacity has to cascade, or the stars inside the list would not fade along with it.
    stars->cascadeOpacity(true).opacity(0).stop();
    stars->run(sequence({delay(wait), fadeIn(kFadeIn)}));
    const auto power = cell.child("fight_panel");
    power->visible(gun.star > 0);
    power->child<Text>("text")->text(std::to_string(gun.power));
    if (owned && owned->id_hero() > 0) {
        if (const auto hero = state::hero().getHero(owned->id_hero())) {
            if (const auto mercenary = csv<MercenaryRow>(hero->mercenary_id())) {
                const auto portrait = cell.child<Image>("avator");
                portrait->texture(helper::logic::getHeroPath(mercenary->pic()));
                portrait->show();
                const auto light = helper::particle::create("particle/ui/gun_hero_avator");
                // The name is what lets the next filling find and remove the light, which hangs on
                // the cell and not on the portrait.
                light->name(kWearerLight).pos(portrait->pos()).zOrder(portrait->zOrder() - 1);
                cell.addChild(light);
            }
        }
    }
    // Adeptness is asked by the owned gun's id and only when picking for a known hero; otherwise
    // the mark stays hidden from the reset above.
    if (args.mode == GunListType::SELECT && args.id_hero > 0 && owned) {
        cell.child("adept")->visible(state::hero().isGunAdept(args.id_hero, owned->id()).has_value());
    }
    if (args.mode != GunListType::FEN) {
        state::red().checkRed(Ref<Node>(&cell), RedTypes::GunLast(gun.gun_id), kBadgeOffset);
    }
}

void GunScene::drawTabBadges() {
    if (args.mode == GunListType::FEN) return;
    for (int i = 0; i < std::ssize(tab_list); ++i) {
        const auto lists = state::weapon().getAllGunList();
        const bool is_main = tab_list[i].is_main;
        state::red().checkRed(tabs->getTabButton(i + 1),
                              (is_main ? RedTypes::GunMain : RedTypes::GunVect)(is_main ? lists->main : lists->vice),
                              kBadgeOffset);
    }
}

void GunScene::onCell(const GunEntry& gun) {
    last_gun_id = gun.gun_id;
    auto& tab = tab_list[current];
    // The refill runs after `last_gun_id` is set, so that the mark leaves the former cell and
    // appears on the tapped one.
    tab.cells->refill();
    const auto owned = state::weapon().getGun(gun.gun_id);
    switch (args.mode) {
        case GunListType::TO_DETAIL: return openDetail(gun.gun_id, gunsOf(tab.is_main));
        case GunListType::SELECT:
            // Tapping the gun already in hand leaves the list open. The callback and the id are
            // copied first because `close` removes this scene, which owns `args`; it also runs
            // `on_close` before the pick is reported.
            if (owned && owned->id() != args.id_gun && args.on_pick) {
                const auto pick = args.on_pick;
                const auto id = owned->id();
                close();
                pick(id);
            }
            return;
        case GunListType::FEN:
            // Unlike when picking for a hero, a tap here closes the list even if there is nothing
            // to report.
            if (owned && args.on_pick) {
                const auto pick = args.on_pick;
                const auto id = owned->id();
                close();
                return pick(id);
            }
            return close();
    }
}

void GunScene::openDetail(int gun_id, std::vector<GunEntry> guns) {
    GunDetailArgs detail_args{.gun_id = gun_id, .other = args.other};
    // Opened for one gun only, the detail gets a list of just that gun, so there are no neighbours
    // to move to.
    if (args.to_detail_now) std::erase_if(guns, [gun_id](const GunEntry& gun) { return gun.gun_id != gun_id; });
    for (const auto& gun : guns) {
        detail_args.guns.push_back({gun.gun_id, gun.star, gun.enhance, gun.group_type});
    }
    // The tabs are hidden and not removed, so the built pages are still there when `onBack` shows
    // them again.
    tabs->hide();
    detail = make<GunDetail>(std::move(detail_args));
    detail->name("gun_detail");
    // The list's bar leads back from a viewed player's gun as from the player's own, in place of the detail's own.
    if (args.other) detail->child("btn_back")->hide();
    addChild(detail);
}

void GunScene::onBack() {
    if (detail) {
        // The list was never the starting point here, so back leaves the whole scene. The callback
        // and the gun's id are read before `close`, which may take `args` and the detail with it.
        if (args.to_detail_now) {
            const auto back = args.on_detail_back;
            const int gun_id = last_gun_id >= 0 ? last_gun_id : detail->shownGunId();
            close();
            if (back) back(gun_id);
            return;
        }
        // The mark moves to the gun the detail showed last, which need not be the one that was
        // tapped.
        last_gun_id = detail->shownGunId();
        detail->removeFromParent();
        detail = {};
        tabs->show();
        updateListView();
        return;
    }
    if (args.mode == GunListType::SELECT && args.on_pick && last_gun_id >= 0) {
        const auto owned = state::weapon().getGun(last_gun_id);
        const auto pick = args.on_pick;
        close();
        if (owned && owned->id() != args.id_gun) pick(owned->id());
        return;
    }
    close();
}

void GunScene::close() {
    if (isOverlay()) {
        // Copied out because removing the node may destroy the scene and `args` with it; after
        // that only the local copy is used.
        const auto closed = args.on_close;
        removeFromParent();
        if (closed) closed();
        return;
    }
    // Without the overlay flag or any callback there is no opener to return to, so the main scene
    // takes over.
    Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, 0.3});
}

void GunScene::openStore() {
    if (!FeatureGates::isModuleOpen(Module::GUN_STORE)) return;
    if (store) return;
    // Clearing the handle lets the store be opened again, since a set handle blocks a second one.
    // The refill then shows guns gained meanwhile and hides the way into the store if the tab is
    // no longer empty.
    store = Router::openPopup(GunStoreArgs{.on_close = owned(this, [this] {
                                               store = {};
                                               updateListView();
                                           })});
}

}  // namespace korvane
