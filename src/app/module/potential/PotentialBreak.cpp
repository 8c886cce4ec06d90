/*
 * Celebrates a hero's rise to a new quality: both frames and colour names side by side, the power
 * before and after, and the passive skill that the new layer brings, if it has one. The
 * constructor fills in all texts and pictures. onEnter then spaces the power figures, plays the
 * pop, sound and fireworks, and may point the guide at the close button. Closing tells the caller
 * before the pop-up goes.
 */
#include "app/module/potential/PotentialBreak.h"

#include "app/comm/Quality.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/potential/PotentialSuper.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kTurnSeconds = 3;
constexpr double kCelebrateAfter = 0.3;
constexpr int kFireworks = 8;
constexpr double kSkillLift = 40;
constexpr double kGuideDelay = 0.2;
constexpr int kGuideBreak = 132;

std::string qualityWord(int quality) {
    return fmt::format("<{}>{}", helper::logic::getQualityRichTag(quality),
                       LANG(fmt::format("QUALITY_NAME_{}", quality)));
}

}  // namespace

PotentialBreak::PotentialBreak(Args given) : PopupLayer({.result = true}), args(std::move(given)) {
    name("PotentialBreak");
    root = Layouts::loadJson(*this, "PotentialBreak.csb");
    root->child("back_light")->run(act::forever(act::rotateBy(kTurnSeconds, 360)));
    root->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { close(); }));
    const auto layer = csv<PotentialRow>(args.potential_id);
    // A missing row counts as quality 0, and the quality before it is derived from that same
    // number.
    const int quality = layer ? layer->quality() : 0;
    const int before = helper::logic::getPreQuality(quality);
    const auto panel = root->child("panel_quality");
    panel->child<Text>("label_color_before")->setRich(qualityWord(before));
    panel->child<Text>("label_color_after")->setRich(qualityWord(quality));
    helper::layout::addChildCenter(panel->child("left_bg"), PotentialSuper::heroFrame(args.hero_id, before));
    helper::layout::addChildCenter(panel->child("right_bg"), PotentialSuper::heroFrame(args.hero_id, quality));
    const auto hero = state::hero().getHero(args.hero_id);
    // The hero already carries the new power, so the old figure has to come with the arguments. If
    // the hero is not found, both sides show that old figure.
    panel->child<Text>("power_before")->text(std::to_string(static_cast<std::int64_t>(args.power_before)));
    panel->child<Text>("power_after")
        ->text(std::to_string(static_cast<std::int64_t>(hero ? hero->attrs().power() : args.power_before)));

    const auto skill = root->child("panel_skill");
    // The row is asked for only when the layer names a passive; an empty row hides the skill
    // panel.
    const auto passive = layer && layer->passive_id() > 0 ? csv<PassiveRow>(layer->passive_id(), 1) : PassiveRow();
    skill->visible(static_cast<bool>(passive));
    if (passive) {
        skill->child<Image>("img_icon_bg/icon")->texture(fmt::format("icon/skill/{}.png", passive->icon()));
        skill->child<Text>("label_name")->text(passive->name());
        skill->child<Text>("label_desc")->setRich(passive->des());
        // The quality panel moves up to make room, and stays where the layout has it when no skill
        // is shown.
        panel->py(panel->py() + kSkillLift);
    }
}

void PotentialBreak::onEnter() {
    PopupLayer::onEnter();
    const auto panel = root->child("panel_quality");
    const bool ltr = ISLEFT();
    const std::vector<Ref<Node>> powers{panel->child("power_before"), panel->child("power_arrow"),
                                        panel->child("power_after")};
    // Needs the final widths of both figures, which the constructor has set. For right-to-left
    // text the list is turned round, so the old power still comes first in reading order.
    helper::layout::link(helper::layout::LinkMode::Center, 0, 5,
                         ltr ? powers : std::vector<Ref<Node>>(powers.rbegin(), powers.rend()));
    helper::action::scalePop(root->child("panel_quality"));
    perform(
        [this] {
            helper::music::playSound("player_level_up");
            helper::logic::playWinFireworks(root, kFireworks);
        },
        kCelebrateAfter);
    // The mask is laid only when the guide answers with this very step.
    if (state::guide().checkGuide(kGuideBreak) == kGuideBreak) {
        state::guide().makeMask(*this, root->child("btn_close"), {.delay = kGuideDelay});
    }
}

void PotentialBreak::close() {
    // The local copy keeps the callback alive through its own call, whatever happens to the
    // arguments meanwhile.
    const auto on_break = args.on_break;
    if (on_break) on_break();
    removeFromParent();
}

}  // namespace korvane
