// The rooms and the guild of the bots' invitations. A room that is joined takes the role in for good, until it is
// full; the guild's head takes in whoever asks, who has no guild.

#include "sandbox/features/chat/Rooms.h"

#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"

namespace sandbox {
namespace {

constexpr int kRoomSeats = 3;
/// The co-op stage that the rooms play.
constexpr int kRoomStage = 4001;

struct Room {
    int id;
    int bot;
    int players;
    bool locked;
};

constexpr Room kRooms[] = {
    {kOpenRoom, 6, 1, false},
    {kLockedRoom, 9, 2, true},
    {kFullRoom, 12, kRoomSeats, false},
};

const Room& roomOf(int id) {
    const auto* room = std::ranges::find(kRooms, id, &Room::id);
    require(room != std::end(kRooms), ERROR_TABLE_NOT_EXIST);
    return *room;
}

TableSimpleInfo roomInfo(Role& role, const Int32ID& request) {
    const auto& room = roomOf(request.id());
    const auto& head = bot(role.world, room.bot).player();
    TableSimpleInfo info;
    info.set_table_id(room.id);
    info.set_type(TABLE_TYPE_GROUP_HERO);
    info.set_max_players(kRoomSeats);
    info.set_enemy_team_id(kRoomStage);
    info.set_player_num(room.players);
    info.set_have_password(room.locked);
    info.set_head_name(head.name());
    info.set_head_level(head.level());
    info.set_head_hero_id(head.hero_id());
    return info;
}

TableTeamInfo joinRoom(Role& role, const TableJoin& request) {
    const auto& room = roomOf(request.table_id());
    require(room.players < kRoomSeats, ERROR_TABLE_FULL);
    require(!room.locked || request.password() == kRoomPassword, ERROR_TABLE_WRONG_PASSWORD);
    TableTeamInfo info;
    info.set_table_id(room.id);
    info.set_type(TABLE_TYPE_GROUP_HERO);
    info.set_max_players(kRoomSeats);
    info.set_enemy_team_id(kRoomStage);
    info.set_have_password(room.locked);
    info.set_create_time(role.world.now());
    return info;
}

Int64ID applyToGuild(Role& role, const Int64ID& request) {
    auto* guild = findBy(*guildsOf(role.world).mutable_list(), &LeagueInfo::league_id, request.id());
    require(guild, ERROR_LEAGUE_NOT_EXIST);
    require(role.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    role.player().set_league_id(guild->league_id());
    role.player().set_league_name(guild->name());
    role.player().set_league_pos(LogicMsg_pb::LEAGUE_POS_COMMON);
    guild->set_member_count(guild->member_count() + 1);
    return request;
}

}  // namespace

std::int64_t invitingGuild(World& world) {
    return guildsOf(world).list(0).league_id();
}

std::string botVoiceUrl(const World& world) {
    return world.webAddress() + "/voices/greeting.wav";
}

void addRooms(Rules& rules) {
    rules.on<Int32ID>(TABLE_SIMPLE_INFO, roomInfo);
    rules.on<TableJoin>(TABLE_JOIN, joinRoom);
    rules.on<Int64ID>(LEAGUE_APPLY, applyToGuild);
}

}  // namespace sandbox
