/*
 * Shows one co-op room and follows it until the player leaves, is removed or starts the battle.
 * The room record drives the view: join and leave notices and the reply to a kick all go through
 * onRecord, which replaces the record and redraws the members. Title, cost and rewards depend on
 * the stage alone and are filled once in the constructor. Leaving the view tells the server, and a
 * record without the player sends the scene back.
 */
#include "app/module/teampass/TeamPassMyTeamLayer.h"

#include "app/comm/Rewards.h"
#include "app/comm/TeamRooms.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RoomSlots.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/teampass/TeamPassScene.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/guide/GuideManager.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The carousel and the room form check the same step; this view ends it, so the number must match
// theirs.
constexpr int kGuideStep = 159;
constexpr double kGuideDelay = 0.1;
constexpr int kWorldChannel = 1;
constexpr int kGuildChannel = 2;
constexpr int kCostSize = 23;
constexpr double kRewardScale = 0.8;

}  // namespace

TeamPassMyTeamLayer::TeamPassMyTeamLayer(Ref<TeamPassScene> scene, LogicMsg_pb::TableTeamInfo room)
    : scene(std::move(scene)),
      record(std::move(room)),
      start(this, TABLE_START_GAME, &TeamPassMyTeamLayer::onStartResp),
      kick(this, TABLE_KICK, &TeamPassMyTeamLayer::onRecord),
      invite(this, TABLE_INVITE, [](const Ref<Widget>& button) {
          helper::pop::message(LANG("TEAM_PASS_INVAITE_SUCCESS"));
          // The button keeps its grey until the view is opened again.
          if (button) gray(button, true, {.touch = false});
      }) {
    name("TeamPassMyTeamLayer");
    root = Layouts::loadJson(*this, "TeamPassMyTeamLayer.csb");
    for (int place = 0; place < kSlots; ++place) {
        // The layout counts its slots from 1 and the record from 0: place 0 is img_person_bg_1.
        slots[place] = root->child<Widget>(fmt::format("img_bg/img_person_bg_{}", place + 1));
        slots[place]->onTouch(ClickServices::commClickHandler(this, [this, place] { onSlot(place); }));
    }
    root->child<Widget>("img_bg/btn_start")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        start.send(button);
    }));
    for (const auto& [name, channel] :
         {std::pair{"img_bg/btn_invite_world", kWorldChannel}, std::pair{"img_bg/btn_invite_league", kGuildChannel}}) {
        root->child<Widget>(name)->onTouch(
            ClickServices::commClickHandler(this, [this, channel](Ref<Widget> button) { onInvite(channel, button); }));
    }
    root->child<Widget>("img_bg/img_chat")->onTouch(ClickServices::commClickHandler(this, [] {
        const auto chat = Router::openPopup(ChatArgs{.return_scene = TeamPassArgs::kScreen, .no_links = true});
        if (chat) chat->zOrder(TeamPassScene::kPopupZ);
    }));
    // Both notices carry the whole room, so one handler serves them and no single member has to be
    // added or taken out.
    for (const int cmd : {TABLE_JOIN_NOTIFY, TABLE_LEAVE_NOTIFY}) {
        hear<LogicMsg_pb::TableTeamInfo>(cmd, this, &TeamPassMyTeamLayer::onRecord);
    }
    const auto stage = csv<EnemyTeamRow>(record.enemy_team_id());
    root->child<Text>("img_bg/label_title")->text(stage ? stage->name() : "");
    const auto cost = root->child<Text>("img_bg/panel_cost");
    cost->fontSize(kCostSize);
    cost->setRich(LANG("TEAM_PASS_COST", {{"num", stage ? stage->energy() : 0}}));
    showRewards();
}

void TeamPassMyTeamLayer::onEnter() {
    Layer::onEnter();
    // A player who is no longer in the room is already on the way back, so the guide is not
    // started.
    if (!showMembers()) return;
    // The step ends on the start, which only the leader can touch.
    if (team_rooms::isLeader(record, state::player().account_id()) &&
        state::guide().checkGuide({kGuideStep}) == kGuideStep) {
        state::guide().makeMask(*this, root->child("img_bg/btn_start"), {.delay = kGuideDelay, .is_last = true});
    }
}

