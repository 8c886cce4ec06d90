// The arena ladder: ranks that roles hold, the others held by the computer, and challenges fought on the device.

#include <algorithm>
#include <map>

#include "app/comm/ArenaRules.h"
#include "app/comm/Bits.h"
#include "app/csv/rows/ArenaBestRewardsRow.h"
#include "app/csv/rows/ArenaNpcRow.h"
#include "app/csv/rows/ArenaProtectRow.h"
#include "app/csv/rows/ArenaRankRewardsRow.h"
#include "app/csv/rows/ArenaScoreRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/arena/Ladder.pb.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

using namespace korvane;

// Held per role, newest first. keepRecord does the writing and the trimming; the message-get
// handler copies the list out as it stands.
const Record<ArenaLog> kArenaLog{"arena_log"};
// Ties a challenge to its outcome: challenge fills it, settle checks it against the finished
// battle and clears it. A role has one slot, so a later challenge overwrites a fight that was not
// settled.
const Record<LadderFight> kLadderFight{"ladder_fight"};
/// The last 21:00 that the role's rank has been paid for.
const Record<Int32Value> kLadderPaid{"ladder_paid"};

/// The ground that every ladder fight is fought on.
constexpr int kLadderGround = 8001;
constexpr int kOpponents = 4;
constexpr int kKeptRecords = 20;
/// The bots stand three ranks apart from here down, the strongest first, so that a newcomer meets them.
/// Half the bots hold the top of the ladder, so that its board starts at the first place, and half wait near its
/// foot, where a newcomer meets them; each a few places apart.
constexpr int kBotTopRank = 1;
constexpr int kBotFootRank = kArenaLadderSize - 100;
// Bot 1 takes rank 1, bot 2 rank 4, bot 3 rank 7; the second half steps the same way from
// kBotFootRank.
constexpr int kBotSpacing = 3;
// Points are added to arena_score, which claimScore measures milestones against. A lost fight
// still earns one.
constexpr int kWinPoints = 2;
constexpr int kLossPoints = 1;
/// The ladder pays each rank its band's rewards at 21:00, by mail.
constexpr int kPayHour = 21;
constexpr int kDay = 24 * 3600;
constexpr int kOwnGroup = 1;
constexpr int kRivalGroup = 2;

using Holders = std::map<int, std::int64_t>;

// Built afresh from the roles on each call, so there is no second table to keep in step with the
// players' own ranks. Rank 0 means not yet seated and is left out. The map is ordered by rank,
// which the backward search in opponentRanks relies on.
Holders holdersOf(World& world) {
    Holders holders;
    for (const auto& account : world.accounts()) {
        const auto& player = world.role(account).player();
        if (player.rank() > 0) holders[player.rank()] = player.account_id();
    }
    return holders;
}

/// The guard reward that a rank gives whoever takes it: the band's likelier item, or now and then its other.
template <class Info>
void setGuard(Info& info, int rank) {
    // Rows come in table order, so band[0] is the usual reward and band[1] the rarer one.
    std::vector<ArenaProtectRow> band;
    for (const auto& row : csvList<ArenaProtectRow>()) {
        if (row->rank_min() <= rank && rank <= row->rank_max()) band.push_back(row);
    }
    // Without a band the fields stay as they were. For a fresh NPCInfo that means item 0, which
    // settle takes as no reward.
    if (band.empty()) return;
    // The choice hangs on the rank's last two digits, not on chance, so a rank shows the same
    // guard each time it is worked out. With a rate of 80, rank 120 gives 20 and takes the first
    // row, while rank 185 gives 85 and takes the second.
    const auto& row = band.size() > 1 && rank % 100 >= band[0]->rate() ? band[1] : band[0];
    info.set_arena_protect_id(row->item_id());
    info.set_arena_protect_num(row->min_num());
    info.set_arena_protect_pack(1);
}

// Every change of rank goes through here, which keeps the rank, the best rank and the guard reward
// in step.
void takeRank(Role& role, int rank) {
    auto& player = role.player();
    // Must be worked out before the new rank is stored. A climb is positive: from 120 to 100 gives
    // 20, and the reverse gives -20. A first seating counts as no change.
    player.set_rank_change(player.rank() == 0 ? 0 : player.rank() - rank);
    player.set_rank(rank);
    // A smaller number is a better rank, and 0 stands for no best rank yet, so it needs its own
    // test.
    if (player.best_rank() == 0 || rank < player.best_rank()) player.set_best_rank(rank);
    setGuard(player, rank);
}

