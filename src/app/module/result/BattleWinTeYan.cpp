/*
 * Fills the victory page of a resource stage. The constructor shows the stage name and rating,
 * then picks one of three sheets by pass type and hands showSheet a headline and the bonus lines
 * particular to that kind. showSheet adds the lines common to all kinds, looks each amount up
 * through bonusOf and writes their sum.
 */
#include "app/module/result/BattleWinTeYan.h"

#include "app/config/Lang.h"
#include "app/text/MyString.h"

namespace korvane {

BattleWinTeYan::BattleWinTeYan(const BattleWinTeYanArgs& args)
    : StarScreen("BattleWinTeYan.csb", "stars", "drawer/battle_res_down") {
    using namespace LogicMsg_pb;
    const auto& row = args.row;
    showStageName("title", args.pass_id);
    showRating(row, args.pass_id, {.first = 0.7, .interval = 0.2});
    // All children start hidden, so whatever a stage kind needs must be shown after this loop: its
    // sheet by showSheet, and lv_item for the second money stage.
    for (const auto& child : battle_res_down->children()) child->hide();

    if (args.pass_type == ConfigMsg_pb::PASS_TYPE_MONEY_1) {
        showSheet("pn_jinbi", J(LANG("BATTLE_RES_SHADISHULIANG"), row.kill_enemy()), row,
                  {{"txt_diaoluo", BATTLE_REWARD_UP_DROP}, {"txt_shadi", BATTLE_REWARD_UP_BOX_KILLED}});
    } else if (args.pass_type == ConfigMsg_pb::PASS_TYPE_MONEY_2) {
        showSheet("pn_qianghuashi", J(LANG("BATTLE_RES_SUOJIUFULU"), row.save_hostages_num()), row,
                  {{"txt_fulu", BATTLE_REWARD_UP_SAVE_NUM}});
        battle_res_down->child("lv_item")->show();
    } else {
        const auto time = J(LANG("BATTLE_RES_BAOHUSHIJIAN"), wholeSeconds(row.cost_time()), LANG("BATTLR_RES_MIAO"));
        showSheet("pn_meigui", time, row, {{"txt_shijian", BATTLE_REWARD_UP_TIME}});
    }
}

// Takes the first entry with this id, so a repeated id is not summed; an id that is missing from
// the row gives 0.
int BattleWinTeYan::bonusOf(const ResultRow& row, int kind) {
    for (const auto& bonus : row.reward_ups().array()) {
        if (bonus.id() == kind) return bonus.value();
    }
    return 0;
}

void BattleWinTeYan::showSheet(std::string_view name, std::string headline, const ResultRow& row,
                               std::vector<BonusLine> lines) {
    using namespace LogicMsg_pb;
    const auto sheet = battle_res_down->child(name);
    setText(sheet->show().child("txt_jinbi"), std::move(headline));
    const int month_ticket = bonusOf(row, BATTLE_REWARD_UP_MONTH_TICKET);
    sheet->child<Text>("txt_yueka")->setRich(fmt::format("{}<g>(+20%)", month_ticket));

    // Base and league tech belong to every kind of stage, so they join the caller's lines here
    // instead of at each call.
    lines.push_back({"txt_jichu", BATTLE_REWARD_UP_BASE});
    lines.push_back({"txt_keji", BATTLE_REWARD_UP_LEAGUE_TECH});
    // The month ticket has its own rich label outside the loop, so the sum starts from it: a
    // ticket of 20, a drop bonus of 5, a base of 100 and a tech bonus of 10 make 135.
    std::int64_t total = month_ticket;
    for (const auto& line : lines) {
        const int bonus = bonusOf(row, line.kind);
        setText(sheet->child(line.label), bonus);
        total += bonus;
    }
    setText(sheet->child("txt_zongji"), total);
}

}  // namespace korvane
