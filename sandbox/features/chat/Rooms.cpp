// The team rooms of every stage and the guild of the bots' invitations. The three rooms of the invitations are held by
// bots and always there; a bot leader starts the battle a few seconds after a player has joined, through the server.
// A room that a role opens takes in a bot after a few seconds. A leader alone starts on the device; with others the
// server starts everybody. The guild's head takes in whoever asks, who has no guild.

#include "sandbox/features/chat/Rooms.h"

#include "app/comm/TeamRooms.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Chat.h"
#include "sandbox/features/chat/Rooms.pb.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

namespace rooms = korvane::team_rooms;

// The hall is read through the world, so all roles share one list of rooms, while the run is read
// through a role and belongs to that role alone.
const Record<RoomHall> kRoomHall{"room_hall"};
// Written by startApart and emptied by endApartRun. Whether its team field is set tells if a run
// is begun, and its value tells a team run from a solo one.
const Record<ApartRun> kApartRun{"apart_run"};

/// The co-op stage that the rooms of the invitations play.
constexpr int kRoomStage = 4001;
/// The rooms that roles open are numbered from here.
constexpr int kFirstRoomId = 7100;
/// After so long a bot takes a free seat of a room that a role has opened.
constexpr double kBotJoinSeconds = 3;
/// The apart-group rooms take two bots, one after the other.
constexpr double kApartBotSeconds[] = {2, 4};
/// A bot leader starts this long after a player has joined.
constexpr double kBotStartSeconds = 6;
/// The bots that sit down in rooms that roles open.
constexpr int kSeatingBots[] = {3, 5, 7, 8};

// A room of the invitations before it exists. The bots are numbers for bot(), seated in the order
// listed, so the first of them gets index 0, the place that summaryOf and botLeaderStarts read as
// the room's head.
struct Seed {
    int id;
    std::vector<int> bots;
    bool locked;
};

// These ids are what the bots' chat links carry as their value, so a room renamed here without its
// link would leave the link pointing nowhere.
const Seed kSeeds[] = {
    {kOpenRoom, {6}, false},
    {kLockedRoom, {9, 10}, true},
    {kFullRoom, {12, 13, 14}, false},
};

// Decides two things: dropIfDeserted spares such a room, and joinRoom sets the bot leader's timer
// for it.
bool isSeed(int id) {
    return std::ranges::any_of(kSeeds, [id](const Seed& seed) { return seed.id == id; });
}

// The same kind of line-up is used for each member of a room, so a role is seated with its
// nightmare line-up in a group-hero room and with its common one in any other.
BattleListTypes lineUpOf(int type) {
    return type == TABLE_TYPE_GROUP_HERO ? BATTLE_LIST_TYPE_NIGHTMARE : BATTLE_LIST_TYPE_COMMON;
}

int seatsOf(int type) {
    return type == TABLE_TYPE_APART_GROUP ? rooms::kApartSeats : rooms::kCoopSeats;
}

// The member goes to the end of the list, which keeps the order of joining. What is stored is the
// battle side as it stood on sitting down, a copy inside the room. All members get the same last
// argument, 1, as they fight together.
void seat(Role& member, TableTeamInfo& room) {
    *room.mutable_players()->add_list() = battleSide(member, lineUpOf(room.type()), 1);
}

// Leaves the password, the power limit, the creation time and the members to the caller. The
// reference points into the hall's own list, so it must not be used once the room is erased.
TableTeamInfo& newRoom(RoomHall& hall, int id, TableTypes type, int stage) {
    auto& room = *hall.add_rooms();
    room.set_table_id(id);
    room.set_type(type);
    room.set_status(TABLE_STATUS_WAIT);
    room.set_max_players(seatsOf(type));
    room.set_enemy_team_id(stage);
    return room;
}

// Builds the rooms of the invitations on the first call and hands out the same hall afterwards.
// Every access goes through here, so no request can meet a hall without them. The last id starts
// at 7100 and createRoom raises it before use, so the first room that a role opens is 7101.
RoomHall& hallOf(World& world) {
    auto& hall = world.get(kRoomHall);
    if (!hall.seeded()) {
        hall.set_seeded(true);
        hall.set_last_id(kFirstRoomId);
        for (const auto& seed : kSeeds) {
            auto& room = newRoom(hall, seed.id, TABLE_TYPE_GROUP_HERO, kRoomStage);
            // The flag is kept apart from the word itself: shown clears the word, and the clients
            // still learn from the flag that they must ask for one.
            room.set_have_password(seed.locked);
            if (seed.locked) room.set_password(kRoomPassword);
            room.set_create_time(world.now());
            for (const int number : seed.bots) seat(bot(world, number), room);
        }
    }
    return hall;
}

