/*
 * Adds the guild's score to the shared scoreboard and supplies the filler that writes each line's
 * guild name.
 */
#include "app/module/result/BattleJunTuanZhan.h"

#include "app/text/MyString.h"
#include "engine/widget/Text.h"

namespace korvane {

BattleJunTuanZhan::BattleJunTuanZhan(const BattleJunTuanZhanArgs& args)
    : Scoreboard(args.is_win ? "BattleWinJunTuanZhan.csb" : "BattleFaildJunTuanZhan.csb", args, fillLine) {
    const auto score = get<Text>("txt_score_dsc");
    // The layout text serves as the caption and the score is appended to it, so a second run would
    // append the score twice.
    score->text(J(score->text(), args.result.league_score()));
}

void BattleJunTuanZhan::fillLine(Node& line, const ResultRow& row) {
    setText(line.child("league_name"), row.league_name());
}

}  // namespace korvane
