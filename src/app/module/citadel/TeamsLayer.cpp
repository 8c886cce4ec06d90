/*
 * Holds the requests and row wiring that the team panel and the march popup have in common. A pick
 * in a row goes through place as a single-slot change; its reply redraws both line-ups from the
 * saved lists and asks for the war state, which ends in the subclass's onState.
 */
#include "app/module/citadel/TeamsLayer.h"

#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/system/Hear.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kHeroType = 0;
constexpr int kCarrierType = 1;

}  // namespace

TeamsLayer::TeamsLayer(PopupOptions options)
    : PopupLayer(options),
      player_info(this, REMOTE_ARENA_PLAYER_INFO, {}, {.block = true}),
      speed_up(this, REMOTE_ARENA_MARCH_SPEED_UP, [this](const RemoteArenaPlayerInfo& info) { onSpeedUp(info); },
               {.block = true}),
      clean_cd(this, REMOTE_ARENA_CLEAN_CD, {}, {.block = true}),
      change(this, HERO_TO_BATTLE_SINGLE, [this] { battleAllListInfo(); }, {.block = true}) {
    // These two requests have no reply handler of their own, as their replies are heard here
    // whoever sent them. The speed-up is left out because its handler already leads to onState;
    // hearing it too would draw its reply twice.
    for (const int cmd : {REMOTE_ARENA_PLAYER_INFO, REMOTE_ARENA_CLEAN_CD}) {
        hear<RemoteArenaPlayerInfo>(cmd, this, [this](const RemoteArenaPlayerInfo& info) { onState(info); });
    }
}

Ref<MarchItem> TeamsLayer::makeRow(int no, MarchItem::Callbacks extra) {
    // The shared callbacks overwrite whatever the caller set, so of those passed in only march and
    // battle_to_march survive.
    extra.select_hero =
        owned(this, [this](int kind, std::int64_t hero_id, int slot) { place(kHeroType, kind, hero_id, slot); });
    extra.select_carrier =
        owned(this, [this](int kind, std::int64_t id, int slot) { place(kCarrierType, kind, id, slot); });
    extra.speed_up = owned(this, [this](int, int no, int pos, int start) {
        RemoteArenaFastInfo ask;
        ask.set_pos_index(pos);
        ask.set_no(no);
        ask.set_start_pos_index(start);
        speed_up.send(ask);
    });
    extra.recover = owned(this, [this](int, int no, int pos) {
        Base_pb::Int32IDValue ask;
        // Here id carries the position and value the team number, unlike the named fields of the
        // speed-up request.
        ask.set_id(pos);
        ask.set_value(no);
        clean_cd.send(ask);
    });
    extra.ended = owned(this, [this] { player_info.send(); });
    // Expects 1 or 2: any other number would take team 2's kind and then index past the array
    // below.
    const int kind = no == 1 ? BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1 : BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2;
    auto row = make<MarchItem>(kind, std::move(extra));
    rows[static_cast<std::size_t>(no - 1)] = row;
    return row;
}

void TeamsLayer::battleAllListInfo() {
    for (const auto& row : rows) {
        // A subclass may call this before it has made both rows, so missing ones are skipped.
        if (row) row->battleAllListInfo();
    }
    player_info.send();
}

void TeamsLayer::place(int type, int kind, std::int64_t id, int slot) {
    HeroToBattleSingleRequest request;
    request.set_type(type);
    request.set_battle_list_type(static_cast<BattleListTypes>(kind));
    // This field carries the carrier's id as well; the type set above tells which of the two it
    // is.
    request.set_id_hero(id);
    request.set_battle_pos(slot);
    change.send(request);
}

}  // namespace korvane