/// Bots take their ranks when the ladder is first used; a role enters at the worst rank that no role holds, and the
/// veteran at his own.
void seat(Role& role) {
    auto holders = holdersOf(role.world);
    for (int number = 1; number <= kBotCount; ++number) {
        auto& other = bot(role.world, number);
        // Counts from 0 within each half. With 10 bots, numbers 1 to 5 give places 0 to 4 at the
        // top, and number 6 starts again at place 0 at the foot.
        const int place = (number - 1) % (kBotCount / 2);
        const int rank = (number <= kBotCount / 2 ? kBotTopRank : kBotFootRank) + kBotSpacing * place;
        // A seated bot keeps whatever rank fights have left it with. One whose place is taken
        // stays unranked and is tried again the next time anybody is seated.
        if (other.player().rank() != 0 || holders.contains(rank)) continue;
        takeRank(other, rank);
        // Keeps the map current, so that the role's own search below sees the bots that were just
        // seated.
        holders[rank] = other.player().account_id();
    }
    // Makes the call harmless to repeat: opponents and challenge both seat the role first, and one
    // that has a rank keeps it.
    if (role.player().rank() != 0) return;
    if (role.account == kVeteran && !holders.contains(kVeteranLadderRank)) return takeRank(role, kVeteranLadderRank);
    // Walks from the foot towards the top and stops at the first gap. It relies on the ladder
    // having more ranks than there are roles.
    int rank = kArenaLadderSize;
    while (holders.contains(rank)) --rank;
    takeRank(role, rank);
}

// The units that defend a computer-held rank, in table order. The result is not empty, so
// computerAt may take the front row as leader.
std::vector<ArenaNpcRow> crewOf(int rank) {
    std::vector<ArenaNpcRow> crew;
    for (const auto& row : csvList<ArenaNpcRow>()) {
        if (row->rank_start() <= rank && rank <= row->rank_end()) crew.push_back(row);
    }
    require(!crew.empty(), ERROR_REQUEST_PARAM_ERROR);
    return crew;
}

// A level is worth 100 and each full ten ranks above the foot one more: level 30 at 500 ranks
// above the foot gives 3000 + 50 = 3050.
int unitPower(const ArenaNpcRow& row, int rank) {
    return 100 * row->lv() + (kArenaLadderSize - rank) / 10;
}

// Depends on the tables and the rank alone. The opponent list, the start of the fight and its
// settlement each build it anew and get the same computer, so nothing about it has to be stored.
NPCInfo computerAt(int rank) {
    const auto crew = crewOf(rank);
    const auto& leader = crew.front();
    NPCInfo npc;
    npc.set_rank(rank);
    npc.set_level(leader->lv());
    npc.set_name(leader->name());
    npc.set_monster_id(leader->monster_id());
    npc.set_gun_id_m(leader->gun_id_m());
    npc.set_gun_id_a(leader->gun_id_a());
    npc.set_skin_id(leader->skin_id());
    // The table keeps this id as text; std::stoi throws if it does not start with a number.
    npc.set_mercenary_id(std::stoi(leader->mercenary_id()));
    setGuard(npc, rank);
    int power = 0;
    int place = 0;
    for (const auto& row : crew) {
        auto& unit = *npc.mutable_units()->add_list();
        const int id = std::stoi(row->mercenary_id());
        // An id found in the mercenary table is a hero, type 0; the rest are type 1. sideOf makes
        // the same lookup to choose who goes into the battle's mercenary list.
        const bool hero = static_cast<bool>(csv<MercenaryRow>(id));
        unit.set_type(hero ? 0 : 1);
        unit.set_unit_id(id);
        unit.set_level(row->lv());
        unit.set_power(unitPower(row, rank));
        // Heroes alone use up positions: for hero, other, hero the positions are 1, unset, 2.
        if (hero) unit.set_stand_type(++place);
        power += unit.power();
    }
    npc.set_power(power);
    return npc;
}

// What others see of a role on the ladder. The arena power in it is the one refreshLadder last
// stored, and total_win counts the wins that settle has recorded.
PlayerSimpleInfo playerAt(const PlayerInfo& player) {
    PlayerSimpleInfo info;
    info.set_account_id(player.account_id());
    info.set_name(player.name());
    info.set_level(player.level());
    info.set_rank(player.rank());
    info.set_best_rank(player.best_rank());
    info.set_hero_id(player.hero_id());
    info.set_vip(player.vip());
    info.set_power(player.power());
    info.set_arena_power(player.arena_power());
    info.set_arena_protect_id(player.arena_protect_id());
    info.set_arena_protect_num(player.arena_protect_num());
    info.set_arena_protect_pack(player.arena_protect_pack());
    info.set_total_win(player.challenge_wins());
    info.set_league_name(player.league_name());
    return info;
}

