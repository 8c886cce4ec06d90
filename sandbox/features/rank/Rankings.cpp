// The leaderboards: roles ranked by a field of the player record, the ladder by rank, and the guilds; likes.

#include "sandbox/features/rank/Rankings.h"

#include <set>

#include "sandbox/Feature.h"
#include "sandbox/features/gift/Gifts.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/rank/Rankings.pb.h"

namespace sandbox {
namespace {

// Builds its ranked lists afresh on each request and stores no ranking. leaderboard picks one of
// three builders, for players, guilds or honour battles, then adds the type and label that they
// have in common. rowOf makes the row of an account's role and marks whether the viewer has liked
// it today. Guild members are ranked by their deeds, which recordGuildFeast and
// recordGuildBossDamage add to through deedsOf, where last week's boss damage is dropped. Likes
// are kept with the one who gives them and cleared each new day.
constexpr int kBoardLength = 50;
constexpr int kCoinsForALike = 1000;
constexpr int kSecondsPerDay = 24 * 60 * 60;

const Record<Likes> kLikes{"likes"};
const Record<GuildDeeds> kGuildDeeds{"guild_deeds"};

struct Board {
    TopTenTypes type;
    Words label;
    std::int32_t (PlayerInfo::*value)() const;
    /// The ladder counts from 1 at the top.
    bool lowest_first = false;
};

// The first entry also serves honorBoard, which needs some board for rowOf and then overwrites
// value_1.
const Board kBoards[] = {
    {TopTenType_Level, {"等级", "Level"}, &PlayerInfo::level},
    {TopTenType_Power, {"战力", "Power"}, &PlayerInfo::power},
    {TopTenType_Honor, {"军功", "Merit"}, &PlayerInfo::military_contribution},
    {TopTenType_Rank, {"排名", "Rank"}, &PlayerInfo::rank, true},
    {TopTenType_GiftSend, {"豪气", "Generosity"}, &PlayerInfo::gift_send_score},
    {TopTenType_GiftRecv, {"魅力", "Charm"}, &PlayerInfo::gift_recv_score},
};

/// The boards on the leaderboard screen's tabs, in their order.
const TopTenTypes kOffered[] = {TopTenType_Level, TopTenType_Power, TopTenType_Rank, TopTenType_League};
const Words kGuildLabel{"军团等级", "Guild level"};

const Words kHonorLabel{"段位", "Grade"};

// Expects the guild type, the honour type or one in kBoards, as the result of the search is
// dereferenced directly. leaderboard checks this beforehand, and kOffered holds no other type.
const Words& labelOf(TopTenTypes type) {
    if (type == TopTenType_League) return kGuildLabel;
    if (type == TopTenType_HonorBattle) return kHonorLabel;
    return std::ranges::find(kBoards, type, &Board::type)->label;
}

bool likedToday(Role& role, std::int64_t account_id) {
    const auto& liked = role.get(kLikes).account_ids();
    return std::ranges::find(liked, account_id) != liked.end();
}

TopTenSingleRcd rowOf(Role& viewer, const PlayerInfo& player, const Board& board) {
    TopTenSingleRcd row;
    row.set_account_id(player.account_id());
    row.set_player_name(player.name());
    row.set_hero_id(player.hero_id());
    row.set_level(player.level());
    row.set_vip(player.vip());
    row.set_power(player.power());
    row.set_league_name(player.league_name());
    row.set_value_1((player.*board.value)());
    row.set_voted(player.voted());
    row.set_voted_i(likedToday(viewer, player.account_id()) ? 1 : 0);
    return row;
}

TopTenMsg playerBoard(Role& role, const Board& board) {
    std::vector<TopTenSingleRcd> rows;
    for (const auto& account : role.world.accounts())
        rows.push_back(rowOf(role, role.world.role(account).player(), board));
    std::ranges::move(giftCrowd(role.world, board.type), std::back_inserter(rows));
    // A value of 0 or less means unranked. On the ladder, which sorts lowest first, a 0 would
    // otherwise stand above rank 1.
    std::erase_if(rows, [](const TopTenSingleRcd& row) { return row.value_1() <= 0; });
    if (board.lowest_first) {
        std::ranges::stable_sort(rows, std::less(), &TopTenSingleRcd::value_1);
    } else {
        std::ranges::stable_sort(rows, std::greater(), &TopTenSingleRcd::value_1);
    }

    // The role's own row is built apart from the sorted ones, so it is there even when the role
    // was filtered out or stands below the fifty shown.
    TopTenMsg reply;
    *reply.mutable_my_info() = rowOf(role, role.player(), board);
    // The role's place counts beyond the rows shown; without a score it has none.
    for (int place = 1; const auto& row : rows) {
        if (place <= kBoardLength) *reply.add_list() = row;
        if (row.account_id() == role.player().account_id()) reply.set_my_index(place);
        ++place;
    }
    return reply;
}

/// A guild's row names its head; the player's own guild is its row, and a player without one has none.
TopTenMsg guildBoard(Role& role) {
    // A copy, so the sort leaves the guilds' stored order alone.
    auto guilds = guildsOf(role.world).list();
    std::ranges::stable_sort(guilds, [](const LeagueInfo& a, const LeagueInfo& b) {
        // Level decides and exp breaks ties: level 5 with 10 exp stands above level 4 with 900.
        return std::pair(a.level(), a.exp()) > std::pair(b.level(), b.exp());
    });
    TopTenMsg reply;
    for (const auto& guild : guilds) {
        if (reply.list_size() == kBoardLength) break;
        auto& row = *reply.add_list();
        row.set_account_id(guild.league_id());
        row.set_league_name(guild.name());
        row.set_level(guild.level());
        row.set_player_name(guild.head_name());
        row.set_hero_id(guild.head_hero_id());
        row.set_value_1(guild.level());
        if (guild.league_id() == role.player().league_id()) {
            reply.set_my_index(reply.list_size());
            *reply.mutable_my_info() = row;
        }
    }
    return reply;
}

/// Those who have fought, by grade and then score; its rewards are paid at the start of each week.
TopTenMsg honorBoard(Role& role) {
    std::vector<TopTenSingleRcd> rows;
    for (const auto& account : role.world.accounts()) {
        auto& other = role.world.role(account);
        if (other.flags().honor_battle_times() == 0) continue;
        const auto& player = other.player();
        auto& row = rows.emplace_back(rowOf(role, player, kBoards[0]));
        row.set_value_1(player.honorbattle_rank());
        row.set_value_2(player.honorbattle_score());
    }
    std::ranges::stable_sort(rows, std::greater(),
                             [](const TopTenSingleRcd& row) { return std::pair(row.value_1(), row.value_2()); });
    TopTenMsg reply;
    for (const auto& row : rows) {
        if (reply.list_size() == kBoardLength) break;
        *reply.add_list() = row;
        if (row.account_id() == role.player().account_id()) {
            reply.set_my_index(reply.list_size());
            *reply.mutable_my_info() = row;
        }
    }
    // tm_wday is 0 on Sunday, so adding 6 modulo 7 turns Monday into 0 and Sunday into 6. On a
    // Wednesday weekday is 2 and the reward time lies five days after today's start; on a Monday
    // it lies seven, at the next Monday and not today.
    const int weekday = (role.world.calendar().tm_wday + 6) % 7;  // 0 on Monday
    reply.set_reward_time(role.world.dayStart() + (7 - weekday) * kSecondsPerDay);
    return reply;
}

TopTenMsg leaderboard(Role& role, const Int32ID& request) {
    const auto type = static_cast<TopTenTypes>(request.id());
    const auto* board = std::ranges::find(kBoards, type, &Board::type);
    require(board != std::end(kBoards) || type == TopTenType_League || type == TopTenType_HonorBattle,
            ERROR_REQUEST_PARAM_ERROR);
    // For the guild and honour types board is the end of kBoards, so it is dereferenced only in
    // the last branch, where the check above guarantees an entry.
    auto reply = type == TopTenType_League        ? guildBoard(role)
                 : type == TopTenType_HonorBattle ? honorBoard(role)
                                                  : playerBoard(role, *board);
    reply.set_type(type);
    reply.set_value_name_1(role.world.say(labelOf(type)));
    return reply;
}

// Lists fewer boards than leaderboard answers: merit, the two gift boards and the honour battle
// are left out here but can still be asked for by type.
TopTenTypeList boards(Role& role) {
    TopTenTypeList reply;
    for (const auto type : kOffered) {
        auto& entry = *reply.add_list();
        entry.set_type(type);
        entry.set_name(role.world.say(labelOf(type)));
    }
    return reply;
}

/// Each other player may be liked once a day; the like pays the one who gives it.
MissionRewardList like(Role& role, const Int64ID& request) {
    require(request.id() != role.player().account_id(), ERROR_REQUEST_PARAM_ERROR);
    auto& liked = role.world.role(request.id());
    require(!likedToday(role, request.id()), ERROR_TARGET_VOTED);
    role.get(kLikes).add_account_ids(request.id());
    liked.player().set_voted(liked.player().voted() + 1);
    return grant(role, REWARD_TYPE_MONEY, kCoinsForALike);
}

// Gives the same number on every day of a week, which lets deedsOf use it as the week's key. On a
// Thursday weekday is 3, so three days are taken from today's start.
int weekStart(World& world) {
    const int weekday = (world.calendar().tm_wday + 6) % 7;  // 0 on Monday
    return world.dayStart() - weekday * kSecondsPerDay;
}

// Renews the week on access, so a member who has been away shows 0 boss damage rather than an
// earlier week's. A new record's boss_week of 0 differs as well and is set here. feast_coins are
// left alone and add up across weeks.
GuildDeeds& deedsOf(Role& role) {
    auto& deeds = role.get(kGuildDeeds);
    if (deeds.boss_week() != weekStart(role.world)) {
        deeds.set_boss_damage(0);
        deeds.set_boss_week(weekStart(role.world));
    }
    return deeds;
}

/// The members of the role's guild, the best first; one without a guild has no such ranking.
BossDamageTopResp memberRanking(Role& role, int (GuildDeeds::*value)() const) {
    const auto guild = role.player().league_id();
    require(guild != 0, ERROR_LEAGUE_BATTLE_NO_LEAGUE);
    std::vector<AccountIDNameNum> rows;
    for (const auto& account : role.world.accounts()) {
        auto& member = role.world.role(account);
        if (member.player().league_id() != guild) continue;
        auto& row = rows.emplace_back();
        row.set_account_id(member.player().account_id());
        row.set_name(member.player().name());
        // Read through deedsOf and not from the record, so that each member's damage is this
        // week's. Members with 0 are listed too.
        row.set_num((deedsOf(member).*value)());
    }
    std::ranges::stable_sort(rows, std::greater(), &AccountIDNameNum::num);
    BossDamageTopResp reply;
    for (auto& row : rows) *reply.mutable_damage_list()->add_list() = std::move(row);
    return reply;
}

/// The guilds by their war score.
LeagueBattleRankInfoList warRanking(Role& role) {
    auto guilds = guildsOf(role.world).list();
    std::ranges::stable_sort(guilds, std::greater(), &LeagueInfo::total_score);
    LeagueBattleRankInfoList reply;
    for (const auto& guild : guilds) {
        auto& row = *reply.add_list();
        // Taken after the row was added, so ranks start at 1. Guilds of equal score get successive
        // ranks in their stored order, and the list is not cut at kBoardLength.
        row.set_rank(reply.list_size());
        row.set_id(guild.league_id());
        row.set_name(guild.name());
        row.set_value(guild.total_score());
        row.set_lv(guild.level());
        if (guild.league_id() == role.player().league_id()) {
            reply.set_my_rank(row.rank());
            reply.set_my_value(row.value());
        }
    }
    return reply;
}

}  // namespace

void recordGuildFeast(Role& role, int coins) {
    auto& deeds = deedsOf(role);
    deeds.set_feast_coins(deeds.feast_coins() + coins);
}

// Must go through deedsOf: damage added to a record of an earlier week would be wiped with the old
// sum at the next access.
void recordGuildBossDamage(Role& role, int damage) {
    auto& deeds = deedsOf(role);
    deeds.set_boss_damage(deeds.boss_damage() + damage);
}

void addRankings(Rules& rules) {
    rules.on(LEAGUE_EAT_COIN_LIST, [](Role& role) { return memberRanking(role, &GuildDeeds::feast_coins); });
    rules.on(LEAGUE_BOSS_WEEK_RANK, [](Role& role) { return memberRanking(role, &GuildDeeds::boss_damage); });
    rules.on(LEAGUE_BATTLE_RANK_LIST, warRanking);
    rules.on(TOPTEN_GET_TYPES, boards);
    rules.on<Int32ID>(TOPTEN_GET_LIST, leaderboard);
    rules.on<Int64ID>(TOPTEN_VOTE, like);
    // likedToday checks no date, so emptying the list here is what lets a player be liked again.
    // The liked player's voted count stays.
    rules.on_new_day.push_back([](Role& role) { role.get(kLikes).Clear(); });
}

}  // namespace sandbox
