/*
 * Shows gun sets in one of two ways, chosen by whether an account id is given. The player's own
 * view takes the sets of a gun from the weapon manager, draws a single one in the layout's panel
 * or several in a strip, and follows changes of the guns. A shared set stays hidden until the
 * sharer's full info arrives, whose guns are first stored in the manager under its `other` flag.
 * Both ways end in drawSet(), which passes the same flag on to read the right player's guns.
 */
#include "app/module/gun/GunGroup.h"

#include <algorithm>

#include "app/comm/GunUtil.h"
#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/DockView.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kGap = 30;
constexpr Size kCell{496 + kGap, 509};
// Exactly two cells: 992 + 2 * 30 = 1052 = 2 * (496 + 30). A change to the cell width has to be
// matched here, or a card is cut at the strip's edge.
constexpr double kStripWidth = 992 + 2 * kGap;
constexpr int kSetsInView = 2;
constexpr int kStrip = 500;
constexpr double kCornerMargin = 10;

}  // namespace

// `id` has two meanings: with an account id it is the id of a set, compared with the group ids of
// the table; without one it is the gun whose sets are looked up.
GunGroup::GunGroup(GunGroupArgs args)
    : PopupLayer({.closable = args.account_id > 0}),
      id(args.id),
      account_id(args.account_id),
      share_in(args.account_id > 0),
      share(this, GameCmd_pb::GUN_GROUP_CHAT_SEND, [] { helper::pop::message(LANG("GUNGROUP_ATTR11")); }),
      full_info(this, GameCmd_pb::GET_PLAYER_FULL_INFO, &GunGroup::onPlayerFullInfoResp) {
    name("GunGroup");
    root = Layouts::loadJson(*this, "GunGroup.csb");
    if (share_in) {
        // Both panels are hidden before the request goes out, and only a reply whose set is in the
        // tables shows the content panel. The top panel with its back button stays hidden, and the
        // layer is made closable instead.
        root->child("top_panel")->hide();
        root->child("content_panel")->hide();
        full_info.send(PROTO<Base_pb::Int64ID>(account_id));
        return;
    }
    buildOwnView();
}

// Being an empty override, it also keeps the inherited onEnter() from running for this layer.
void GunGroup::onEnter() {}

void GunGroup::buildOwnView() {
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    const auto top = root->child("top_panel");
    const auto back = top->child<Widget>("btn_back");
    const auto help = top->child<Widget>("btn_helper");
    // In the screen's own corners, however wide it is.
    helper::layout::align(back, "lt", {kCornerMargin, kCornerMargin});
    helper::layout::align(help, "rt", {kCornerMargin, kCornerMargin});
    back->onTouch(ClickServices::commCloseHandler(this));
    help->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        Router::openPopup<CommProperty>(LANG("GUNGROUP_RULE"))->pushText(LANG("GUNGROUP_TEXT"));
    }));
    const auto groups = WeaponManager::getAllGunGroup(static_cast<int>(id));
    std::vector<std::vector<GunGroupRow>> sets;
    for (const auto& [group_id, rows] : groups) sets.push_back(rows);
    // Only a gun with two or more sets gets the strip. One set uses the layout's panel directly,
    // and none leaves that panel hidden.
    if (sets.size() > 1) return buildSeveral(sets);
    const auto panel = root->child("content_panel");
    if (sets.empty()) return void(panel->hide());
    // The slots' stars and the bonuses reached follow the player's guns.
    const auto rows = sets.front();
    drawSet(rows, panel, false);
    // Rows and panel are captured by value, since the locals are gone by the time a change
    // arrives.
    follow(state::weapon().changed, Owner(this), [this, rows, panel] { drawSet(rows, panel, false); });
}

void GunGroup::buildSeveral(const std::vector<std::vector<GunGroupRow>>& sets) {
    const auto model = root->child<Widget>("content_panel");
    // The layout's panel serves only as the pattern for the cards and stays hidden, so each clone
    // has to be shown explicitly.
    model->hide();
    const auto strip = make<Sets>(
        kCell,
        [model] {
            const auto cell = make<Widget>();
            clone(model)->show().pos(kCell.width / 2, kCell.height / 2).addTo(cell);
            return cell;
        },
        [this](Widget& cell, const std::vector<GunGroupRow>& rows, int) {
            drawSet(rows, cell.child("content_panel"), false);
        });
    strip->name("group_strip").size(kStripWidth, kCell.height).anchor(0.5, 0.5);
    strip->pos(size().width / 2, model->py());
    addChild(strip, kStrip);
    // The list of sets stays the same at each change. Handing it over again is what gets the cards
    // redrawn, because the stars they show are read inside drawSet().
    strip->records(state::weapon().changed, [sets] { return sets; });
    const auto arrows = strip->makeArrows(kStripWidth);
    arrows->pos(strip->pos());
    addChild(arrows, kStrip);
}

