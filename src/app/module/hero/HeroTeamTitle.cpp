/*
 * Slides the team title panel in and fills it from the player's power and title level. Setting up
 * decides whether the panel appears and then runs the update, which can be repeated whenever the
 * power or title changes. Between calls the state lives in the can_update flag and in the
 * animation kept under the icon.
 */
#include "app/module/hero/HeroTeamTitle.h"

#include <algorithm>

#include "app/comm/TeamTitle.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BattleEffectivenessRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kTitleSlide = 400;

}  // namespace

void HeroTeamTitle::setup(bool shown) {
    if (other || !shown) {
        panel->hide();
        return;
    }
    // The resting place is read off the panel itself, so the panel has to stand there when this
    // runs; the shift by 400 and the later move by -400 cancel out.
    const auto home = panel->pos();
    panel->hide().pos(home + Vec2{kTitleSlide, 0});
    panel->run(
        act::sequence({act::delay(0.3), act::show(), act::ease(act::moveBy(0.2, {-kTitleSlide, 0}), easing::backOut)}));
    update();
}

void HeroTeamTitle::update() {
    if (other) return;
    const auto& player = state::player().getPlayerInfo();
    const int level = player.power_level();
    const auto now = csv<BattleEffectivenessRow>(level);
    const auto standing = TeamTitle::standingOf(level, player.power());
    const auto title = panel->child<Text>("label_title");
    title->setRich(now ? LANG("HERO_TEAM_POWER_TITLE", {{"name", now->title()}}) : LANG("HERO_TEAM_POWER_NO_TITLE"));
    const auto power = panel->child<Text>("label_power");
    const auto bar = panel->child<Bar>("progress");
    can_update = standing.can_update;
    if (const auto next_power = standing.next_power) {
        power->text(fmt::format("{}/{}", player.power(), *next_power));
        // Power beyond the target is capped, so 1500 of 1200 gives 100 and 300 of 1200 gives 25. A
        // target of 0 counts as full and is not divided by.
        bar->percent(*next_power > 0 ? std::min(100.0, 100.0 * player.power() / *next_power) : 100);
    } else {
        power->text(LANG("HERO_TEAM_POWER_FULL"));
        bar->percent(100);
    }
    const auto icon = panel->child<Image>("img_update");
    icon->texture(can_update ? "ui/hero/team_power_up.png" : "ui/hero/team_power_up_gray.png");
    const auto light = icon->child("light");
    // The lookup above finds the animation by the name given here, so repeated updates neither
    // stack a second one nor leave one on the grey icon.
    if (can_update && !light) {
        helper::component::addAnimation(icon, "team_power_up")->name("light");
    } else if (!can_update && light) {
        light->removeFromParent();
    }
}

}  // namespace korvane