// Gives null when the room has gone, which timers must expect, since they carry a room's number
// and fire later.
TableTeamInfo* findRoom(RoomHall& hall, int id) {
    return findBy(*hall.mutable_rooms(), &TableTeamInfo::table_id, id);
}

// A player sits in one room at most, because createRoom and joinRoom both call leaveRoom before
// they seat anyone. Bots are not held to that: botJoins looks only at the room it fills, so one
// bot may sit in several.
TableTeamInfo* roomOf(RoomHall& hall, std::int64_t account_id) {
    for (auto& room : *hall.mutable_rooms()) {
        // The place is an optional index, so a member at index 0 counts as found.
        if (rooms::placeOf(room, account_id)) return &room;
    }
    return nullptr;
}

std::int64_t idOf(Role& role) {
    return role.player().account_id();
}

/// What the clients see of a room: all but its password.
TableTeamInfo shown(TableTeamInfo room) {
    // The room came in by value, so the word is cleared from the copy and the hall keeps it for
    // roomToJoin to compare with.
    room.clear_password();
    return room;
}

// Bots are left out, so an empty result means that the room is deserted even if bots still sit in
// it. The list is separate from the room's own, which lets closeForBattle remove members while it
// walks this one.
std::vector<Role*> playersIn(World& world, const TableTeamInfo& room) {
    std::vector<Role*> players;
    for (const auto& member : room.players().list()) {
        auto& other = world.role(member.info().account_id());
        if (!isBot(other.account)) players.push_back(&other);
    }
    return players;
}

/// Tells the players of the room, but one, what it now is.
void tellMembers(World& world, const TableTeamInfo& room, int cmd, std::int64_t except) {
    // The one left out is usually the role that gets the room as its reply. botJoins passes 0 to
    // leave nobody out.
    for (auto* player : playersIn(world, room)) {
        if (idOf(*player) != except) player->push(cmd, shown(room));
    }
}

// Does nothing for somebody who is not in the room. Those behind the removed member move up, so
// when index 0 leaves, the next in order of joining becomes the head.
void removeMember(TableTeamInfo& room, std::int64_t account_id) {
    auto& list = *room.mutable_players()->mutable_list();
    if (const auto place = rooms::placeOf(room, account_id)) list.DeleteSubrange(*place, 1);
}

/// A room that no player is left in goes, but the rooms of the invitations stay with their bots.
void dropIfDeserted(World& world, RoomHall& hall, int id) {
    // Call it after the member has been removed, as it judges by who is still seated. A room 7101
    // with two bots and no player is erased; 7001 with its one bot stays.
    const auto* room = findRoom(hall, id);
    if (!room || isSeed(id) || !playersIn(world, *room).empty()) return;
    auto& list = *hall.mutable_rooms();
    list.erase(std::ranges::find(list, id, &TableTeamInfo::table_id));
}

// Serves both the client's request and the moves to another room in createRoom and joinRoom, so
// having no room is no error. The id is copied first because the room may be erased at the end,
// and the others are told after the removal so that they receive the room without the one who
// left.
void leaveRoom(Role& role) {
    auto& hall = hallOf(role.world);
    auto* room = roomOf(hall, idOf(role));
    if (!room) return;
    const int id = room->table_id();
    removeMember(*room, idOf(role));
    tellMembers(role.world, *room, TABLE_LEAVE_NOTIFY, idOf(role));
    dropIfDeserted(role.world, hall, id);
}

/// The battle takes the room's players away: a room of the invitations is left with its bots, any other goes.
void closeForBattle(World& world, RoomHall& hall, int id) {
    // Nobody is told here, since the players have been called to the battle by other messages.
    // Callers must be done with the room before this, as it may be erased.
    auto* room = findRoom(hall, id);
    if (!room) return;
    for (auto* player : playersIn(world, *room)) removeMember(*room, idOf(*player));
    dropIfDeserted(world, hall, id);
}

// Runs from a timer, so it finds the room anew by number and gives up if it has gone or filled up.
// One call seats one bot, the first of kSeatingBots not yet there: in an apart-group room the
// first timer brings bot 3 and the second bot 5.
void botJoins(World& world, int id) {
    auto* room = findRoom(hallOf(world), id);
    if (!room || rooms::memberCount(*room) >= room->max_players()) return;
    for (const int number : kSeatingBots) {
        auto& seated = bot(world, number);
        if (rooms::placeOf(*room, idOf(seated))) continue;
        seat(seated, *room);
        tellMembers(world, *room, TABLE_JOIN_NOTIFY, 0);
        return;
    }
}

