/*
 * Shows a set of guns as pages to swipe through, with the group, name and attributes of the
 * current one, and either a panel for making it from pieces or one for improving it. The list guns
 * and gun_index say what is shown; turnTo moves the index and draw repaints everything for it.
 * Changes in the weapon and item managers repaint just the affected parts, while the tutorial is
 * checked in draw and after the strengthening pop-up closes. Making a gun runs from onMake to
 * onGunMakeResp or onGunMakeFailure, both of which get the gun's id back with the answer.
 */
#include "app/module/gun/GunDetail.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/comm/GunUtil.h"
#include "app/comm/Quality.h"
#include "app/component/GunDisplay.h"
#include "app/component/PropertyView.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/system/Hear.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

// Tutorial steps as checkGuide takes and returns them: this one points at the star button, the
// next at the make button.
constexpr int kStepStrongGuns = 134;
constexpr int kStepMake = 172;
constexpr Vec2 kBadgeOffset{-10, -10};

// Table rows are looked up by gun and star; a page whose star is below 1 uses the row of star 1.
GunRow rowOf(const GunPage& page) {
    return csv<GunRow>(page.gun_id, std::max(1, page.star));
}

}  // namespace

GunDetail::GunDetail(GunDetailArgs args)
    : PopupLayer({.opacity = 0}),
      guns(std::move(args.guns)),
      other(args.other),
      make_request(this, GameCmd_pb::GUN_MAKE, &GunDetail::onGunMakeResp) {
    name("GunDetail");
    // At least one page must exist, since the code below reads the current page. Without a list,
    // the requested gun becomes the single page.
    if (guns.empty()) guns.push_back({.gun_id = args.gun_id});
    // Starts on the requested gun: in a list of 5, 7, 9, gun 7 gives index 1. A gun that is not in
    // the list falls back to index 0.
    const auto first = std::ranges::find(guns, args.gun_id, &GunPage::gun_id);
    gun_index = first == guns.end() ? 0 : static_cast<int>(first - guns.begin());
    is_real_gun = static_cast<bool>(state::weapon().getGun(page().gun_id, other));
    root = Layouts::loadJson(*this, "GunDetail.csb");
    make_request.onFailure([this](RequestEnd, const int& gun_id) { onGunMakeFailure(gun_id); });

    const auto down = root->child("right_panel/down_panel");
    down->child<Widget>("up_star_btn")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onUpStar();
    }));
    down->child<Widget>("enhance_btn")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onEnhance();
    }));
    down->child<Widget>("remodel_btn")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onRemodel();
    }));
    root->child<Widget>("right_panel/up_panel/gun_parts")
        ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { onGroup(); }));
    root->child<Widget>("right_panel/make_panel/btn_make")
        ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) { onMake(button); }));
    // The word on each button is raised so that it is drawn above the animation just added to the
    // same button.
    for (const auto& [button, animation] :
         {std::pair("up_star_btn", "view_upstar"), std::pair("enhance_btn", "view_enhance"),
          std::pair("remodel_btn", "view_remodel")}) {
        const auto node = down->child(button);
        helper::component::addAnimation(node, animation);
        node->child("word")->zOrder(1);
    }
    const auto mid = root->child("right_panel/mid_panel");
    pages = mid->child<PageView>("pageview");
    // The arrows can ask for the page before or after without a range check, because turnTo hides
    // the one that would lead past an end.
    mid->child<Widget>("to_left")->onTouch(
        ClickServices::commClickHandler(this, [this](Ref<Widget>) { pages->scrollToPage(pages->page() - 1); }));
    mid->child<Widget>("to_right")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        pages->scrollToPage(pages->page() + 1);
    }));
    // One page for each gun, its picture bobbing in the middle; a swipe over a third of the page turns it.
    pages->turnThreshold(pages->size().width / 3);
    for (const auto& entry : guns) {
        const auto sheet = make<Widget>();
        sheet->size(pages->size());
        // A gun without a table row leaves its sheet blank, but the sheet is still pushed, so page
        // numbers keep matching the indices of guns.
        if (const auto row = rowOf(entry)) {
            const auto gun = make<Image>();
            gun->texture("icon/gun/" + row->icon() + ".png").name("img_gun").rotation(-20).scale(0.86);
            helper::layout::addChildCenter(sheet, gun);
            gun->run(act::bob(1, {0, -5}));
        }
        pages->pushItem(sheet);
    }
    pages->turned.connect(this, [this](int place) { turnTo(place); });
    // With other set, the improving buttons are hidden and a back button in the top left corner
    // closes the layer.
    if (other) {
        for (const auto* button : {"up_star_btn", "enhance_btn", "remodel_btn"}) down->child(button)->hide();
        const auto back = add<Image>();
        back->texture("ui/public/top_back.png").name("btn_back");
        back->anchor(0, 1).pos(10, size().height - 10);
        back->touchable(true);
        back.as<Widget>()->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { removeFromParent(); }));
    }
    follow(state::weapon().changed, this, &GunDetail::onGunRedResp);
    // Item changes redraw just the piece counter, not the whole make panel, so the piece icon is
    // not rebuilt and the tutorial mask is not made again each time.
    follow(state::item().changed, Owner(this), [this] {
        if (!owned()) drawPieces();
        drawBadges();
    });
}

