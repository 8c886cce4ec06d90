/*
 * Runs wars between two guilds, from sign-up and matching to scoring and rewards, all kept in one
 * world record. An officer's sign-up creates the war with both sides; members then take seats in
 * houses, and each seat taken sets a timer that starts a battle with the first enemy in the same
 * house. The end of that battle moves points and seats and tells the players who have the war
 * screen open. Most entry points first settle a war whose time is up, and since settling erases it
 * from the record, a war pointer has to be looked up after that step, not before.
 */
#include "sandbox/features/league/GuildWar.h"

#include <algorithm>

#include "app/comm/GuildGames.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/GuildWar.pb.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Battles.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

// One record for the whole world: it holds the list of wars and the held flag that stops them from
// ending on the clock.
inline const Record<GuildWars> kGuildWars{"guild_wars"};

// These hours are sent to the client by config; a war's own start and end come from
// kWarReadySeconds and kWarSeconds, counted from the sign-up.
constexpr int kBeginHour = 10;
constexpr int kEndHour = 23;
constexpr int kEndMinute = 30;
using korvane::GuildGames::kHouses;
// Serves both as the stage given to beginBattle and as the enemy team id of the table sent to the
// client.
constexpr int kWarGround = 8005;
constexpr int kMatchSeconds = 2;
// Added to the time left before the war starts, so a seated player's battle comes this long after
// the start, or after sitting down if the war has begun.
constexpr int kPairSeconds = 5;
constexpr int kCooldownSeconds = 30;
constexpr int kPointsPerWin = 10;
// Weight of each house, indexed by house number less one. A win in house 1 is worth 10 * 3 = 30
// points, in house 4 it is 10 * 1 = 10.
constexpr int kSecScore[kHouses] = {3, 2, 2, 1, 1};
/// How many of the enemy's bots sit in each house when the war is matched.
constexpr int kEnemySeats[kHouses] = {1, 1, 2, 1, 1};

// Finds the war from either guild's id, the one that signed up or its enemy. The pointer leads
// into the stored record, so it must not be used once settle has erased the war. Id 0 means no
// guild and gives null.
GuildWar* warOf(World& world, std::int64_t league_id) {
    if (league_id == 0) return nullptr;
    for (auto& war : *world.get(kGuildWars).mutable_wars()) {
        if (war.league_id() == league_id || war.enemy_id() == league_id) return &war;
    }
    return nullptr;
}

BattleLeagueInfo* sideOf(GuildWar& war, std::int64_t league_id) {
    for (auto& side : *war.mutable_sides()->mutable_list()) {
        if (side.league_id() == league_id) return &side;
    }
    return nullptr;
}

// Houses count from 1 and the list from 0. The caller must have checked the range; sideFor adds
// the houses in order, which is what makes house - 1 the right index.
LeagueBattlePos& houseOf(BattleLeagueInfo& side, int house) {
    return *side.mutable_pos_list()->mutable_list(house - 1);
}

// A snapshot taken when the player sits down: a level or power gained afterwards does not show in
// the seat.
LeagueBattlePlayer seatOf(Role& role) {
    LeagueBattlePlayer player;
    const auto& record = role.player();
    player.set_account_id(record.account_id());
    player.set_league_id(record.league_id());
    player.set_name(record.name());
    player.set_lv(record.level());
    player.set_power(static_cast<int>(record.power()));
    player.set_hero_id(record.hero_id());
    return player;
}

/// The house in which the player sits, or 0.
int seatedIn(BattleLeagueInfo& side, std::int64_t account_id) {
    for (const auto& pos : side.pos_list().list()) {
        for (const auto& player : pos.player_list().list()) {
            if (player.account_id() == account_id) return pos.index();
        }
    }
    return 0;
}

void unseat(BattleLeagueInfo& side, std::int64_t account_id) {
    for (auto& pos : *side.mutable_pos_list()->mutable_list()) {
        auto& players = *pos.mutable_player_list()->mutable_list();
        // Goes backwards, so that erasing an element does not shift the ones still to be looked
        // at.
        for (int i = players.size() - 1; i >= 0; --i) {
            if (players[i].account_id() == account_id) players.erase(players.begin() + i);
        }
    }
}

