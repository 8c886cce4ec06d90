/*
 * Draws the war map and keeps it in step with the server. On entering, it asks for the player's
 * state, which gives the side and the team markers, and then for the holders of the positions,
 * which need that side to show what it reaches. Pushed changes go into the same group, groupInfo
 * and simplePosList. A tap on a position sends a proposed road for both teams, and the answer
 * opens the detail pop-up; when that closes, the player's state is asked for again.
 */
#include "app/module/citadel/CitadelScene.h"

#include <fmt/format.h>

#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kTopBarZ = 1000;
constexpr double kFade = 0.3;
constexpr double kArmyRise = 40;
/// Two teams on one position stand side by side: half of a 40-point marker and a little from its middle.
constexpr double kArmyApart = 22;
constexpr double kBob = 8;
constexpr double kBobSeconds = 2.5;
// Marks a marker's bob, so that placeArmy can stop the running one before it starts another.
constexpr int kBobTag = 0xA4;
// Positions whose flag the constructor flips left to right.
constexpr std::array kMirrored = {6, 13, 20};

// Any holder other than 0, red and green flies the blue flag.
std::string flagOf(int holder) {
    switch (holder) {
        case 0: return "ui/CitadelIcon0/map_gray.png";
        case RA_GROUP_RED: return "ui/CitadelIcon0/map_red.png";
        case RA_GROUP_GREEN: return "ui/CitadelIcon0/map_green.png";
        default: return "ui/CitadelIcon0/map_blue.png";
    }
}

// Static, because team() hands out a reference that must outlive the call.
const RemoteArenaTeam& emptyTeam() {
    static const RemoteArenaTeam none;
    return none;
}

}  // namespace

// Each position starts gray, and showReachable and updateSupremeGray later take the gray off. The
// tap handler sorts the homes from the other positions, since only the latter go through the road
// check.
CitadelScene::CitadelScene(CitadelArgs given)
    : args(std::move(given)),
      player_info(this, REMOTE_ARENA_PLAYER_INFO, &CitadelScene::onPlayerInfo, {.block = true}),
      pos_list(this, REMOTE_ARENA_POS_SIMPLE_LIST, &CitadelScene::onPosList, {.block = true}),
      check_road(this, REMOTE_ARENA_CHECK_ROAD, &CitadelScene::onRoadChecked) {
    name("CitadelScene");
    helper::logic::addMapSprite(this, "citadel_bg.jpg")->zOrder(-10);
    root = Layouts::loadJson(*this, "CitadelScene.csb");
    for (int pos = RAMapHelper::kFirstPos; pos <= RAMapHelper::kLastPos; ++pos) {
        const auto node = root->child<Widget>(fmt::format("build{}", pos));
        node->onTouch(ClickServices::tintClickHandler(this, [this, pos] {
            if (RAMapHelper::isHome(pos)) return onBtnSupremeClick(pos);
            onBtnBuildingClick(pos);
        }));
        node->child<Text>("num")->text(std::to_string(pos));
        gray(node);
        if (std::ranges::find(kMirrored, pos) != kMirrored.end()) node->child("flag")->scale(-1, 1);
    }
    add<TopBar>(handler(this, &CitadelScene::onBack), TopBar::Fields{TopBar::Field::Diamond})->zOrder(kTopBarZ);
}

// Numbers other than 1 and 2 get the empty record too. A reference to a stored record reads the
// slot itself, so the next player state changes what it shows.
const RemoteArenaTeam& CitadelScene::team(int no) const {
    if (no < 1 || no > 2 || !groupInfo[static_cast<std::size_t>(no - 1)]) return emptyTeam();
    return *groupInfo[static_cast<std::size_t>(no - 1)];
}

Ref<Node> CitadelScene::build(int pos) const {
    return root->child(fmt::format("build{}", pos));
}

