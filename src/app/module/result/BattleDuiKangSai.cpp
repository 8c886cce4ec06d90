#include "app/module/result/BattleDuiKangSai.h"

namespace korvane {

BattleDuiKangSai::BattleDuiKangSai(const BattleDuiKangSaiArgs& args)
    : Scoreboard(args.is_win ? "BattleWinDuiKangSai.csb" : "BattleFaildDuiKangSai.csb", args, fillLine) {
    showStageName("txt_title", args.pass_id);
}

void BattleDuiKangSai::fillLine(Node& line, const ResultRow& row) {
    setText(line.child("kill"), row.kill_player());
    setText(line.child("xunzhang"), row.bullet_shell());
    setText(line.child("jifenbianhua"), fmt::format("{}{}", row.score() > 0 ? "+" : "", row.score()));
}

}  // namespace korvane
