/*
 * Fills a board of two sides in one pass over the rows of a match. Each row is given a line
 * according to its side; the name, result and colour are set here, and `fill` writes the columns
 * that differ between boards.
 */
#include "app/module/result/Scoreboard.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/module/result/OwnAccount.h"

namespace korvane {

Scoreboard::Scoreboard(std::string_view layout, const MatchOutcome& match, FillLine fill) : ResultScreen(layout) {
    dropIn();
    if (match.is_win) shine();
    // The player's own line is `win0`, so allies count from 1: own, ally, enemy, enemy become
    // win0, win1, failed0, failed1.
    int allies = 1;
    int enemies = 0;
    for (const auto& row : match.result.result_rows()) {
        const bool own = result::isPlayer(row.account_id());
        const auto line = get(own                          ? "win0"
                              : row.group() == match.group ? fmt::format("win{}", allies++)
                                                           : fmt::format("failed{}", enemies++));
        // Players beyond the layout's lines are left out.
        if (!line) continue;
        setText(line->child("name"), row.name());
        setText(line->child("result"), row.is_win() ? LANG("BATTLE_RES_SHENGLI") : LANG("BATTLE_RES_SHIBAI"));
        fill(*line, row);
        const auto color = own ? COLOR_GREEN : row.is_win() ? COLOR_GOLDEN : COLOR_WHITE;
        for (const auto& label : line->children()) label->color(color);
    }
    // An empty box of enemies would look like rows that failed to load.
    get("label_no_enemies")->visible(enemies == 0);
}

}  // namespace korvane
