// The cross-server war: three sides on a map of 21 positions. Every role fights for red with two teams, which march
// along roads that the server approves, fight the side that holds the position they reach and, winning, take it for
// red. Marches and recoveries run on the sandbox's clock; speeding up a march costs a diamond per 120 s begun, ending
// a recovery one per 30 s begun.

#include "sandbox/features/citadel/Citadel.h"

#include <ranges>

#include "app/comm/RAMapHelper.h"
#include "app/comm/SpeedUps.h"
#include "app/csv/rows/ServersWarMilitaryRankRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/main/Activities.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

namespace map = korvane::RAMapHelper;

/// When the war begins, red holds one of its home's neighbours; green and blue, further on, both of theirs and a
/// position of the centre.
constexpr std::array<std::pair<int, int>, 7> kFirstHolders = {{
    {18, RA_GROUP_RED},
    {11, RA_GROUP_GREEN},
    {16, RA_GROUP_GREEN},
    {14, RA_GROUP_GREEN},
    {4, RA_GROUP_BLUE},
    {9, RA_GROUP_BLUE},
    {7, RA_GROUP_BLUE},
}};
// One strength stands for all garrisons, in battles, records and position views. It is also the
// power that a player needs in settleBattles to beat another side.
constexpr int kDefenderPower = 50000;
constexpr int kDefenderLevel = 50;
constexpr int kDefenderHero = 10001;
// positionOf multiplies this by the position's level, while groupInfo and rankList multiply it by
// the number of positions held, so a side's total does not depend on levels.
constexpr int kScorePerPosition = 100;
constexpr int kRecordsKept = 20;
// The order matters: rankList keeps it between sides of equal score.
constexpr std::array kSides = {RA_GROUP_RED, RA_GROUP_GREEN, RA_GROUP_BLUE};
/// The ground of the war's battles in `enemyteam`.
constexpr int kWarGround = 8009;
// The garrison's group in a battle, unless the team itself has it; then arrive takes the next
// number.
constexpr int kGarrisonGroup = 2;

/// Battles the veteran has fought before: how long ago, against whom, and whether it won.
struct PastBattle {
    // Seconds before the moment at which the veteran is set up. The holder is a side, or 0 for a
    // position that nobody held.
    int seconds_ago;
    int holder;
    bool win;
};
// Written with the latest first. The second lies 4 hours less a minute back, 14340 seconds, and
// the third 49 hours, 176400 seconds. Two of the three are won, so the veteran starts with the
// honour of two wins.
constexpr PastBattle kVeteransBattles[] = {
    {90, RA_GROUP_GREEN, true},
    {4 * 60 * 60 - 60, 0, true},
    {49 * 60 * 60, RA_GROUP_BLUE, false},
};
/// The veteran's second team: the heroes after those of the first, with a place left for one more.
constexpr int kSecondTeamHeroes = 2;

// A position without a holder has 0 and falls to the default.
Words sideName(int side) {
    switch (side) {
        case RA_GROUP_GREEN: return {"绿方守军", "Green garrison"};
        case RA_GROUP_BLUE: return {"蓝方守军", "Blue garrison"};
        default: return {"中立守军", "Neutral garrison"};
    }
}

// Filled on the first call and shared by all roles of the world. Entries are added in order of
// position, and the code reaches position n at index n - 1, so 18 is at index 17. That holds only
// while the positions start at 1 and the list is neither sorted nor thinned out.
RemoteArenaPosSimpleList& mapOf(World& world) {
    auto& holders = world.get(kCitadelMap);
    if (holders.list_size() == 0) {
        for (int pos = map::kFirstPos; pos <= map::kLastPos; ++pos) {
            auto& entry = *holders.add_list();
            entry.set_index(pos);
            entry.set_holder(0);
            entry.set_types(map::checkPosInfo(pos));
        }
        for (const auto& [pos, side] : kFirstHolders) holders.mutable_list(pos - 1)->set_holder(side);
    }
    return holders;
}