/// Every player of the room goes into the battle that the server starts for them.
void startByServer(World& world, TableTeamInfo& room) {
    // Each player gets an own copy of the room, because the battle key differs from player to
    // player. The status changes in that copy only. The seats list everyone in room order, bots
    // too. The members are still needed here, so closeForBattle must come after.
    for (auto* player : playersIn(world, room)) {
        auto started = shown(room);
        started.set_status(TABLE_STATUS_BATTLE);
        started.set_key(beginBattle(*player, room.enemy_team_id(), TABLE_TYPE_GROUP_HERO));
        auto& seats = *player->get(kBattle).mutable_seats();
        for (const auto& member : room.players().list()) seats.Add(member.info().account_id());
        player->push(BATTLE_BEGIN_LOAD, started);
    }
}

// Every join to a room of the invitations sets its own timer, so this may run more often than
// there are battles. With joins at 0 and 3 seconds, the run at 6 takes both players, and the one
// at 9 finds no player and returns.
void botLeaderStarts(World& world, int id) {
    auto& hall = hallOf(world);
    auto* room = findRoom(hall, id);
    if (!room || rooms::memberCount(*room) == 0 || playersIn(world, *room).empty()) return;
    // Index 0 may be read because the member count was checked above.
    if (!isBot(world.role(room->players().list(0).info().account_id()).account)) return;
    startByServer(world, *room);
    closeForBattle(world, hall, id);
}

// The head's name, level and hero are read from the role as it is now, not from the side stored
// when it sat down. An empty room leaves these fields unset.
TableSimpleInfo summaryOf(World& world, const TableTeamInfo& room) {
    TableSimpleInfo info;
    info.set_table_id(room.table_id());
    info.set_type(room.type());
    info.set_status(room.status());
    info.set_max_players(room.max_players());
    info.set_enemy_team_id(room.enemy_team_id());
    info.set_player_num(rooms::memberCount(room));
    info.set_have_password(room.have_password());
    info.set_min_power(room.min_power());
    if (rooms::memberCount(room) > 0) {
        const auto& head = world.role(room.players().list(0).info().account_id()).player();
        info.set_head_name(head.name());
        info.set_head_level(head.level());
        info.set_head_hero_id(head.hero_id());
    }
    return info;
}

// Full and locked rooms are listed too; roomToJoin is what refuses them.
TableSimpleInfoList listRooms(Role& role, const Int32ID& request) {
    TableSimpleInfoList reply;
    for (const auto& room : hallOf(role.world).rooms()) {
        if (room.enemy_team_id() == request.id() && room.status() == TABLE_STATUS_WAIT) {
            *reply.add_list() = summaryOf(role.world, room);
        }
    }
    return reply;
}

TableSimpleInfo roomInfo(Role& role, const Int32ID& request) {
    const auto* room = require(findRoom(hallOf(role.world), request.id()), ERROR_TABLE_NOT_EXIST);
    return summaryOf(role.world, *room);
}

// A group-hero room needs a nightmare stage, an apart-group room needs the one apart stage, and
// any other type fails the second half of the condition and is refused.
void checkKind(int type, int stage_id) {
    const auto stage = require(csv<EnemyTeamRow>(stage_id), ERROR_NO_ENEMY_TEAM);
    const bool fits = type == TABLE_TYPE_GROUP_HERO ? stage->type() == PASS_TYPE_NIGHTMARE
                                                    : type == TABLE_TYPE_APART_GROUP && stage_id == rooms::kApartStage;
    require(fits, ERROR_PASS_GROUP_CANNOT_CREATE);
}

// All checks come before leaveRoom, so a refused request leaves the role where it was seated.
TableTeamInfo createRoom(Role& role, const TableCreate& request) {
    checkKind(request.table_type(), request.enemy_team_id());
    checkStage(role, request.enemy_team_id());
    require(request.min_power() >= 0, ERROR_REQUEST_PARAM_ERROR);
    leaveRoom(role);
    auto& hall = hallOf(role.world);
    hall.set_last_id(hall.last_id() + 1);
    auto& room = newRoom(hall, hall.last_id(), request.table_type(), request.enemy_team_id());
    room.set_have_password(!request.password().empty());
    room.set_password(request.password());
    room.set_min_power(request.min_power());
    const bool apart = request.table_type() == TABLE_TYPE_APART_GROUP;
    // For an apart-group room this is a time in the future, the end of the countdown, before which
    // startApart refuses a team.
    room.set_create_time(role.world.now() + (apart ? rooms::kApartCountdown : 0));
    seat(role, room);
    // The timers capture the number and not the reference, since the room may be gone when they
    // fire.
    const int id = room.table_id();
    if (apart) {
        for (const double seconds : kApartBotSeconds)
            role.after(seconds, [id](Role& later) { botJoins(later.world, id); });
    } else {
        role.after(kBotJoinSeconds, [id](Role& later) { botJoins(later.world, id); });
    }
    return shown(room);
}