/// Four ranks above the role's, or the top five but its own; with a role among those above, one of them at least.
std::vector<int> opponentRanks(Role& role, const Holders& holders) {
    const int own = role.player().rank();
    std::vector<int> ranks;
    // Near the top there are too few ranks above, so worse ones fill the list: rank 3 is offered
    // 1, 2, 4 and 5. A win over a worse rank does not move anyone, as settle shows.
    if (own <= kOpponents + 1) {
        for (int rank = 1; ranks.size() < kOpponents; ++rank) {
            if (rank != own) ranks.push_back(rank);
        }
        return ranks;
    }
    // The reach upwards is a twentieth of the rank but at least eight: rank 1000 draws from 950 to
    // 999, rank 100 from 92 to 99, and rank 6 from 1 to 5. The window thus holds at least five
    // ranks.
    const int best = std::max(1, own - std::max(2 * kOpponents, own / 20));
    std::vector<int> window;
    for (int rank = best; rank < own; ++rank) window.push_back(rank);
    // Shuffling the window and taking its front gives distinct ranks without having to check for
    // repeats.
    role.world.random().shuffle(window);
    ranks.assign(window.begin(), window.begin() + std::min<std::size_t>(kOpponents, window.size()));
    const auto held = [&](int rank) { return holders.contains(rank); };
    if (std::ranges::none_of(ranks, held)) {
        // Going backwards from the worst held rank, the first one better than the role's own is
        // the nearest. It must still lie in the window, so a role far above is not offered.
        const auto nearest = std::ranges::find_if(holders.rbegin(), holders.rend(), [&](const auto& holder) {
            return holder.first < own && holder.first >= best;
        });
        // Cannot produce a duplicate, because this branch is reached when none of the drawn ranks
        // is held.
        if (nearest != holders.rend()) ranks.back() = nearest->first;
    }
    std::ranges::sort(ranks);
    return ranks;
}

NPCAndPlayerSimpleInfoList opponents(Role& role) {
    // Seating comes before the holders are read, so that the role has a rank to look up from and
    // the map includes it and the bots.
    seat(role);
    const auto holders = holdersOf(role.world);
    NPCAndPlayerSimpleInfoList reply;
    for (const int rank : opponentRanks(role, holders)) {
        auto& entry = *reply.add_list();
        // is_npc tells which of the two messages is filled. A challenge sends the same distinction
        // back, and it is checked again there.
        if (const auto holder = holders.find(rank); holder != holders.end()) {
            entry.set_is_npc(0);
            *entry.mutable_player_simple_info() = playerAt(role.world.role(holder->second).player());
        } else {
            entry.set_is_npc(1);
            *entry.mutable_npc_info() = computerAt(rank);
        }
    }
    return reply;
}

CommonBattle_pb::BattleHPlayerInfo sideOf(const NPCInfo& npc) {
    CommonBattle_pb::BattleHPlayerInfo side;
    auto& team = *side.mutable_info();
    team.set_team_name(npc.name());
    team.set_team_level(npc.level());
    team.set_group(kRivalGroup);
    team.set_player_head_hero_id(npc.mercenary_id());
    team.set_team_power(npc.power());
    for (const auto& unit : npc.units().list()) {
        const auto row = csv<MercenaryRow>(unit.unit_id());
        // Units that are not in the mercenary table are left out of the list, though the team
        // power set above still counts them.
        if (!row) continue;
        auto& hero = *team.mutable_mercenary_list()->add_mercenary_info();
        hero.set_name(row->name());
        hero.set_level(unit.level());
        hero.set_hero_id(unit.unit_id());
        hero.set_monster_id(row->monster_id());
        hero.set_power(unit.power());
    }
    return side;
}

// A line-up keeps empty places as id 0, so a list that has entries may still hold no hero.
bool hasHero(const BattleHeros& line_up) {
    return std::ranges::any_of(line_up.id_heros().array(), [](std::int64_t id) { return id != 0; });
}