// Here the index is the position's own number, without the shift by one of the stored list. The
// result is never empty, although its type allows for it.
std::optional<map::Holders> holdersOf(World& world) {
    map::Holders holders;
    for (const auto& entry : mapOf(world).list()) holders[entry.index()] = entry.holder();
    return holders;
}

// Any number but 1 gives the second team's line-up, so the caller must have checked the number.
BattleListTypes lineUpKind(int no) {
    return no == 1 ? BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1 : BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2;
}

// Free places in a line-up hold 0, so a list of the full length may still have no hero in it. One
// hero is enough to count.
bool fielded(Role& role, int no) {
    const auto& line_up = role.lineUp(lineUpKind(no));
    return std::ranges::any_of(line_up.id_heros().array(), [](std::int64_t id) { return id != 0; });
}

// The sum is kept as a double and cut once at the end: two heroes of 100.6 give 201, where cutting
// each would give 200.
int powerOf(Role& role, int no) {
    double power = 0;
    for (const auto id : role.lineUp(lineUpKind(no)).id_heros().array()) {
        if (id != 0) power += role.hero(id).attrs().power();
    }
    return static_cast<int>(power);
}

// Gives the stored teams, made on the first call and brought up to date with the line-ups on each
// one. Teams are added only when the record is new, so a reference to a team stays good across
// later calls, on which the loops that call settle or arrive depend.
RemoteArenaPlayerInfo& teamsOf(Role& role) {
    auto& info = role.get(kCitadelTeams);
    if (!info.has_group()) {
        info.set_account_id(role.player().account_id());
        info.set_group(RA_GROUP_RED);
        info.mutable_teams()->set_group(RA_GROUP_RED);
        for (int no = 1; no <= 2; ++no) {
            auto& team = *info.mutable_teams()->add_list();
            team.set_account_id(role.player().account_id());
            team.set_group(RA_GROUP_RED);
            team.set_no(no);
            team.set_name(role.player().name());
            team.set_lv(role.player().level());
            // Position 0 means that the team is at home and not on the map; tellPosition ignores
            // it and approves starts the road from the side's home.
            team.set_pos_index(0);
        }
    }
    // A team without a line-up waits; one that gets its line-up is ready.
    for (auto& team : *info.mutable_teams()->mutable_list()) {
        team.set_power(powerOf(role, team.no()));
        const bool has = fielded(role, team.no());
        // A team that is marching or fighting keeps its status even when its line-up is emptied,
        // so that its arrival or its battle can still be carried through.
        if (!has && team.status() != RA_TEAM_STATUS_MARCHING && team.status() != RA_TEAM_STATUS_BATTLE) {
            team.set_status(RA_TEAM_STATUS_EMPTY);
        } else if (has && (team.status() == RA_TEAM_STATUS_EMPTY || !team.has_status())) {
            team.set_status(RA_TEAM_STATUS_CAN_MARCH);
        }
    }
    return info;
}

// Refuses an unknown number instead of giving null, so callers use the result at once.
RemoteArenaTeam& teamOf(Role& role, int no) {
    for (auto& team : *teamsOf(role).mutable_teams()->mutable_list()) {
        if (team.no() == no) return team;
    }
    refuse(ERROR_TARGET_NOT_EXIST, Words{"没有这支部队", "There is no such team"});
}

RemoteArenaPosInfo positionOf(Role& role, int pos);

// The entry is changed before anything is pushed, because positionOf reads the holder back from
// the map to work out the scores. In the news any side but red is called the enemy.
void setHolder(Role& role, int pos, int side) {
    auto& entry = *mapOf(role.world).mutable_list(pos - 1);
    entry.set_holder(side);
    role.push(REMOTE_ARENA_POS_SIMPLE, entry);
    role.push(REMOTE_ARENA_TEAM_SCORE_CHANGE, positionOf(role, pos));
    Int32IDString news;
    news.set_id(pos);
    news.set_str(role.world.say({fmt::format("{}占领了{}号据点", side == RA_GROUP_RED ? "红方" : "敌方", pos),
                                 fmt::format("{} took position {}", side == RA_GROUP_RED ? "Red" : "The enemy", pos)}));
    role.push(REMOTE_ARENA_GLOBAL_MSG, news);
}