void CitadelScene::onEnter() {
    Layer::onEnter();
    hear<RemoteArenaPosSimple>(REMOTE_ARENA_POS_SIMPLE, this, &CitadelScene::onPosSimple);
    hear<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH, this, &CitadelScene::SetArenaPlayerInfo);
    // Set again on each entry, so that the answer to player_info goes on to ask for the positions.
    first = true;
    tell(REMOTE_ARENA_BATTLE_ENTER_UI);
    player_info.send();
}

void CitadelScene::onExit() {
    tell(REMOTE_ARENA_BATTLE_LEAVE_UI);
    Layer::onExit();
}

void CitadelScene::onBack() {
    Router::enterScene(args.back_scene.value_or("MainScene"),
                       {.kind = Transition::Kind::CrossFade, .seconds = kFade, .color = kBlack});
}

void CitadelScene::onPlayerInfo(const RemoteArenaPlayerInfo& info) {
    // The side must be stored before the positions are asked for, because showReachable works with
    // group when their list arrives. Later answers, such as the one after the detail closes, only
    // refresh the player's side and teams.
    SetArenaPlayerInfo(info);
    if (first) {
        first = false;
        pos_list.send();
    }
}

// The holders are gathered aside and replace the old ones in one step, so nothing of an earlier
// list remains. An index off the map is skipped before it serves as a key or names a node.
void CitadelScene::onPosList(const RemoteArenaPosSimpleList& list) {
    RAMapHelper::Holders holders;
    for (const auto& pos : list.list()) {
        if (!RAMapHelper::isPosition(pos.index())) continue;
        holders[pos.index()] = pos.holder();
        reflashBuild(pos);
    }
    simplePosList = std::move(holders);
    showReachable();
}

void CitadelScene::onPosSimple(const RemoteArenaPosSimple& pos) {
    if (!RAMapHelper::isPosition(pos.index())) return;
    reflashBuild(pos);
    // Before the first full list a single change is kept: the list replaces it when it comes.
    if (!simplePosList) simplePosList.emplace();
    (*simplePosList)[pos.index()] = pos.holder();
    showReachable();
}

void CitadelScene::reflashBuild(const RemoteArenaPosSimple& pos) {
    // A home's flag does not follow its holder, so the homes are left out here.
    if (RAMapHelper::isHome(pos.index())) return;
    build(pos.index())->child<Sprite>("flag")->texture(flagOf(pos.holder()));
}

void CitadelScene::showReachable() {
    for (const int pos : RAMapHelper::showCanNoGrayPos(simplePosList, group)) {
        if (!RAMapHelper::isHome(pos)) gray(build(pos), false);
    }
}

void CitadelScene::updateSupremeGray() {
    // homeOf gives 0 for a side without a home, and then nothing changes.
    if (const int home = RAMapHelper::homeOf(group)) gray(build(home), false);
}

void CitadelScene::SetArenaPlayerInfo(const RemoteArenaPlayerInfo& info) {
    // The side comes first: the home and both marker paths below are worked out from it.
    group = info.group();
    updateSupremeGray();
    // Without teams in the message both markers stand at the home, 22 to either side of its
    // middle, and groupInfo keeps what it had.
    if (info.teams().list().empty()) {
        const int home = RAMapHelper::homeOf(group);
        if (!home) return;
        placeArmy(root->child("army1"), build(home), -kArmyApart);
        placeArmy(root->child("army2"), build(home), kArmyApart);
        return;
    }
    for (const auto& team : info.teams().list()) {
        // Team 1 goes to slot 0 and team 2 to slot 1. A team that the message leaves out keeps its
        // last record.
        if (team.no() == 1 || team.no() == 2) groupInfo[static_cast<std::size_t>(team.no() - 1)] = team;
    }
    setArmyFlag();
}