// Raises the side's total and the member's own share together, so the shares add up to the total.
// A member's entry is made the first time he scores.
void addScore(BattleLeagueInfo& side, std::int64_t account_id, int points) {
    side.set_score(side.score() + points);
    for (auto& entry : *side.mutable_member_scores()->mutable_array()) {
        if (entry.id() == account_id) return entry.set_value(entry.value() + points);
    }
    auto& entry = *side.mutable_member_scores()->add_array();
    entry.set_id(account_id);
    entry.set_value(points);
}

// Builds a side with every house present and empty. The war's start time must be set before this
// call, because it is copied into the side.
BattleLeagueInfo sideFor(World& world, const LeagueInfo& guild, const GuildWar& war) {
    BattleLeagueInfo side;
    side.set_league_id(guild.league_id());
    side.set_league_name(guild.name());
    side.set_lv(guild.level());
    side.set_start_time(war.start_time());
    // takeSeat checks the requested house against this number, so all houses are open from the
    // beginning.
    side.set_open_pos(kHouses);
    for (int house = 1; house <= kHouses; ++house) {
        auto& pos = *side.mutable_pos_list()->add_list();
        pos.set_league_id(guild.league_id());
        pos.set_index(house);
        pos.set_max_num(korvane::GuildGames::seatsOf(house));
        pos.set_sec_score(kSecScore[house - 1]);
    }
    (void)world;
    return side;
}

// Watchers of both guilds share one list, so each push reaches the two sides alike.
void tellWatchers(World& world, GuildWar& war, int cmd, const google::protobuf::Message& body) {
    for (const auto id : war.watchers()) world.role(id).push(cmd, body);
}

void tellSide(World& world, GuildWar& war, const BattleLeagueInfo& side) {
    BattleLeagueInfoList push;
    *push.add_list() = side;
    tellWatchers(world, war, LEAGUE_BATTLE_LIST_CHANGE_NOTIFY, push);
}

// Sends just the ids and scores, without the houses; a change of seats goes out through tellSide
// instead.
void tellScores(World& world, GuildWar& war) {
    BattleLeagueInfoList push;
    for (const auto& side : war.sides().list()) {
        auto& entry = *push.add_list();
        entry.set_league_id(side.league_id());
        entry.set_score(side.score());
        *entry.mutable_member_scores() = side.member_scores();
    }
    tellWatchers(world, war, LEAGUE_BATTLE_SCORE_NOTIFY, push);
}

// Searches the guilds' public records; the member lists are in the separate guilds() list, which
// is why settle and signUp use both.
LeagueInfo* recordOf(World& world, std::int64_t league_id) {
    for (auto& guild : *guildsOf(world).mutable_list()) {
        if (guild.league_id() == league_id) return &guild;
    }
    return nullptr;
}

/// The guild's record says whether it is at war, for its hub to list the war first.
void markAtWar(World& world, std::int64_t league_id, bool at_war) {
    if (auto* record = recordOf(world, league_id)) record->set_in_league_battle(at_war);
}

void tellLine(World& world, GuildWar& war, int house, const std::string& line) {
    LeagueBattleMsg msg;
    msg.set_pos(house);
    msg.set_msg(line);
    tellWatchers(world, war, LEAGUE_BATTLE_MSG, msg);
}

