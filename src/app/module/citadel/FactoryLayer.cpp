/*
 * Shows one war position and the action open to the player there. On entering, it asks for the
 * position's details, fills the score lines and both team lists, and after the first answer asks
 * for the player's state, which picks the part of the action panel. Pushed team, score and report
 * changes are taken only when they name this position. The player's state comes by several
 * commands but always ends in SetRemoteArenaMarch, which chooses a team and starts or stops the
 * countdown. Each list has a vector of occupants beside it that must change in the same step.
 */
#include "app/module/citadel/FactoryLayer.h"

#include <fmt/format.h>

#include "app/comm/RAMapHelper.h"
#include "app/comm/SpeedUps.h"
#include "app/component/IconText.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kMaskOpacity = 160;
constexpr int kOpeningLines = 10;
constexpr double kScrollSeconds = 0.5;
constexpr Vec2 kCostAt{100, 35};

// The digit ends the name of the frame's texture, and the key names the text that carries the
// player's name.
struct SideLook {
    int digit;
    const char* key;
};

// A side that is none of the three gets the gray look, digit 3, so its frame is
// item_quality_bg_63.
SideLook lookOf(int side) {
    switch (side) {
        case RA_GROUP_RED: return {0, "CITADEL_DETAIL_RED"};
        case RA_GROUP_BLUE: return {1, "CITADEL_DETAIL_BLUE"};
        case RA_GROUP_GREEN: return {2, "CITADEL_DETAIL_GREEN"};
        default: return {3, "CITADEL_DETAIL_GRAY"};
    }
}

// Any holder other than 0, blue and green reads as red, which matches how SetRemoteArenaSourceInfo
// sorts the scores.
std::string holderName(int holder) {
    if (holder == 0) return LANG("NONE");
    if (holder == RA_GROUP_BLUE) return LANG("CITADEL_BLUE");
    if (holder == RA_GROUP_GREEN) return LANG("CITADEL_GREEN");
    return LANG("CITADEL_RED");
}

std::string titleKey(int pos) {
    switch (RAMapHelper::checkPosInfo(pos)) {
        case RA_LEVEL_LOW: return "CITADEL_DETAIL_TITLE_NAME";
        case RA_LEVEL_MIDDLE: return "CITADEL_DETAIL_TITLE_NAME2";
        default: return "CITADEL_DETAIL_TITLE_NAME3";
    }
}

}  // namespace

FactoryItem::FactoryItem(const RemoteArenaTeam& team) {
    name("FactoryItem");
    size(kSize);
    anchor({0, 0});
    const auto layout = Layouts::loadJson("CitadelDetailsItem.csb");
    addChild(layout);
    const auto look = lookOf(team.group());
    layout->child<Image>("item_quality_bg")->texture(fmt::format("icon/quality/item_quality_bg_6{}.png", look.digit));
    layout->child<Text>("Text_1")->setRich(LANG(look.key, {{"name", literal(team.name())}}));
    layout->child<Text>("Text_1_Copy")->setRich(LANG("CITADEL_DETAIL_FIGHT_POWER", {{"num", team.power()}}));
    const auto mark = layout->child<Sprite>("aramy");
    // The number is checked as well as the account, because it becomes part of the mark's texture
    // name.
    const bool own = team.account_id() == state::player().account_id() && (team.no() == 1 || team.no() == 2);
    mark->visible(own);
    if (own) mark->texture(fmt::format("ui/CitadelIcon0/army{}_icon.png", team.no()));
}

// player_info and speed_up are made without a handler of their own: what they bring reaches
// onPlayerInfo through the hear calls below for the same commands. Dropping those calls would
// leave the action panel without its updates.
FactoryLayer::FactoryLayer(CitadelPosArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      pos_info(this, REMOTE_ARENA_POS_INFO, &FactoryLayer::onPosInfo, {.block = true}),
      player_info(this, REMOTE_ARENA_PLAYER_INFO, {}, {.block = true}),
      speed_up(this, REMOTE_ARENA_MARCH_SPEED_UP, {}, {.block = true}) {
    name("FactoryLayer");
    root = Layouts::loadJson(*this, "CitadelDetailsLayer.csb");
    bg = root->child("bg");
    bg->child<Text>("Text_6")->setRich(LANG(titleKey(args.index), {{"num", args.index}}));
    list1 = bg->child<ListView>("list1");
    list2 = bg->child<ListView>("list2");
    bg->child<Widget>("RunButton")->onTouch(ClickServices::commClickHandler(this, [this] { onRunButtonClick(); }));
    feed = PropertyView::replace(bg->child("panel_notify"));
    feed->wants_down_arrow = false;

    // The report lines that came with the road check are used only if they belong to this
    // position.
    if (args.msg.index() == args.index) {
        const auto& lines = args.msg.array().array();
        // Only the last ten lines are taken: of 14 lines those from index 4 on, while for 6 lines
        // the difference of -4 is raised to 0 and all are shown.
        const int from = std::max(0, lines.size() - kOpeningLines);
        for (int i = from; i < lines.size(); ++i) feed->pushText(lines[i]);
    }

    // Marching and fighting stay out of sight until the player's state tells which part applies.
    bg->child("RunButton")->hide();
    bg->child("bottom3")->hide();
    const auto march = bg->child("bottom2");
    // The 0 is a placeholder that paintMarch replaces with the current price.
    const auto cost = march->add<IconText>(LANG("CITADEL_DETAIL_COST", {{"num", 0}}));
    cost->name("cost_text");
    cost->anchor({1, 0.5}).pos(kCostAt);
    march->child<Widget>("FastButton")->onTouch(ClickServices::commClickHandler(this, [this] { onFastButtonClick(); }));

    hear<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO, this, &FactoryLayer::onPlayerInfo);
    hear<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH, this, &FactoryLayer::onPlayerInfo);
    hear<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH_SPEED_UP, this, &FactoryLayer::onPlayerInfo);
    hear<RemoteArenaTeamChange>(REMOTE_ARENA_TEAM_CHANGE, this, &FactoryLayer::onTeamChange);
    hear<RemoteArenaPosInfo>(REMOTE_ARENA_TEAM_SCORE_CHANGE, this, &FactoryLayer::onScoreChange);
    hear<Base_pb::Int32IDString>(REMOTE_ARENA_POS_MSG, this, &FactoryLayer::onPosMsg);
    helper::action::scalePop(bg);
}