void CitadelScene::setArmyFlag() {
    const int home = RAMapHelper::homeOf(group);
    // A team without a record, off the map or at the home of a side that has none keeps its marker where it stood.
    const auto nodeOf = [&](const std::optional<RemoteArenaTeam>& team) -> Ref<Node> {
        if (!team) return {};
        // Position 0 in a record means that the team is at its side's home.
        const int pos = team->pos_index() == 0 ? home : team->pos_index();
        return RAMapHelper::isPosition(pos) ? build(pos) : Ref<Node>{};
    };
    const auto one = nodeOf(groupInfo[0]);
    const auto two = nodeOf(groupInfo[1]);
    // Two teams on one node are set apart: at x 300 the markers stand at 278 and 322, while a team
    // alone stands at 300.
    const bool together = one && two && one.get() == two.get();
    if (one) placeArmy(root->child("army1"), one, together ? -kArmyApart : 0);
    if (two) placeArmy(root->child("army2"), together ? one : two, together ? kArmyApart : 0);
}

void CitadelScene::placeArmy(Ref<Node> marker, Ref<Node> node, double offset) {
    // The old bob must stop before the marker moves, so that the new one swings around the new
    // place and not two at once.
    marker->stop(kBobTag);
    marker->pos(node->pos().x + offset, node->pos().y + kArmyRise);
    marker->state<engine::DeliberateOverlap>() = {.over = node->name(),
                                                  .reason = "a team's marker stands on the position it holds"};
    marker->run(act::bob(kBobSeconds, {0, kBob}), kBobTag);
}

void CitadelScene::onBtnSupremeClick(int pos) {
    // Only the home of the player's own side opens the teams; a player without a side gets the
    // message at any home.
    if (group == RA_GROUP_GRAY || pos != RAMapHelper::homeOf(group))
        return helper::pop::message(LANG("CITADEL_ERROR_SUPREME"));
    Router::openPopup(CitadelFormArgs{.group = group});
}

void CitadelScene::onBtnBuildingClick(int pos) {
    if (!simplePosList) {
        // The map lost its first answers: ask again, the player's state first.
        if (!player_info.pending() && !pos_list.pending()) {
            // Without this the answer to player_info would not go on to ask for the positions. The
            // tap itself is dropped, and the pending checks keep repeated taps from sending again.
            first = true;
            player_info.send();
        }
        return;
    }
    onGroupRoadCheck(pos);
}

// The question has one entry for team 1 and one for team 2, even when a team has no record: its
// spot then keeps the defaults and proposeRoad gets null in its place.
void CitadelScene::onGroupRoadCheck(int pos) {
    RemoteArenaPosCheckList ask;
    ask.set_index(pos);
    for (int no = 1; no <= 2; ++no) {
        const auto& record = groupInfo[static_cast<std::size_t>(no - 1)];
        RAMapHelper::TeamSpot spot;
        if (record) {
            spot.pos_index = record->pos_index();
            // A record without a status leaves the spot's default, so that an unset field is not
            // taken for a real state.
            if (record->has_status()) spot.status = record->status();
        }
        const auto road = RAMapHelper::proposeRoad(simplePosList, group, record ? &spot : nullptr, pos);
        auto& proposal = *ask.add_list();
        proposal.set_index(spot.pos_index);
        // The size is sent only when proposeRoad gives one; otherwise the field stays unset.
        if (road.size) proposal.set_size(*road.size);
        proposal.set_holder(group);
        proposal.set_team_no(no);
        for (const int step : road.array) proposal.mutable_array()->add_array(step);
    }
    check_road.send(ask);
}

void CitadelScene::remoteArenaFactoryLayerOutCallBack() {
    player_info.send();
}

void CitadelScene::onRoadChecked(const RemoteArenaPosCheckList& reply) {
    // An answer about a position the map does not have opens nothing.
    if (!RAMapHelper::isPosition(reply.index())) return;
    // The pop-up takes its position from the answer, not from the last tap, so two quick taps
    // cannot mix up the index and the result.
    Router::openPopup(CitadelPosArgs{.group = group,
                                     .index = reply.index(),
                                     .result = reply.result(),
                                     .msg = reply.msg(),
                                     .on_close = handler(this, &CitadelScene::remoteArenaFactoryLayerOutCallBack)});
}

}  // namespace korvane
