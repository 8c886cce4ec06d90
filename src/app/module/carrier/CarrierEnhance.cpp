/*
 * Runs the screen on which a player raises a carrier's level by tapping or holding one of two
 * buttons, and from which the quality step is opened. A press sends a request with the carrier's
 * id and a mode; the reply is written into the carrier manager, whose change signal brings control
 * back to redraw, which looks up the table row again and repaints. Request handlers therefore
 * don't draw figures themselves, only effects. The drawing methods keep the previous level and
 * attribute values so that they can animate from old to new. Leaving by any path stops the held
 * buttons and clears the is_enhancing flag in the scene memory.
 */
#include "app/module/carrier/CarrierEnhance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/comm/CarrierGrowth.h"
#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/LongToucher.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierExpRow.h"
#include "app/csv/rows/CarrierGrowRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/carrier/CarrierFeedback.h"
#include "app/module/carrier/CarrierQuality.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Bar.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using CarrierGrowth::Mode;

constexpr int kTopBarZ = 1000;
// Seconds, for both buttons: how long a press is held before it counts as long, and the gap
// between repeats after that.
constexpr double kLongDelay = 0.6;
constexpr double kInterval = 0.2;
constexpr double kGuideDelay = 0.3;
/// The rules button begins to shine a second after the screen opens.
constexpr double kRuleLightDelay = 1;
constexpr double kRuleLightPause = 1;
constexpr int kGuideEnhance = 146;
// Levels covered by one quality tier in calcQualityLevel, and so the width of the quality bar.
constexpr int kQualityStep = 25;
constexpr double kFill = 0.15;

// Ties one attribute's language key to its current value and to the two factors of its next gain.
// The gain shown is growth times factor, rounded down: growth 7 with factor 1.5 gives 10.5, shown
// as +10.
struct Attribute {
    const char* key;
    float (LogicMsg_pb::BattleAttributes::*value)() const;
    int (CarrierRow::*growth)() const;
    double (CarrierGrowRow::*factor)() const;
};

// The order here is the order of the lines on screen, and the position counted from 1 is also the
// key in remembered_values. The three accessors of an entry must speak of the same attribute, as
// the compiler can't tell a mix-up.
const Attribute kAttributes[] = {
    {"PHY_ATK", &LogicMsg_pb::BattleAttributes::phy_atk, &CarrierRow::growth_p_atk, &CarrierGrowRow::growth_p_atk},
    {"PHY_DEF", &LogicMsg_pb::BattleAttributes::phy_def, &CarrierRow::growth_p_def, &CarrierGrowRow::growth_p_def},
    {"ENG_ATK", &LogicMsg_pb::BattleAttributes::eng_atk, &CarrierRow::growth_e_atk, &CarrierGrowRow::growth_e_atk},
    {"ENG_DEF", &LogicMsg_pb::BattleAttributes::eng_def, &CarrierRow::growth_e_def, &CarrierGrowRow::growth_e_def},
    {"MAX_HP", &LogicMsg_pb::BattleAttributes::max_hp, &CarrierRow::growth_hp, &CarrierGrowRow::growth_hp},
    {"CRIT", &LogicMsg_pb::BattleAttributes::crit, &CarrierRow::growth_crit, &CarrierGrowRow::growth_crit},
    {"ANTI_CRIT", &LogicMsg_pb::BattleAttributes::anti_crit, &CarrierRow::growth_anti_crit,
     &CarrierGrowRow::growth_anti_crit},
};

// Drops the fraction toward zero, so 112.9 is shown as 112.
std::int64_t whole(double value) {
    return static_cast<std::int64_t>(value);
}

}  // namespace

