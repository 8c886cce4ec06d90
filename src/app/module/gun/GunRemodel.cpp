/*
 * Shows the remodel parts of one gun around its picture and, for the selected one, sends either a
 * remodel or a raise of its limits. partAt() builds a part anew from the gun record and the table,
 * so panels, hints, cost and button judge the same state. The selection is kept as a position in
 * `update_pos`, and `current_cost_item` remembers what the cost last drawn is short of. Replies
 * are written to the weapon manager, whose signal runs redraw(), while a change of items refreshes
 * only cost and hints. The remodel button does nothing until the opening pause is over.
 */
#include "app/module/gun/GunRemodel.h"

#include <algorithm>
#include <array>

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/SceneMemory.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;
using namespace Base_pb;

// The layout's panels are named from 1 to this number, and a part's position is the number of its
// panel.
constexpr int kPanels = 4;
constexpr int kLines = 3;
// Fewer than the lines of a panel: a third attribute appears beside the gun but not in the effect
// box.
constexpr int kEffectRows = 2;
// The parts stand beside the gun, so it is drawn a little smaller than its picture.
constexpr double kGunScale = 0.55;
constexpr double kFirstSelection = 0.8;
constexpr int kHintTag = 7401;
constexpr double kRuleLightPause = 1;

/// The attributes that a part may raise.
std::string attributeText(int type) {
    // A type outside this list yields an empty name, so its line shows the value alone.
    switch (type) {
        case ATTR_PHY_ATK: return LANG("PHY_ATK");
        case ATTR_ENG_ATK: return LANG("ENG_ATK");
        case ATTR_CRIT: return LANG("CRIT");
        case ATTR_ANTI_CRIT: return LANG("ANTI_CRIT");
        case ATTR_GUN_BULLET_MAX: return LANG("GUN_BULLET_MAX");
        case ATTR_DEFINITION: return LANG("GUN_DEFINITION");
        case ATTR_FIRE_DISTANCE: return LANG("GUN_FIRE_DISTANCE");
        case ATTR_FIRE_SPEED: return LANG("GUN_SPEED");
        default: return {};
    }
}

// The type completes the key, here and in the picture's path: type 3 reads GUN_REMODEL_TYPE3 and
// remodel_type_3.png.
std::string typeName(const GunRemodelRow& row) {
    return LANG("GUN_REMODEL_TYPE" + std::to_string(row->remodel_type()));
}

std::string typePicture(const GunRemodelRow& row) {
    return "#ui/gun/remodel_type_" + std::to_string(row->remodel_type()) + ".png";
}

}  // namespace

