/*
 * Builds a closable pop-up that sets a hero's frame before a quality step beside the frame after
 * it, and shows the passive skill that came with the step. The constructor does all the work from
 * two ids: the potential's row gives the name, the quality and the passive's id, and the passive's
 * row fills the skill panel. Nothing is kept afterwards, so the pop-up is not redrawn when the
 * hero changes.
 */
#include "app/module/potential/PotentialSuperOpen.h"

#include "app/comm/Quality.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/potential/PotentialSuper.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
constexpr double kSkillShift = 83;
constexpr double kArrowScale = 0.7;

}  // namespace

PotentialSuperOpen::PotentialSuperOpen(std::int64_t hero_id, int potential_id)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    name("PotentialSuperOpen");
    const auto root = Layouts::loadJson(*this, "PotentialSuperOpen.csb");
    const auto bg = root->child("img_bg");
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    const auto layer = csv<PotentialRow>(potential_id);
    root->child<Text>("img_bg/label_name")->text(layer ? layer->name() : std::string());
    // Without a row the name is empty and the quality 0, and both frames are still built from that
    // 0.
    const int quality = layer ? layer->quality() : 0;
    const auto panel = bg->child("panel_quality");
    helper::component::addCommonArrow(panel->child("arrow"))->scale(kArrowScale);
    helper::layout::addChildCenter(panel->child("left_bg"),
                                   PotentialSuper::heroFrame(hero_id, helper::logic::getPreQuality(quality)));
    helper::layout::addChildCenter(panel->child("right_bg"), PotentialSuper::heroFrame(hero_id, quality));
    const auto skill = bg->child("panel_skill");
    // `layer` is tested first because the passive's id is read from it. An empty PassiveRow stands
    // for no skill.
    const auto passive = layer && layer->passive_id() > 0 ? csv<PassiveRow>(layer->passive_id(), 1) : PassiveRow();
    skill->visible(static_cast<bool>(passive));
    if (passive) {
        const auto icon = skill->child<Image>("img_icon_bg/icon");
        icon->texture(fmt::format("icon/skill/{}.png", passive->icon()));
        bubble(skill->child("img_icon_bg"), {.text = passive->des()});
        skill->child<Text>("label_name")->text(passive->name());
        // Shifted only when there is a skill to show; otherwise the panel stays where the layout
        // has it.
        panel->px(panel->px() - kSkillShift);
    }
    helper::action::scalePop(bg);
}

}  // namespace korvane
