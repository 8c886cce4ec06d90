/*
 * Shows the outcome of a boss battle in one of two views, depending on whether this player's
 * account finished the boss. Both views are filled either way and only their visibility differs.
 * The ranking beneath is written into lines that the layout already holds.
 */
#include "app/module/result/BattleWinBoss.h"

#include "app/config/Lang.h"
#include "app/module/result/OwnAccount.h"

namespace korvane {

using result::isPlayer;

BattleWinBoss::BattleWinBoss(const BattleWinBossArgs& args) : ResultScreen("BattleWinBoss.csb") {
    const auto& result = args.result;
    dropIn();
    const bool league_boss = args.pass_type == ConfigMsg_pb::PASS_TYPE_LEAGUE_BOSS;
    // Any pass type other than the league boss gets the world boss title.
    setText(get("txt_title"), LANG(league_boss ? "BATTLE_RES_JUNTUAN" : "BATTLE_RES_SHIJIEBOSS"));

    const bool slain_by_player = isPlayer(result.finish_boss_account_id());
    if (slain_by_player) shine();
    // The two loops use opposite conditions, so exactly one view is visible whatever the layout's
    // initial state.
    for (const auto* name : {"layer_uwin", "panel_uwin"}) get(name)->visible(slain_by_player);
    for (const auto* name : {"layer_cplt", "panel_info"}) get(name)->visible(!slain_by_player);
    setText(get("panel_uwin/txt_money"), result.boss_money());
    setText(get("panel_info/txt_benci"), result.boss_damage());
    setText(get("panel_info/txt_leiji"), result.boss_rank().self_rank().id());
    // A player still unranked has no place to show.
    const auto place = result.boss_rank().self_rank().value();
    get("panel_info/txt_paiming")->visible(place > 0);
    setText(get("panel_info/txt_paiming"), place);
    showTopTen(result.boss_rank().damage_list());
}

// The layout's lines are named win1 to win10, hence the i + 1. With 7 entries, win8 to win10 are
// hidden and skipped before the ranking is read past its end; entries after the tenth are not
// shown.
void BattleWinBoss::showTopTen(const LogicMsg_pb::AccountIDNameNumList& ranking) {
    constexpr int kLines = 10;
    for (int i = 0; i < kLines; ++i) {
        const auto line = get(fmt::format("sv_list/win{}", i + 1));
        if (!line->visible(i < ranking.list_size()).visible()) continue;
        setText(line->child("name"), ranking.list(i).name());
        setText(line->child("zhanli"), ranking.list(i).num());
    }
}

}  // namespace korvane