/// A fast join names a stage, negated, and takes the first room of it that lets the role in.
TableTeamInfo* roomToJoin(Role& role, RoomHall& hall, const TableJoin& request) {
    const int power = role.player().arena_power();
    // A room named by its id is checked for a free seat, then the password, then the power, and
    // the first failure is the error that the client gets.
    if (request.table_id() > 0) {
        auto* room = require(findRoom(hall, request.table_id()), ERROR_TABLE_NOT_EXIST);
        require(rooms::memberCount(*room) < room->max_players(), ERROR_TABLE_FULL);
        require(!room->have_password() || request.password() == room->password(), ERROR_TABLE_WRONG_PASSWORD);
        require(power >= room->min_power(), ERROR_TABLE_MIN_POWER);
        return room;
    }
    // Asked before the search, so that a fast join outside the opening hours hears that the
    // activity is closed and not that there is no room.
    if (-request.table_id() == rooms::kApartStage) {
        require(rooms::isApartTeamOpen(role.world.calendar()), ERROR_ACTIVE_CLOSED);
    }
    // The first match in list order wins. Locked rooms are passed over because a fast join brings
    // no password to compare, and the role's own room because it would otherwise be left and
    // joined again.
    for (auto& room : *hall.mutable_rooms()) {
        if (room.enemy_team_id() == -request.table_id() && rooms::memberCount(room) < room.max_players() &&
            !room.have_password() && power >= room.min_power() && !rooms::placeOf(room, idOf(role))) {
            return &room;
        }
    }
    refuse(ERROR_TABLE_NOT_EXIST);
}

TableTeamInfo joinRoom(Role& role, const TableJoin& request) {
    auto& hall = hallOf(role.world);
    // Joining the room one already sits in gives it back unchanged, without a second seat or a
    // notice.
    if (auto* own = roomOf(hall, idOf(role)); own && own->table_id() == request.table_id()) return shown(*own);
    // The number is kept instead of the pointer, because leaveRoom below may erase the role's
    // former room from the same list. The checks up to there must stay ahead of it, or a refusal
    // would cost the role its old seat.
    const int id = roomToJoin(role, hall, request)->table_id();
    if (findRoom(hall, id)->type() == TABLE_TYPE_APART_GROUP) {
        require(rooms::isApartTeamOpen(role.world.calendar()), ERROR_ACTIVE_CLOSED);
    }
    checkStage(role, findRoom(hall, id)->enemy_team_id());
    leaveRoom(role);
    auto& room = *findRoom(hall, id);
    seat(role, room);
    tellMembers(role.world, room, TABLE_JOIN_NOTIFY, idOf(role));
    if (isSeed(id)) role.after(kBotStartSeconds, [id](Role& later) { botLeaderStarts(later.world, id); });
    return shown(room);
}

// Bots can be sent away as well as players. The member is removed first, so both notices and the
// reply show the room without it. The kicked player needs a push of its own, as tellMembers no
// longer finds it. The asking leader stays, so the room cannot be deserted by this.
TableTeamInfo kick(Role& role, const Int64ID& request) {
    auto& hall = hallOf(role.world);
    auto* room = require(roomOf(hall, idOf(role)), ERROR_TABLE_NOT_EXIST);
    require(rooms::isLeader(*room, idOf(role)) && request.id() != idOf(role), ERROR_REQUEST_PARAM_ERROR);
    require(rooms::placeOf(*room, request.id()).has_value(), ERROR_TABLE_NOT_EXIST);
    removeMember(*room, request.id());
    auto& kicked = role.world.role(request.id());
    if (!isBot(kicked.account)) kicked.push(TABLE_LEAVE_NOTIFY, shown(*room));
    tellMembers(role.world, *room, TABLE_LEAVE_NOTIFY, idOf(role));
    return shown(*room);
}

