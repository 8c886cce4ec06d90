#include "app/module/result/BattleDuiKangSai.h"

#include "app/config/Lang.h"

namespace korvane {

BattleDuiKangSai::BattleDuiKangSai(const BattleDuiKangSaiArgs& args)
    : Scoreboard(args.is_win ? "BattleWinDuiKangSai.csb" : "BattleFaildDuiKangSai.csb", args, fillLine) {
    // A stage without a row of its own still says how the battle went.
    setText(get("txt_title"), LANG(args.is_win ? "BATTLE_RES_DUIKANGSAI" : "BATTLE_FAILED_DUIKANGSAI"));
    showStageName("txt_title", args.pass_id);
}

void BattleDuiKangSai::fillLine(Node& line, const ResultRow& row) {
    setText(line.child("kill"), row.kill_player());
    setText(line.child("xunzhang"), row.bullet_shell());
    setText(line.child("jifenbianhua"), fmt::format("{}{}", row.score() > 0 ? "+" : "", row.score()));
}

}  // namespace korvane