// Expects the rows of a single set, one for each bonus. Guns, name, quality and group id are taken
// from the first row, the bonuses from all of them.
void GunGroup::drawSet(const std::vector<GunGroupRow>& rows, Ref<Node> panel, bool other) {
    if (rows.empty()) return;
    const auto& first = rows.front();
    const auto guns = first->gun_ids();
    const auto bg = panel->child("img_bg");
    const bool three = guns.size() > 2;
    const auto slots = bg->child(three ? "three_panel" : "two_panel");
    // The layout holds both arrangements, so the one not used has to be hidden and the other
    // shown.
    bg->child(three ? "two_panel" : "three_panel")->hide();
    slots->show();
    bg->child<Text>("name")->setRich("<" + std::string(helper::logic::getQualityRichTag(first->quality())) + ">" +
                                     first->name());
    const auto share_button = panel->child<Widget>("img_share");
    share_button->visible(!share_in);
    const int group_id = first->group_id();
    share_button->onTouch(
        ClickServices::commClickHandler(this, [this, group_id](Ref<Widget> button) { onShare(group_id, button); }));

    // Every gun of the set counts towards its bonuses, even one beyond the slots.
    std::vector<int> stars;
    for (const int gun : guns) {
        const auto owned = state::weapon().getGun(gun, other);
        // A gun not owned counts as 0 stars.
        stars.push_back(owned ? owned->star() : 0);
    }
    for (std::size_t k = 0; k < guns.size() && k < 3; ++k) {
        const auto slot = slots->child<Image>("img_" + std::to_string(k + 1));
        const auto owned = state::weapon().getGun(guns[k], other);
        const int star = stars[k];
        // A gun not owned has 0 stars, and it is looked up at 1 star so that its picture and name
        // can still be shown.
        const auto row = csv<GunRow>(guns[k], std::max(1, star));
        if (!row) {
            slot->hide();
            continue;
        }
        const auto icon = slot->child<Image>("gun_icon");
        icon->texture("icon/gun/" + row->icon() + ".png");
        icon->rotation(-20).scale(0.3);
        // Greyed when not owned, but left touchable.
        gray(icon, !owned, {.touch = true});
        slot->child("close")->visible(!owned);
        helper::logic::setQualityName(slot->child<Text>("img_name/name"), row->name(), row->series());
        slot->texture("icon/gungroup/gungroup_c" + std::to_string(row->series()) + ".png");
        const auto star_panel = slot->child("star");
        star_panel->visible(static_cast<bool>(owned));
        // The stars held, side by side in the middle of the slot.
        constexpr double kStarStep = 22;
        for (int n = 1; n <= 5; ++n) {
            const auto picture = star_panel->child("star_" + std::to_string(n));
            picture->visible(n <= star);
            // Centres the stars around the middle: 3 stars stand at -22, 0 and 22, and 2 stars at
            // -11 and 11.
            picture->pos(star_panel->size().width / 2 + (n - (star + 1) / 2.0) * kStarStep,
                         star_panel->size().height / 2);
        }
        if (row->gun_group_type() < 0) {
            bubble(slot, {.text = LANG("GUN_NOT_OPEN")});
        } else {
            helper::tip::GunTipOptions tip{.other = other};
            // The tip is tied to the player's own record only in the own view, so a shared set
            // does not mix in the viewer's gun of the same kind.
            if (const auto mine = state::weapon().getGun(guns[k]); mine && !other) tip.owned_id = mine->id();
            bubble(slot, helper::tip::gun(guns[k], std::max(1, star), tip));
        }
    }

    const auto place = bg->child("infor_bg");
    // The same panel is drawn again whenever the guns change, so the former list has to go before
    // a new one is added.
    place->removeAllChildren();
    const auto view = make<PropertyView>(Size(place->size().width, place->size().height - 10));
    view->pos(0, 5);
    place->addChild(view);
    view->pushText(LANG("GUNGROUP_ATTR"), {.marker = true});
    int line = 0;
    for (const auto& row : rows) {
        ++line;
        // Judged over the whole set: guns at 3 and 2 stars hold the bonus for 2 stars, but not the
        // one for 3.
        const bool holds = GunUtil::setLevelReached(stars, row->star());
        std::string left = LANG(holds ? "GUNGROUP_ATTR1" : "GUNGROUP_ATTR2", {{"stars", line}});
        if (holds) left += "<g>";
        left += LANG("GUNGROUP_ATTR13") + helper::logic::attributeName(row->type()) +
                helper::logic::bonusText(row->value(), row->per());
        const auto right = holds ? LANG("GUNGROUP_ATTR12") : LANG("GUNGROUP_ATTR4", {{"stars", row->star()}});
        view->pushText({left, 18}, {.value = RowText(right, 18), .stripe = line % 2 == 0});
    }
    bg->child<Text>("infor_text")->setRich(LANG("GUNGROUP_ATTR5"));
}

void GunGroup::onShare(int group_id, Ref<Widget> button) {
    share.send(PROTO<Base_pb::Int64ID>(group_id), {}, button);
}

void GunGroup::onPlayerFullInfoResp(const LogicMsg_pb::PlayerFullInfo& info) {
    // Has to come before drawSet(), which reads the sharer's guns back from the manager.
    state::weapon().setData(info.guns(), true);
    std::vector<GunGroupRow> rows;
    for (const auto& row : csvAll<GunGroupRow>()) {
        if (row->group_id() == id) rows.push_back(row);
    }
    // A set that this client's tables lack stays blank.
    if (rows.empty()) return;
    // drawSet() numbers the bonuses in the order given, so they are put in rising order of stars
    // and the table's own order does not matter.
    std::ranges::sort(rows, {}, &GunGroupRow::star);
    const auto panel = root->child("content_panel");
    drawSet(rows, panel, true);
    panel->show();
}

}  // namespace korvane
