/*
 * Draws one gun's enhance tab and sends its enhance requests, tapped or automatic. Drawing starts
 * from the shared gun record: price() turns its level, series and the items held into a cost, and
 * drawAttributes() sets each value beside the same value with the next growth added. Both ways of
 * enhancing go through enhanceOnce(), whose reply is written to the weapon manager, and the
 * manager's change signal leads back to redraw(). A refused request ends the automatic run and,
 * for a shortage, opens a way to get what is missing, after which the cost is drawn again.
 */
#include "app/module/gun/GunEnhance.h"

#include <array>
#include <cstdint>

#include "app/component/CommProperty.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

// The item id under which drawCost() creates the icon for the fee.
constexpr int kCoin = 1;
// In seconds, counted from the handling of a reply and not from the send, so a slow reply delays
// the run instead of letting two of its requests overlap.
constexpr double kAutoPause = 0.5;
// Marks the timer of the automatic run, so that stopAuto() can end it by itself and leave the
// guide's delay on the same node alone.
constexpr int kAutoTag = 7301;
constexpr double kCostScale = 0.7;
constexpr std::array kGuideSteps{152, 154};
/// The spotlight comes back after the enhance button's protection against a second tap is over.
constexpr double kGuideDelay = 0.6;
constexpr double kProtection = 0.5;

struct Attribute {
    int type;
    const char* key;
    std::string_view growth;
};
// Looked up by type, so the order here does not matter: lines appear in the order of the gun's own
// list, and a type without an entry gets no line. `growth` is the name that drawAttributes() hands
// to segValue().
constexpr std::array kAttributes{
    Attribute{1, "PHY_ATK", "growth_p_atk"},       Attribute{2, "PHY_DEF", "growth_phy_def"},
    Attribute{3, "ENG_ATK", "growth_e_atk"},       Attribute{4, "ENG_DEF", "growth_eng_def"},
    Attribute{5, "MAX_HP", "growth_hp"},           Attribute{6, "CRIT", "growth_crit"},
    Attribute{7, "ANTI_CRIT", "growth_anti_crit"},
};

std::string oneDecimal(double value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

// The parameter is moved from in the initializer list, so the body has to read the gun through the
// member and never through `record`.
GunEnhance::GunEnhance(Record<LogicMsg_pb::GunInfo> record)
    : gun(std::move(record)), enhance(this, GameCmd_pb::GUN_ENHANCE, &GunEnhance::onEnhanceResp) {
    name("GunEnhance");
    root = Layouts::loadJson("GunEnhance.csb");
    size(root->size());
    anchor(0.5, 0.5);
    addChild(root);
    enhance.onFailure([this](RequestEnd end) { onEnhanceFailure(end); });

    const auto rule = root->child<Widget>("img_rule");
    helper::component::addAnimation(rule, "help_light");
    rule->onTouch(ClickServices::commClickHandler(this, [](Ref<Widget>) {
        CommProperty::open(LANG("GUN_ENHANCE_RULE_TITLE"), {.layout = "CommPropertySmall"})
            ->pushText(LANG("GUN_ENHANCE_RULE"));
    }));
    root->child<Widget>("auto_enhance")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onAuto();
    }));
    root->child<Widget>("enhance")->onTouch(
        ClickServices::commClickHandler(this, [this](Ref<Widget>) { enhanceOnce(); }, {.protect = kProtection}));

    // Without a table row the path stays empty and both images are left without a texture.
    const auto picture = row() ? "icon/gun/" + row()->icon() + ".png" : std::string();
    for (auto* side : {&left, &right}) {
        const auto panel = root->child(side == &left ? "panel_left" : "panel_right");
        const auto icon = panel->add<Image>();
        if (!picture.empty()) icon->texture(picture);
        // At least 1, because it divides the scale below and an image without a texture may have
        // no width. A panel 460 wide with a picture 800 wide gives (460 - 60) / 800 = 0.5.
        const double width = std::max(1.0, icon->size().width);
        icon->scale((panel->size().width - 60) / width).rotation(-15);
        icon->pos(panel->size().width / 2, panel->size().height / 2 + 60);
        icon->run(act::bob(1, {0, -5}));
        if (const auto stars = helper::particle::create("particle/ui/gun_enhance_star", {.auto_remove = false})) {
            stars->pos(icon->pos());
            panel->addChild(stars);
        }
        *side = make<PropertyView>(Size(panel->size().width, 150));
        (*side)->pos(0, 8);
        panel->addChild(*side);
    }
    const auto right_panel = root->child("panel_right");
    // Read before the panel is moved: it starts on top of the left panel and slides out to this
    // place.
    const auto to = right_panel->pos();
    right_panel->pos(root->child("panel_left")->pos());
    right_panel->run(act::ease(act::moveTo(0.3, to), engine::easing::backOut));
    follow(state::weapon().changed, this, &GunEnhance::redraw);
    // The cells turn red or back, and count again, as what pays for the level changes.
    follow({state::item().changed, state::player().changed}, Owner(this), [this] { drawCost(); });
    // Comes last because drawAttributes() empties both property views, which the loop above has to
    // have made.
    redraw();
}