// The request's id picks the channel: 1 is the world, 2 the guild. For the guild, postInChat
// refuses a role that has none. The link carries the room's id, the same number that joinRoom
// takes.
void invite(Role& role, const Int32ID& request) {
    auto* room = require(roomOf(hallOf(role.world), idOf(role)), ERROR_TABLE_NOT_EXIST);
    require(request.id() == 1 || request.id() == 2, ERROR_REQUEST_PARAM_ERROR);
    const auto channel = request.id() == 1 ? CHAT_CHANNEL_WORLD : CHAT_CHANNEL_GUILD;
    const auto stage = csv<EnemyTeamRow>(room->enemy_team_id());
    const auto text = role.world.say({fmt::format("来一起打{}！", stage ? stage->name() : ""),
                                      fmt::format("Come and fight {} with me!", stage ? stage->name() : "")});
    postInChat(role, channel, text, CHAT_LINK_TABLE_INVITE, room->table_id());
}

// Bots count as members, so a leader with one bot starts a team run. Solo and team runs have
// counters of their own under one shared maximum; they are checked here for the leader and not
// raised. The other players get the start as a push, the leader as the reply.
Int32Value startApart(Role& role, RoomHall& hall, TableTeamInfo& room) {
    auto& flags = role.flags();
    const int id = room.table_id();
    if (rooms::memberCount(room) == 1) {
        require(!rooms::isApartSoloClosed(role.world.calendar()), ERROR_ACTIVE_CLOSED);
        require(flags.pass_apart_group_single() < flags.pass_apart_group_max(), ERROR_TODAY_TIMES_MAX);
        role.get(kApartRun).set_team(false);
    } else {
        require(role.world.now() >= room.create_time(), ERROR_TABLE_PLAYER_NUM);
        require(flags.pass_apart_group() < flags.pass_apart_group_max(), ERROR_TODAY_TIMES_MAX);
        for (auto* player : playersIn(role.world, room)) {
            player->get(kApartRun).set_team(true);
            if (player != &role) player->push(TABLE_START_GAME, PROTO<Int32Value>(1));
        }
    }
    closeForBattle(role.world, hall, id);
    return PROTO<Int32Value>(1);
}

// The reply is 1 when the leader is the sole member and 0 when startByServer has sent the battle
// to the players. Both the count and the start come before closeForBattle, which empties the room
// and may erase it.
Int32Value startGame(Role& role, const Int32ID&) {
    auto& hall = hallOf(role.world);
    auto* room = require(roomOf(hall, idOf(role)), ERROR_TABLE_NOT_EXIST);
    require(rooms::isLeader(*room, idOf(role)), ERROR_REQUEST_PARAM_ERROR);
    if (room->type() == TABLE_TYPE_APART_GROUP) return startApart(role, hall, *room);
    checkStage(role, room->enemy_team_id());
    const int id = room->table_id();
    const bool alone = rooms::memberCount(*room) == 1;
    if (!alone) startByServer(role.world, *room);
    closeForBattle(role.world, hall, id);
    return PROTO<Int32Value>(alone ? 1 : 0);
}

}  // namespace

std::int64_t invitingGuild(World& world) {
    return guildsOf(world).list(0).league_id();
}

std::string botVoiceUrl(const World& world) {
    return world.webAddress() + "/voices/greeting.wav";
}

// A solo run gives false and no run gives nothing, so callers must test the optional before its
// value.
std::optional<bool> apartRunIsTeam(Role& role) {
    if (!role.get(kApartRun).has_team()) return {};
    return role.get(kApartRun).team();
}

void endApartRun(Role& role) {
    role.get(kApartRun).Clear();
}

// A copy with the password still in it, unlike what shown gives to the clients.
std::optional<TableTeamInfo> roomOfRole(Role& role) {
    const auto* room = roomOf(hallOf(role.world), idOf(role));
    if (!room) return {};
    return *room;
}

void addRooms(Rules& rules) {
    rules.on<Int32ID>(TABLE_LIST, listRooms);
    rules.on<Int32ID>(TABLE_SIMPLE_INFO, roomInfo);
    rules.on<TableCreate>(TABLE_CREATE, createRoom);
    rules.on<TableJoin>(TABLE_JOIN, joinRoom);
    rules.on(TABLE_LEAVE, leaveRoom);
    rules.on<Int64ID>(TABLE_KICK, kick);
    rules.on<Int32ID>(TABLE_INVITE, invite);
    rules.on<Int32ID>(TABLE_START_GAME, startGame);
}

}  // namespace sandbox
