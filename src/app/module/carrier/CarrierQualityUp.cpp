/*
 * Shows the outcome of a finished quality step. The constructor fills the whole popup from the
 * carrier as it stands after the step; the earlier quality is derived from the new one, and the
 * earlier power must come from the caller. onEnter then lines up the power figures, which need
 * their final text by then, and sets off the sound and fireworks a moment later.
 */
#include "app/module/carrier/CarrierQualityUp.h"

#include "app/comm/Quality.h"
#include "app/config/Config.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/carrier/CarrierQuality.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kTurn = 3;
constexpr double kGap = 5;
constexpr double kFireworks = 8;
constexpr double kCheer = 0.3;
/// As the break's result makes room for its skill.
constexpr double kSkillRoom = 40;

}  // namespace

CarrierQualityUp::CarrierQualityUp(const LogicMsg_pb::CarrierInfo& carrier, double power_before)
    : PopupLayer({.result = true}) {
    // The potential break's result, with the carrier's values in its nodes.
    root = Layouts::loadJson(*this, "PotentialBreak.csb");
    root->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    root->child<Image>("img_title")->texture("#ui/font/quality_up.png");
    root->child("back_light")->run(act::forever(act::rotateBy(kTurn, 360)));
    helper::component::addCommonArrow(root->child("panel_quality/arrow"));
    // One row, that of the new quality, gives the name, the picture and the skill for both sides.
    // If it is missing, the names stay empty and the pictures and skill are left out, while the
    // frames and powers still show.
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    // The earlier quality is reckoned as one step down from the present one, so the carrier passed
    // in must already be the upgraded one.
    const int before = helper::logic::qualityColoursOn(carrier.quality(), -1);
    const auto name = row ? row->name() : std::string();
    const auto quality = root->child("panel_quality");
    quality->child<Text>("label_color_before")
        ->setRich(fmt::format("<{}>{}", helper::logic::getQualityRichTag(before), name));
    quality->child<Text>("label_color_after")
        ->setRich(fmt::format("<{}>{}", helper::logic::getQualityRichTag(carrier.quality()), name));
    // The cast drops the fraction, so a power of 1234.9 reads 1234.
    quality->child<Text>("power_before")->text(std::to_string(static_cast<std::int64_t>(power_before)));
    quality->child<Text>("power_after")->text(std::to_string(static_cast<std::int64_t>(carrier.total_attrs().power())));
    for (const auto& [frame_name, grade] : {std::pair{"left_bg", before}, std::pair{"right_bg", carrier.quality()}}) {
        const auto frame = helper::logic::createQualityBg(grade);
        if (row) helper::layout::addChildCenter(frame, make<Image>(fmt::format("icon/carrier/{}.png", row->pic())));
        helper::layout::addChildCenter(quality->child(frame_name), frame);
    }
    const auto skill_panel = root->child("panel_skill");
    skill_panel->visible(false);
    // passiveAt gives 0 when this quality brings no skill; the skill panel then stays hidden and
    // panel_quality keeps its place from the layout.
    if (const int skill = row ? CarrierQuality::passiveAt(row, carrier.quality()) : 0) {
        const auto passive = csv<PassiveRow>(skill, 1);
        skill_panel->child<Image>("img_icon_bg/icon")->texture(fmt::format("icon/skill/{}.png", passive->icon()));
        skill_panel->child<Text>("label_name")->text(passive->name());
        skill_panel->child<Text>("label_desc")->setRich(passive->des());
        skill_panel->visible(true);
        quality->pos(quality->px(), quality->py() + kSkillRoom);
    }
    helper::action::scalePop(root);
}

void CarrierQualityUp::onEnter() {
    PopupLayer::onEnter();
    const auto quality = root->child("panel_quality");
    std::vector<Ref<Node>> line{quality->child("power_before"), quality->child("power_arrow"),
                                quality->child("power_after")};
    // The nodes are linked in the list's order, so when ISLEFT() is false the row becomes after,
    // arrow, before.
    if (!ISLEFT()) std::ranges::reverse(line);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kGap, line);
    perform(
        [this] {
            helper::music::playSound("player_level_up");
            helper::logic::playWinFireworks(this, static_cast<int>(kFireworks));
        },
        kCheer);
}

}  // namespace korvane