/// The war is over: every member of both guilds hears the outcome, and those of the winner earn more.
void settle(World& world, std::int64_t league_id) {
    // The id must be that of the guild that signed up, since the enemy's id is not compared here.
    // Callers pass war->league_id() for this reason.
    auto& wars = *world.get(kGuildWars).mutable_wars();
    const auto at = std::ranges::find_if(wars, [&](const GuildWar& war) { return war.league_id() == league_id; });
    if (at == wars.end()) return;
    // Copied because the erase below destroys the stored war, while its sides are still needed for
    // the results.
    const GuildWar war = *at;
    wars.erase(at);
    markAtWar(world, war.league_id(), false);
    markAtWar(world, war.enemy_id(), false);
    // The outcome compares two sides; with fewer, the war just ends without rewards.
    if (war.sides().list_size() < 2) return;
    for (const auto& guild : guildsOf(world).guilds()) {
        const auto* mine = &war.sides().list(0);
        const auto* theirs = &war.sides().list(1);
        // Turns the pair round for the second guild, so that mine is the guild in hand. For a
        // guild outside the war nothing matches and the next line skips it.
        if (guild.league_id() == theirs->league_id()) std::swap(mine, theirs);
        if (guild.league_id() != mine->league_id()) continue;
        // 1 is a win, 0 a loss and 2 a draw: 60 against 30 gives 1 to the first guild and 0 to the
        // other, 30 against 30 gives 2 to both.
        const int outcome = mine->score() > theirs->score() ? 1 : mine->score() < theirs->score() ? 0 : 2;
        // The war's points join the guild's own, by which the war ranking orders the guilds.
        auto* record = recordOf(world, guild.league_id());
        if (!record) continue;
        record->set_total_score(record->total_score() + mine->score());
        // A draw breaks the winning streak just as a loss does.
        record->set_continuous_win(outcome == 1 ? record->continuous_win() + 1 : 0);
        for (const auto id : guild.members()) {
            auto& member = world.role(id);
            LeagueBattleResult result;
            result.set_is_win(outcome);
            result.set_league_id(mine->league_id());
            result.set_league_name(mine->league_name());
            result.set_score(mine->score());
            result.set_total_score(record->total_score());
            result.set_continuous_win(record->continuous_win());
            result.set_continuous_score(0);
            // What the guild is weighed by when a war is matched: its recent results, here its war points in all.
            result.set_match_weight(record->total_score());
            // A member who never scored has no entry, and his own score is left unset.
            for (const auto& entry : mine->member_scores().array()) {
                if (entry.id() == id) result.set_self_score(entry.value());
            }
            // 200 for a win, 120 for a draw, 80 for a loss. The coins below know two steps only: a
            // draw pays the same 20000 as a loss.
            const int contribution = outcome == 1 ? 200 : outcome == 2 ? 120 : 80;
            result.set_contribution(contribution);
            auto& membership = member.get(kMembership);
            membership.set_contribution(membership.contribution() + contribution);
            *result.mutable_rewards() = grant(member, {{REWARD_TYPE_MONEY, outcome == 1 ? 50000 : 20000}});
            member.push(LEAGUE_BATTLE_RESULT, result);
        }
    }
}

// While wars are held this does nothing, even past the end time; after the hold is lifted, the
// next call settles the war. Calling it again for a settled war is harmless, as warOf no longer
// finds it.
void settleIfOver(World& world, std::int64_t league_id) {
    if (world.get(kGuildWars).held()) return;
    if (auto* war = warOf(world, league_id); war && world.now() >= war->end_time()) settle(world, war->league_id());
}

void fight(World& world, std::int64_t account_id);

void pairLater(World& world, const GuildWar& war, std::int64_t account_id) {
    // With 40 seconds left before the start the wait is 40 + 5 = 45; once the war has begun the
    // difference is negative, counts as 0, and the wait is 5.
    const int wait = std::max(war.start_time() - world.now(), 0) + kPairSeconds;
    // The timer keeps the account id and not the war, which may be settled before it fires; fight
    // looks everything up again.
    world.after(wait, [account_id](World& later) { fight(later, account_id); });
}

/// A seated player meets the first of the enemy in his house, when the war has begun.
void fight(World& world, std::int64_t account_id) {
    auto& role = world.role(account_id);
    const auto league_id = role.player().league_id();
    // Must come before warOf, because settling erases the war and would leave the pointer
    // dangling.
    settleIfOver(world, league_id);
    auto* war = warOf(world, league_id);
    if (!war || world.now() < war->start_time()) return;
    auto* mine = sideOf(*war, league_id);
    auto* theirs = sideOf(*war, league_id == war->league_id() ? war->enemy_id() : war->league_id());
    if (!mine || !theirs) return;
    const int house = seatedIn(*mine, account_id);
    // The player may have left his seat, or been driven from it, since the timer was set.
    if (house == 0) return;
    const auto& enemies = houseOf(*theirs, house).player_list().list();
    if (enemies.empty()) return;
    // The id is copied, as the seat it comes from can change later; afterBattle takes the enemy
    // from battle.target_id().
    const auto enemy_id = enemies[0].account_id();
    const int key = beginBattle(role, kWarGround, TABLE_TYPE_LEAGUE_BATTLE, enemy_id);
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_LEAGUE_BATTLE);
    table.set_enemy_team_id(kWarGround);
    table.set_key(key);
    table.set_max_players(2);
    table.set_create_time(world.now());
    *table.mutable_players()->add_list() = battleSide(role, BATTLE_LIST_TYPE_LEAGUE_BATTLE, 1);
    auto& enemy = world.role(enemy_id);
    *table.mutable_players()->add_list() = battleSide(enemy, BATTLE_LIST_TYPE_LEAGUE_BATTLE, 2);
    // The player alone gets this push; the enemy joins the table as its second side without being
    // told here.
    role.push(BATTLE_BEGIN_LOAD, table);
}