// Sends the team as it is at this moment, so a departure must be told before the team's position
// is changed. For a team at home nothing is sent.
void tellPosition(Role& role, int status, const RemoteArenaTeam& team) {
    if (!map::isPosition(team.pos_index())) return;
    RemoteArenaTeamChange change;
    change.set_teamstatus(status);
    *change.mutable_team() = team;
    role.push(REMOTE_ARENA_TEAM_CHANGE, change);
}

void reportLine(Role& role, int pos, const Words& words) {
    Int32IDString line;
    line.set_id(pos);
    line.set_str("<w>" + role.world.say(words));
    role.push(REMOTE_ARENA_POS_MSG, line);
}

/// A team that reaches a position held by another side fights there; one that reaches its own stands ready.
void arrive(Role& role, RemoteArenaTeam& team) {
    // Called with the team's position already set to its target, either by advance when the time
    // has come or by speedUp. It ends with the team ready on its own side's ground, or in battle
    // with a load message pushed to the client.
    const int pos = team.pos_index();
    team.clear_arrive_time();
    tellPosition(role, RA_TEAM_STATUS_ADD, team);
    reportLine(role, pos,
               {fmt::format("部队{}到达{}号据点", team.no(), pos),
                fmt::format("Team {} reached position {}", team.no(), pos)});
    // Asked at the arrival and not at the departure, so a position that red has taken in the
    // meantime is entered without a fight.
    if (map::checkState(holdersOf(role.world), team.group(), pos)) {
        team.set_status(RA_TEAM_STATUS_CAN_MARCH);
        return;
    }
    team.set_status(RA_TEAM_STATUS_BATTLE);
    // The battle is the team's line-up against the position's garrison, on the war's own ground.
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_REMOTE_CHALLENGE);
    table.set_enemy_team_id(kWarGround);
    // A battle the player is fighting elsewhere keeps its record; this one is then only left to the server.
    const auto& current = role.get(kBattle);
    // The role has one battle record. It may be taken when there is no battle in it, when that
    // battle has its result, or when it is a war battle, so a later arrival replaces an earlier
    // one. Otherwise the table goes out without a key, and the team stays in battle until
    // settleBattles decides for it.
    if (current.stage() == 0 || current.has_result() || current.table_type() == TABLE_TYPE_REMOTE_CHALLENGE) {
        table.set_key(beginBattle(role, kWarGround, TABLE_TYPE_REMOTE_CHALLENGE, team.no()));
    }
    table.set_max_players(2);
    table.set_create_time(role.world.now());
    *table.mutable_players()->add_list() = battleSide(role, lineUpKind(team.no()), team.group());
    // The garrison is no role, so its side is filled in by hand with the fixed level, power and
    // hero.
    auto& garrison = *table.mutable_players()->add_list()->mutable_info();
    const int holder = mapOf(role.world).list(pos - 1).holder();
    garrison.set_team_name(role.world.say(sideName(holder)));
    garrison.set_team_level(kDefenderLevel);
    garrison.set_team_power(kDefenderPower);
    // The two sides of a battle must differ in group: a team of group 2 meets a garrison of group
    // 3, and any other team meets one of group 2.
    garrison.set_group(team.group() == kGarrisonGroup ? kGarrisonGroup + 1 : kGarrisonGroup);
    garrison.set_player_head_hero_id(kDefenderHero);
    role.push(BATTLE_BEGIN_LOAD, table);
}

// Carries out whatever has fallen due by the world's clock. It is run by the timers and at the
// start of most requests, so that these judge by the present state. It compares times and
// statuses, so an extra call does nothing: the timer of a march that was sped up finds no team
// marching, or one whose arrival is still ahead.
void advance(Role& role) {
    for (auto& team : *teamsOf(role).mutable_teams()->mutable_list()) {
        if (team.status() == RA_TEAM_STATUS_MARCHING && team.arrive_time() <= role.world.now()) arrive(role, team);
        if (team.status() == RA_TEAM_STATUS_PREPARE && team.cd() <= role.world.now()) {
            team.set_status(RA_TEAM_STATUS_CAN_MARCH);
            team.clear_cd();
        }
    }
}