// The page takes its star and enhancement from the manager before anything is drawn, and the page
// view is refreshed before the jump. Because gun_index already equals the target, turnTo sets just
// the arrows here, so draw has to be called separately.
void GunDetail::onEnter() {
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    refreshPage();
    pages->refreshView();
    pages->jumpToPage(gun_index);
    turnTo(gun_index);
    draw();
}

// Ignores places outside the list. The arrows are set before the check for an unchanged page,
// since onEnter relies on that. With 3 guns, place 0 hides the left arrow and place 2 the right
// one. The full redraw happens just on a real change.
void GunDetail::turnTo(int place) {
    if (place < 0 || place >= std::ssize(guns)) return;
    const auto mid = root->child("right_panel/mid_panel");
    mid->child("to_left")->visible(place > 0);
    mid->child("to_right")->visible(place + 1 < std::ssize(guns));
    if (place == gun_index) return;
    gun_index = place;
    draw();
}

// If the manager has no such gun, the page keeps the star and enhancement it was given.
void GunDetail::refreshPage() {
    if (const auto gun = state::weapon().getGun(page().gun_id, other)) {
        page().star = gun->star();
        page().enhance = gun->enhance();
    }
}

// The tutorial check comes last, when the panel holding its target button has been shown or
// hidden.
void GunDetail::draw() {
    drawGroup();
    drawName();
    drawAttributes();
    drawPanels();
    drawBadges();
    checkGuide();
}

// Repaints what a change to the gun can alter. It leaves out the tutorial check, which draw would
// run again.
void GunDetail::onGunRedResp() {
    refreshPage();
    drawName();
    drawAttributes();
    drawPanels();
    drawBadges();
}

void GunDetail::drawGroup() {
    const auto row = rowOf(page());
    const auto up = root->child("right_panel/up_panel");
    if (!row) return;
    up->child<Image>("group_bg")->texture("icon/gungroup/gungroup_" + std::to_string(row->gun_group_type()) + ".png");
    up->child<Text>("label_group")
        ->setRich(
            LANG("GUN_GROUP_TYPE_DESC", {{"name", LANG("GUN_GROUP_TYPE" + std::to_string(row->gun_group_type()))}}));
    bubble(up->child("panel_group"), {row->desc()});
    up->child<Image>("char_bg")->texture("icon/gunchar/gunchar_" + std::to_string(row->characteristic()) + ".png");
    up->child<Text>("label_char")->setRich(LANG("GUN_CHAR_TYPE_DESC", {{"name", row->feature_name()}}));
    bubble(up->child("panel_char"), {row->feature_desc()});
}

