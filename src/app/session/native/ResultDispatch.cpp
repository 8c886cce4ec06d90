/*
 * Chooses the result screen for a finished battle and opens it as a pop-up. `openResultScreen`
 * sorts out the boss battles and the remote arena by table and stage type, and leaves the rest to
 * `openByStage`. Screens other than the boss one are built around one row of the result, which
 * `ownRow` picks. Each path reports whether a screen opened, because the caller leaves the battle
 * itself when none did.
 */
#include "app/session/native/ResultDispatch.h"

#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ResultArgs.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace LogicMsg_pb;

// The type of the arguments decides which screen is opened; `node_name` only names the node
// afterwards, so quite different screens can share "win_comm" or "faild_comm".
template <ScreenArgs Args>
bool open(const char* node_name, Args args) {
    const auto screen = Router::openPopup(std::move(args));
    if (screen) screen->name(node_name);
    return static_cast<bool>(screen);
}

bool openRemoteArena(const StageOutcome& outcome, const BattleResult& result) {
    const auto& merits = result.remote_me_array().array();
    const auto own = std::ranges::find(merits, state::player().account_id(), &Base_pb::Int64IDValue::id);
    // The merit stays empty when the list has no entry for the player, which keeps it distinct
    // from a merit of 0. With entries 7→30 and 9→0, player 9 gets 0 and player 8 gets none.
    const auto military = own == merits.end() ? std::nullopt : std::optional<int>(own->value());
    return outcome.row.is_win() ? open("win_activity", BattleWinRemoteArenaArgs{outcome, military})
                                : open("faild_comm", BattleFaildRemoteArenaArgs{outcome, military});
}

// Some stage types have separate screens for victory and defeat; others use one screen for both
// and are told the outcome through `won`, the match or the row. A new stage type needs a case
// here, or its battle ends without a result screen.
bool openByStage(const StageOutcome& outcome, const BattleResult& result) {
    const auto& row = outcome.row;
    const int pass_id = outcome.pass_id;
    const bool won = row.is_win();
    const auto lost = [&](bool hide_replay) { return open("faild_comm", BattleFaildCommArgs{pass_id, hide_replay}); };
    // Built only in the cases that call it, as most screens do not need the whole match.
    const auto match = [&] { return MatchOutcome{result, won, row.group(), pass_id}; };
    switch (outcome.pass_type) {
        case PASS_TYPE_NORMAL_NORMAL:
        case PASS_TYPE_NORMAL_BOSS:
        case PASS_TYPE_NORMAL_BIG_BOSS: return won ? open("win_comm", BattleWinCommArgs{row, pass_id}) : lost(false);
        case PASS_TYPE_HERO_NULL:
        case PASS_TYPE_HERO_BOSS:
        case PASS_TYPE_HERO_BIG_BOSS:
            return won ? open("win_comm", BattleWinCommArgs{row, pass_id, true}) : lost(false);
        case PASS_TYPE_NIGHTMARE_NORMAL:
        case PASS_TYPE_NIGHTMARE_BOSS:
            return won ? open("win_dream", BattleWinDreamArgs{row, pass_id})
                       : open("faild_dream", BattleFaildCommArgs{pass_id});
        case PASS_TYPE_TOWER:
        case PASS_TYPE_PLUNDER:
        case PASS_TYPE_ARENA:
        case PASS_TYPE_CONTEST:
            return won ? open("win_activity", BattleWinBaiCengTaArgs{outcome})
                       : open("faild_comm", BattleFaildLeiTaiSaiArgs{outcome});
        case PASS_TYPE_HONOR_BATTLE:
        case PASS_TYPE_KILL_WARFARE:
        case PASS_TYPE_MINE_FLAG:
        case PASS_TYPE_COASTAL_DEFENSE: return open("win_against", BattleDuiKangSaiArgs{match()});
        case PASS_TYPE_LEGION_WAR: return open("win_juntuanzhan", BattleJunTuanZhanArgs{match()});
        case PASS_TYPE_MONEY_1:
        case PASS_TYPE_MONEY_2:
        case PASS_TYPE_MONEY_3:
            return won ? open("win_teyan", BattleWinTeYanArgs{outcome})
                       : open("faild_comm",
                              BattleFaildCommArgs{.pass_id = pass_id, .hide_replay = true, .resource_stage = true});
        case PASS_TYPE_EAT_COIN: return open("win_sy", BattleWinJTSYArgs{row});
        case PASS_TYPE_NIGHTMARE: return won ? open("win_comm", BattleWinTeamArgs{result}) : lost(true);
        case PASS_TYPE_APART_GROUP: return open("win_comm", BattleDuoBaoArgs{result, row, won});
        case PASS_TYPE_INTELLIGENCE: return open("win_comm", BattleIntelligenceArgs{row, pass_id});
        // False makes the caller take the player out of the battle, so an unknown type does not
        // leave him stuck there.
        default: log::warning("-----unknow pass type {}------", outcome.pass_type); return false;
    }
}

}  // namespace

const BattleResultRow* ownRow(const BattleResult& result) {
    const auto& rows = result.result_rows();
    if (rows.empty()) return nullptr;
    const auto own = std::ranges::find(rows, state::player().account_id(), &BattleResultRow::account_id);
    // The pointer leads into `result` and is valid only as long as that message lives unchanged.
    return own == rows.end() ? &rows[0] : &*own;
}

bool openResultScreen(int table_type, int pass_type, int pass_id, const BattleResult& result) {
    const bool remote = table_type == TABLE_TYPE_REMOTE_CHALLENGE;
    // Boss battles are settled before the search for a row, so their screen opens even for a
    // result without rows. The remote table takes precedence: there a boss stage type is not
    // looked at.
    if (!remote && (pass_type == PASS_TYPE_GLOBAL_BOSS || pass_type == PASS_TYPE_LEAGUE_BOSS)) {
        return open("win_boss", BattleWinBossArgs{result, pass_type});
    }
    const auto* row = ownRow(result);
    if (!row) {
        log::warning("the result of stage {} has no rows", pass_id);
        return false;
    }
    const StageOutcome outcome{*row, pass_type, pass_id};
    return remote ? openRemoteArena(outcome, result) : openByStage(outcome, result);
}

}  // namespace korvane