/// A war battle has ended: a win drives the enemy out of the house, a loss sends the player out to cool down.
void afterBattle(Role& role, const Battle& battle, BattleResult& result) {
    // This hook runs for battles of other kinds too, so they are let through untouched.
    if (battle.table_type() != TABLE_TYPE_LEAGUE_BATTLE) return;
    const bool win = battle.report().win() != 0;
    // Set before the war is looked up: a battle that outlasts its war still shows who won, but
    // brings no points. The result must already have its first row.
    result.mutable_result_rows(0)->set_is_win(win);
    auto& world = role.world;
    const auto league_id = role.player().league_id();
    auto* war = warOf(world, league_id);
    if (!war) return;
    auto* mine = sideOf(*war, league_id);
    auto* theirs = sideOf(*war, league_id == war->league_id() ? war->enemy_id() : war->league_id());
    if (!mine || !theirs) return;
    const auto account_id = role.player().account_id();
    const int house = seatedIn(*mine, account_id);
    const auto enemy_id = battle.target_id();
    // A player no longer seated scores nothing and costs nothing, because the house sets the worth
    // of the battle.
    if (house == 0) return;
    // For house 2 this is 10 * 2 = 20 points. The same amount goes to the enemy if the player
    // loses.
    const int points = kPointsPerWin * kSecScore[house - 1];
    auto& enemy_role = world.role(enemy_id);
    const auto& enemy = enemy_role.player();
    result.set_league_score(win ? points : 0);
    result.mutable_result_rows(0)->set_league_name(mine->league_name());
    // The scoreboard has the other group's half too: the enemy met in the house.
    auto& enemy_row = *result.add_result_rows() = plainRow(enemy_role);
    // Matches the 2 given to the enemy's side when fight built the table.
    enemy_row.set_group(2);
    enemy_row.set_is_win(!win);
    enemy_row.set_league_name(theirs->league_name());
    const auto name = role.player().name();
    if (win) {
        addScore(*mine, account_id, points);
        unseat(*theirs, enemy_id);
        tellSide(world, *war, *theirs);
        tellLine(
            world, *war, house,
            world.say({"<g>" + name + "<w>击败了<r>" + enemy.name() + "<w>，军团积分+" + std::to_string(points),
                       "<g>" + name + "<w> beat <r>" + enemy.name() + "<w>: +" + std::to_string(points) + " points"}));
    } else {
        addScore(*theirs, enemy_id, points);
        unseat(*mine, account_id);
        // At time 1000 this forbids a new seat until 1030. An enemy driven out by a win gets no
        // cooldown.
        role.flags().set_league_battle_cd(world.now() + kCooldownSeconds);
        tellSide(world, *war, *mine);
        tellLine(
            world, *war, house,
            world.say({"<r>" + enemy.name() + "<w>击败了<g>" + name, "<r>" + enemy.name() + "<w> beat <g>" + name}));
    }
    tellScores(world, *war);
}

LeagueBattleOpenConfig config(Role& role) {
    settleIfOver(role.world, role.player().league_id());
    LeagueBattleOpenConfig reply;
    for (int day = 1; day <= 7; ++day) reply.mutable_open_days()->add_array(day);
    reply.set_begin_hour(kBeginHour);
    reply.set_begin_min(0);
    reply.set_end_hour(kEndHour);
    reply.set_end_min(kEndMinute);
    const auto* war = warOf(role.world, role.player().league_id());
    // The comparison is strict, so the war counts as battling from the very second of its start
    // time.
    reply.set_status(!war                                   ? LB_STATUS_NOT_IN
                     : role.world.now() < war->start_time() ? LB_STATUS_PREPARE
                                                            : LB_STATUS_BATTLING);
    if (war) reply.set_status_time(war->start_time());
    return reply;
}