// The name is coloured by the row's series, and an enhancement of 3 adds a green +3, while 0 adds
// nothing. It is written to the label of the panel that drawPanels shows, as both choose by
// owned().
void GunDetail::drawName() {
    const auto row = rowOf(page());
    if (!row) return;
    std::string text = "<" + std::string(helper::logic::getQualityRichTag(row->series())) + ">" + row->name();
    if (page().enhance > 0) text += " <g>+" + std::to_string(page().enhance);
    const auto panel = owned() ? "right_panel/down_panel/label_name" : "right_panel/make_panel/label_name";
    root->child<Text>(panel)->setRich(text);
}

void GunDetail::drawAttributes() {
    const auto row = rowOf(page());
    // The view is built anew on every call, so the previous one is removed first or the two would
    // lie on top of each other. Without a table row, an empty view stays in its place.
    if (attributes) attributes->removeFromParent();
    const auto place = root->child("left_panel/panel");
    attributes = make<PropertyView>(place->size());
    attributes->name("attributes");
    // The placeholder's position is taken as its centre and shifted to the lower left corner: a
    // panel of 300 by 400 at (200, 250) puts the view at (50, 50).
    attributes->pos(place->pos() - Vec2(place->size().width / 2, place->size().height / 2));
    place->parent()->addChild(attributes);
    if (!row) return;
    // From here on, a gun found in the manager is shown with its own stars, power and properties;
    // otherwise the values come from the table for the page's gun and star.
    const auto gun = state::weapon().getGun(page().gun_id, other);

    // The header: the flag, which leads to the store, and the stars or the rank.
    const auto header = make<Node>();
    header->size(place->size().width - 40, 64);
    const auto flag = header->add<Image>();
    flag->texture(row->is_main() == GunUtil::main_gun_flag ? GunUtil::main_gun_image : GunUtil::vice_gun_image);
    flag->scale(0.8).pos(50, 32);
    // The link to the store is given to the flag just when other is not set.
    if (!other) {
        flag->touchable(true);
        const int group = page().group_type;
        flag.as<Widget>()->onTouch(
            ClickServices::commClickHandler(this, [group](Ref<Widget>) { helper::links::toGunStore(group); }));
    }
    // The rank text is used in one of two places: beneath the power when there is a gun, or in the
    // header where the stars would be.
    const auto rank = LANG("GUN_RANK", {{"tag", std::string(helper::logic::getQualityRichTag(row->series()))},
                                        {"name", helper::mystring::upper(row->aptitude())}});
    if (gun) {
        const auto stars = header->add<Node>();
        stars->size(200, 40).anchor(0, 0.5).pos(110, 32);
        GunUtil::addHexStar(gun->star(), stars);
    } else {
        const auto text = header->add<Text>();
        text->setRich(rank);
        text->anchor(0, 0.5).pos(110, 32);
    }
    attributes->pushCenterNode(header);
    if (gun) {
        attributes->pushPower(gun->power());
        attributes->pushText(rank);
    }
    attributes->pushSpace();
    if (gun) {
        GunUtil::pushProperties({attributes}, *gun);
    } else {
        GunUtil::pushProperties({attributes}, page().gun_id, page().star);
    }
    attributes->pushSpace();
}

// Exactly one of the two panels is visible. The make panel is filled just when it is shown.
void GunDetail::drawPanels() {
    const bool is_owned = owned();
    root->child("right_panel/make_panel")->visible(!is_owned);
    root->child("right_panel/down_panel")->visible(is_owned);
    if (!is_owned) drawMake();
}

