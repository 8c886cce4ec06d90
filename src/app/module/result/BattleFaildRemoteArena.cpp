/*
 * Reports a lost remote challenge with the row's coins, a fixed tip, and the given merit or
 * kDefaultMerit when the arguments carry none.
 */
#include "app/module/result/BattleFaildRemoteArena.h"

#include "app/config/Lang.h"

namespace korvane {

BattleFaildRemoteArena::BattleFaildRemoteArena(const BattleFaildRemoteArenaArgs& args) : ContestFailure(args.pass_id) {
    showReport({.coins = args.row.money(),
                .merit = args.military.value_or(kDefaultMerit),
                .gains_caption = false,
                .tip = LANG("BATTLE_FAILED_REMOTE_ARENA")});
}

}  // namespace korvane
