/*
 * Reacts to the server's notices that a battle begins or that a remote arena battle is over. The
 * table type in the message decides whether the player is asked first, the battle starts at once,
 * or the notice is ignored. The undecoded body is passed on, since the engine and the pop-up work
 * from it.
 */
#include "app/face/Request.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/session/pushes/Pushes.h"
#include "native/BattleEngine.h"

namespace korvane::pushes {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr auto kCitadel = "CitadelScene";

/// The name alone outlasts its scene, into a battle or the next login.
bool inCitadel() {
    const auto& current = Router::getCurScene();
    return current.scene && current.name == kCitadel;
}

/// Lets the player choose between playing the battle and leaving it to the server.
void offerBattle(const std::string& body, const char* scene) {
    Router::openPopup(BattleBeginArgs{body, scene});
}

void onBeginResp(const Reply& reply) {
    const auto table = RESP<TableTeamInfo>(reply);
    if (!table) return;
    const bool in_battle = state::comm().isInBattle();
    // The scene name goes to the engine along with the battle; it differs by table type, such as
    // "LeagueBossScene" for a league boss.
    const auto start = [&](const char* scene) { battleEngine().cpp_StartRemoteBattle(reply.body, scene); };
    switch (table->type()) {
        case TABLE_TYPE_TOUR_1:
        case TABLE_TYPE_TOUR_2:
            if (!in_battle) offerBattle(reply.body, "ArenaScene");
            return;
        case TABLE_TYPE_REMOTE_CHALLENGE:
            if (in_battle) return;
            if (inCitadel()) return offerBattle(reply.body, kCitadel);
            // Outside the citadel no choice is offered; the server gets this command instead and
            // the player stays where he is.
            tell(BATTLE_CLIENT_LOAD_OK_RA);
            return;
        case TABLE_TYPE_HONOR_BATTLE:
        case TABLE_TYPE_REMOTE_HONOR:
        case TABLE_TYPE_INTEGRAL: return start("HonorBattleScene");
        case TABLE_TYPE_LEAGUE_BATTLE: return start("LeagueWarScene");
        case TABLE_TYPE_GROUP_HERO: return start("TeamPassScene");
        case TABLE_TYPE_LEAGUE_BOSS: return start("LeagueBossScene");
        case TABLE_TYPE_WORLD_BOSS: return start("WorldBossScene");
        default: return;
    }
}

void onRemoteArenaBattleOverResp(const Reply&) {
    // A player who has left the citadel, for a battle or another scene, must not be pulled out of
    // it by this notice.
    if (inCitadel()) Router::enterScene("MainScene", {Transition::Kind::CrossFade});
}

}  // namespace

void battles(const Table& table) {
    table.raw(BATTLE_BEGIN_LOAD, onBeginResp);
    table.raw(REMOTE_ARENA_BATTLE_OVER, onRemoteArenaBattleOverResp);
}

}  // namespace korvane::pushes