// All checks come before the first change, so a refused challenge costs neither an attempt nor a
// cooldown.
LocalBattleStart challenge(Role& role, const ArenaBattleChallenge& request) {
    seat(role);
    const auto& player = role.player();
    auto& flags = role.flags();
    const bool is_npc = request.is_npc() != 0;
    const int rank = request.npc_rank();
    require(rank >= 1 && rank <= kArenaLadderSize, ERROR_REQUEST_PARAM_ERROR);
    require(rank != player.rank() && (is_npc || request.target_id() != player.account_id()), ERROR_CHALLENGE_SELF);
    require(flags.arena_challenge_cd() <= role.world.now(), ERROR_CHALLENGES_IN_CD);
    require(flags.remain_challenges() > 0, ERROR_CHALLENGES_TIMES);
    require(hasHero(role.lineUp(BATTLE_LIST_TYPE_ARENA)), ERROR_BATTLE_LIST_EMPTY);
    const auto holders = holdersOf(role.world);
    const auto holder = holders.find(rank);
    // The list on the screen may be out of date. A computer's rank must still be held by no role,
    // and a role's rank must still be held by the very role that was picked.
    require(is_npc ? holder == holders.end() : holder != holders.end() && holder->second == request.target_id(),
            ERROR_CHALLENGE_RANK_CHANGED);

    // The attempt and the cooldown are spent at the start. settle gives neither back, whatever the
    // outcome.
    flags.set_remain_challenges(flags.remain_challenges() - 1);
    flags.set_arena_challenge_cd(role.world.now() + kArenaCooldownSeconds);
    // An id sent along with a computer opponent is dropped, so that 0 marks such fights from here
    // on.
    const auto target_id = is_npc ? 0 : request.target_id();
    const int key = beginBattle(role, kLadderGround, TABLE_TYPE_CHALLENGE, target_id);
    auto& fight = role.get(kLadderFight);
    // settle compares this key with the finished battle's, which is how it knows that the battle
    // is this challenge.
    fight.set_key(key);
    fight.set_is_npc(is_npc ? 1 : 0);
    fight.set_target_id(target_id);
    fight.set_target_rank(rank);

    LocalBattleStart reply;
    reply.set_key_id(key);
    reply.set_pass_id(kLadderGround);
    reply.set_my_rank(player.rank());
    reply.set_target_rank(rank);
    reply.set_target_id(target_id);
    *reply.mutable_players()->add_list() = battleSide(role, BATTLE_LIST_TYPE_ARENA, kOwnGroup);
    *reply.mutable_players()->add_list() =
        is_npc ? sideOf(computerAt(rank))
               : battleSide(role.world.role(target_id), BATTLE_LIST_TYPE_ARENA_DEF, kRivalGroup);
    return reply;
}

void keepRecord(Role& role, ArenaRecord record) {
    auto& list = *role.get(kArenaLog).mutable_list();
    record.set_account_id(role.player().account_id());
    // Ids go on rising after old records are trimmed, since the newest record is the one that is
    // counted from. An empty list starts at 1.
    record.set_id(list.empty() ? 1 : list[0].id() + 1);
    list.Add(std::move(record));
    // Add can only append, so the new record is moved to the front by a rotation over reverse
    // iterators, with the others keeping their order: 3, 2, 1, 4 becomes 4, 3, 2, 1.
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
    while (list.size() > kKeptRecords) list.RemoveLast();
}

// The fight as one side sees it, with the opponent's details. The rank change is left for the
// caller, as it has opposite signs for the two sides.
ArenaRecord recordAgainst(int time, bool win, const std::string& name, int hero, int level, int power) {
    ArenaRecord record;
    record.set_time(time);
    record.set_win(win ? 1 : 0);
    record.set_vs_name(name);
    record.set_vs_mercenary_id(hero);
    record.set_vs_level(level);
    record.set_vs_power(power);
    return record;
}

