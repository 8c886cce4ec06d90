/*
 * Holds back a second request of a kind while the first is unanswered. `checkIn` files a throttled
 * request under its reply's command with the second of writing, `checkOut` takes the entry away by
 * that same command, and `checkLate` takes away those grown old. Requests are therefore looked up
 * through `replyCommand`, while `checkOut` needs the reply's command itself.
 */
#include "app/net/MsgControl.h"

#include <algorithm>
#include <array>

#include "app/Prelude.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// Ages in whole seconds. A request written in second 100 is still on time at 101, late from 102
// and forgotten at 110.
constexpr int kLateAfter = 1;
constexpr int kForgottenAt = 10;

constexpr std::array kExempt{
    TOPTEN_GET_LIST,
    CLIENT_LOGIN_OK,
    GUIDE_SET,
    PLAYER_MOVE,
    GET_SERVER_TIME,
    CHAT_SEND_MSG,
    TOURNAMENT_BATTLE,
    TOURNAMENT_EXIT_UI,
    WORLD_BOSS_ENTER_BATTLE,
    LEAGUE_BOSS_ENTER_BOSS,
    BATTLE_CLIENT_LOAD_OK,
    BATTLE_CLIENT_INPUT,
    FRIEND_APPLY,
    FRIEND_ENERGY_RECEIVE,
    FRIEND_ENERGY_GIVE,
    FRIEND_APPLY_APPROVE,
    WORLD_BOSS_DAMAGE_LIST,
    HONOR_BATTLE_PART_CANCEL,
    AUCTION_EXIT_UI,
    ITEM_PROMOTION_TREASURE_UI,
    HONOR_BATTLE_QUERY,
    LEAGUE_BATTLE_ENTER_UI,
    LEAGUE_BATTLE_LEAVE_UI,
    LEAGUE_BATTLE_POS_LIST,
    LEAGUE_CHUEWUJIN_EXIT_UI,
    APART_GROUP_SCORE_UP,
    APART_GROUP_FINISH,
    REMOTE_ARENA_BATTLE_LEAVE_UI,
    REMOTE_ARENA_BATTLE_ENTER_UI,
    BATTLE_CLIENT_LOAD_OK_RA,
    BATTLE_CLIENT_INPUT_RA,
};

/// Not the date: setting the device's clock back must not block a kind of request.
std::int64_t currentSecond() {
    return static_cast<std::int64_t>(runtime().clock.monotonic());
}

}  // namespace

int replyCommand(int cmd) {
    switch (cmd) {
        case LOGIN: return LOGIN_RESP;
        case CREATE_PLAYER: return CREATE_PLAYER_RESP;
        case PLAYER_FLAG_GET: return PLAYER_FLAG_GET_RESP;
        case PASS_STAR_REWARD_GET: return PASS_STAR_REWARD_GET_RESP;
        default: return cmd;
    }
}

bool isThrottled(int cmd) {
    return std::find(kExempt.begin(), kExempt.end(), cmd) == kExempt.end();
}

bool MsgControl::checkIn(int cmd) {
    // An exempt command passes without leaving an entry. `emplace` does not overwrite, so a
    // dropped repeat leaves the first request's time as it was and cannot put off its ageing.
    return !isThrottled(cmd) || waiting_map.emplace(replyCommand(cmd), currentSecond()).second;
}

bool MsgControl::isWaiting(int cmd) const {
    return waiting_map.contains(replyCommand(cmd));
}

bool MsgControl::checkLate() {
    const auto now = currentSecond();
    // Goes before the search, so that a request forgotten in this call is not also reported as
    // late.
    std::erase_if(waiting_map, [&](const auto& request) { return now - request.second >= kForgottenAt; });
    for (const auto& [key, written_at] : waiting_map) {
        if (now - written_at <= kLateAfter) continue;
        log::info("msg_control commend response timeout: {}", key);
        return true;
    }
    return false;
}

}  // namespace korvane