RemoteArenaPlayerInfo playerInfo(Role& role) {
    advance(role);
    return teamsOf(role);
}

/// Whether a proposal walks from where its team stands to the target through the side's positions.
bool approves(Role& role, const RemoteArenaTeam& team, const RemoteArenaPosCheck& proposal, int target) {
    // Ready teams and teams in battle may both be approved; march then insists on the one status
    // that its command stands for.
    if (team.status() != RA_TEAM_STATUS_CAN_MARCH && team.status() != RA_TEAM_STATUS_BATTLE) return false;
    const auto& road = proposal.array().array();
    // The proposal comes from the client, so an empty road, or one that ends elsewhere than at the
    // target asked about, is turned down before it is walked.
    if (road.empty() || road[road.size() - 1] != target) return false;
    const auto holders = holdersOf(role.world);
    // A team at position 0 and one standing on a home position both start from their side's home.
    int at = team.pos_index() == 0 || map::isHome(team.pos_index()) ? map::homeOf(team.group()) : team.pos_index();
    // Each step must be a neighbour of the one before, and all but the last must be held by the
    // team's side. On a road of three, the first two must be red's, while the third may be
    // anyone's, as it is the one to be fought for.
    for (int step = 0; step < road.size(); ++step) {
        if (!map::checkSameNum(map::neighbours(at), road[step])) return false;
        if (step + 1 < road.size() && !map::checkState(holders, team.group(), road[step])) return false;
        at = road[step];
    }
    return true;
}

// The first half of a march: it stores the approved roads, and march accepts nothing else. A new
// question discards the former roads, so the approvals of one target cannot be used for another. A
// target off the map is refused before that and leaves them standing.
RemoteArenaPosCheckList checkRoad(Role& role, const RemoteArenaPosCheckList& request) {
    advance(role);
    require(map::isPosition(request.index()), ERROR_TARGET_NOT_EXIST);
    auto& roads = role.get(kCitadelRoads);
    roads.Clear();
    roads.set_index(request.index());
    RemoteArenaPosCheckList reply;
    reply.set_index(request.index());
    reply.mutable_msg()->set_index(request.index());
    auto& lines = *reply.mutable_msg()->mutable_array()->mutable_array();
    for (const auto& proposal : request.list()) {
        // Other numbers are passed over here, because teamOf would refuse the whole request for
        // one bad proposal.
        if (proposal.team_no() != 1 && proposal.team_no() != 2) continue;
        const auto& team = teamOf(role, proposal.team_no());
        if (!approves(role, team, proposal, request.index())) continue;
        *roads.add_list() = proposal;
        *lines.Add() = role.world.say(
            {fmt::format("部队{}可行军，途经{}个据点", proposal.team_no(), proposal.array().array_size()),
             fmt::format("Team {} can march here in {} step{}", proposal.team_no(), proposal.array().array_size(),
                         proposal.array().array_size() == 1 ? "" : "s")});
    }
    // The result is 1 if at least one road was approved. If none was, the reply still holds a line
    // to say so.
    reply.set_result(roads.list_size() > 0 ? 1 : 0);
    if (roads.list_size() == 0)
        *lines.Add() = role.world.say({"没有部队能到达这里", "No team can reach this position"});
    return reply;
}

