/*
 * Fills the defeat screen with the stage's recommended power, or swaps that hint for another on a
 * resource stage.
 */
#include "app/module/result/BattleFaildComm.h"

#include "app/config/Config.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"

namespace korvane {

BattleFaildComm::BattleFaildComm(const BattleFaildCommArgs& args) : FailureScreen("BattleFaildComm.csb", args.pass_id) {
    // Without a table row for the stage, the label keeps its layout text.
    if (const auto stage = csv<EnemyTeamRow>(args.pass_id)) setText(get("txt_recommend"), stage->power());
    if (args.resource_stage) {
        get("txt_recommend")->hide();
        get("txt_recommend_t")->hide();
        get("txt_recommend_zjzl")->show();
    }
    if (args.hide_replay) hideRechanllege();
    // Reaching the level exactly is enough. The call is put off by 0.2 seconds instead of being
    // made inside the constructor.
    if (state::player().level() >= GameConfig::LEVEL_FIRST_PAY) {
        perform([] { helper::links::toFirstPay({}, true); }, 0.2);
    }
}

}  // namespace korvane
