/*
 * Fills the victory screen of several contests, with a headline chosen by pass type. showGains
 * first arranges coins and merit according to what was won, then the constructor adds the item
 * rewards to the same list. Certain tower stages also bring up a share offer a second later.
 */
#include "app/module/result/BattleWinBaiCengTa.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/result/Placement.h"

namespace korvane {

using helper::component::setAllVisible;
using result::moveAll;

BattleWinBaiCengTa::BattleWinBaiCengTa(const BattleWinBaiCengTaArgs& args)
    : ContestVictory(args.pass_id, headlineOf(args.pass_type)) {
    showGains(args.row);
    // showGains puts icons of its own into this list only when there are no item rewards, so the
    // two never mix.
    addIcons(list, args.row.rewards(), kNamed);
    if (args.pass_type == ConfigMsg_pb::PASS_TYPE_TOWER && std::ranges::count(kTenthFloor, args.pass_id) > 0) {
        perform([] { helper::pop::share(ShareType::TOWER10); }, 1);
    }
}

std::string BattleWinBaiCengTa::headlineOf(int pass_type) {
    switch (pass_type) {
        case ConfigMsg_pb::PASS_TYPE_TOWER: return LANG("BATTLE_RES_BAICENGTA");
        case ConfigMsg_pb::PASS_TYPE_PLUNDER: return LANG("BATTLE_RES_BINGGONGCHANG");
        case ConfigMsg_pb::PASS_TYPE_ARENA: return LANG("BATTLE_RES_JINGJICHANG");
        default: return LANG("BATTLE_RES_LEITAISAI");
    }
}

// There are three cases. With neither coins nor merit, their labels vanish and the items move up.
// With items, coins and merit appear as labels, each only if earned. Otherwise coins and points go
// into the list as icons, where the items would have been.
void BattleWinBaiCengTa::showGains(const ResultRow& row) {
    const bool coins = row.money() > 0;
    const bool merit = row.military_contribution() > 0;
    setText(get("txt_jinbi"), row.money());
    setText(get("txt_gongxun"), row.military_contribution());
    if (!coins && !merit) {
        for (const auto& nodes : {coin_pair, merit_pair, {get("txt_huodejiangli"), get("huodejiangli_bg")}}) {
            setAllVisible(false, nodes);
        }
        moveAll({get("huodedaoju_bg"), get("txt_huodedaoju")}, {0, 40});
        moveAll({list}, {0, 20});
    } else if (row.rewards().list_size() > 0) {
        setAllVisible(coins, coin_pair);
        setAllVisible(merit, merit_pair);
        // Merit alone slides 100 units sideways towards the coins' place; the direction follows
        // ISLEFT().
        if (!coins) moveAll(merit_pair, {ISLEFT() ? -100 : 100, 0});
    } else {
        if (coins) addIcon(list, ConfigMsg_pb::REWARD_TYPE_MONEY, row.money(), kNamed);
        if (row.point() > 0) addIcon(list, ConfigMsg_pb::REWARD_TYPE_POINT, row.point(), kNamed);
    }
}

}  // namespace korvane