// Shared by two commands that differ in the status they start from: a ready team sets out, or a
// team in battle breaks off and goes elsewhere. Needs a road from checkRoad to the same target.
RemoteArenaPlayerInfo march(Role& role, const RemoteArenaFastInfo& request, RemoteArenaTeamStatus from) {
    advance(role);
    auto& team = teamOf(role, request.no());
    require(team.status() == from, ERROR_LOGIC);
    const auto& roads = role.get(kCitadelRoads);
    const RemoteArenaPosCheck* approved = nullptr;
    // The search runs to the end, so of several approved roads for one team the last is taken.
    for (const auto& road : roads.list()) {
        if (road.team_no() == request.no()) approved = &road;
    }
    if (!approved || roads.index() != request.pos_index()) {
        refuse(ERROR_LOGIC, Words{"请先选择可以到达的据点", "Choose a position this team can reach first"});
    }
    // The old position must hear that the team is gone before the number is overwritten below.
    if (team.pos_index() != 0) tellPosition(role, RA_TEAM_STATUS_DELETE, team);
    team.set_start_pos_index(team.pos_index());
    // The target becomes the team's position at once, not on arrival. Whoever looks for the teams
    // at a position must therefore leave out those still marching, as positionOf does.
    team.set_pos_index(request.pos_index());
    team.set_status(RA_TEAM_STATUS_MARCHING);
    // The time grows with the number of steps: a road of three takes three times
    // kCitadelStepSeconds. It is worked out before the roads are cleared, since the approved road
    // lies inside that record.
    const int seconds = kCitadelStepSeconds * approved->array().array_size();
    team.set_arrive_time(role.world.now() + seconds);
    // An approval serves for one march. The other team's goes as well, so that team needs a new
    // checkRoad.
    role.get(kCitadelRoads).Clear();
    role.after(seconds, advance);
    return teamsOf(role);
}

// The march may have ended just before the request. The call to advance settles that first, and
// the team is then no longer marching and is refused without being charged.
RemoteArenaPlayerInfo speedUp(Role& role, const RemoteArenaFastInfo& request) {
    advance(role);
    auto& team = teamOf(role, request.no());
    require(team.status() == RA_TEAM_STATUS_MARCHING, ERROR_LOGIC);
    // The price depends on the time left, so it is paid before the arrival is moved to now. At 130
    // seconds left the second period has begun, which makes two diamonds. The march's own timer is
    // left to run and finds nothing due.
    pay(role, REWARD_TYPE_POINT,
        korvane::SpeedUps::positionCost(team.arrive_time() - role.world.now(), korvane::SpeedUps::kMarchPeriod));
    team.set_arrive_time(role.world.now());
    arrive(role, team);
    return teamsOf(role);
}

// Works like speedUp for a team that recovers: 61 seconds left reach into a third period and cost
// three diamonds. A recovery that is already over is ended by advance, and the request is refused
// without a charge.
RemoteArenaPlayerInfo cleanCd(Role& role, const Int32IDValue& request) {
    advance(role);
    auto& team = teamOf(role, request.value());
    require(team.status() == RA_TEAM_STATUS_PREPARE, ERROR_LOGIC);
    pay(role, REWARD_TYPE_POINT,
        korvane::SpeedUps::positionCost(team.cd() - role.world.now(), korvane::SpeedUps::kRecoverPeriod));
    team.clear_cd();
    team.set_status(RA_TEAM_STATUS_CAN_MARCH);
    return teamsOf(role);
}

// The time is a parameter because seasonVeteran writes battles of the past. The new entry is added
// at the end and turned to the front: c, b, a, new becomes new, c, b, a. With 20 entries held, one
// more drops the oldest from the end.
void record(Role& role, int holder, bool win, int time) {
    auto& records = *role.get(kCitadelRecords).mutable_list();
    RemoteArenaBattleRecord entry;
    entry.set_id(records.size() + 1);
    entry.set_account_id(role.player().account_id());
    entry.set_time(time);
    entry.set_win(win ? 1 : 0);
    entry.set_vs_hero_id(kDefenderHero);
    entry.set_vs_name(role.world.say(sideName(holder)));
    entry.set_vs_power(kDefenderPower);
    entry.set_vs_level(kDefenderLevel);
    *records.Add() = entry;
    // The latest first, and only so many.
    std::rotate(records.rbegin(), records.rbegin() + 1, records.rend());
    while (records.size() > kRecordsKept) records.RemoveLast();
}

// Counts positions whatever their level.
int heldBy(World& world, int side) {
    const auto& list = mapOf(world).list();
    return static_cast<int>(std::ranges::count_if(list, [side](const auto& pos) { return pos.holder() == side; }));
}

// The range is checked here because positionOf uses the number as an index unchecked.
RemoteArenaPosInfo posInfo(Role& role, const Int32ID& request) {
    advance(role);
    require(map::isPosition(request.id()), ERROR_TARGET_NOT_EXIST);
    return positionOf(role, request.id());
}