LeagueBattleOpenConfig signUp(Role& role) {
    auto& world = role.world;
    const auto league_id = role.player().league_id();
    require(league_id != 0, ERROR_LEAGUE_BATTLE_NO_LEAGUE);
    require(role.player().league_pos() != LEAGUE_POS_COMMON, ERROR_LEAGUE_NO_PRIVILEGE);
    // Clears away a finished war first, so that it does not block the new sign-up.
    settleIfOver(world, league_id);
    require(!warOf(world, league_id), ERROR_LEAGUE_BATTLE_ALREADY_IN);
    const auto& leagues = guildsOf(world);
    const LeagueInfo* own = nullptr;
    const LeagueInfo* enemy = nullptr;
    for (const auto& guild : leagues.list()) {
        if (guild.league_id() == league_id) {
            // Takes the first other guild in the list that is not at war; later ones are not
            // weighed against it.
            own = &guild;
        } else if (!enemy && !warOf(world, guild.league_id())) {
            enemy = &guild;
        }
    }
    require(own && enemy, ERROR_LEAGUE_BATTLE_TIME_ERROR);
    // The times are filled in before the sides because sideFor reads them. The signing guild is
    // added first and the enemy second, an order the seating below relies on with index 1.
    auto& war = *world.get(kGuildWars).add_wars();
    war.set_league_id(league_id);
    war.set_enemy_id(enemy->league_id());
    war.set_start_time(world.now() + kWarReadySeconds);
    war.set_end_time(war.start_time() + kWarSeconds);
    *war.mutable_sides()->add_list() = sideFor(world, *own, war);
    *war.mutable_sides()->add_list() = sideFor(world, *enemy, war);
    markAtWar(world, league_id, true);
    markAtWar(world, enemy->league_id(), true);
    // The enemy's members take their seats at once, the head last.
    for (const auto& guild : leagues.guilds()) {
        if (guild.league_id() != enemy->league_id()) continue;
        auto& side = *war.mutable_sides()->mutable_list(1);
        // Counts down from the last member. With four members, house 1 gets index 3, house 2 gets
        // index 2, house 3 gets 1 and 0, and the remaining houses stay empty.
        int member = guild.members_size() - 1;
        for (int house = 1; house <= kHouses; ++house) {
            for (int seat = 0; seat < kEnemySeats[house - 1] && member >= 0; ++seat, --member) {
                *houseOf(side, house).mutable_player_list()->add_list() = seatOf(world.role(guild.members(member)));
            }
        }
    }
    const auto account_id = role.player().account_id();
    world.after(kMatchSeconds, [account_id](World& later) { later.role(account_id).push(LEAGUE_BATTLE_MATCH_NOTIFY); });
    // The war ends on the clock, whoever is watching: its members hear the result without asking for anything. A war
    // signed up later is not yet over, and stays.
    world.after(kWarReadySeconds + kWarSeconds, [league_id](World& later) { settleIfOver(later, league_id); });
    return config(role);
}

BattleLeagueInfoList warList(Role& role) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_BATTLE_NO_LEAGUE);
    settleIfOver(role.world, role.player().league_id());
    const auto* war = warOf(role.world, role.player().league_id());
    return war ? war->sides() : BattleLeagueInfoList{};
}

void enterUi(Role& role) {
    auto* war = warOf(role.world, role.player().league_id());
    const auto id = role.player().account_id();
    // The search keeps a player who opens the screen twice from being listed twice and getting
    // each push double.
    if (war && std::ranges::find(war->watchers(), id) == war->watchers().end()) war->add_watchers(id);
}

void leaveUi(Role& role) {
    auto* war = warOf(role.world, role.player().league_id());
    if (!war) return;
    auto& watchers = *war->mutable_watchers();
    const auto id = role.player().account_id();
    for (int i = watchers.size() - 1; i >= 0; --i) {
        if (watchers[i] == id) watchers.erase(watchers.begin() + i);
    }
}