void FactoryLayer::onEnter() {
    PopupLayer::onEnter();
    // Makes the next position answer ask for the player's state and scroll the report lines, once
    // per entry.
    first = true;
    Base_pb::Int32ID ask;
    ask.set_id(args.index);
    pos_info.send(ask);
}

void FactoryLayer::onPopClose() {
    // The callback is copied first, because removing the layer may destroy it together with args.
    // Nothing after the removal may touch a member.
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

// Each answer repaints the scores and the teams, but only the first after entering goes on to the
// player's state and the scroll.
void FactoryLayer::onPosInfo(const RemoteArenaPosInfo& info) {
    SetRemoteArenaSourceInfo(info);
    SetRemoteArenaPlayerInfo(info);
    if (!first) return;
    first = false;
    player_info.send();
    feed->scrollToPercent(100, kScrollSeconds);
}

// A side missing from the scores shows 0, and an id other than blue and green counts as red. The
// holder's line is written from the same message, so a score change renews the holder and the
// yield too.
void FactoryLayer::SetRemoteArenaSourceInfo(const RemoteArenaPosInfo& info) {
    int red = 0;
    int blue = 0;
    int green = 0;
    for (const auto& pair : info.score_array().array()) {
        if (pair.id() == RA_GROUP_BLUE) {
            blue = pair.value();
        } else if (pair.id() == RA_GROUP_GREEN) {
            green = pair.value();
        } else {
            red = pair.value();
        }
    }
    bg->child<Text>("content1")
        ->setRich(LANG("CITADEL_DETAIL_HOLD_INFO",
                       {{"name", holderName(info.holder())}, {"score", info.hold_score()}, {"count", info.output()}}));
    bg->child<Text>("content2")
        ->setRich(LANG("CITADEL_DETAIL_SCORE_INFO", {{"red", red}, {"blue", blue}, {"green", green}}));
}

// Lists and occupant vectors are emptied together and rebuilt through addRow, so that a repeated
// answer does not double the rows. Item i of list1 must stay the team in rows1[i], and likewise
// for list2 and rows2.
void FactoryLayer::SetRemoteArenaPlayerInfo(const RemoteArenaPosInfo& info) {
    list1->removeAllItems();
    list2->removeAllItems();
    rows1.clear();
    rows2.clear();
    for (const auto& side : info.lists()) {
        for (const auto& team : side.list()) addRow(team);
    }
    sayWhereEmpty();
}

void FactoryLayer::sayWhereEmpty() {
    bg->child("empty1")->visible(rows1.empty());
    bg->child("empty2")->visible(rows2.empty());
}

void FactoryLayer::addRow(const RemoteArenaTeam& team) {
    // The player's side goes to list1, and every other side shares list2.
    const bool own = ownSide(team);
    (own ? list1 : list2)->pushItem(make<FactoryItem>(team));
    (own ? rows1 : rows2).push_back({.account_id = team.account_id(), .no = team.no()});
    sayWhereEmpty();
}

void FactoryLayer::onTeamChange(const RemoteArenaTeamChange& change) {
    const auto& team = change.team();
    if (team.pos_index() != args.index) return;
    if (change.teamstatus() == RA_TEAM_STATUS_ADD) return addRow(team);
    // A status other than RA_TEAM_STATUS_ADD takes the team away. It must be looked for in the
    // same list that addRow chose by side.
    const bool own = ownSide(team);
    auto& rows = own ? rows1 : rows2;
    // The row of that very team goes, not the first of its player's: a player may have both teams here.
    const auto row = citadel::leavingRow(rows, team);
    // A team that has no row here changes nothing.
    if (!row) return;
    (own ? list1 : list2)->removeItem(static_cast<int>(*row));
    // Erased at the same index as the list item, or each later removal would hit the wrong row:
    // when row 1 of three goes, the old row 2 becomes row 1 in both.
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(*row));
    sayWhereEmpty();
}

