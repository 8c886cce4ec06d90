/*
 * Runs the event's main screen and drives the room requests behind its two battle buttons.
 * Entering the layer asks for the ranking and the player's rank, and the answers fill the list and
 * the score lines. The team button tries to join a room and creates one when the join is refused,
 * while the solo button creates one directly. Both ways of creating share createRoom, and
 * battle_more remembers which was meant until onCreateResp either hands the room to open_room or
 * starts the battle at once.
 */
#include "app/module/indiana/IndianaMainLayer.h"

#include <algorithm>

#include "app/comm/TeamRooms.h"
#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
namespace rooms = team_rooms;

constexpr int kRulesZ = 1001;
constexpr int kMedals = 3;
constexpr double kMedalScale = 0.5;

// The opening hours are judged by the server's time in the runtime's zone, so the device's own
// clock setting does not decide them.
std::tm serverCalendar() {
    return runtime().zone.calendar(state::comm().serverTime());
}

}  // namespace

// In the join callback `this->open_room` names the member; the bare name would mean the
// constructor's parameter, which has been moved from by then.
IndianaMainLayer::IndianaMainLayer(OpenRoom open_room)
    : open_room(std::move(open_room)),
      score_list(this, APART_GROUP_SCORE_LIST, &IndianaMainLayer::onScoreList),
      reward_query(this, APART_GROUP_REWARD_QUERY),
      join(this, TABLE_JOIN, [this](const LogicMsg_pb::TableTeamInfo& room) { this->open_room(room); },
           {.silent = "with no room to join the player opens one"}),
      create(this, TABLE_CREATE, &IndianaMainLayer::onCreateResp),
      start(this, TABLE_START_GAME, &IndianaMainLayer::onStartResp) {
    name("IndianaMainLayer");
    root = Layouts::loadJson(*this, "TeamPassIndiana.csb");
    const auto placeholder = root->child<ListView>("img_bg/listview");
    // The list's own "item" child serves as the row template, and fillRow dresses each row for its
    // place.
    ranking = Ranking::inPlaceOf(
        placeholder, placeholder->child<Widget>("item"),
        [this](Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int place) { fillRow(row, entry, place); });
    // A refusal leads to a new team room. Any other failed end, such as a lost request, creates
    // nothing here, and the player can press the button again.
    join.onFailure([this](RequestEnd end) {
        if (end == RequestEnd::Refused) createRoom(true);
    });
    // A solo start that is refused or not taken up would leave the player sitting in the server's room.
    start.onFailure([](RequestEnd) { tell(TABLE_LEAVE); });
    root->child<Widget>("img_bg/score_bg/btn_come")
        ->onTouch(ClickServices::commClickHandler(this, &IndianaMainLayer::onBtnCome));
    root->child<Widget>("img_bg/score_bg/btn_singer")
        ->onTouch(ClickServices::commClickHandler(this, &IndianaMainLayer::onBtnSinger));
    root->child<Widget>("img_bg/score_bg/btn_apply")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportProtectArgs{.target = {.kind = LineUpKind::ApartGroup}});
    }));
    root->child<Widget>("img_bg/score_bg/btn_rank")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportRankRewardArgs{.apart_group = true});
    }));
    root->child<Widget>("img_bg/img_helper")->onTouch(ClickServices::commClickHandler(this, [] {
        const auto rules = CommProperty::open(LANG("INDIANA_TITLE"));
        rules->pushText(LANG("INDIANA_HELPER"));
        rules->zOrder(kRulesZ);
    }));
    // The rank reward pop-up asks the same, and its answer brings the lines up to date too.
    hear<LogicMsg_pb::RewardQueryList>(APART_GROUP_REWARD_QUERY, this,
                                       [this](const LogicMsg_pb::RewardQueryList& reply) {
                                           // reward_query was built without a handler, so this
                                           // listener is what takes in its answer. The rank has to
                                           // be stored before showScores, which reads it from the
                                           // member.
                                           rank = reply.p1();
                                           showScores();
                                       });
    // Draws the lines once from the flags already held, with rank 0, so they are filled before an
    // answer arrives.
    showScores();
    follow(state::player().flags_changed, this, &IndianaMainLayer::showScores);
}

void IndianaMainLayer::onEnter() {
    Layer::onEnter();
    score_list.send();
    reward_query.send();
}