void GunEnhance::onEnter() {
    // The flag lives in the shared scene memory and outlasts this node, so onExit() has to clear
    // it again.
    state::comm().memory<SceneMemory>().gun.is_enhancing = true;
    checkGuide();
}

void GunEnhance::onExit() {
    state::comm().memory<SceneMemory>().gun.is_enhancing = false;
}

// Looked up afresh on each call, since the star is half of the key and can change with the record.
// The result may be empty, and callers test it.
GunRow GunEnhance::row() const {
    return csv<GunRow>(gun->gun_id(), gun->star());
}

// Works from the holdings at the moment of the call, so a result kept for later does not notice
// items gained since. A missing table row counts as series 0.
GunUtil::Expend GunEnhance::price() const {
    const auto gun_row = row();
    return GunUtil::calcExpend(
        {.gun_id = gun->gun_id(), .series = gun_row ? gun_row->series() : 0, .from_level = gun->enhance()},
        state::item().holdings());
}

void GunEnhance::redraw() {
    // The signal is raised for writes of other guns too. Stopping here when this record is
    // unchanged keeps the gains from popping up again without an enhance.
    if (!drawn.renew(*gun)) return;
    drawCost();
    drawAttributes();
}

void GunEnhance::drawCost(bool animate) {
    const auto cost = price();
    root->child<Text>("panel_left/title")->setRich(LANG("GUN_ENHANCE_LEVEL", {{"level", gun->enhance()}}));
    root->child<Text>("panel_right/title")->setRich(LANG("GUN_ENHANCE_LEVEL", {{"level", cost.level}}));
    const auto list = root->child<ListView>("consume_panel/listview_cost");
    list->removeAllItems();
    const auto push = [&](Ref<Image> icon, bool is_short) {
        icon->scale(kCostScale);
        if (const auto label = icon->child<Text>("label_num")) label->color(is_short ? COLOR_RED : COLOR_GREEN);
        const auto cell = make<Node>();
        // The wrapper takes the scaled size, so the list spaces the icons as they look: an icon
        // 100 wide gets a cell 70 wide.
        cell->size(icon->size().width * kCostScale, icon->size().height * kCostScale);
        helper::layout::addChildCenter(cell, icon);
        list->pushItem(cell);
    };
    // After an enhance each cost's cell shines once.
    push(helper::component::createItemIcon(kCoin, {.count = cost.fee, .tip = true, .cost_animation = animate}),
         cost.money_short);
    for (const auto& item : cost.items) {
        push(helper::component::createItemIcon(
                 item.item_id, {.count = item.owned, .max = item.needed, .tip = true, .cost_animation = animate}),
             item.is_short);
    }
}

void GunEnhance::drawAttributes() {
    left->removeAllItems();
    right->removeAllItems();
    const auto gun_row = row();
    if (!gun_row) return;
    // Hides the member of the same name. This map collects the values of the lines shown and
    // replaces `properties` at the end, so the next drawing can tell the gains.
    std::map<int, double> drawn;
    int lines = 0;
    for (const auto& entry : gun->total_attrs().list()) {
        const auto found = std::ranges::find(kAttributes, entry.type(), &Attribute::type);
        if (found == kAttributes.end()) continue;
        const auto growth = GunUtil::segValue(gun_row, found->growth, {.reached = gun->segment()});
        // An attribute that does not grow gets no line, and it is left out of the remembered
        // values as well.
        if (!growth || growth->current <= 0) continue;
        const double value = entry.value();
        // Counted over the lines shown and not over the entries, so a skipped attribute does not
        // break the alternation.
        const bool stripe = ++lines % 2 == 0;
        std::string pop;
        // Empty on the first drawing, which therefore pops nothing. Later, a value going from 120
        // to 123.5 pops 3.5, and an attribute that had no line before pops its whole value.
        if (properties) {
            const auto before = properties->find(entry.type());
            pop = oneDecimal(before == properties->end() ? value : value - before->second);
        }
        // The gain rises beside its value, on the side of the line's text, so that it crosses no figure.
        left->pushText({LANG(found->key), 18, COLOR_ORANGE}, {.value = RowText(oneDecimal(value), 18),
                                                              .stripe = stripe,
                                                              .pop = pop,
                                                              .pop_side = helper::action::leadingSide()});
        right->pushText(
            {LANG(found->key), 18, COLOR_ORANGE},
            {.value = RowText(oneDecimal(value) + "<g>+" + oneDecimal(growth->current), 18), .stripe = stripe});
        drawn[entry.type()] = value;
    }
    properties = std::move(drawn);
}

