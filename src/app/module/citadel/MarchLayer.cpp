/*
 * Lists the player's teams that can act on one map position and sends the order for the one
 * tapped. Entering the screen asks for the war state; onState then chooses, orders and places the
 * rows. A tap on a row comes back as a callback into order, which sends one of two requests, and a
 * good reply to either reaches done, which closes the popup and hands the new state to on_done.
 */
#include "app/module/citadel/MarchLayer.h"

#include <algorithm>

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/module/citadel/CitadelRules.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kMaskOpacity = 120;
constexpr Vec2 kUpper{145, 325};
constexpr Vec2 kLower{145, 190};

}  // namespace

MarchLayer::MarchLayer(CitadelMarchArgs given)
    : TeamsLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      march(this, REMOTE_ARENA_MARCH, [this](const RemoteArenaPlayerInfo& info) { done(info); }, {.block = true}),
      battle_march(this, REMOTE_ARENA_BATTLE_MARCH, [this](const RemoteArenaPlayerInfo& info) { done(info); },
                   {.block = true}) {
    name("MarchLayer");
    root = Layouts::loadJson(*this, "CitadelMarchLayer.csb");
    const auto bg = root->child("bg");
    for (int no = 1; no <= 2; ++no) {
        const auto row = makeRow(
            no,
            {.march = owned(this, [this](int, int no, int, int start) { order(march, no, start); }),
             .battle_to_march = owned(this, [this](int, int no, int, int start) { order(battle_march, no, start); })});
        root->addChild(row);
        // Rows stay hidden until onState has decided which teams belong here.
        row->pos(no == 1 ? kUpper : kLower).hide();
    }
    bg->child<Widget>("CloseBtn")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(bg);
}

void MarchLayer::onEnter() {
    TeamsLayer::onEnter();
    // Runs here, when both rows have been built, and asks for the state that onState needs.
    battleAllListInfo();
}

void MarchLayer::onPopClose() {
    // Copied out first because args belongs to this layer and may be gone once it has left its
    // parent. The null passed on tells the caller that the popup closed without an order.
    const auto on_done = args.on_done;
    removeFromParent();
    if (on_done) on_done(nullptr);
}

void MarchLayer::order(Request<RemoteArenaPlayerInfo>& request, int no, int start) {
    RemoteArenaFastInfo ask;
    ask.set_pos_index(args.index);
    ask.set_no(no);
    ask.set_start_pos_index(start);
    request.send(ask);
}

void MarchLayer::done(const RemoteArenaPlayerInfo& info) {
    // The callback is copied before removal for the same reason as in onPopClose.
    const auto on_done = args.on_done;
    removeFromParent();
    if (on_done) on_done(&info);
}

void MarchLayer::onState(const RemoteArenaPlayerInfo& info) {
    std::vector<const RemoteArenaTeam*> listed;
    for (const auto& team : info.teams().list()) {
        // The number is tested before anything else, as it serves as an index into rows below.
        if ((team.no() == 1 || team.no() == 2) && citadel::listedForMarch(team, args.index)) listed.push_back(&team);
    }
    // Two listed teams stand in their numbers' order, one alone at the upper place.
    std::ranges::sort(listed, {}, [](const RemoteArenaTeam* team) { return team->no(); });
    for (const auto& row : rows) row->hide();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The row is chosen by team number but placed by list order: if only team 2 is listed,
        // rows[1] stands at kUpper.
        const auto& row = rows[static_cast<std::size_t>(listed[i]->no() - 1)];
        row->onLoadMatchData(*listed[i], false);
        row->pos(i == 0 ? kUpper : kLower).show();
    }
    root->child("bg/tip")->visible(listed.empty());
}

}  // namespace korvane
