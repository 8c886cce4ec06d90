/*
 * Loads the player's data by working through a fixed list of requests, with one outstanding at a
 * time. Each reply is decoded and handed to the manager that keeps it, and the reply to the
 * current request sends the next one. The position in the list is the only progress kept, so an
 * object serves for one run. The run ends once, through the completion handler after the last
 * reply or through the lost handler on a timeout or an unreadable reply, and by then the timer and
 * listeners are gone.
 */
#include "app/session/InitRequest.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/face/Net.h"
#include "app/global/ActivityManager.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/FashionManager.h"
#include "app/global/FriendManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/MissionManager.h"
#include "app/global/NotifyManager.h"
#include "app/global/PassManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SkillManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/session/Session.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace Base_pb;
using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;

/// Seconds that one reply may take.
constexpr double kPatience = 15;

// One step of the load. The body is serialised when the list is built, so it cannot depend on the
// player or on an earlier reply.
struct Request {
    int cmd;
    std::string body;
    /// Takes the body of a good reply.
    std::function<void(std::string_view)> fill;
};

// Hides the reply's type behind a function of plain bytes, so that requests with different replies
// fit in one list. Decoding waits until the reply arrives. Without a body argument, an Int32ID
// with no field set is sent.
template <class Body, class Fill>
Request ask(int cmd, Fill fill, const google::protobuf::MessageLite& body = Int32ID()) {
    return {cmd, body.SerializeAsString(), [fill](std::string_view bytes) { fill(RESP<Body>(bytes)); }};
}

/// The server expects the request; nothing of its reply is kept.
Request askOnly(int cmd, const google::protobuf::MessageLite& body = Int32ID()) {
    // The empty function is what onReply tests for: such a reply counts as good without being
    // decoded.
    return {cmd, body.SerializeAsString(), {}};
}

// With a page given, the list is stored under that page whatever the reply says; without one, the
// reply's own current_page decides.
Request askPage(int cmd, std::optional<ItemPageTypes> page = {}) {
    return ask<ItemInfoList>(
        cmd, [page](const auto& list) { state::item().setPageData(page.value_or(list.current_page()), list); });
}

// The order of the entries is the order of asking. The list is built once and outlives account
// switches, which works because each fill looks up its manager when it runs and holds no reference
// to a registry. Replies are matched by command alone, so entries that share a command also share
// the first one's fill; the two TOPTEN_GET_LIST entries can do so because neither has any.
const std::vector<Request>& cmds() {
    static const std::vector<Request> requests{
        askPage(ITEM_GET_LIST),
        askPage(ITEM_BUY_BACK_LIST, ITEM_PAGE_BUY_BACK),
        ask<SkillInfoList>(PLAYER_GET_SKILL_LIST, [](const auto& list) { state::skill().setData(list); }),
        ask<FashionInfoList>(FASHION_LIST, [](const auto& list) { state::fashion().setData(list); }),
        ask<MissionInfoList>(MISSION_GET_LIST, [](const auto& list) { state::mission().setAcceptedData(list); }),
        ask<Int32Array>(MISSION_FINISHED_LIST, [](const auto& ids) { state::mission().setFinishedData(ids); }),
        // Pushes of single flags come under the same command as the reply, and the held flags start empty.
        ask<PlayerFlag>(PLAYER_FLAG_GET, [](const auto& flags) { state::player().mergePlayerFlag(flags); }),
        ask<GuideStatusList>(GUIDE_LIST, [](const auto& list) { state::guide().setData(list); }),
        ask<NotifyInfoList>(NOTIFY_INFO_LIST, [](const auto& list) { state::notify().setData(list); }),
        ask<LeagueInfo>(
            LEAGUE_INFO, [](const auto& info) { state::league().setLeagueInfo(info); }, PROTO<Int64ID>(0)),
        ask<LeagueMemberInfo>(LEAGUE_MEMBER_SELF, [](const auto& info) { state::league().setMemberInfo(info); }),
        ask<PlayerFlagList>(VIP_TIMES_QUERY, [](const auto& list) { state::player().setVIPTimes(list); }),
        askOnly(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_Honor)),
        askOnly(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_GiftSend)),
        ask<MercenaryInfoList>(HERO_LIST, [](const auto& list) { state::hero().seHeroList(list); }),
        askPage(GUN_PIECE_LIST, ITEM_PAGE_GUN_PIECE),
        askPage(HERO_PIECE_LIST, ITEM_PAGE_HERO_PIECE),
        ask<GunInfoList>(GUN_LIST, [](const auto& list) { state::weapon().setData(list); }),
        ask<MapBattleScoreList>(PASS_ENEMY_TEAM_LIST, [](const auto& list) { state::pass().setData(list); }),
        ask<CarrierInfoList>(CARRIER_LIST, [](const auto& list) { state::carrier().setCarrierList(list); }),
        askPage(CARRIER_PIECE_LIST, ITEM_PAGE_CARRIER_PIECE),
        ask<PetInfoList>(PET_LIST, [](const auto& list) { state::pet().setPetList(list); }),
        askPage(PET_PIECE_LIST, ITEM_PAGE_PET_PIECE),
        ask<BattleHerosList>(HERO_BATTLE_LIST, [](const auto& list) { state::comm().setBattleHerosList(list); }),
        ask<PromotionList>(GAME_PARAM_LIST, [](const auto& list) { state::activity().setData(list); }),
        ask<MedalInfoList>(MEDAL_LIST, [](const auto& list) { state::hero().seHeroMedalList(list); }),
        ask<FriendInfoList>(
            FRIEND_LIST, [](const auto& list) { state::friends().setData(list); }, PROTO<Int32Value>(0)),
    };
    return requests;
}

}  // namespace