// Also returns a war that is still in its preparation time, so seats can be taken before the
// start. A war past its end is settled first and then refused as absent.
GuildWar& runningWar(Role& role) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_BATTLE_NO_LEAGUE);
    settleIfOver(role.world, role.player().league_id());
    return *require(warOf(role.world, role.player().league_id()), ERROR_LEAGUE_BATTLE_NOT_IN);
}

void takeSeat(Role& role, const Int32ID& request) {
    auto& war = runningWar(role);
    auto& side = *require(sideOf(war, role.player().league_id()), ERROR_LEAGUE_BATTLE_NOT_IN);
    const int house = request.id();
    require(house >= 1 && house <= side.open_pos(), ERROR_LEAGUE_BATTLE_POS_NOT_OPEN);
    require(role.flags().league_battle_cd() <= role.world.now(), ERROR_LEAGUE_BATTLE_CD);
    const auto account_id = role.player().account_id();
    // One seat per player: he must leave his house before he can sit in another.
    require(seatedIn(side, account_id) == 0, ERROR_LEAGUE_BATTLE_ALREADY_IN_1);
    auto& players = *houseOf(side, house).mutable_player_list();
    require(players.list_size() < korvane::GuildGames::seatsOf(house), ERROR_LEAGUE_BATTLE_POS_FULL);
    *players.add_list() = seatOf(role);
    tellSide(role.world, war, side);
    pairLater(role.world, war, account_id);
}

void leaveSeat(Role& role, const Int32ID& request) {
    auto& war = runningWar(role);
    auto& side = *require(sideOf(war, role.player().league_id()), ERROR_LEAGUE_BATTLE_NOT_IN);
    const auto account_id = role.player().account_id();
    // seatedIn gives 0 for a player without a seat, so without the lower bound a request for house
    // 0 would pass.
    require(request.id() >= 1 && seatedIn(side, account_id) == request.id(), ERROR_LEAGUE_BATTLE_POS);
    unseat(side, account_id);
    // The battle timer is not cancelled; if the player is still unseated when it fires, fight
    // finds no house and stops.
    tellSide(role.world, war, side);
}

/// A diamond for each second of the cooldown left.
void cleanCooldown(Role& role) {
    const auto left = role.flags().league_battle_cd() - role.world.now();
    require(left > 0, ERROR_LEAGUE_BATTLE_NO_CD);
    // With the cooldown ending at 130 and the time at 118, the price is 12 diamonds.
    pay(role, REWARD_TYPE_POINT, left);
    role.flags().set_league_battle_cd(0);
}

}  // namespace

void settleGuildWarIfOver(World& world, std::int64_t league_id) {
    settleIfOver(world, league_id);
}

// Sets the flag alone: lifting the hold does not itself settle wars that ran out meanwhile.
void holdGuildWars(World& world, bool held) {
    world.get(kGuildWars).set_held(held);
}

// Ends the war at once with the scores as they stand, whatever the clock or the held flag says,
// and pays out as usual. Either guild's id will do.
void endGuildWar(World& world, std::int64_t league_id) {
    if (auto* war = warOf(world, league_id)) settle(world, war->league_id());
}

void addGuildWar(Rules& rules) {
    rules.on(LEAGUE_BATTLE_GET_CONFIG, config);
    rules.on(LEAGUE_BATTLE_PART_IN, signUp);
    rules.on(LEAGUE_BATTLE_LIST_GET, warList);
    rules.on(LEAGUE_BATTLE_ENTER_UI, enterUi);
    rules.on(LEAGUE_BATTLE_LEAVE_UI, leaveUi);
    rules.on<Int32ID>(LEAGUE_BATTLE_PART_IN_PLAYER, takeSeat);
    rules.on<Int32ID>(LEAGUE_BATTLE_CANCEL_PLAYER, leaveSeat);
    rules.on(LEAGUE_BATTLE_CLEAN_CD, cleanCooldown);
    // Joins the hook list shared by all features, which is why afterBattle checks the table type
    // first.
    rules.on_battle_end.push_back(afterBattle);
}

}  // namespace sandbox