// Both requests carry the part's position and share one reply handler, because either reply is the
// whole gun, written to the manager in the same way.
GunRemodel::GunRemodel(Record<LogicMsg_pb::GunInfo> record)
    : gun(std::move(record)),
      remodel(this, GameCmd_pb::GUN_MOD_UP,
              [this](const LogicMsg_pb::GunInfo& reply, const int&) { onRemodelResp(reply); }),
      raise_caps(this, GameCmd_pb::GUN_MOD_LIMIT_UP,
                 [this](const LogicMsg_pb::GunInfo& reply, const int&) { onRemodelResp(reply); }) {
    name("GunRemodel");
    root = Layouts::loadJson("GunRemodel.csb");
    size(root->size());
    anchor(0.5, 0.5);
    addChild(root);
    // The handler is shared as well, so each request passes on its own error code.
    remodel.onFailure([this](RequestEnd end, const int&) { onRemodelFailure(end, remodel.error()); });
    raise_caps.onFailure([this](RequestEnd end, const int&) { onRemodelFailure(end, raise_caps.error()); });

    const auto picture = root->child<Image>("img_gun");
    if (const auto row = csv<GunRow>(gun->gun_id(), gun->star())) picture->texture("icon/gun/" + row->icon() + ".png");
    picture->scale(kGunScale);
    picture->run(act::bob(1, {0, -5}));
    const auto rule = root->child<Widget>("img_rule");
    helper::component::addAnimation(rule, "help_light", {.play = {.pause = kRuleLightPause}});
    rule->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        CommProperty::open(LANG("GUN_REMODEL_RULE_TITLE"))->pushText(LANG("GUN_REMODEL_RULE"));
    }));
    const auto bg = root->child("remodel_bg");
    if (const auto smoke = helper::particle::create("particle/ui/gun_remodel_bg", {.auto_remove = false})) {
        smoke->pos(bg->size().width / 2, 0);
        bg->addChild(smoke);
    }
    for (const auto* hidden : {"remodel_select", "img_effect", "panel_cost"}) root->child(hidden)->hide();
    root->child<Widget>("panel_cost/btn_remodel")
        ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) { onBtnRemodel(button); }));

    for (int p = 1; p <= kPanels; ++p) {
        const auto panel = root->child("panel_" + std::to_string(p));
        full_sizes.push_back(panel->size());
        // Hidden until drawPanel() shows it, so a position without a part leaves no empty panel.
        panel->hide();
    }
    const auto all = parts();
    for (const auto& part : all) drawPanel(part, true);
    setHints();
    // Marks the present state as drawn, so that a signal which does not change this gun stops in
    // redraw().
    drawn.renew(*gun);
    follow(state::weapon().changed, this, &GunRemodel::redraw);
    follow(state::item().changed, Owner(this), [this] {
        drawCost();
        setHints();
    });
    // A gun without parts gets no selection: the effect and cost boxes stay hidden and
    // `init_showed` stays false.
    if (all.empty()) return;
    // The lowest rank wins, and among equals the lowest position. With ranks 3, 1 and 1 at
    // positions 1, 2 and 4, position 2 is selected.
    const auto first =
        std::ranges::min(all, {}, [](const Part& part) { return std::pair(rankOf(part), part.position); });
    const int start = first.position;
    perform(
        [this, start] {
            root->child("img_effect")->show();
            root->child("panel_cost")->show();
            // From here on onBtnRemodel() lets a tap through.
            init_showed = true;
            select(start);
        },
        kFirstSelection);
}

void GunRemodel::onEnter() {
    // Kept in the shared scene memory, which outlives the tab, so onExit() has to take it back.
    state::comm().memory<SceneMemory>().gun.is_remodeling = true;
}

void GunRemodel::onExit() {
    state::comm().memory<SceneMemory>().gun.is_remodeling = false;
}

// Positions count from 1, the record's lists from 0. The result is empty when the position is out
// of range, when the record holds no values for it, or when the table has no row, and callers have
// to test for that.
std::optional<GunRemodel::Part> GunRemodel::partAt(int position) const {
    const int slot = position - 1;
    if (slot < 0 || slot >= gun->mod_values_size() || gun->mod_values(slot).array().empty()) return std::nullopt;
    const auto row = csv<GunRemodelRow>(gun->gun_id(), position);
    if (!row) return std::nullopt;
    Part part{.position = position, .row = row, .attr_types = row->attr_type()};
    const auto& values = gun->mod_values(slot).array();
    // Copied out of the record, so a part stays whole even if the gun is written while the part is
    // in use.
    part.values.assign(values.begin(), values.end());
    // The lists may be shorter than the values: missing limits leave the part's list empty, and a
    // missing count of raises is taken as 0.
    if (slot < gun->mod_limits_size()) {
        const auto& limits = gun->mod_limits(slot).array();
        part.limits.assign(limits.begin(), limits.end());
    }
    const int raises = slot < gun->mod_limit_ups().array_size() ? gun->mod_limit_ups().array(slot) : 0;
    part.offer = GunGrowth::positionOf(row, part.values, part.limits, raises);
    return part;
}