void GunDetail::drawMake() {
    // The piece and the amount needed for making are read from the row of star 1, whatever star
    // the page holds.
    const auto row = csv<GunRow>(page().gun_id, 1);
    if (!row) return;
    const auto panel = root->child("right_panel/make_panel");
    const auto piece = panel->child("piece");
    // This runs again on later draws, so the old icon is removed before the new one is added.
    piece->removeAllChildren();
    // On the desktop, where the tables are made, holding the piece tells its id; elsewhere its tooltip.
    const bool desktop = config().platform == Platform::Desktop;
    const auto icon = helper::component::createItemIcon(row->piece_id(), {.tip = !desktop});
    helper::layout::addChildCenter(piece, icon->scale(0.6));
    if (desktop) bubble(icon, {.text = std::to_string(row->piece_id())});
    drawPieces();
    if (!other && state::guide().checkGuide(kStepMake) == kStepMake) {
        state::guide().makeMask(*this, panel->child("btn_make"), {.is_last = true});
    }
}

// Updates the counter, bar and glow without touching the piece icon, so it can run on each item
// change. With 30 of 80 pieces the text is 30/80 and the bar stands at 37.5; from 80 on, the bar
// is full and the text says the gun can be made.
void GunDetail::drawPieces() {
    const auto row = csv<GunRow>(page().gun_id, 1);
    if (!row) return;
    const auto panel = root->child("right_panel/make_panel");
    const auto count = state::item().getItemNum(row->piece_id());
    const auto text = panel->child<Text>("text");
    const auto bar = panel->child<Bar>("progress");
    const auto button = panel->child("btn_make");
    if (count >= row->need_exp()) {
        text->setRich("<g>" + LANG("GUN_CAN_SYNTHESIS"));
        bar->percent(100);
        // The glow is found by its name, so repeated calls with enough pieces don't stack further
        // glows on the button.
        if (!button->child("middle_btn_light")) {
            const auto light = helper::component::addAnimation(button, "middle_btn_light");
            if (light) light->name("middle_btn_light");
        }
    } else {
        button->removeChild("middle_btn_light");
        text->text(std::to_string(count) + "/" + std::to_string(row->need_exp()));
        bar->percent(row->need_exp() > 0 ? 100.0 * static_cast<double>(count) / row->need_exp() : 0);
    }
}

// Badges belong to the improving buttons, so they are skipped for guns not owned and when other is
// set.
void GunDetail::drawBadges() {
    if (other || !owned()) return;
    const auto down = root->child("right_panel/down_panel");
    const int gun_id = page().gun_id;
    state::red().checkRed(down->child("enhance_btn"), RedTypes::GunUp(gun_id), kBadgeOffset);
    state::red().checkRed(down->child("up_star_btn"), RedTypes::GunShen(gun_id), kBadgeOffset);
    state::red().checkRed(down->child("remodel_btn"), RedTypes::GunGai(gun_id), kBadgeOffset);
}

// Once a page is drawn, not at each change of what it shows, so that the spotlight is made once.
void GunDetail::checkGuide() {
    if (other || !owned()) return;
    const auto down = root->child("right_panel/down_panel");
    const int gun_id = page().gun_id;
    if (state::guide().checkGuide(kStepStrongGuns) == kStepStrongGuns) {
        const auto gun = state::weapon().getGun(gun_id);
        // The mask is made just when the pieces for the next star are there, so the tutorial does
        // not point at a step that can't be paid for. Without a gun, the empty row fails the test
        // below.
        const auto next = gun ? csv<GunRow>(gun_id, nextKey(gun->star())) : GunRow{};
        if (next && state::item().getItemNum(next->piece_id()) >= next->need_exp()) {
            state::guide().makeMask(*this, down->child("up_star_btn"));
        }
    }
}

// The pop-up is opened with the id of the gun held by the manager, not with the table's gun_id
// used for the pages. If the manager has no such gun, nothing opens.
void GunDetail::openStrengthen(GunTab tab) {
    const auto gun = state::weapon().getGun(page().gun_id);
    if (!gun) return;
    // The page follows the gun that the pop-up grows; once it closes, the tutorial may point on.
    Router::openPopup(
        GunStrengthenArgs{.id = gun->id(), .tab = tab, .on_close = handler(this, &GunDetail::checkGuide)});
}