// Gathers a position's view from the map and the role's teams, for the client's question and for
// the push after a change of holder.
RemoteArenaPosInfo positionOf(Role& role, int pos) {
    const int holder = mapOf(role.world).list(pos - 1).holder();
    // The position's type serves as its level, but not below 1: type 3 gives a score of 300 and an
    // output of 30, type 0 gives 100 and 10.
    const int level = std::max<int>(1, map::checkPosInfo(pos));
    RemoteArenaPosInfo info;
    info.set_index(pos);
    info.set_holder(holder);
    info.set_types(map::checkPosInfo(pos));
    info.set_hold_score(level * kScorePerPosition);
    info.set_output(level * 10);
    // Red's list is there even when no team stands at the position.
    auto& own = *info.add_lists();
    own.set_group(RA_GROUP_RED);
    for (const auto& team : teamsOf(role).teams().list()) {
        // A marching team already carries the number of its target, so without the second test it
        // would be shown there before it arrives.
        if (team.pos_index() == pos && team.status() != RA_TEAM_STATUS_MARCHING) *own.add_list() = team;
    }
    // A garrison is listed only for green and blue. A position that nobody holds shows none,
    // although a team that comes there still has to fight.
    if (holder != 0 && holder != RA_GROUP_RED) {
        auto& garrison = *info.add_lists();
        garrison.set_group(static_cast<RemoteArenaGroupTypes>(holder));
        auto& team = *garrison.add_list();
        team.set_group(holder);
        team.set_no(1);
        team.set_name(role.world.say(sideName(holder)));
        team.set_power(kDefenderPower);
        team.set_lv(kDefenderLevel);
        team.set_status(RA_TEAM_STATUS_BATTLE);
        team.set_pos_index(pos);
    }
    // All three sides get an entry, the holder with the full score and the others with 0, so a
    // position without a holder has three zeros.
    for (const int side : kSides) {
        auto& pair = *info.mutable_score_array()->add_array();
        pair.set_id(side);
        pair.set_value(side == holder ? info.hold_score() : 0);
    }
    return info;
}

// Works on a copy: the score and the rank are worked out anew for each reply, and the honour is
// what the record keeps from battles.
RemoteArenaGroupInfo groupInfo(Role& role) {
    auto info = role.get(kCitadelStanding);
    info.set_group(RA_GROUP_RED);
    info.set_score(heldBy(role.world, RA_GROUP_RED) * kScorePerPosition);
    // Goes up the rows from rank 2 until one asks for more than the honour, or until there is no
    // further row, which relies on the rows rising in experience. With 100 for rank 2 and 300 for
    // rank 3, an honour of 150 gives rank 2, and one of 50 leaves rank 1.
    int rank = 1;
    for (int next = 2; const auto row = korvane::csv<korvane::ServersWarMilitaryRankRow>(next); ++next) {
        if (row->exp() > info.honor()) break;
        rank = next;
    }
    info.set_military_rank(rank);
    return info;
}

// The side's number travels with its score through the sort. Only the score is compared and the
// sort is stable, so ties fall in the order of kSides. At the war's beginning green and blue hold
// three positions and red one: green is first with 300, blue second with 300, red third with 100.
RemoteArenaRankInfoList rankList(Role& role) {
    std::vector<std::pair<int, int>> sides;
    for (const int side : kSides) sides.emplace_back(heldBy(role.world, side) * kScorePerPosition, side);
    std::ranges::stable_sort(sides, std::greater{}, [](const auto& entry) { return entry.first; });
    RemoteArenaRankInfoList list;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        auto& entry = *list.add_list();
        entry.set_id(sides[i].second);
        entry.set_rank(static_cast<int>(i) + 1);
        entry.set_value(sides[i].first);
        entry.set_lv(static_cast<int>(i) + 1);
        if (sides[i].second == RA_GROUP_RED) {
            list.set_my_rank(entry.rank());
            list.set_my_value(entry.value());
        }
    }
    return list;
}

