/*
 * Turns a lost contest into a report of coins, merit and the player's power, and falls back on a
 * tip when there is nothing to report. The pass type decides both the squad whose power is read
 * and the text of the tip.
 */
#include "app/module/result/BattleFaildLeiTaiSai.h"

#include "app/config/Lang.h"
#include "app/global/CommManager.h"

namespace korvane {

BattleFaildLeiTaiSai::BattleFaildLeiTaiSai(const BattleFaildLeiTaiSaiArgs& args) : ContestFailure(args.pass_id) {
    const auto contest = contestOf(args.pass_type);
    const bool tower = args.pass_type == ConfigMsg_pb::PASS_TYPE_TOWER;
    Report report;
    // Amounts of zero or less stay unset, so they don't count as something to show when the tip is
    // chosen.
    if (args.row.money() > 0) report.coins = args.row.money();
    if (args.row.military_contribution() > 0) report.merit = args.row.military_contribution();
    if (recommended > 0 && !tower) report.power = static_cast<std::int64_t>(state::comm().getPower(contest.squad));
    // The tower gets its tip even when coins were earned. An arena defeat with 50 coins gets none;
    // with no coins, merit or power it does.
    if (tower || !(report.power || report.coins || report.merit)) report.tip = contest.tip;
    showReport(report);
}

BattleFaildLeiTaiSai::Contest BattleFaildLeiTaiSai::contestOf(int pass_type) {
    using namespace LogicMsg_pb;
    switch (pass_type) {
        case ConfigMsg_pb::PASS_TYPE_TOWER: return {BATTLE_LIST_TYPE_TOWER, LANG("BATTLE_FAILED_BAICENGTA")};
        case ConfigMsg_pb::PASS_TYPE_PLUNDER:
            return {BATTLE_LIST_TYPE_FACTORY_DEF, LANG("BATTLE_FAILED_BINGGONGCHANG")};
        case ConfigMsg_pb::PASS_TYPE_ARENA: return {BATTLE_LIST_TYPE_ARENA, LANG("BATTLE_FAILED_JINGJICHANG")};
        case ConfigMsg_pb::PASS_TYPE_CONTEST: return {BATTLE_LIST_TYPE_TOURNAMENT, LANG("BATTLE_FAILED_LEITAISAI")};
        default: return {BATTLE_LIST_TYPE_COMMON, ""};
    }
}

}  // namespace korvane