// Positions without a part are left out, so an index into the result is not a position; use the
// part's own `position`.
std::vector<GunRemodel::Part> GunRemodel::parts() const {
    std::vector<Part> all;
    for (int p = 1; p <= kPanels; ++p) {
        if (auto part = partAt(p)) all.push_back(std::move(*part));
    }
    return all;
}

// Lower is more pressing: 1 for a remodel whose items are held, 2 for a part at its limits, 3 for
// a remodel short of items, 4 for a finished part. Rank 2 does not depend on the pieces held. With
// 20 items needed, holding 20 gives rank 1 and holding 19 gives rank 3. Completion is tested
// first, so a finished part gets no hint.
int GunRemodel::rankOf(const Part& part) {
    if (part.offer.complete()) return 4;
    if (part.offer.is_all_attr_max) return 2;
    return state::item().getItemNum(part.offer.stuff_id) >= part.offer.stuff_count ? 1 : 3;
}

void GunRemodel::drawPanel(const Part& part, bool opening) {
    const auto panel = root->child("panel_" + std::to_string(part.position));
    panel->show();
    const auto icon = panel->child<Image>("icon");
    icon->texture(typePicture(part.row));
    // The handler keeps only the number, as the part is a reference that does not outlive this
    // call. select() then looks the part up in its state at the time of the tap.
    const int position = part.position;
    icon.as<Widget>()->onTouch(
        ClickServices::commClickHandler(this, [this, position](Ref<Widget>) { select(position); }));
    panel->child<Text>("name")->text(typeName(part.row));
    const auto& types = part.attr_types;
    for (int i = 1; i <= kLines; ++i) {
        const auto line = panel->child<Text>("attr" + std::to_string(i));
        // A line needs both a type and a value, since either list may be the shorter one.
        const bool shown = i <= std::ssize(types) && i <= std::ssize(part.values);
        line->visible(shown);
        if (shown) line->setRich(attributeText(types[i - 1]) + "<g>+" + std::to_string(part.values[i - 1]));
    }
    // Later calls only renew the texts: placing and growing the panel again would replay the
    // opening after each remodel.
    if (!opening) return;
    // Once, at the part's place on the gun: beside it, away from the gun's middle.
    const auto gun_picture = root->child("img_gun");
    if (const auto at = part.row->coordinates()) {
        // The table's point lies in the picture's own space. Going through world space takes in
        // the picture's place and scale; without coordinates the panel keeps its place from the
        // layout.
        const Vec2 world = gun_picture->toWorld({static_cast<double>(at->x), static_cast<double>(at->y)});
        const Vec2 local = root->toLocal(world);
        // The panel's inner edge sits on the point. With the gun at x 400 and a part at 300, the
        // right edge is fixed at 300 and the panel extends to the left.
        const bool leftwards = local.x < gun_picture->px();
        panel->anchor(leftwards ? 1 : 0, 0.5).pos(local);
    }
    growPanel(panel);
}

void GunRemodel::growPanel(Ref<Node> panel) {
    // Read before the size is set to zero below, as this is the goal of the growth.
    const Size full = panel->size();
    const auto icon = panel->child("icon");
    icon->scale(0);
    std::vector<Ref<Node>> lines;
    for (int i = 1; i <= kLines; ++i) lines.push_back(panel->child("attr" + std::to_string(i)));
    for (const auto& line : lines) line->opacity(0);
    panel->size(0, 0);
    // In proportion to the width, so that wide and narrow panels take equally long: a width of 300
    // grows by 16 a tick and is full at the 19th. The height grows by the same step and is capped
    // on its own.
    const double step = full.width * 16 / 300;
    panel->perform(
        [panel, full, step, icon, lines] {
            const Size now = panel->size();
            // The timer has no end of its own, so ticks after the full size return here and the
            // icon and lines are not started again.
            if (now.width >= full.width && now.height >= full.height) return;
            panel->size(std::min(full.width, now.width + step), std::min(full.height, now.height + step));
            // Only the tick that completes both width and height goes on to the icon, and to the
            // lines after 0.1, 0.2 and 0.3 seconds.
            if (panel->size().width < full.width || panel->size().height < full.height) return;
            icon->run(act::scaleTo(0.1, 1));
            for (int i = 0; i < std::ssize(lines); ++i) {
                lines[i]->run(act::sequence({act::delay((i + 1) * 0.1), act::fadeIn(0.2)}));
            }
        },
        0.01, {.count = -1});
}