/// A battle won takes the position for the team's side and earns merit; a battle lost sends the team home. Either
/// way it recovers afterwards. Gives the merit earned.
int settle(Role& role, RemoteArenaTeam& team, bool win) {
    // Read before anything changes, as the record must name the side that was fought, and a win
    // puts the team's own side in its place.
    const int holder = mapOf(role.world).list(team.pos_index() - 1).holder();
    record(role, holder, win, static_cast<int>(role.world.now()));
    int merit = 0;
    if (win) {
        // The winning team keeps its position and recovers there.
        setHolder(role, team.pos_index(), team.group());
        auto& standing = role.get(kCitadelStanding);
        merit = kCitadelHonorPerWin;
        standing.set_honor(standing.honor() + merit);
    } else {
        // Told while the team still has its position, since tellPosition sends nothing once it is
        // 0.
        tellPosition(role, RA_TEAM_STATUS_DELETE, team);
        team.set_pos_index(0);
    }
    // With this the team is out of battle, so a second settlement of the same battle passes it by.
    // It holds for wins and losses alike, and advance makes the team ready when the time is up.
    team.set_status(RA_TEAM_STATUS_PREPARE);
    team.set_cd(role.world.now() + kCitadelRecovery);
    role.after(kCitadelRecovery, advance);
    return merit;
}

/// Left to the server, a team with a line-up takes a position that nobody holds, and one of another side when its
/// player is strong enough.
void settleBattles(Role& role) {
    // Settles all teams in battle at once, without a report from the device. Only the player's
    // total power is weighed, not the team's: against green or blue 50000 wins and 49999 loses,
    // while an unheld position falls to any team with a hero. A team without heroes loses.
    for (auto& team : *teamsOf(role).mutable_teams()->mutable_list()) {
        if (team.status() != RA_TEAM_STATUS_BATTLE) continue;
        const int holder = mapOf(role.world).list(team.pos_index() - 1).holder();
        settle(role, team, fielded(role, team.no()) && (holder == 0 || role.player().power() >= kDefenderPower));
    }
    role.push(REMOTE_ARENA_PLAYER_INFO, teamsOf(role));
}

/// A war battle played on the device settles its team by the battle's own outcome.
void afterBattle(Role& role, const Battle& battle, BattleResult& result) {
    if (battle.table_type() != TABLE_TYPE_REMOTE_CHALLENGE) return;
    const bool win = battle.report().win() != 0;
    if (result.result_rows_size() > 0) result.mutable_result_rows(0)->set_is_win(win);
    for (auto& team : *teamsOf(role).mutable_teams()->mutable_list()) {
        // The battle's target is the number of the team that fought it. The status is tested as
        // well, because settleBattles may have decided for that team in the meantime; it is then
        // neither moved nor given merit again.
        if (team.no() != battle.target_id() || team.status() != RA_TEAM_STATUS_BATTLE) continue;
        auto& merit = *result.mutable_remote_me_array()->add_array();
        merit.set_id(role.player().account_id());
        merit.set_value(settle(role, team, win));
    }
}

/// The veteran has fought a few battles, and its second team stands with two heroes and a carrier.
void seasonVeteran(Role& role) {
    // Collects the unlocked heroes and strikes out those of the first team, so that no hero stands
    // in both. If the first team has the first three of five unlocked heroes, the second gets the
    // fourth and the fifth.
    std::vector<std::int64_t> unlocked;
    for (const auto& hero : role.heroes()) {
        if (hero.unlock() != 0) unlocked.push_back(hero.id());
    }
    const auto& first = role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1);
    std::erase_if(unlocked, [&](std::int64_t id) { return std::ranges::count(first.id_heros().array(), id) > 0; });
    auto& second = role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2);
    auto& places = *second.mutable_id_heros()->mutable_array();
    // Fills places that the line-up already has and does not lengthen it. It stops at two heroes,
    // or sooner when places or heroes run out.
    for (int i = 0; i < places.size() && i < kSecondTeamHeroes && i < std::ssize(unlocked); ++i)
        places[i] = unlocked[i];
    // Takes the second carrier that the role owns, and leaves the line-up as it is when there is
    // only one or no place for it.
    if (role.carriers().size() > 1 && second.id_carriers().array_size() > 0) {
        second.mutable_id_carriers()->set_array(0, role.carriers()[1].id());
    }

    // The past battles add records and honour but do not touch the map, so what the veteran won
    // then is not held now. As record puts each entry in front, going through the table backwards
    // leaves the latest on top.
    auto& standing = role.get(kCitadelStanding);
    // The oldest first, as they were fought.
    for (const auto& past : std::views::reverse(kVeteransBattles)) {
        record(role, past.holder, past.win, static_cast<int>(role.world.now() - past.seconds_ago));
        if (past.win) standing.set_honor(standing.honor() + kCitadelHonorPerWin);
    }
}

