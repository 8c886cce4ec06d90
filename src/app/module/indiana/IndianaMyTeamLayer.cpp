/*
 * Shows a waiting room and counts down to its start. The constructor builds the slots and
 * subscribes to the room notices; onEnter and every notice for this room then go through
 * showMembers, which redraws the slots and restarts the countdown. When time runs out the leader
 * sends the start, and onStart takes each device into battle. `record` is the state they all
 * share, and the scene's back button is closed and reopened along the way.
 */
#include "app/module/indiana/IndianaMyTeamLayer.h"

#include "app/comm/Rewards.h"
#include "app/comm/TeamRooms.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/RoomSlots.h"
#include "app/module/indiana/IndianaScene.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
namespace rooms = team_rooms;

constexpr double kSlotScale = 0.9;
constexpr double kSlotGap = 15;
constexpr double kBlink = 0.5;
constexpr int kPopupZ = 9999;
constexpr double kRewardScale = 0.8;

}  // namespace

// `start` gets no answer handler here, because the listener for the same command below receives
// the answer.
IndianaMyTeamLayer::IndianaMyTeamLayer(Ref<IndianaScene> scene, LogicMsg_pb::TableTeamInfo room)
    : scene(std::move(scene)), record(std::move(room)), start(this, TABLE_START_GAME) {
    root = Layouts::loadJson(*this, "TeamPassMyTeamLayer.csb");
    // The fourth slot is a copy of the first. It needs its name and parent before the loop below,
    // which finds the slots by name.
    const auto first = root->child<Widget>("img_bg/img_person_bg_1");
    const auto fourth = clone(first);
    fourth->name("img_person_bg_4");
    first->parent()->addChild(fourth);
    // Centres the scaled slots in the panel. With slots 200 wide in a panel of 1000, a scaled slot
    // is 180, the row 4 * 180 + 3 * 15 = 765 and the left margin 117.5, which puts the slot
    // centres at 207.5, 402.5, 597.5 and 792.5.
    const double width = first->size().width * kSlotScale;
    const double row_width = kSlots * width + (kSlots - 1) * kSlotGap;
    const double left = (root->child("img_bg")->size().width - row_width) / 2;
    for (int place = 0; place < kSlots; ++place) {
        const auto slot = root->child<Widget>(fmt::format("img_bg/img_person_bg_{}", place + 1));
        slot->scale(kSlotScale).anchor(kCenter).pos({left + width * (place + 0.5) + kSlotGap * place, first->pos().y});
        const auto number = slot->child<Image>("img_number");
        number->texture(fmt::format("#ui/font/indiana_zimu{}.png", place + 1));
        number->show();
        slots[place] = slot;
    }
    for (const auto* hidden :
         {"img_bg/btn_start", "img_bg/btn_invite_world", "img_bg/btn_invite_league", "img_bg/panel_cost"}) {
        root->child<Widget>(hidden)->hide().touchable(false);
    }
    root->child<Widget>("img_bg/img_chat")->onTouch(ClickServices::commClickHandler(this, [] {
        const auto chat = Router::openPopup(ChatArgs{.return_scene = IndianaArgs::kScreen, .no_links = true});
        if (chat) chat->zOrder(kPopupZ);
    }));
    const auto stage = csv<EnemyTeamRow>(record.enemy_team_id());
    // A stage with no row in the table gets an empty title.
    root->child<Text>("img_bg/label_title")->text(stage ? stage->name() : "");
    const auto strip = root->child<ListView>("img_bg/reward_listView");
    for (const auto& reward : helper::logic::getPassRewards(record.enemy_team_id())) {
        strip->pushItem(
            helper::component::createItemIcon(reward.item_id, {.count = helper::logic::countText(reward), .tip = true})
                ->scale(kRewardScale));
    }
    // Each of these notices carries the whole room, so one handler replaces the record whatever
    // the change was.
    for (const int cmd : {TABLE_JOIN_NOTIFY, TABLE_LEAVE_NOTIFY, TABLE_KICK}) {
        hear<LogicMsg_pb::TableTeamInfo>(cmd, this, &IndianaMyTeamLayer::onRecord);
    }
    // The leader's own answer and the server's word to the others alike.
    hear<Base_pb::Int32Value>(TABLE_START_GAME, this, &IndianaMyTeamLayer::onStart);
    // A start that is refused, lost or never answered leaves the player a way out.
    start.onFailure([this](RequestEnd) {
        if (this->scene) this->scene->setBackEnabled(true);
    });
}