// Returns the level at which the tier of this quality ends and how much of the tier is done, from
// 0 to 1. The integer division comes first: quality 25 gives 2, so the threshold is 50, and level
// 30 is (30 - 25) / 25 = 0.2 of the way. Qualities below 10 count as 10, and a level under the
// tier's start gives 0 rather than a negative share.
std::pair<int, double> CarrierEnhance::calcQualityLevel(int level, int quality) {
    const int threshold = std::max(quality, 10) / 10 * kQualityStep;
    if (level >= threshold) return {threshold, 1};
    return {threshold, std::max(0.0, double(level - (threshold - kQualityStep)) / kQualityStep)};
}

// Rich text whose colour tag rises with the multiplier: 5 gives <g>x5, 8 gives <p>x8. A multiplier
// of 1 or less gives an empty string, so the label shows the plain gain.
std::string CarrierEnhance::multiplierText(int times) {
    if (times <= 1) return {};
    const auto tag = times >= 10 ? "j" : times >= 8 ? "p" : times >= 6 ? "b" : times >= 4 ? "g" : "w";
    return fmt::format("<{}>x{}", tag, times);
}

CarrierEnhance::CarrierEnhance(CarrierEnhanceArgs args)
    : PopupLayer({.opacity = 100, .closable = true}),
      carrier_id(args.carrier.id),
      on_close(std::move(args.carrier.on_close)),
      carrier(state::carrier().getCarrierInfo(args.carrier.id)),
      enhance(this, GameCmd_pb::CARRIER_LEVEL_UP, &CarrierEnhance::onEnhanceResp) {
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "CarrierEnhance.csb");
    addChild(make<TopBar>(handler(this, &CarrierEnhance::onBtnBack),
                          TopBar::Fields{TopBar::Field::Battery, TopBar::Field::Diamond}),
             kTopBarZ);
    helper::action::scalePop(root);
    // Without a carrier only the background, layout and top bar exist. The repeaters stay null and
    // nothing follows the manager, which is why later methods test for both.
    if (!carrier) return;
    remembered_level = carrier->level();
    // Kept because updateUI overwrites this label at the level cap and must be able to put the
    // layout's own text back.
    prop_title = root->child<Text>("label_prop_title")->text();
    helper::unit::figureLater(this, "fadongji", [area = root->child("carrier_enhance_icon_bg")](Ref<Node> body) {
        helper::layout::addChildCenter(area, body);
    });
    // The template is hidden yet serves as the list's item model, so drawAttributes has to make
    // each pushed item visible.
    root->child("attr_template")->visible(false);
    root->child<ListView>("listview")->itemModel(root->child("attr_template"));

    normal = std::make_unique<LongToucher>([this](Ref<Widget>, double) { return doNormal(); },
                                           LongTouchOptions{.long_delay = kLongDelay, .interval = kInterval});
    advance = std::make_unique<LongToucher>([this](Ref<Widget>, double) { return doAdvance(); },
                                            LongTouchOptions{.long_delay = kLongDelay, .interval = kInterval});
    root->child<Widget>("btn_normal")->onTouch([this](const TouchEvent& event) { normal->listen(event); });
    root->child<Widget>("btn_advance")->onTouch([this](const TouchEvent& event) { advance->listen(event); });
    root->child<Widget>("panel_qlt_up")
        ->onTouch(ClickServices::commClickHandler(this, &CarrierEnhance::onBtnQualityUp));
    root->child<Widget>("img_feedback")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (carrier) carrier_feedback::open(carrier);
    }));
    root->child<Widget>("img_rule")->onTouch(ClickServices::commClickHandler(this, [] {
        CommProperty::open(LANG("CARRIER_ENHANCE_RULE_TITLE"))->pushText(LANG("CARRIER_ENHANCE_RULE"));
    }));
    const auto rule = root->child("img_rule");
    perform([rule] { helper::component::addAnimation(rule, "help_light", {.play = {.pause = kRuleLightPause}}); },
            kRuleLightDelay);
    // A failed request ends the repeating, so a button still held down doesn't go on sending.
    enhance.onFailure([this](RequestEnd) { stopRepeaters(); });
    // The quality and experience bars fill from the side where text begins.
    if (!ISLEFT()) {
        for (const auto* name : {"img_lv_bg/progress", "progress_exp"}) root->child<Bar>(name)->from(Bar::From::Right);
    }
    // Following starts only after the null test above, since redraw dereferences the carrier. The
    // direct call then paints the first state without waiting for a change.
    follow(state::carrier().changed, this, &CarrierEnhance::redraw);
    redraw();
    checkGuide();
}