/// A role on the map hears that the war is over when its round ends, and leaves the map.
void enterMap(Role& role) {
    advance(role);
    const auto left = secondsLeftOf(role, Activity_RemoteArena);
    auto& on_map = role.get(kCitadelOnMap);
    on_map.set_value(left ? role.world.now() + *left : 0);
    if (!left) return;
    // Entering at 1000 with 600 seconds left stores 1600. Leaving sets 0, and entering again at
    // 1200 with 400 left stores 1600 once more, so two timers are due. The first sends the message
    // and sets 0, and the second finds a different value and stays silent.
    role.after(*left, [end = on_map.value()](Role& later) {
        // Only the round in which the role stands on the map, once, and not after the role has left it.
        auto& standing = later.get(kCitadelOnMap);
        if (standing.value() != end) return;
        standing.set_value(0);
        later.push(REMOTE_ARENA_BATTLE_OVER, Int32ID());
    });
}

}  // namespace

// Gives the stored record and not a copy, refreshed from the line-ups like any call to teamsOf, so
// changes made through it last. It does not carry out marches or recoveries that have fallen due.
RemoteArenaPlayerInfo& citadelTeams(Role& role) {
    return teamsOf(role);
}

// Ties the functions above to their commands and hooks. The two march commands share one function
// and differ in the status that the team must have. A war battle can end in two ways: by
// settleBattles on the client's request, or by afterBattle when it was played on the device.
void addCitadel(Rules& rules) {
    rules.on(REMOTE_ARENA_BATTLE_ENTER_UI, enterMap);
    rules.on(REMOTE_ARENA_BATTLE_LEAVE_UI, [](Role& role) { role.get(kCitadelOnMap).set_value(0); });
    rules.on(REMOTE_ARENA_PLAYER_INFO, playerInfo);
    rules.on(REMOTE_ARENA_POS_SIMPLE_LIST, [](Role& role) { return mapOf(role.world); });
    rules.on<RemoteArenaPosCheckList>(REMOTE_ARENA_CHECK_ROAD, checkRoad);
    rules.on<RemoteArenaFastInfo>(REMOTE_ARENA_MARCH, [](Role& role, const RemoteArenaFastInfo& request) {
        return march(role, request, RA_TEAM_STATUS_CAN_MARCH);
    });
    rules.on<RemoteArenaFastInfo>(REMOTE_ARENA_BATTLE_MARCH, [](Role& role, const RemoteArenaFastInfo& request) {
        return march(role, request, RA_TEAM_STATUS_BATTLE);
    });
    rules.on<RemoteArenaFastInfo>(REMOTE_ARENA_MARCH_SPEED_UP, speedUp);
    rules.on<Int32IDValue>(REMOTE_ARENA_CLEAN_CD, cleanCd);
    rules.on(BATTLE_CLIENT_LOAD_OK_RA, settleBattles);
    rules.on<Int32ID>(REMOTE_ARENA_POS_INFO, posInfo);
    rules.on(REMOTE_ARENA_GROUP_INFO, groupInfo);
    rules.on<Int32ID>(REMOTE_ARENA_RANK_LIST, [](Role& role, const Int32ID&) { return rankList(role); });
    rules.on(REMOTE_ARENA_BATTLE_RECORD, [](Role& role) { return role.get(kCitadelRecords); });
    rules.on_battle_end.push_back(afterBattle);
    rules.on_veteran.push_back(seasonVeteran);
}

}  // namespace sandbox