void GunRemodel::setHints() {
    for (const auto& part : parts()) {
        const auto icon = root->child("panel_" + std::to_string(part.position) + "/icon");
        const int rank = rankOf(part);
        const std::string wanted = rank == 1 ? "hint_up" : rank == 2 ? "hint_break" : "";
        for (const auto* kind : {"hint_up", "hint_break"}) {
            // The comparison is by text, as `wanted` is a string. An empty `wanted` matches
            // neither name, so both hints are removed.
            if (kind != wanted) icon->removeChild(kind);
        }
        // A hint that is still right is left alone, so its movement does not start over at each
        // change of items.
        if (wanted.empty() || icon->child(wanted)) continue;
        const auto hint = icon->add<Image>();
        hint->name(wanted);
        hint->texture(rank == 1 ? "#ui/gun/remodel_up_hint.png" : "#ui/gun/remodel_break_hint.png");
        hint->pos(icon->size().width, icon->size().height);
        if (rank == 1) {
            hint->run(act::bob(0.5, {0, -10}), kHintTag);
        } else {
            hint->run(act::forever(act::rotateBy(1, 360)), kHintTag);
        }
    }
}

void GunRemodel::select(int position) {
    // A position without a part leaves the former selection as it was.
    if (!partAt(position)) return;
    update_pos = position;
    const auto icon = root->child("panel_" + std::to_string(position) + "/icon");
    const auto frame = root->child("remodel_select");
    // Ends the former move or pulse, which would otherwise run along with the new one.
    frame->show().stop();
    // The icon sits inside its panel and the frame directly in the root, so the icon's centre is
    // converted through world space.
    frame->run(act::sequence(
        {act::moveTo(0.1, root->toLocal(icon->toWorld({icon->size().width / 2, icon->size().height / 2}))),
         act::call([frame] {
             frame->run(act::forever(act::sequence({act::scaleTo(0.8, 1.1), act::scaleTo(0.8, 1)})));
         })}));
    root->child("img_effect")->show();
    // No rolling here, because the numbers still in the labels belong to the part selected before.
    drawEffect(false);
    drawCost();
}

void GunRemodel::drawEffect(bool roll) {
    const auto part = partAt(update_pos);
    if (!part) return;
    const auto effect = root->child("img_effect");
    effect->child<Text>("label_name")->setRich(LANG("GUN_REMODEL_EFFECT", {{"name", typeName(part->row)}}));
    const auto& types = part->attr_types;
    for (int i = 1; i <= kEffectRows; ++i) {
        const auto row = effect->child("panel_" + std::to_string(i));
        const bool shown = i <= std::ssize(types) && i <= std::ssize(part->values);
        row->visible(shown);
        if (!shown) continue;
        row->child<Text>("attr")->text(attributeText(types[i - 1]) + ": ");
        // A limit missing from the record is shown as 0.
        const int limit = i <= std::ssize(part->limits) ? part->limits[i - 1] : 0;
        for (const auto& [label_name, value] :
             {std::pair("attr_value", part->values[i - 1]), std::pair("limit_value", limit)}) {
            const auto label = row->child<Text>(label_name);
            const auto& old = label->text();
            // The old number is read back from the label, past its plus sign: "+120" gives 120,
            // and a new value of 128 then rolls from 120 to 128. A label with at most one
            // character counts as unchanged and is simply set.
            const double before = old.size() > 1 ? std::atof(old.c_str() + 1) : value;
            if (roll && static_cast<int>(before) != value) {
                helper::action::rollNum(label, before, value,
                                        {.seconds = 1, .prefix = "+", .pop = helper::action::Side::Right});
            } else {
                label->text("+" + std::to_string(value));
            }
        }
    }
}