CarrierEnhance::~CarrierEnhance() = default;

void CarrierEnhance::onExit() {
    stopRepeaters();
    state::comm().memory<SceneMemory>().carrier.is_enhancing = false;
}

void CarrierEnhance::redraw() {
    if (!drawn.renew(*carrier)) return;
    // The row depends on star and quality as well as the id, so it is looked up anew on each
    // redraw; a quality step brings another level cap with it.
    row = csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality());
    updateUI();
}

void CarrierEnhance::updateUI() {
    if (!carrier || !row) return;
    // At the cap of the present quality the gains and costs disappear and both buttons turn grey,
    // while the quality panel is judged separately in drawQuality.
    const bool full = carrier->level() >= row->intensify_lv();
    root->child<Text>("label_prop_title")->text(full ? LANG("CARRIER_ENHANCE_EXP_FULL") : prop_title);
    root->child<Text>("label_title")
        ->setRich(LANG("CARRIER_ENHANCE_TITLE",
                       {{"tag", helper::logic::getQualityRichTag(carrier->quality())}, {"name", row->name()}}));
    drawAttributes(full);
    root->child<Text>("img_feedback/label")->text(fmt::format("{}%", carrier->team_percent()));
    root->child<Bar>("img_feedback/progress")->percent(std::clamp(carrier->team_percent(), 0, 100));
    drawQuality();
    drawExperience(full);

    const auto price = csv<CarrierExpRow>(carrier->level());
    for (const auto* name : {"label_normal_add", "label_advance_add", "label_normal_cost", "label_advance_cost"})
        root->child(name)->visible(!full && price);
    if (!full && price) {
        root->child<Text>("label_normal_add")
            ->setRich(LANG("CARRIER_ENHANCE_EXP_ADD",
                           {{"num", price->exp_add()}, {"name", multiplierText(carrier->exp_times_1())}}));
        root->child<Text>("label_advance_add")
            ->setRich(LANG("CARRIER_ENHANCE_EXP_ADD",
                           {{"num", price->exp_add()}, {"name", multiplierText(carrier->exp_times_2())}}));
        root->child<Text>("label_normal_cost")->setRich(LANG("CARRIER_ENHANCE_COST_NORMAL", {{"num", price->gold()}}));
        root->child<Text>("label_advance_cost")
            ->setRich(LANG("CARRIER_ENHANCE_COST_ADVANCE", {{"num", price->diamond()}}));
    }
    for (const auto* name : {"btn_normal", "btn_advance"}) gray(root->child(name), full, {.touch = !full});
    checkRed();
}

void CarrierEnhance::checkRed() {
    state::red().checkRed(root->child("btn_normal"), RedTypes::CarrierUpOne(carrier->carrier_id()));
}

