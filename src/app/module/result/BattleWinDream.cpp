/*
 * Shows a nightmare victory with two reward lists, each with a stamp for its state. The
 * constructor schedules everything on one timeline: the lists slide in, the stamps follow half a
 * second apart, and the OK button comes last. Whether to offer sharing is decided at construction
 * but acted on only in onEnter.
 */
#include "app/module/result/BattleWinDream.h"

#include <algorithm>

#include "app/global/PassManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/result/Effects.h"
#include "engine/action/Actions.h"

namespace korvane {

BattleWinDream::BattleWinDream(const BattleWinDreamArgs& args)
    : StarScreen("BattleWinDream.csb", "rst2", "rst2/drawer/battle_res_down"),
      offers_share(args.row.first_pass_reward() == kEarnedNow && isFirstTeamStage(args.pass_id)) {
    const auto& row = args.row;
    raiseBanner();
    showStageName("rst2/txt_title", args.pass_id);
    showRating(row, args.pass_id, {});
    showFigures(row);

    // The time grows with the number of ordinary rewards, so a longer list has slid in before the
    // stamps come down.
    const double stamp_at = 2 + slidingSeconds(row.rewards().list_size());
    fillList("first_pass_item", row.first_rewards(), row.first_pass_reward());
    fillList("lv_item", row.rewards(), row.three_star_reward());
    stamp("icon_pannel1", row.first_pass_reward(), stamp_at, 1.5);
    stamp("icon_pannel2", row.three_star_reward(), stamp_at + 0.5, 1);
    showOkAfter(stamp_at + 1);
}

// The first stage is the one with the lowest team id in the score list, whatever the list's order.
// An empty list gives false, and the end check must come first because the iterator is
// dereferenced after it.
bool BattleWinDream::isFirstTeamStage(int pass_id) {
    const auto stages = state::pass().getScoreList({ConfigMsg_pb::PASS_TYPE_NIGHTMARE});
    const auto first = std::ranges::min_element(stages, {}, [](const auto& stage) { return stage->enemy_team_id(); });
    return first != stages.end() && (*first)->enemy_team_id() == pass_id;
}

void BattleWinDream::onEnter() {
    // Only now does the offer come to lie above this screen.
    if (offers_share) helper::pop::share(ShareType::TEAM_PASS);
}

void BattleWinDream::onBtnOK() {
    backToScene(MainSceneArgs::kScreen);
}

void BattleWinDream::fillList(std::string_view name, const Rewards& rewards, int state) {
    constexpr int kFaint = 153;
    const auto list = battle_res_down->child<ListView>(name);
    // Only rewards earned just now keep full opacity; those not earned or in any other state are
    // dimmed.
    if (state != kEarnedNow) list->opacity(kFaint);
    slideIn(addIcons(list, rewards, {.scale = 0.65, .light = true}), {.distance = 350});
    helper::component::arrowListView(list);
}

void BattleWinDream::stamp(std::string_view name, int state, double delay, double from_scale) {
    const auto panel = battle_res_down->child(name);
    // Exactly one of the three marks is visible: -1 shows not_get, 0 shows get_rewards, and any
    // other value, such as 1, shows sport_get.
    panel->child("not_get")->visible(state == kNotEarned);
    panel->child("get_rewards")->visible(state == kEarnedNow);
    panel->child("sport_get")->visible(state != kNotEarned && state != kEarnedNow);
    // The panel is made transparent at once so that it stays unseen through the delay; the screen
    // shakes only after the slam has finished.
    panel->opacity(0)
        .scale(from_scale)
        .run(act::sequence({act::delay(delay), result::slam(0.3, 0.59), act::call([this] { shake(3); })}));
}

}  // namespace korvane