/// A win over a better rank swaps the two; the winner takes the loser's guard reward.
void settle(Role& role, const Battle& battle, BattleResult& result) {
    auto& fight = role.get(kLadderFight);
    // The hook hears of other battles too. Anything but the challenge that this role has pending
    // is passed over.
    if (battle.table_type() != TABLE_TYPE_CHALLENGE || fight.key() != battle.key()) return;
    const bool win = battle.report().win() != 0;
    const int time = role.world.now();
    auto& player = role.player();
    // Kept as a copy, because takeRank overwrites the player's rank before the defender is given
    // this one and the records are written.
    const int own_rank = player.rank();
    const int target_rank = fight.target_rank();
    Role* defender = fight.is_npc() ? nullptr : &role.world.role(fight.target_id());
    const auto npc = fight.is_npc() ? computerAt(target_rank) : NPCInfo();

    // Needs the result to have a first row already; the outcome and the rewards are filled into
    // it.
    auto& row = *result.mutable_result_rows(0);
    row.set_is_win(win);
    if (win) {
        // Read before the ranks are swapped, since takeRank gives the defender the guard reward of
        // his new rank.
        const auto guard =
            defender ? std::pair(defender->player().arena_protect_id(), defender->player().arena_protect_num())
                     : std::pair(npc.arena_protect_id(), npc.arena_protect_num());
        if (guard.first != 0) *row.mutable_rewards() = grant(role, guard.first, guard.second);
        player.set_challenge_wins(player.challenge_wins() + 1);
    }
    player.set_arena_score(player.arena_score() + (win ? kWinPoints : kLossPoints));
    // From 120, a win over 100 puts the winner at 100 and a defending role at 120. A win over 130
    // earns points and the guard reward but leaves both ranks alone.
    const bool swap = win && target_rank < own_rank;
    if (swap) {
        takeRank(role, target_rank);
        if (defender) takeRank(*defender, own_rank);
    } else {
        player.set_rank_change(0);
    }

    auto mine = defender ? recordAgainst(time, win, defender->player().name(), defender->player().hero_id(),
                                         defender->player().level(), defender->player().arena_power())
                         : recordAgainst(time, win, npc.name(), npc.mercenary_id(), npc.level(), npc.power());
    mine.set_rank_change(swap ? own_rank - target_rank : 0);
    keepRecord(role, mine);
    if (defender) {
        // The defender's record mirrors the first: the outcome is inverted and the challenger is
        // the opponent. In the example of 120 beating 100, the changes read 20 and -20.
        auto theirs = recordAgainst(time, !win, player.name(), player.hero_id(), player.level(), player.arena_power());
        theirs.set_rank_change(swap ? target_rank - own_rank : 0);
        keepRecord(*defender, theirs);
    }
    fight.Clear();
}

void clearCooldown(Role& role) {
    auto& flags = role.flags();
    // The fee depends on the seconds still to run. When none are left there is nothing to buy, and
    // the request is refused.
    const int left = flags.arena_challenge_cd() - role.world.now();
    require(left > 0, ERROR_NOT_IN_CD);
    pay(role, REWARD_TYPE_POINT, Comm_ArenaClearCooldownFee(left));
    flags.set_arena_challenge_cd(0);
}

PlayerFlag buyChallenges(Role& role) {
    auto& flags = role.flags();
    require(flags.challenge_buy() < flags.arena_challenge_buy_max(), ERROR_BUY_CHALLENGE_FULL);
    // Priced by the purchases made so far, so the count may be raised only afterwards.
    pay(role, REWARD_TYPE_POINT, Comm_ArenaChallengeFee(flags.challenge_buy()));
    flags.set_challenge_buy(flags.challenge_buy() + 1);
    flags.set_remain_challenges(flags.remain_challenges() + kArenaChallengesPerPurchase);
    // Stored with the new count, so the flags in the reply already show the price of the next
    // purchase.
    flags.set_arena_challenge_buy_fee(Comm_ArenaChallengeFee(flags.challenge_buy()));
    return flags;
}

RewardQueryList rankRewards() {
    RewardQueryList reply;
    for (const auto& row : csvList<ArenaRankRewardsRow>()) {
        auto& band = *reply.add_list();
        // The assignment replaces the whole message, so the band's limits must be set after it.
        band = rewardList(row->reward_text());
        // The type fields carry the band here: its best rank in one and its worst in the other.
        band.set_type(row->rank_min());
        band.set_temp_item_type(row->rank_max());
    }
    return reply;
}

/// Marks the milestone's bit and pays it; one not reached or already paid is refused.
MissionRewardList claimMilestone(Role& role, std::int32_t& claimed, int id, bool reached, const Goods& rewards) {
    require(reached, ERROR_REWARD_CANNOT_GET);
    // Ids start at 1 and bits at 0: milestone 3 uses bit 2, value 4. All share one 32-bit number,
    // so ids must lie between 1 and 32.
    require(!hasBit(claimed, id - 1), ERROR_REWARD_GOT);
    // Changes the caller's copy; claimBestRank and claimScore write it back to the role after the
    // grant.
    claimed |= 1 << (id - 1);
    return grant(role, rewards);
}

