/*
 * Draws one stage of the map from a template. The constructor takes only the template's size and
 * anchor; `fillPass` adds copies of its children and picks their pictures. `indicate` may come
 * before or after that, since `is_current` keeps the choice until there is a flag to replace.
 */
#include "app/module/pass/StageNode.h"

#include "app/Ui.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PassCommon.h"
#include "engine/layout/Layout.h"

namespace korvane {
namespace {

constexpr double kStarScale = 0.6;
constexpr int kFlagFrames = 6;
constexpr double kWaveSeconds = 0.7;

}  // namespace

StageNode::StageNode(Record<PassManager::Score> pass_score, int show_index, PassKind kind, Ref<Node> model)
    : pass_score(std::move(pass_score)), show_index(show_index), kind(kind), model(model) {
    name(fmt::format("pass_{}", show_index)).size(model->size()).anchor(model->anchor()).cascadeColor(true);
}

std::string StageNode::flagName() const {
    // The boss test comes first, so an open boss of any kind gives "ui/pass/boss_open_flag", while
    // an unopened ordinary Story stage gives "ui/pass/unopen_flag".
    const auto prefix = isBoss()                  ? "boss_"
                        : kind == PassKind::Story ? ""
                                                  : fmt::format("{}_", PassCommon::kindKey(kind));
    return fmt::format("ui/pass/{}{}_flag", prefix, isOpen() ? "open" : "unopen");
}

void StageNode::fillPass() {
    // The children come from a clone, so the template keeps its own.
    for (const auto& part : clone(model)->children()) addChild(part);
    child<Image>("flag_img")->texture(fmt::format("#{}_1.png", flagName()));
    // A Story boss and an unopened ordinary stage keep the template's base picture.
    if (isBoss() && kind != PassKind::Story) {
        child<Image>("base_img")->texture(fmt::format("#ui/pass/{}_boss_bottom.png", PassCommon::kindKey(kind)));
    } else if (!isBoss() && isOpen()) {
        child<Image>("base_img")->texture("#ui/pass/open_bottom.png");
    }
    PassCommon::setPassName(*child<Text>("title"), csv<EnemyTeamRow>(id()), show_index);
    PassCommon::showStar(*this, pass_score->score(), kStarScale);
    showIndicator();
}

void StageNode::indicate(bool on) {
    is_current = on;
    showIndicator();
}

void StageNode::showIndicator() {
    const auto flag = child("flag_img");
    if (!flag) return;
    // The old indicator goes first, so repeated calls never leave two. The flag is only hidden,
    // because its place, anchor and z order are read for the waving one and it shows again once
    // the stage is no longer current.
    removeChild("indicator");
    flag->visible(!is_current);
    if (!is_current) return;

    const auto waving = helper::animation::createAnimationSpriteBase(
        {.name = flagName(), .frames = kFlagFrames, .duration = kWaveSeconds, .repeat = -1});
    waving->name("indicator").pos(flag->pos()).anchor(flag->anchor()).addTo(this, flag->zOrder());
    // It stands where the flag stands, over what the flag was declared to lie over.
    if (const auto* word = flag->findState<engine::DeliberateOverlap>())
        waving->state<engine::DeliberateOverlap>() = *word;
    const auto light = helper::particle::create(fmt::format(
        "particle/ui/pass_indicate_{}{}", kind == PassKind::Emeng ? "emeng" : "story", isBoss() ? "_boss" : ""));
    const auto [width, height] = waving->size();
    // The light is a child of the waving flag and goes when that is removed. On a flag of 60 by 80
    // it stands at (10, 40) for a boss, else at (30, 0).
    light->pos(isBoss() ? Vec2(10, height / 2) : Vec2(width / 2, 0)).addTo(waving);
}

}  // namespace korvane