void TeamPassMyTeamLayer::onExit() {
    // The exchange marks the room as left and yields the earlier value, so TABLE_LEAVE is told
    // once even if onExit runs again.
    if (!std::exchange(left, true)) tell(TABLE_LEAVE);
    Layer::onExit();
}

void TeamPassMyTeamLayer::onRecord(const LogicMsg_pb::TableTeamInfo& room) {
    // Records of another room are dropped, so a message about a different table cannot overwrite
    // this one.
    if (room.table_id() != record.table_id()) return;
    record = room;
    showMembers();
}

bool TeamPassMyTeamLayer::showMembers() {
    const auto me = state::player().account_id();
    // The return is handed to perform instead of being run inside the message or entry that led
    // here. The closure holds the scene rather than this layer, which may be gone by then.
    if (!team_rooms::placeOf(record, me)) {
        // Kicked, or dropped: back to the room list of the stage.
        perform(
            [scene = scene] {
                if (scene) scene->goBack();
            },
            0);
        return false;
    }
    const bool leader = team_rooms::isLeader(record, me);
    root->child<Widget>("img_bg/btn_start")->visible(leader).touchable(leader);
    const auto& members = record.players().list();
    // Reading the first member needs a list that is not empty; the check above ensures it, since
    // the player was found in it.
    const int leader_hero = members.Get(0).info().player_head_hero_id();
    for (int place = 0; place < kSlots; ++place) {
        // Places past the end of the list get a null and are drawn as empty: with two members,
        // places 0 and 1 are filled and the rest are not.
        helper::room::fillSlot(*slots[place], place < members.size() ? &members.Get(place) : nullptr, leader_hero);
    }
    return true;
}

void TeamPassMyTeamLayer::showRewards() {
    const auto strip = root->child<ListView>("img_bg/reward_listView");
    strip->removeAllItems();
    for (const auto& reward : helper::logic::getPassRewards(record.enemy_team_id())) {
        strip->pushItem(
            helper::component::createItemIcon(reward.item_id, {.count = helper::logic::countText(reward), .tip = true})
                ->scale(kRewardScale));
    }
}

void TeamPassMyTeamLayer::onSlot(int place) {
    const auto me = state::player().account_id();
    const auto& members = record.players().list();
    // Only the leader gets past this, and only on a taken slot; the next check leaves out the
    // leader's own.
    if (!team_rooms::isLeader(record, me) || place >= members.size()) return;
    const auto target = members.Get(place).info().account_id();
    if (target == me) return;
    // The question keeps the member's account id, not the place. If someone leaves while it is
    // open and the list shifts, the answer still means the same player.
    helper::pop::alert(this, LANG("TEAM_PASS_TICK"),
                       {[this, target] { kick.send(PROTO<Base_pb::Int64ID>(target)); }, LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

void TeamPassMyTeamLayer::onInvite(int channel, Ref<Widget> button) {
    // A guild invitation needs a guild: a league id of 0 ends here with a message, while the world
    // channel skips the check.
    if (channel == kGuildChannel && state::player().league_id() == 0) {
        return helper::pop::message(LANG("TEAM_PASS_LEAGUE_INVAITE_ERROR"));
    }
    // The button is passed twice: first as the context, which the reply handler greys, then as the
    // button of the request itself.
    invite.send(PROTO<Base_pb::Int32ID>(channel), button, button);
}

void TeamPassMyTeamLayer::onStartResp(const Base_pb::Int32Value& reply) {
    // Any other answer leaves the start to the server.
    if (reply.value() != 1) return;
    // The stage comes from the room record, and the battle is told to return to the co-op screen.
    helper::links::toBattle(record.enemy_team_id(), {.return_scene = TeamPassArgs::kScreen,
                                                     .list_type = LogicMsg_pb::BATTLE_LIST_TYPE_NIGHTMARE});
}

}  // namespace korvane