void InitRequest::go(std::function<void()> on_done) {
    done_handler = std::move(on_done);
    // All the commands are listened to before the first request leaves, so data that comes early
    // under a later command is stored too.
    for (const auto& request : cmds()) net().addListen(replyCommand(request.cmd), this, &InitRequest::onReply);
    sendNext();
}

void InitRequest::sendNext() {
    const auto& request = cmds()[response_count];
    net().send({}, request.cmd, request.body);
    // The previous request's deadline goes before a new one is set, so the patience applies to
    // each request and not to the whole load.
    deadline.cancel();
    deadline = runtime().scheduler.after(this, kPatience, [this, cmd = request.cmd] {
        log::warning("The initial request {} was not answered", cmd);
        end(lost_handler);
    });
}

void InitRequest::onReply(const Reply& reply) {
    const auto answers = [&](const Request& request) { return replyCommand(request.cmd) == reply.cmd; };
    // The search needs no check for a miss, since listeners are registered only for commands taken
    // from this same list.
    const auto& fill = std::ranges::find_if(cmds(), answers)->fill;
    // A reply with a failure counts as usable: its data is skipped and the load moves on, leaving
    // that manager unfilled. Only a fill that breaks down makes the reply unusable.
    const bool usable = reply.failed() || !fill || guarded([&] { fill(reply.body); });
    // A message under another command may have filled its manager above, but it neither advances
    // the load nor ends it. While the first entry is awaited, for instance, pushed player flags
    // are merged and the wait continues.
    if (!answers(cmds()[response_count])) return;
    usable ? oneResp(reply.cmd) : end(lost_handler);
}

void InitRequest::oneResp(int cmd) {
    // The count is also the index of the next request. With 27 entries, the 27th reply makes it
    // 27, which is past the last index, so the run ends instead of sending. Nothing may touch the
    // object after this choice, as the handler may have destroyed it.
    ++response_count;
    log::debug("--- init response : {}/{} {}", response_count, cmds().size(), cmd);
    response_count < cmds().size() ? sendNext() : end(done_handler);
}

// The handler is taken by value because it may destroy this object along with the stored handlers;
// the copy lives until the call returns. The timer and the listeners must go first, as there may
// be no object left to remove them from afterwards.
void InitRequest::end(std::function<void()> outcome) {
    deadline.cancel();
    net().removeListenByObj(this);
    outcome();
}

}  // namespace korvane