void IndianaMyTeamLayer::onEnter() {
    Layer::onEnter();
    showMembers();
}

// The exchange makes the leave go out once, even if the layer exits again. The back button belongs
// to the scene, so a full room that had closed it must open it again here.
void IndianaMyTeamLayer::onExit() {
    if (!std::exchange(left, true)) tell(TABLE_LEAVE);
    if (scene) scene->setBackEnabled(true);
    Layer::onExit();
}

void IndianaMyTeamLayer::onRecord(const LogicMsg_pb::TableTeamInfo& room) {
    // Notices about another table are dropped.
    if (room.table_id() != record.table_id()) return;
    record = room;
    showMembers();
}

// Returns false when the player is no longer in the record, for instance after being kicked. The
// view then stops counting and asks the scene to go back. That goes through perform, with the
// scene captured by value, since this method also runs inside onEnter and the notice handler.
bool IndianaMyTeamLayer::showMembers() {
    const auto me = state::player().account_id();
    if (!rooms::placeOf(record, me)) {
        stopCountdown();
        perform(
            [scene = scene] {
                if (scene) scene->goBack();
            },
            0);
        return false;
    }
    const auto& members = record.players().list();
    // The player was found above, so the list has a first entry to read.
    const int leader_hero = members.Get(0).info().player_head_hero_id();
    for (int place = 0; place < kSlots; ++place) {
        // Places past the end of the list get a null member.
        helper::room::fillSlot(*slots[place], place < members.size() ? &members.Get(place) : nullptr, leader_hero);
    }
    countDown(std::min(rooms::memberCount(record), kSlots));
    return true;
}

// A blink can be cut off half faded, so the line is set back to full opacity after its action
// stops.
void IndianaMyTeamLayer::stopCountdown() {
    ticker.cancel();
    const auto line = root->child<Text>("img_bg/Text_6");
    line->stop();
    line->opacity(255);
}

// Each member change comes through here. The old timer and blink are stopped first, or two would
// run side by side. The way back stays open below four members, and a lone member gets a fixed
// text and no timer.
void IndianaMyTeamLayer::countDown(int members) {
    const auto line = root->child<Text>("img_bg/Text_6");
    line->show();
    stopCountdown();
    if (scene) scene->setBackEnabled(members < kSlots);
    if (members <= 1) {
        line->setRich(LANG("INDIANA_SCORE_TITLE4"));
        return;
    }
    // create_time serves as the moment of the start: at 1000 with the server time at 970, 30
    // seconds are left.
    const auto left = record.create_time() - state::comm().server_time;
    line->setRich(members < kSlots ? LANG("INDIANA_SCORE_TITLE5", {{"seconds", left}}) : LANG("INDIANA_SCORE_TITLE6"));
    line->run(act::forever(act::sequence({act::fadeIn(kBlink), act::fadeOut(kBlink)})));
    ticks = 0;
    // The timer keeps the member count it was started with; a change of members replaces the timer
    // along with the count.
    ticker = runtime().scheduler.every(this, 1, [this, members] { tick(members); });
}

void IndianaMyTeamLayer::tick(int members) {
    const auto left = record.create_time() - state::comm().server_time;
    if (left <= 0) {
        stopCountdown();
        // All devices stop counting here, but the leader's alone sends the start; the others wait
        // for the server's word. If send returns false, the way back is opened at once.
        if (rooms::isLeader(record, state::player().account_id())) {
            if (!start.send(PROTO<Base_pb::Int32ID>(members)) && scene) scene->setBackEnabled(true);
        }
        return;
    }
    root->child<Text>("img_bg/Text_6")->setRich(LANG("INDIANA_SCORE_TITLE5", {{"seconds", left}}));
    // Counting ticks as well as time ends the wait even if the time left never reaches zero.
    if (++ticks >= rooms::kCountdownTicks) {
        // Given up without a start: the player may leave until the next member change counts again.
        stopCountdown();
        if (scene) scene->setBackEnabled(true);
    }
}

// Any value but 1 means no start: the player stays in the room with the way back open.
void IndianaMyTeamLayer::onStart(const Base_pb::Int32Value& reply) {
    if (reply.value() != 1) {
        if (scene) scene->setBackEnabled(true);
        return;
    }
    helper::links::toBattle(record.enemy_team_id(),
                            {.return_scene = IndianaArgs::kScreen, .list_type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON});
}

}  // namespace korvane