void FactoryLayer::onScoreChange(const RemoteArenaPosInfo& info) {
    // Scores of other positions may arrive by the same command and must not overwrite this one's.
    if (info.index() == args.index) SetRemoteArenaSourceInfo(info);
}

void FactoryLayer::onPosMsg(const Base_pb::Int32IDString& line) {
    if (line.id() != args.index) return;
    feed->pushText(line.str());
    feed->scrollToPercent(100, kScrollSeconds);
}

void FactoryLayer::onPlayerInfo(const RemoteArenaPlayerInfo& info) {
    SetRemoteArenaMarch(info);
}

// At most one part is visible, and Nothing hides all three.
void FactoryLayer::showPart(citadel::ActionPart part) {
    bg->child("RunButton")->visible(part == citadel::ActionPart::Run);
    bg->child("bottom2")->visible(part == citadel::ActionPart::March);
    bg->child("bottom3")->visible(part == citadel::ActionPart::Battle);
}

void FactoryLayer::SetRemoteArenaMarch(const RemoteArenaPlayerInfo& info) {
    // A road check that ended with result 0 offers no action, whatever the teams are doing.
    if (args.result == 0) return showPart(citadel::ActionPart::Nothing);
    marchStatus = 0;
    arenaTeam.reset();
    // With no teams the chosen one is already cleared, so a countdown still running cancels itself
    // on its next tick.
    if (info.teams().list().empty()) return;
    CheckMarchState(info);
    MarchResult();
}

// Status and team are taken from the same choice, so a status other than 0 always comes with its
// team. MarchResult relies on that.
void FactoryLayer::CheckMarchState(const RemoteArenaPlayerInfo& info) {
    auto chosen = citadel::chooseTeam(info.teams(), args.index);
    marchStatus = chosen.status;
    arenaTeam = std::move(chosen.team);
}

void FactoryLayer::MarchResult() {
    const auto part = citadel::partFor(marchStatus);
    showPart(part);
    // The old countdown ends before the new part is set up; otherwise it would go on painting
    // after the team had arrived or another was chosen.
    march_timer.cancel();
    if (part == citadel::ActionPart::March) {
        // Painted at once, so that the time and the price do not wait for the first tick.
        paintMarch();
        march_timer = runtime().scheduler.every(this, 1, [this] {
            // The tick at the arrival second still paints 0, and the next one stops: with
            // arrive_time 100 it paints at 100 and cancels at 101.
            if (!arenaTeam || arenaTeam->arrive_time() < state::comm().serverTime()) return march_timer.cancel();
            paintMarch();
        });
    } else if (part == citadel::ActionPart::Battle) {
        // The Battle part comes only from a status that chooseTeam sets together with a team, so
        // arenaTeam has a value here.
        bg->child<Text>("bottom3/text")->setRich(LANG("CITADEL_DETAIL_BATTLE", {{"num", arenaTeam->no()}}));
    }
}

void FactoryLayer::paintMarch() {
    if (!arenaTeam) return;
    // A team that is already due, by the server's clock, counts as 0 seconds left and not as a
    // negative time.
    const std::int64_t left = std::max<std::int64_t>(0, arenaTeam->arrive_time() - state::comm().serverTime());
    const auto march = bg->child("bottom2");
    march->child<Text>("text")->setRich(
        LANG("CITADEL_DETAIL_MARCH_TIME", {{"team", arenaTeam->no()}, {"time", helper::time::intToCountDown(left)}}));
    // The label was made from the price's own key with its icon in front; only the amount behind it changes, in
    // the blue of a blue team's name.
    const auto cost = SpeedUps::positionCost(left, SpeedUps::kMarchPeriod);
    march->child<IconText>("cost_text")->setRich(LANG("CITADEL_DETAIL_BLUE", {{"name", cost}}));
}

// Only a chosen team on the march can be hurried. Its target, number and starting position go into
// the request, and the new state returns through onPlayerInfo.
void FactoryLayer::onFastButtonClick() {
    if (marchStatus != RA_TEAM_STATUS_MARCHING || !arenaTeam) return;
    RemoteArenaFastInfo ask;
    ask.set_pos_index(arenaTeam->pos_index());
    ask.set_no(arenaTeam->no());
    ask.set_start_pos_index(arenaTeam->start_pos_index());
    speed_up.send(ask);
}

// The march pop-up's result is not read: when it is done, the player's state is asked for anew, so
// the panel follows the server's record and a null pointer makes no difference.
void FactoryLayer::onRunButtonClick() {
    // Through the router, so that it and the pickers that it opens stand above this detail, in that order.
    Router::openPopup(CitadelMarchArgs{
        .index = args.index, .on_done = owned(this, [this](const RemoteArenaPlayerInfo*) { player_info.send(); })});
}

}  // namespace korvane