void GunDetail::onUpStar() {
    openStrengthen(GunTab::Upstar);
}

// Of the three improving buttons, this one is also subject to a module gate here.
void GunDetail::onEnhance() {
    if (!FeatureGates::isModuleOpen(Module::GUN_ENHANCE)) return;
    openStrengthen(GunTab::Enhance);
}

void GunDetail::onRemodel() {
    openStrengthen(GunTab::Remodel);
}

// A gun that belongs to no group gets a message instead of an empty pop-up.
void GunDetail::onGroup() {
    if (WeaponManager::getAllGunGroup(page().gun_id).empty()) return helper::pop::message(LANG("GUNGROUP_TITLE"));
    Router::openPopup(GunGroupArgs{.id = page().gun_id});
}

void GunDetail::onMake(Ref<Widget> button) {
    // The id goes out twice: in the message for the server, and beside the request so that the
    // reply and failure handlers know which gun was meant even after the page has been turned.
    make_request.send(PROTO<Base_pb::Int32ID>(page().gun_id), page().gun_id, button);
}

// Handles just the shortage of pieces; other errors end here. If the scene already shows the
// shortage pop-up, no second one is opened.
void GunDetail::onGunMakeFailure(const int& gun_id) {
    if (make_request.error() != GameError_pb::ERROR_ITEM_NOT_ENOUGH) return;
    const auto scene = director().scene();
    if (scene && scene->child(ResourceWaysPopup::kOfShortage)) return;
    const auto row = csv<GunRow>(gun_id, 1);
    if (!row) return;
    // With 80 needed and 30 held, 50 are missing. Pieces that arrived in the meantime can bring
    // this to zero or below, so the pop-up is asked for at least 1.
    const int missing = static_cast<int>(row->need_exp() - state::item().getItemNum(row->piece_id()));
    // The engine prefix is required, as the member function owned() would otherwise hide the free
    // function. The panel is redrawn on closing, unless the gun is owned by then.
    auto redraw = engine::owned(this, [this] {
        if (!owned()) drawMake();
    });
    helper::logic::showItemLink(row->piece_id(),
                                {.needed = std::max(1, missing), .parent = parent(), .on_close = std::move(redraw)});
}

void GunDetail::onGunMakeResp(const LogicMsg_pb::GunInfo& gun, const int& gun_id) {
    // The push of the new gun may come after this reply: the manager takes the reply first either way.
    LogicMsg_pb::GunInfoList made;
    *made.add_list() = gun;
    // The manager has to hold the gun before draw runs, because drawAttributes looks it up there.
    state::weapon().changeGunList(made);
    // The page is found by the id that was requested, so the right entry is updated even if
    // another gun is now on screen. The success message appears in both cases; the redraw, sparks
    // and share offer follow just when that gun is still the current page.
    const auto at = std::ranges::find(guns, gun_id, &GunPage::gun_id);
    if (at == guns.end()) return;
    at->star = gun.star();
    at->enhance = gun.enhance();
    is_real_gun = true;
    helper::pop::success(SuccesWord::COMPOSITE);
    if (page().gun_id != gun_id) return;
    draw();
    const auto down = root->child("right_panel/down_panel");
    // The sparks are centred on the improving panel, which draw has just put in place of the make
    // panel.
    if (const auto sparks = helper::particle::create("particle/ui/gun_make_succ")) {
        sparks->pos(down->size().width / 2, down->size().height / 2);
        down->addChild(sparks);
    }
    // Whether sharing is offered depends on the group type in the gun's star 1 row.
    if (const auto row = csv<GunRow>(gun_id, 1); row && GunUtil::offersShare(row->gun_group_type())) {
        helper::pop::share(ShareType::GET_GUN);
    }
}

}  // namespace korvane