MissionRewardList claimBestRank(Role& role, const Int32ID& request) {
    const auto row = require(csv<ArenaBestRewardsRow>(request.id()), ERROR_REQUEST_PARAM_ERROR);
    auto claimed = role.flags().arena_best_rewards();
    // Goes by the best rank ever held, so a later fall does not take a milestone away.
    const bool reached = Comm_ArenaBestRankReached(row->rank(), role.player().best_rank());
    auto reply = claimMilestone(role, claimed, row->id(), reached, row->reward_text());
    role.flags().set_arena_best_rewards(claimed);
    return reply;
}

MissionRewardList claimScore(Role& role, const Int32ID& request) {
    const auto rows = csvAll<ArenaScoreRow>();
    // The request names the milestone by its score, not by the row's id; the id is used further
    // down for the bit.
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->score() == request.id(); });
    require(row != rows.end(), ERROR_REQUEST_PARAM_ERROR);
    auto claimed = role.player().arena_score_rewards();
    const bool reached = Comm_ArenaScoreReached((*row)->score(), role.player().arena_score());
    auto reply = claimMilestone(role, claimed, (*row)->id(), reached, (*row)->reward_text());
    role.player().set_arena_score_rewards(claimed);
    return reply;
}

/// The newest 21:00 that has passed.
int lastPayMoment(const World& world) {
    const int today = world.dayStart() + kPayHour * 3600;
    // At 20:00 this is yesterday's 21:00, and from 21:00 sharp it is today's.
    return world.now() >= today ? today : today - kDay;
}

/// Mails the band's rewards of the rank held once a 21:00 has passed since the last; one mail however many have.
/// A role first seen starts counting from the last 21:00.
void payRank(Role& role) {
    auto& paid = role.get(kLadderPaid);
    const int moment = lastPayMoment(role.world);
    // Runs on requests of every kind, so it leaves early once the latest pay moment has been dealt
    // with.
    if (paid.value() >= moment) return;
    const bool first = paid.value() == 0;
    // Marked before the tests below, so a role without a rank, or one first seen, also uses up
    // this moment.
    paid.set_value(moment);
    const int rank = role.player().rank();
    if (first || rank <= 0) return;
    for (const auto& row : csvList<ArenaRankRewardsRow>()) {
        // A rank that lies in no band gets no mail.
        if (rank < row->rank_min() || rank > row->rank_max()) continue;
        postMail(role,
                 {{"竞技场", "Arena"},
                  {"竞技场排名奖励", "Arena Rank Rewards"},
                  {fmt::format("指挥官，您在今日21:00的竞技场排名为第<y>{}<w>名，这是您的奖励。", rank),
                   fmt::format("Commander, you held rank <y>{}<w> of the arena at 21:00. Here is your reward.", rank)},
                  row->reward_text()});
        return;
    }
}

/// The defence line-up's heroes make the power that others see on the ladder.
void refreshLadder(Role& role) {
    double power = 0;
    for (const auto id : role.lineUp(BATTLE_LIST_TYPE_ARENA_DEF).id_heros().array()) {
        // Fractions are added up first and cut once at the end: three heroes of 10.5 make 31, not
        // 30.
        if (id != 0) power += role.hero(id).attrs().power();
    }
    role.player().set_arena_power(static_cast<int>(power));
    role.flags().set_arena_challenge_buy_fee(Comm_ArenaChallengeFee(role.flags().challenge_buy()));
}

}  // namespace

// Requests are tied to their handlers, while settle, refreshLadder and payRank hang on shared
// hooks and must decide for themselves whether there is anything to do.
void addLadder(Rules& rules) {
    rules.on(ARENA_BATTLE_REFRESH, opponents);
    rules.on<ArenaBattleChallenge>(ARENA_BATTLE_CHALLENGE, challenge);
    rules.on(ARENA_BATTLE_CLEAR_CD, clearCooldown);
    rules.on(ARENA_BATTLE_CHALLENGE_TIMES_BUY, buyChallenges);
    rules.on(ARENA_BATTLE_MESSAGE_GET, [](Role& role) {
        ArenaRecordList reply;
        *reply.mutable_list() = role.get(kArenaLog).list();
        return reply;
    });
    rules.on(ARENA_BATTLE_ALL_REWARD_QUERY, [](Role&) { return rankRewards(); });
    rules.on<Int32ID>(ARENA_BEST_REWARD_GET, claimBestRank);
    rules.on<Int32ID>(ARENA_SCORE_REWARD_GET, claimScore);
    rules.on_battle_end.push_back(settle);
    rules.on_refresh.push_back(refreshLadder);
    rules.on_request.push_back(payRank);
}

}  // namespace sandbox
