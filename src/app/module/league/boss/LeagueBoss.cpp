/*
 * Builds the guild boss's tab and decides whether its button leads on to the boss scene. Each
 * entering asks for the guild's technologies after a delay, the reply sets tech_level, and a press
 * of the button weighs that level against the floors' requirements.
 */
#include "app/module/league/boss/LeagueBoss.h"

#include <algorithm>

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/league/boss/BossRules.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Widget.h"

namespace korvane {
namespace {

using namespace league_boss;

constexpr double kFade = 0.3;
constexpr double kTechDelay = 0.5;
constexpr double kGuideDelay = 0.3;
constexpr int kTutorialStep = 171;
constexpr auto kTabFigure = "enemy_tank";

}  // namespace

LeagueBoss::LeagueBoss(LeagueBossTabArgs) {
    name("LeagueBoss");
    const auto root = Layouts::loadJson("LeagueBoss.csb");
    size(root->size());
    root->anchor({0, 0}).pos({0, 0});
    addChild(root);
    const auto panel = root->child("panel");
    // The figure is optional: without it the rest of the tab is still built. It stands on the
    // middle of the panel's bottom edge, at x = 200 in a panel 400 wide.
    if (const auto figure = helper::armature::createByName(kTabFigure)) {
        figure->anchor({0.5, 0}).pos(panel->size().width / 2, 0);
        figure->play("stand_090_01", true);
        panel->addChild(figure);
    }
    root->child<Widget>("img_rank")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::pop::singleRankLayer(SingleRankArgs{SingleRankArgs::Type::Boss});
    }));
    root->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, [] {
        CommProperty::open(LANG("LEAGUE_BOSS_HELP_TITLE"))->pushText(LANG("LEAGUE_BOSS_HELP"));
    }));
    root->child<Widget>("btn_food")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::enterScene(LeagueHireArgs{}, {Transition::Kind::CrossFade, kFade});
    }));
    root->child<Widget>("btn_buy")->onTouch(ClickServices::commClickHandler(this, &LeagueBoss::onBtnEnter));
}

void LeagueBoss::onEnter() {
    Layer::onEnter();
    // The mask over the entry button is made only when the guide answers with this very step.
    if (state::guide().checkGuide({kTutorialStep}) == kTutorialStep) {
        state::guide().makeMask(*this, child("_leagueboss.csb_")->child("btn_buy"),
                                {.delay = kGuideDelay, .is_last = true});
    }
    perform([this] { tech_request.send(); }, kTechDelay);
}

// A technology missing from the list counts as level 0, which differs from an unset level: the
// reply has come, and the button can then say that nothing is unlocked.
void LeagueBoss::onTechList(const LogicMsg_pb::LeagueTechList& list) {
    const auto found = std::ranges::find(list.list(), kBossTech, &LogicMsg_pb::LeagueTech::tech_id);
    tech_level = found != list.list().end() ? found->tech_lv() : 0;
}

void LeagueBoss::onBtnEnter() {
    // Until the first reply there is no level to judge by, so a press does nothing.
    if (!tech_level) return;
    int open = 0;
    // Floors are read from row 12001 upwards, and the first missing row ends the count, so the
    // rows must follow on without gaps. At level 2, floors that need 1, 2 and 3 leave `open` at 2.
    for (int floor = 1; floor <= kMostFloors; ++floor) {
        const auto stage = csv<EnemyTeamRow>(kFloorBase + floor);
        if (!stage) break;
        if (stage->player_lv() <= *tech_level) ++open;
    }
    if (open == 0) return helper::pop::message(LANG("LEAGUE_BOSS_UNLOCK2"));
    Router::enterScene(LeagueBossArgs{}, {Transition::Kind::CrossFade, kFade});
}

}  // namespace korvane
