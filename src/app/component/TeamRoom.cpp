#include "app/component/TeamRoom.h"

#include <vector>

#include "app/comm/TeamRooms.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RoomSlots.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

/// The seats that the layout holds; a larger room adds its own and sets the row narrower.
constexpr int kLayoutSeats = 3;
constexpr double kNarrowSeatScale = 0.9;
constexpr double kNarrowSeatGap = 15;
/// The narrow row stands this much lower, so that the chat button in the corner stays clear of the last figure.
constexpr double kNarrowSeatDrop = 16;
constexpr double kBlink = 0.5;
constexpr int kWorldChannel = 1;
constexpr int kGuildChannel = 2;
constexpr int kCostSize = 23;
constexpr double kRewardScale = 0.8;

}  // namespace

TeamRoom::TeamRoom(TeamRoomArgs room_args, LogicMsg_pb::TableTeamInfo room)
    : args(std::move(room_args)),
      record(std::move(room)),
      // Under the countdown the opener feeds the answer in, as it does the server's word to the other members.
      start(this, TABLE_START_GAME,
            args.start == RoomStart::ByLeader ? [this](const Base_pb::Int32Value& reply) { onStart(reply); }
                                              : decltype(start)::OnReply{}),
      kick(this, TABLE_KICK, &TeamRoom::onRecord),
      invite(this, TABLE_INVITE, [](const Ref<Widget>& button) {
          helper::pop::message(LANG("TEAM_PASS_INVAITE_SUCCESS"));
          // The button keeps its grey until the view is opened again.
          if (button) gray(button, true, {.touch = false});
      }) {
    root = Layouts::loadJson(*this, "TeamPassMyTeamLayer.csb");
    placeSeats();
    root->child<Widget>("img_bg/img_chat")->onTouch(ClickServices::commClickHandler(this, [this] {
        Router::openPopup(ChatArgs{.back_scene = args.return_scene, .avoid_link = true});
    }));
    const auto stage = csv<EnemyTeamRow>(record.enemy_team_id());
    root->child<Text>("img_bg/label_title")->text(stage ? stage->name() : "");
    showRewards();
    if (args.start == RoomStart::ByLeader) {
        const auto cost = root->child<Text>("img_bg/panel_cost");
        cost->fontSize(kCostSize);
        cost->setRich(LANG("TEAM_PASS_COST", {{"num", stage ? stage->energy() : 0}}));
        wireLeader();
        return;
    }
    for (const auto* hidden :
         {"img_bg/btn_start", "img_bg/btn_invite_world", "img_bg/btn_invite_league", "img_bg/panel_cost"}) {
        root->child<Widget>(hidden)->hide().touchable(false);
    }
    // A start that is refused, lost or never answered leaves the player a way out.
    start.onFailure([this](RequestEnd) { setBackEnabled(true); });
}

Ref<Widget> TeamRoom::startButton() const {
    return root->child<Widget>("img_bg/btn_start");
}

void TeamRoom::placeSeats() {
    const auto first = root->child<Widget>("img_bg/img_person_bg_1");
    for (int place = kLayoutSeats; place < args.seats; ++place) {
        const auto seat = clone(first);
        seat->name(fmt::format("img_person_bg_{}", place + 1));
        first->parent()->addChild(seat);
    }
    for (int place = 0; place < args.seats; ++place) {
        seats.push_back(root->child<Widget>(fmt::format("img_bg/img_person_bg_{}", place + 1)));
    }
    if (args.seats <= kLayoutSeats) return;
    const double width = first->size().width * kNarrowSeatScale;
    const double row_width = args.seats * width + (args.seats - 1) * kNarrowSeatGap;
    const double left = (root->child("img_bg")->size().width - row_width) / 2;
    const double y = first->pos().y - kNarrowSeatDrop;
    for (int place = 0; place < args.seats; ++place) {
        const auto& seat = seats[place];
        seat->scale(kNarrowSeatScale).anchor(kCenter).pos({left + width * (place + 0.5) + kNarrowSeatGap * place, y});
        const auto number = seat->child<Image>("img_number");
        number->texture(fmt::format("#ui/font/indiana_zimu{}.png", place + 1));
        number->show();
    }
}

void TeamRoom::showRewards() {
    const auto strip = root->child<ListView>("img_bg/reward_listView");
    strip->removeAllItems();
    for (const auto& reward : helper::logic::getPassRewards(record.enemy_team_id())) {
        strip->pushItem(
            helper::component::createItemIcon(reward.item_id, {.count = helper::logic::countText(reward), .tip = true})
                ->scale(kRewardScale));
    }
    // The apart-group room's strip starts at its left end in either edition.
    if (args.start == RoomStart::ByLeader) helper::component::rightListView(strip);
}

// The power stands 2 points after its icon, which keeps its place; before it in the right-to-left edition, the two in
// the middle of their panel, as the seat is not mirrored and the icon's place is at its left. In the apart-group room
// the panel takes its label's width instead and stands in the middle of the seat.
void TeamRoom::linePower(Widget& seat) {
    constexpr double kPowerGap = 2;
    const auto panel = seat.child("panel_power");
    if (!panel->visible()) return;
    if (args.start == RoomStart::AtCountdown) {
        // The number fills the panel, and its icon stands just before it.
        const auto label = panel->child("atlasLabel");
        panel->size(label->size().width, panel->size().height);
        panel->anchor(kCenter).px(seat.size().width / 2);
        label->anchor(0, 0.5).px(0);
        panel->child("img_icon")->anchor(1, 0.5).px(-kPowerGap);
        return;
    }
    const std::vector<Ref<Node>> row{panel->child("img_icon"), panel->child("atlasLabel")};
    if (ISLEFT()) return helper::layout::link(helper::layout::LinkMode::First, 0, kPowerGap, row);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kPowerGap, {row[1], row[0]});
}