// The offer follows the part's state, so a reply can switch it from a remodel to a cap raise.
void GunRemodel::drawCost() {
    const auto part = partAt(update_pos);
    const auto panel = root->child("panel_cost");
    const auto full = root->child("label_full");
    if (!part) return;
    const auto cell = panel->child("cost_cell");
    cell->removeAllChildren();
    // Cleared before the early returns, so a finished or unpriced part leaves no former shortage
    // for onRemodelFailure() to act on.
    current_cost_item.reset();
    if (part->offer.complete()) {
        panel->hide();
        full->show();
        return;
    }
    full->hide();
    panel->show();
    panel->child<Text>("label_cost")->setRich(LANG("GUN_REMODEL_COST"));
    const bool raising = part->offer.is_all_attr_max;
    panel->child<Button>("btn_remodel")->title(LANG(raising ? "GUN_REMODEL_LIMIT" : "GUN_REMODEL_REMODEL"));
    const int item = raising ? part->offer.piece_id : part->offer.stuff_id;
    const int needed = raising ? part->offer.piece_count : part->offer.stuff_count;
    // Without a count there is no icon and no label, but the button stays, as the step can still
    // be asked for.
    const bool priced = needed > 0;
    for (const auto* node : {"label_cost", "label_cost_bg"}) panel->child(node)->visible(priced);
    if (!priced) return;
    const auto held = state::item().getItemNum(item);
    const auto icon = helper::component::createItemIcon(item, {.count = held, .max = needed, .tip = true});
    if (const auto label = icon->child<Text>("label_num")) label->color(held < needed ? COLOR_RED : COLOR_GREEN);
    icon->scale(0.7);
    helper::layout::addChildCenter(cell, icon);
    // Never below zero: 20 needed with 13 held leaves 7, and with 25 held it is 0.
    current_cost_item = {item, static_cast<int>(std::max<std::int64_t>(0, needed - held))};
}

void GunRemodel::onBtnRemodel(Ref<Widget> button) {
    if (!init_showed || !FeatureGates::isModuleOpen(Module::GUN_REMODEL)) return;
    const auto part = partAt(update_pos);
    if (!part) return;
    // Chosen by the same flag as the title in drawCost(), on the part as it is now, so the request
    // matches what the button says.
    auto& request = part->offer.is_all_attr_max ? raise_caps : remodel;
    request.send(PROTO<Int64IDValue>(gun->id(), update_pos), update_pos, button);
}

void GunRemodel::redraw() {
    if (!drawn.renew(*gun)) return;
    // Rolls from the numbers still in the labels to the new ones, which works because the selected
    // part is the same.
    drawEffect(true);
    for (const auto& part : parts()) drawPanel(part, false);
    drawCost();
    setHints();
}

void GunRemodel::onRemodelResp(const LogicMsg_pb::GunInfo& reply) {
    // The tab follows the manager: the values roll up as the gun is written, by its push or by this reply.
    state::weapon().updateData(reply);
}

void GunRemodel::onRemodelFailure(RequestEnd end, int error) {
    if (end != RequestEnd::Refused || error != GameError_pb::ERROR_ITEM_NOT_ENOUGH) return;
    // Nothing is opened when the cost last drawn had no price.
    if (!current_cost_item) return;
    // A copy, since the drawCost() in the callback resets the member.
    const auto [item, missing] = *current_cost_item;
    Router::openPopup(AccGetArgs{.item_id = item,
                                 .call_back = owned(this,
                                                    [this] {
                                                        drawEffect(false);
                                                        drawCost();
                                                    }),
                                 .num = missing});
}

}  // namespace korvane