void IndianaMainLayer::showScores() {
    auto& player = state::player();
    const int most = player.flag_pass_apart_group_max();
    const auto line = [this](int n, const std::string& text) {
        root->child<Text>(fmt::format("img_bg/score_bg/label_score_{}", n))->setRich(text);
    };
    line(1, LANG("INDIANA_SCORE_TITLE1", {{"rank", rank}}));
    line(2, LANG("INDIANA_SCORE_TITLE2", {{"score", player.flag_apart_group_score()}}));
    line(3, LANG("INDIANA_SCORE_TITLE7", {{"times", most - player.flag_pass_apart_group_single()}}));
    line(4, LANG("INDIANA_SCORE_TITLE3", {{"num", most - player.flag_pass_apart_group()}}));
}

// Sorts by score, highest first, on a copy of the reply's entries. The sort is stable, so equal
// scores keep the order the server sent: A 50, B 80, C 80 becomes B, C, A. The list then returns
// to its top.
void IndianaMainLayer::onScoreList(const LogicMsg_pb::AccountIDNameNumList& reply) {
    std::vector<LogicMsg_pb::AccountIDNameNum> entries(reply.list().begin(), reply.list().end());
    std::ranges::stable_sort(entries, std::greater{}, &LogicMsg_pb::AccountIDNameNum::num);
    ranking->records(std::move(entries));
    ranking->jumpToPercent(0);
}

// `place` counts from 0 and the shown rank from 1. Place 2 is rank 3 and gets the picture
// rank3.png with its number hidden; place 3 is rank 4 and gets the number, no medal, and the
// background strip of even ranks. Visibility is set in both cases, so a row filled earlier for
// another place comes out right.
void IndianaMainLayer::fillRow(Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int place) const {
    const int rank = place + 1;
    const bool medal = rank <= kMedals;
    const auto number = row.child<Text>("label_rank");
    number->text(std::to_string(rank));
    number->visible(!medal);
    const auto picture = row.child<Image>("img_medal");
    picture->visible(medal);
    if (medal) picture->texture(fmt::format("#ui/public/rank{}.png", rank)).scale(kMedalScale);
    row.child("img_bg")->visible(rank % 2 == 0);
    const auto colour = medal ? "<j>" : "<o>";
    // The name is the player's own words, shown as they stand inside their colour.
    row.child<Text>("label_name")->setRich(colour + literal(entry.name()));
    row.child<Text>("label_score")->setRich(colour + std::to_string(entry.num()));
}

// Outside the team hours this shows a message and sends nothing. Otherwise the join carries the
// stage negated as its table id, where createRoom sends the same constant unnegated as the enemy
// team.
void IndianaMainLayer::onBtnCome(Ref<Widget> button) {
    if (!rooms::isApartTeamOpen(serverCalendar())) return helper::pop::message(LANG("INDIANA_SCORE_TITLE8"));
    LogicMsg_pb::TableJoin request;
    request.set_table_id(-rooms::kApartStage);
    join.send(request, {}, button);
}

// This check has the opposite sense to the one in onBtnCome: true means closed.
void IndianaMainLayer::onBtnSinger(Ref<Widget>) {
    if (rooms::isApartSoloClosed(serverCalendar())) return helper::pop::message(LANG("INDIANA_SCORE_TITLE9"));
    createRoom(false);
}

// battle_more must be set before the request goes out, since onCreateResp reads it to choose
// between the room view and a solo start.
void IndianaMainLayer::createRoom(bool team) {
    battle_more = team;
    LogicMsg_pb::TableCreate request;
    request.set_enemy_team_id(rooms::kApartStage);
    request.set_min_power(0);
    request.set_password("");
    request.set_table_type(LogicMsg_pb::TABLE_TYPE_APART_GROUP);
    create.send(request);
}

void IndianaMainLayer::onCreateResp(const LogicMsg_pb::TableTeamInfo& room) {
    // Kept before the branch because onStartResp later takes the stage for the battle from it; the
    // start's answer carries just a number.
    table_team_info = room;
    if (battle_more) {
        open_room(room);
        return;
    }
    start.send(PROTO<Base_pb::Int32ID>(1));
}

void IndianaMainLayer::onStartResp(const Base_pb::Int32Value& reply) {
    // A room view that is open takes this screen's place, which the scene hides meanwhile, and answers the start
    // itself.
    if (!visible() || !table_team_info) return;
    // Any value but 1 means no battle. The solo room still exists on the server, so the player has
    // to be taken out of it.
    if (reply.value() != 1) return tell(TABLE_LEAVE);
    helper::links::toBattle(table_team_info->enemy_team_id(),
                            {.return_scene = IndianaArgs::kScreen, .list_type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON});
}

}  // namespace korvane
