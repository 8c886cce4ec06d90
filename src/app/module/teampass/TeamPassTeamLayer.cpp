/*
 * Polls for the rooms of a stage and turns taps into join or create requests. onEnter starts the
 * poll, whose replies refill the rows. A tapped row goes through onRow to join, the fast join
 * button calls join directly, and the create popup sends through this layer's own request. The
 * answers to joining and creating both end in onRoom, which hands the room to the owner's
 * callback.
 */
#include "app/module/teampass/TeamPassTeamLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/comm/TeamRooms.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/teampass/TeamPassCreateLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The step goes on in the room view, so the mask made here is not marked as the last.
constexpr int kGuideStep = 159;
constexpr double kGuideDelay = 0.1;
constexpr double kPollSeconds = 1;
/// Every row shows this hero, whoever leads the room.
constexpr int kRowHero = 1001;

std::string stageName(int stage) {
    const auto row = csv<EnemyTeamRow>(stage);
    return row ? row->name() : "";
}

}  // namespace

// The handler of list uses root and rows, which the body sets further down. That holds because
// list is first sent in onEnter, after construction.
TeamPassTeamLayer::TeamPassTeamLayer(OpenRoom open_room, int stage)
    : open_room(std::move(open_room)),
      stage(stage),
      list(this, TABLE_LIST,
           [this](const LogicMsg_pb::TableSimpleInfoList& reply) {
               rows->records({reply.list().begin(), reply.list().end()});
               // Set on each reply, so the label goes away again once a room turns up.
               root->child("img_bg/label_empty")->visible(reply.list().empty());
           }),
      joining(this, TABLE_JOIN, &TeamPassTeamLayer::onRoom),
      create(this, TABLE_CREATE, &TeamPassTeamLayer::onRoom) {
    name("TeamPassTeamLayer");
    root = Layouts::loadJson(*this, "TeamPassTeamListLayer.csb");
    root->child<Text>("img_bg/label_title")->text(stageName(stage));
    const auto placeholder = root->child<ListView>("img_bg/listView");
    rows = Rows::inPlaceOf(placeholder, placeholder->child<Widget>("panel_line"),
                           [this](Widget& row, const LogicMsg_pb::TableSimpleInfo& room, int) { fillRow(row, room); });
    rows->onTap([this](const LogicMsg_pb::TableSimpleInfo& room, int) { onRow(room); });
    root->child<Widget>("img_bg/btn_my")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(HonorBattleTeamArgs{.battle_list_type = LogicMsg_pb::BATTLE_LIST_TYPE_NIGHTMARE,
                                              .title = LANG("TEAM_PASS_TITLE")});
    }));
    root->child<Widget>("img_bg/btn_create")->onTouch(ClickServices::commClickHandler(this, [this] {
        // Written as this->stage because the bare name would mean the constructor's parameter,
        // which the lambda does not capture.
        Router::openPopup<TeamPassCreateLayer>(this->stage, create.through());
    }));
    root->child<Widget>("img_bg/btn_join")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        // Fast join puts the stage's number, negated, where a room's id would go: stage 12 asks
        // with -12.
        join(-this->stage, "", button);
    }));
}

void TeamPassTeamLayer::onEnter() {
    Layer::onEnter();
    const auto ask = [this] { list.send(PROTO<Base_pb::Int32ID>(stage)); };
    // Asks at once, so that the list need not wait for the timer's first tick.
    ask();
    poll = runtime().scheduler.every(this, kPollSeconds, ask);
    if (state::guide().checkGuide({kGuideStep}) == kGuideStep) {
        state::guide().makeMask(*this, root->child("img_bg/btn_create"), {.delay = kGuideDelay});
    }
}

void TeamPassTeamLayer::fillRow(Widget& row, const LogicMsg_pb::TableSimpleInfo& room) const {
    row.child<Image>("img_head")->texture(helper::logic::getHeroPath(kRowHero));
    const auto stage_row = csv<EnemyTeamRow>(room.enemy_team_id());
    row.child<Image>("img_pass")->texture(stage_row ? "icon/pass/" + stage_row->icon() : "");
    const auto name = stage_row ? stage_row->name() : "";
    row.child<Text>("label_stage")->text(name);
    // The leader's name passes through literal because setRich reads its text as markup. The tail
    // shows the seats, "(2/3)" for two players of three.
    row.child<Text>("label_name")
        ->setRich(LANG("TEAM_PASS_TEAM_NAME", {{"name", literal(room.head_name())}}) +
                  fmt::format("({}/{})", room.player_num(), room.max_players()));
    // A min_power of 0 stands for no requirement and takes the text without a number.
    row.child<Text>("label_desc")
        ->setRich(room.min_power() > 0
                      ? LANG("TEAM_PASS_WANTED_NEED_POWER", {{"name", literal(name)}, {"power", room.min_power()}})
                      : LANG("TEAM_PASS_WANTED_NAME", {{"name", literal(name)}}));
    row.child("img_lock")->visible(room.have_password());
}

void TeamPassTeamLayer::onRow(const LogicMsg_pb::TableSimpleInfo& room) {
    // Copied now, since the password comes later, and by then a poll may have replaced the record
    // that room refers to.
    const int id = room.table_id();
    if (!room.have_password()) return join(id, "");
    helper::pop::input(
        LANG("TEAM_PASS_WORD_NOTICE"),
        {owned(this, [this, id](const std::string& password) { join(id, password); }), LANG("LEAGUE_SURE")},
        {{}, LANG("LEAGUE_CANCEL")});
}

// The fast join passes its button along; joins from a row leave it empty.
void TeamPassTeamLayer::join(int table_id, const std::string& password, Ref<Widget> button) {
    joining.send(team_rooms::joinRequest(table_id, password), {}, std::move(button));
}

void TeamPassTeamLayer::onRoom(const LogicMsg_pb::TableTeamInfo& room) {
    // Opening the room view takes this list away.
    open_room(room);
}

}  // namespace korvane