void CarrierEnhance::drawAttributes(bool full) {
    const auto list = root->child<ListView>("listview");
    list->removeAllItems();
    // At the cap an empty row is used, which tests false below, so each factor becomes 0 and no
    // gain is shown.
    const auto grow = full ? CarrierGrowRow() : csv<CarrierGrowRow>(carrier->carrier_id(), nextKey(carrier->level()));
    std::map<int, double> shown_gains;
    int index = 0;
    for (const auto& attribute : kAttributes) {
        ++index;
        const auto item = list->pushItem<Widget>();
        item->visible(true);
        const double value = (carrier->total_attrs().*attribute.value)();
        item->child<Text>("name")->text(LANG(attribute.key));
        const auto label = item->child<Text>("value");
        label->text(std::to_string(whole(value)));
        const double factor = grow ? (grow.*attribute.factor)() : 0;
        const auto add = item->child<Text>("add");
        add->visible(factor > 0);
        if (factor > 0) {
            add->text(fmt::format("+{}", whole(std::floor((row.*attribute.growth)() * factor))));
            shown_gains[index] = value;
        }
        item->child("bg")->visible(index % 2 == 0);
        // Reads the values of the previous draw, so it must run before the map is replaced after
        // the loop. Only a rise rolls: 100 then 112 counts up from 100, while an equal or lower
        // value just stands as set.
        if (const auto before = remembered_values.find(index);
            before != remembered_values.end() && before->second < value) {
            helper::action::rollNum(label, before->second, value, {.seconds = 1, .pop = helper::action::Side::Center});
        }
    }
    // Only attributes that showed a gain are remembered. The draw that reaches the cap still rolls
    // from the old values, but leaves the map empty, so the next draw sets its numbers without
    // rolling.
    remembered_values = std::move(shown_gains);
}

void CarrierEnhance::drawQuality() {
    const auto tag = helper::logic::getQualityRichTag(carrier->quality());
    // With no further quality the bar and the panel are hidden, and the method ends after writing
    // the level with the full mark.
    const bool top = !CarrierGrowth::nextQuality(carrier->carrier_id(), carrier->star(), carrier->quality());
    const auto bar = root->child<Bar>("img_lv_bg/progress");
    const auto panel = root->child<Widget>("panel_qlt_up");
    bar->visible(!top);
    panel->visible(!top);
    const auto level = root->child<Text>("label_level");
    if (top) {
        return void(
            level->setRich(fmt::format("<{}> Lv.{}<=>({})", tag, carrier->level(), LANG("CARRIER_QUALITY_FULL"))));
    }
    const auto [threshold, ratio] = calcQualityLevel(carrier->level(), carrier->quality());
    // The current level takes the colour of the present quality, the threshold that of one step
    // further.
    level->setRich(fmt::format("<{}>Lv.{}<{}>/Lv.{}", tag, carrier->level(),
                               helper::logic::getQualityRichTag(helper::logic::qualityColoursOn(carrier->quality(), 1)),
                               threshold));
    helper::component::progressTo(bar, 0, ratio * 100, kFill);
    bar->color(helper::logic::getQualityColor(carrier->quality()));
    const bool open = ratio >= 1;
    panel->touchable(open);
    const auto button = root->child("panel_qlt_up/btn_qlt_up");
    gray(button, !open);
    // The name marks the effect as already there, so repeated redraws don't pile up particles on
    // the button. If the particle can't be created, the next redraw tries again.
    if (open && !button->child("light")) {
        if (const auto fire = helper::particle::create("particle/ui/up_btn_fire")) {
            fire->name("light");
            helper::layout::addChildCenter(button, fire);
        }
    } else if (!open) {
        // Clears whatever hangs under the button, not only the effect, so other children put there
        // would go too.
        button->removeAllChildren();
    }
}

void CarrierEnhance::drawExperience(bool full) {
    const auto label = root->child<Text>("label_exp");
    if (full) {
        label->text(LANG("CARRIER_ENHANCE_EXP_FULL"));
    } else {
        label->setRich(fmt::format("<g>{}/<=>{}", carrier->exp(), carrier->next_exp()));
    }
    // Both levels are the server's: the gain is worked out wider.
    const int gained =
        drawn_level ? clampToInt(std::max<std::int64_t>(0, std::int64_t{carrier->level()} - *drawn_level)) : 0;
    drawn_level = carrier->level();
    // Experience 30 of 120 gives 25 percent. A next_exp of 0 gives 0 instead of a division by
    // zero, and a surplus is held at 100.
    const double percent = full                      ? 100
                           : carrier->next_exp() > 0 ? std::min(100.0, carrier->exp() * 100.0 / carrier->next_exp())
                                                     : 0;
    helper::component::progressTo(root->child("progress_exp"), gained, percent, kFill);
}