void GunEnhance::enhanceOnce() {
    // A gun may not pass the player's level: with both at 30 the request is not sent and the
    // message names 31. The level is widened before 1 is added, so the sum cannot overflow.
    if (gun->enhance() >= state::player().level()) {
        helper::pop::message(LANG("GUN_NEED_PLAYER_LEVEL", {{"level", std::int64_t{gun->enhance()} + 1}}));
        return stopAuto();
    }
    // The automatic run passes no button, because startAuto() has greyed the enhance button itself
    // and stopAuto() gives it back.
    enhance.send(PROTO<Base_pb::Int64ID>(gun->id()), {}, is_in_auto ? Ref<Widget>() : root->child<Widget>("enhance"));
}

void GunEnhance::onAuto() {
    if (!FeatureGates::isVIPOpen(GameConfig::VIP::AUTO_ENHANCE, "GUN_AUTO_ENHANCE_VIP")) return;
    if (is_in_auto) return stopAuto();
    startAuto();
}

void GunEnhance::startAuto() {
    // The flag and both buttons are set before the first request, since enhanceOnce() reads the
    // flag and, at the level cap, calls stopAuto() at once to undo them.
    is_in_auto = true;
    root->child<Button>("auto_enhance")->title(LANG("GUN_AUTO_ENHANCE_STOP"));
    gray(root->child("enhance"), true, {.touch = false});
    enhanceOnce();
}

// Does no harm when no run is on. A request already sent is not recalled: its reply then counts as
// a single enhance, with sound and success message.
void GunEnhance::stopAuto() {
    is_in_auto = false;
    stop(kAutoTag);
    root->child<Button>("auto_enhance")->title(LANG("GUN_AUTO_ENHANCE"));
    gray(root->child("enhance"), false, {.touch = true});
}

void GunEnhance::onEnhanceResp(const LogicMsg_pb::GunInfo& reply) {
    if (!is_in_auto) {
        helper::music::playSound("enhance_succ");
        helper::pop::success(SuccesWord::ENHANCE);
    }
    // The tab follows the manager, so the gains rise as the gun is written, by its push or by this reply; the
    // cells shine once over it.
    state::weapon().updateData(reply);
    // Follows the write above, so the cells that shine already carry the next level's price.
    drawCost(true);
    checkGuide();
    // The run may have been stopped while the request was under way, and then no further one is
    // timed.
    if (is_in_auto) perform([this] { enhanceOnce(); }, kAutoPause, {.tag = kAutoTag});
}

void GunEnhance::onEnhanceFailure(RequestEnd end) {
    stopAuto();
    drawCost();
    if (end != RequestEnd::Refused) return;
    // Taken once here and copied into the delayed step, so the shortage reported is the one at the
    // time of the refusal.
    const auto cost = price();
    switch (enhance.error()) {
        case GameError_pb::ERROR_FACTORY_RES_NOT_ENOUGH:
            perform(
                [this, cost] {
                    // Searched for only when the delay has passed; if the scene holds no such
                    // popup then, nothing happens.
                    const auto scene = director().scene();
                    const auto ways = scene ? scene->child<ResourceWaysPopup>(ResourceWaysPopup::kOfShortage) : nullptr;
                    if (!ways) return;
                    std::vector<cells::Reward> missing;
                    for (const auto& item : cost.items) {
                        // Asks for the gap alone: 50 needed with 32 owned gives 18.
                        if (item.is_short)
                            missing.push_back({item.item_id, static_cast<int>(item.needed - item.owned)});
                    }
                    ways->addPointBuy(missing, handler(this, &GunEnhance::afterShortage));
                },
                0.2);
            return;
        case GameError_pb::ERROR_ITEM_NOT_ENOUGH: {
            const auto [item_id, missing] = GunGrowth::shortOf(cost);
            if (item_id > 0) {
                helper::logic::showItemLink(item_id, {.needed = static_cast<int>(missing),
                                                      .on_close = handler(this, &GunEnhance::afterShortage)});
            }
            return;
        }
        case GameError_pb::ERROR_MONEY_NOT_ENOUGH:
            helper::links::toCoin(handler(this, &GunEnhance::afterShortage));
            return;
        default: return;
    }
}

void GunEnhance::afterShortage() {
    drawCost();
}

void GunEnhance::checkGuide() {
    const auto step = state::guide().checkGuide({kGuideSteps[0], kGuideSteps[1]});
    if (!step || std::ranges::count(kGuideSteps, *step) == 0) return;
    perform(
        [this] {
            // Judged when the delay is over, on the level reached by then: up to level 2 the mask
            // points at the enhance button, from level 3 at the back button of the surrounding
            // screen, if that is there.
            if (gun->enhance() <= 2) return state::guide().makeMask(*this, root->child("enhance"));
            const auto scene = director().scene();
            const auto host = scene ? scene->child("GunStrengthen") : nullptr;
            if (const auto back = host ? host->child("_top_bar_/_topbar.csb_/btn_back") : nullptr)
                state::guide().makeMask(*this, back);
        },
        kGuideDelay);
}

}  // namespace korvane