void TeamRoom::wireLeader() {
    for (int place = 0; place < args.seats; ++place) {
        seats[place]->onTouch(ClickServices::commClickHandler(this, [this, place] { onSeat(place); }));
    }
    startButton()->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) { start.send(button); }));
    for (const auto& [name, channel] :
         {std::pair{"img_bg/btn_invite_world", kWorldChannel}, std::pair{"img_bg/btn_invite_league", kGuildChannel}}) {
        root->child<Widget>(name)->onTouch(
            ClickServices::commClickHandler(this, [this, channel](Ref<Widget> button) { onInvite(channel, button); }));
    }
}

void TeamRoom::onEnter() {
    Layer::onEnter();
    showMembers();
}

void TeamRoom::onExit() {
    if (!std::exchange(left, true)) tell(TABLE_LEAVE);
    setBackEnabled(true);
    Layer::onExit();
}

void TeamRoom::onRecord(const LogicMsg_pb::TableTeamInfo& room) {
    if (room.table_id() != record.table_id()) return;
    record = room;
    showMembers();
}

bool TeamRoom::showMembers() {
    const auto me = state::player().account_id();
    const bool counting = args.start == RoomStart::AtCountdown;
    if (!team_rooms::placeOf(record, me)) {
        // Kicked, or dropped.
        if (counting) stopCountdown();
        perform([go_back = args.go_back] { go_back(); }, 0);
        return false;
    }
    if (!counting) {
        const bool leader = team_rooms::isLeader(record, me);
        startButton()->visible(leader).touchable(leader);
    }
    const auto& members = record.players().list();
    const int leader_hero = members.Get(0).info().player_head_hero_id();
    for (int place = 0; place < args.seats; ++place) {
        helper::room::fillSlot(*seats[place], place < members.size() ? &members.Get(place) : nullptr, leader_hero);
        linePower(*seats[place]);
    }
    if (counting) countDown(std::min(team_rooms::memberCount(record), args.seats));
    return true;
}

void TeamRoom::onSeat(int place) {
    const auto me = state::player().account_id();
    const auto& members = record.players().list();
    if (!team_rooms::isLeader(record, me) || place >= members.size()) return;
    const auto target = members.Get(place).info().account_id();
    if (target == me) return;
    helper::pop::alert(
        LANG("TEAM_PASS_TICK"),
        {owned(this, [this, target] { kick.send(PROTO<Base_pb::Int64ID>(target)); }), LANG("LEAGUE_SURE")},
        {{}, LANG("LEAGUE_CANCEL")});
}

void TeamRoom::onInvite(int channel, Ref<Widget> button) {
    if (channel == kGuildChannel && state::player().league_id() == 0) {
        return helper::pop::message(LANG("TEAM_PASS_LEAGUE_INVAITE_ERROR"));
    }
    invite.send(PROTO<Base_pb::Int32ID>(channel), button, button);
}

void TeamRoom::stopCountdown() {
    ticker.cancel();
    const auto line = root->child<Text>("img_bg/Text_6");
    line->stop();
    line->opacity(255);
}

void TeamRoom::countDown(int members) {
    const auto line = root->child<Text>("img_bg/Text_6");
    line->show();
    stopCountdown();
    setBackEnabled(members < args.seats);
    if (members <= 1) {
        line->setRich(LANG("INDIANA_SCORE_TITLE4"));
        return;
    }
    const auto left = record.create_time() - state::comm().serverTime();
    line->setRich(members < args.seats ? LANG("INDIANA_SCORE_TITLE5", {{"seconds", left}})
                                       : LANG("INDIANA_SCORE_TITLE6"));
    line->run(act::forever(act::sequence({act::fadeIn(kBlink), act::fadeOut(kBlink)})));
    ticks = 0;
    ticker = runtime().scheduler.every(this, 1, [this, members] { tick(members); });
}

void TeamRoom::tick(int members) {
    const auto left = record.create_time() - state::comm().serverTime();
    if (left <= 0) {
        stopCountdown();
        if (team_rooms::isLeader(record, state::player().account_id())) {
            if (!start.send(PROTO<Base_pb::Int32ID>(members))) setBackEnabled(true);
        }
        return;
    }
    root->child<Text>("img_bg/Text_6")->setRich(LANG("INDIANA_SCORE_TITLE5", {{"seconds", left}}));
    if (++ticks >= team_rooms::kCountdownTicks) {
        // Given up without a start: the player may leave until the next member change counts again.
        stopCountdown();
        setBackEnabled(true);
    }
}

void TeamRoom::onStart(const Base_pb::Int32Value& reply) {
    // Any other answer leaves the start to the server, and the way back open.
    if (reply.value() != 1) return setBackEnabled(true);
    helper::links::toBattle(record.enemy_team_id(), {.return_scene = args.return_scene, .list_type = args.list_type});
}

void TeamRoom::setBackEnabled(bool enabled) const {
    if (args.back_enabled) args.back_enabled(enabled);
}

}  // namespace korvane
