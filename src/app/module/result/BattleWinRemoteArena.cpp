/*
 * Shows a remote arena victory with merit as a label and coins, if any, as an icon in the list.
 */
#include "app/module/result/BattleWinRemoteArena.h"

#include "app/config/Lang.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/module/result/Placement.h"

namespace korvane {

BattleWinRemoteArena::BattleWinRemoteArena(const BattleWinRemoteArenaArgs& args)
    : ContestVictory(args.pass_id, LANG("BATTLE_RES_REMOTE_ARENA")) {
    helper::component::setAllVisible(false, coin_pair);
    // Both merit nodes shift by the distance between the pairs' first nodes, so they take the
    // hidden coins' place and keep their own spacing.
    result::moveAll(merit_pair, coin_pair.front()->pos() - merit_pair.front()->pos());
    setText(get("txt_gongxun"), args.military.value_or(kDefaultMerit));
    if (args.row.money() > 0) addIcon(list, ConfigMsg_pb::REWARD_TYPE_MONEY, args.row.money(), kNamed);
}

}  // namespace korvane
