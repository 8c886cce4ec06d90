// The guild's feast and its meeting.
//
// The feast: the first battle of the day is free; each one after it is paid for first, with a portion of food (one
// point of energy) or with diamonds, and a payment stands for one battle. The meeting: five seats that members take
// in turn or fill with robots; the fifth seat ends it and every member who sat gets its coins and honour.

#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Chat.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/rank/Rankings.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

constexpr int kFoodCost = 1;  // energy
constexpr int kDiamondCost = 15;
constexpr int kPayFood = 1;
constexpr int kPayDiamonds = 2;
constexpr int kSeats = 5;
constexpr int kMeetingCoins = 30000;
constexpr int kMeetingHonour = 200;
constexpr int kRobotCost = 20;  // diamonds

bool isFeast(int stage_id) {
    const auto stage = csv<EnemyTeamRow>(stage_id);
    return stage && stage->type() == PASS_TYPE_EAT_COIN;
}

Int32ID payForFeast(Role& role, const Int32ID& request) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    require(request.id() == kPayFood || request.id() == kPayDiamonds, ERROR_REQUEST_PARAM_ERROR);
    auto& membership = role.get(kMembership);
    // A payment not yet fought for is not charged twice.
    if (membership.eat_coin() > 0 && membership.eat_coin_pay() == 0) {
        if (request.id() == kPayFood) {
            pay(role, REWARD_TYPE_ENERGY, kFoodCost);
        } else {
            pay(role, REWARD_TYPE_POINT, kDiamondCost);
        }
        membership.set_eat_coin_pay(1);
    }
    return request;
}

void checkFeastBattle(Role& role, const Battle& battle) {
    if (!isFeast(battle.stage())) return;
    require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    auto& membership = role.get(kMembership);
    require(membership.eat_coin() <= 0 || membership.eat_coin_pay() > 0, ERROR_HAOHANYAN_FOOD_NOT_ENOUGH);
    if (membership.eat_coin() > 0) membership.set_eat_coin_pay(membership.eat_coin_pay() - 1);
    membership.set_eat_coin(std::max(membership.eat_coin(), 0) + 1);
}

void settleFeastBattle(Role& role, const Battle& battle, BattleResult& result) {
    if (!isFeast(battle.stage()) || result.result_rows_size() == 0) return;
    const auto& row = result.result_rows(0);
    if (row.is_win()) recordGuildFeast(role, std::max(row.pick_money(), row.money()));
}

// The meeting.

Guild& meetingOf(Role& role) {
    const auto league_id = role.player().league_id();
    require(league_id != 0, ERROR_LEAGUE_NOT_IN);
    return guildStateOf(role.world, league_id);
}

bool seated(const Guild& guild, std::int64_t account_id) {
    return std::ranges::any_of(guild.seats(), [&](const PlayerOrRobot& seat) {
        return seat.has_player_info() && seat.player_info().account_id() == account_id;
    });
}

/// The role that asks is the one in hand; the others are fetched from the world.
Role& memberOf(Role& role, std::int64_t account_id) {
    return account_id == role.player().account_id() ? role : role.world.role(account_id);
}

void tellMembers(Role& role, const Guild& guild, int cmd, const google::protobuf::Message& body) {
    for (const auto member : guild.members()) memberOf(role, member).push(cmd, body);
}

void finishMeeting(Role& role, Guild& guild) {
    for (const auto& seat : guild.seats()) {
        if (!seat.has_player_info()) continue;
        auto& sitter = memberOf(role, seat.player_info().account_id());
        grant(sitter, {{REWARD_TYPE_MONEY, kMeetingCoins}, {REWARD_TYPE_PRESITGE, kMeetingHonour}});
    }
    guild.clear_seats();
    StringKey finish;
    finish.set_key("finish");
    tellMembers(role, guild, LEAGUE_CHUEWUJIN_FINISH_NOTIFY, finish);
}

void takeSeat(Role& role, Guild& guild, PlayerOrRobot seat) {
    require(guild.seats_size() < kSeats, ERROR_LEAGUE_CHUE_STATUS);
    *guild.add_seats() = seat;
    tellMembers(role, guild, LEAGUE_CHUEWUJIN_JOIN_NOTIFY, seat);
    if (guild.seats_size() >= kSeats) finishMeeting(role, guild);
}

PlayerOrRobotList meetingSeats(Role& role) {
    PlayerOrRobotList list;
    *list.mutable_list() = meetingOf(role).seats();
    return list;
}

/// Opens a meeting, or joins the one under way.
void joinMeeting(Role& role) {
    auto& guild = meetingOf(role);
    require(!seated(guild, role.player().account_id()), ERROR_LEAGUE_CHUE_STATUS);
    PlayerOrRobot seat;
    *seat.mutable_player_info() = cardOf(role);
    seat.set_chuewujin_status(1);
    takeSeat(role, guild, seat);
}

/// Only a member at the table may fill a seat with a robot, for diamonds.
void addRobot(Role& role) {
    auto& guild = meetingOf(role);
    require(seated(guild, role.player().account_id()), ERROR_LEAGUE_CHUE_STATUS);
    require(guild.seats_size() < kSeats, ERROR_LEAGUE_CHUE_STATUS);
    pay(role, REWARD_TYPE_POINT, kRobotCost);
    PlayerOrRobot seat;
    seat.set_chuewujin_status(1);
    takeSeat(role, guild, seat);
}

/// Calls the guild to the table in the guild's chat; the caller's client waits for no answer.
void callMeeting(Role& role) {
    const auto league_id = role.player().league_id();
    if (league_id == 0 || !seated(guildStateOf(role.world, league_id), role.player().account_id())) return;
    postInChat(role, CHAT_CHANNEL_GUILD,
               role.world.say({"军团集会开始了，快来入座！", "The guild meets now: take a seat!"}),
               CHAT_LINK_LEAGUE_MEET_CALL, 0);
}

}  // namespace

void addLeagueGatherings(Rules& rules) {
    rules.on<Int32ID>(LEAGUE_EAT_COIN_PAY, payForFeast);
    rules.on_battle_start.push_back(checkFeastBattle);
    rules.on_battle_end.push_back(settleFeastBattle);
    rules.on_new_day.push_back([](Role& role) {
        auto& membership = role.get(kMembership);
        membership.set_eat_coin(0);
        membership.set_eat_coin_pay(0);
    });
    rules.on(LEAGUE_CHUEWUJIN_MEMBERS, meetingSeats);
    rules.on(LEAGUE_CHUEWUJIN, joinMeeting);
    rules.on(LEAGUE_CHUEWUJIN_ROBOT, addRobot);
    rules.on(LEAGUE_CHUEWUJIN_CALL, callMeeting);
    rules.on(LEAGUE_CHUEWUJIN_EXIT_UI, [](Role&) {});
}

}  // namespace sandbox
