/*
 * Registers the pages that end a battle, together with the revival purchase, in the Screens object
 * it is given. Each entry ties a page class to the args struct that carries its data, and no page
 * is given any data at this point. A new page needs its header included above and one more entry
 * in installResults.
 */
#include "app/module/result/Install.h"

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/BattleDuiKangSai.h"
#include "app/module/result/BattleDuoBao.h"
#include "app/module/result/BattleFaildComm.h"
#include "app/module/result/BattleFaildLeiTaiSai.h"
#include "app/module/result/BattleFaildRemoteArena.h"
#include "app/module/result/BattleIntelligence.h"
#include "app/module/result/BattleJunTuanZhan.h"
#include "app/module/result/BattleWinBaiCengTa.h"
#include "app/module/result/BattleWinBoss.h"
#include "app/module/result/BattleWinComm.h"
#include "app/module/result/BattleWinDream.h"
#include "app/module/result/BattleWinJTSY.h"
#include "app/module/result/BattleWinRemoteArena.h"
#include "app/module/result/BattleWinTeYan.h"
#include "app/module/result/BattleWinTeam.h"
#include "app/module/result/ReliveBuy.h"
#include "app/system/Screens.h"

namespace korvane {

// In each entry the page comes first and its args second. The two names differ only by the ending
// Args, so a swapped or mismatched pair is easy to overlook when an entry is copied.
void installResults(Screens& screens) {
    screens.add<BattleWinComm, BattleWinCommArgs>();
    screens.add<BattleWinDream, BattleWinDreamArgs>();
    screens.add<BattleWinTeYan, BattleWinTeYanArgs>();
    screens.add<BattleFaildComm, BattleFaildCommArgs>();
    screens.add<BattleFaildLeiTaiSai, BattleFaildLeiTaiSaiArgs>();
    screens.add<BattleFaildRemoteArena, BattleFaildRemoteArenaArgs>();
    screens.add<BattleWinTeam, BattleWinTeamArgs>();
    screens.add<BattleWinBaiCengTa, BattleWinBaiCengTaArgs>();
    screens.add<BattleWinRemoteArena, BattleWinRemoteArenaArgs>();
    screens.add<BattleIntelligence, BattleIntelligenceArgs>();
    screens.add<BattleWinJTSY, BattleWinJTSYArgs>();
    screens.add<BattleWinBoss, BattleWinBossArgs>();
    screens.add<BattleDuiKangSai, BattleDuiKangSaiArgs>();
    screens.add<BattleJunTuanZhan, BattleJunTuanZhanArgs>();
    screens.add<BattleDuoBao, BattleDuoBaoArgs>();
    screens.add<ReliveBuy, ReliveBuyArgs>();
}

}  // namespace korvane