// Returns whether a request was sent. Too little energy opens the ways to get more instead; that
// test is skipped when next_exp is 0 or the level has no price row, and the request then goes out.
bool CarrierEnhance::doNormal() {
    if (!carrier) return false;
    const auto price = csv<CarrierExpRow>(carrier->level());
    if (carrier->next_exp() != 0 && price && state::player().carrier_energy() < price->gold()) {
        helper::links::toGetResourceWays("carrier_up", LANG("RESOURCSE_ENERRY"));
        return false;
    }
    // Stays set between repeats; the quality button, the back button and onExit clear it.
    state::comm().memory<SceneMemory>().carrier.is_enhancing = true;
    enhance.send(PROTO<Base_pb::Int64IDValue>(carrier->id(), static_cast<int>(Mode::Normal)));
    return true;
}

// Differs from doNormal in the mode sent and in comparing no price beforehand.
bool CarrierEnhance::doAdvance() {
    if (!carrier) return false;
    state::comm().memory<SceneMemory>().carrier.is_enhancing = true;
    enhance.send(PROTO<Base_pb::Int64IDValue>(carrier->id(), static_cast<int>(Mode::Advanced)));
    return true;
}

void CarrierEnhance::onEnhanceResp(const LogicMsg_pb::CarrierInfo& reply) {
    // The reply is the carrier as it now stands, whether its push has come first or not at all; the screen follows
    // the manager, so it is drawn by the time the effects below start.
    state::carrier().updateCarrierList(reply);
    // Compared with remembered_level and not drawn_level, because the redraw set off by the update
    // above has already moved drawn_level on.
    if (carrier->level() != remembered_level) {
        remembered_level = carrier->level();
        helper::music::playSound("enhance_succ");
        const auto area = root->child("carrier_enhance_icon_bg");
        helper::component::addAnimation(area, "carrier_enhance_light", {.play = {.end_action = act::remove()}});
        area->perform(
            [area] {
                if (const auto burst = helper::particle::create("particle/ui/carrier_level_up"))
                    helper::layout::addChildCenter(area, burst);
            },
            0.1);
    }
    // These sparks play for each successful reply, whether or not a level was gained.
    const auto area = root->child("carrier_enhance_icon_bg");
    for (const auto* name : {"particle/ui/carrier_enhance", "particle/ui/carrier_enhance2"}) {
        if (const auto sparks = helper::particle::create(name)) helper::layout::addChildCenter(area, sparks);
    }
    checkRed();
}

void CarrierEnhance::onBtnQualityUp() {
    if (!carrier) return;
    // Repeating must end before the pop-up covers the screen, or a held button could go on
    // spending underneath it.
    stopRepeaters();
    state::comm().memory<SceneMemory>().carrier.is_enhancing = false;
    // The screen follows the carrier that the step writes, so the pop-up answers nothing.
    Router::openPopup<CarrierQuality>(carrier)->name("CarrierQuality");
}

void CarrierEnhance::stopRepeaters() {
    if (normal) normal->stop();
    if (advance) advance->stop();
}

void CarrierEnhance::onBtnBack() {
    stopRepeaters();
    state::comm().memory<SceneMemory>().carrier.is_enhancing = false;
    // Copied first, since removal may destroy this object and its members with it. The callback
    // runs last, when the screen has already left its parent.
    const auto callback = on_close;
    removeFromParent();
    if (callback) callback();
}

// Called at the end of the constructor, when the button it points at has been set up and drawn.
void CarrierEnhance::checkGuide() {
    if (state::guide().checkGuide(kGuideEnhance) == kGuideEnhance)
        state::guide().makeMask(*this, root->child("btn_normal"), {.delay = kGuideDelay, .is_last = true});
}

}  // namespace korvane
