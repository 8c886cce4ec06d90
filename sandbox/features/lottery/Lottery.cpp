// The number lottery: each draw, paid in diamonds, replaces the role's five-digit number and earns points, more for
// each lucky digit, with the lucky group's rewards; points take the role back to its best number. The numbers are
// ranked against the bots', and everything starts anew each week.

#include "sandbox/features/lottery/Lottery.h"

#include "app/comm/LotteryRules.h"
#include "sandbox/Feature.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/features/main/Activities.h"

namespace sandbox {
namespace {

using namespace korvane;

constexpr int kDay = 24 * 60 * 60;

struct RankBand {
    int first, last;
    Goods rewards;
};
const RankBand kRankBands[] = {
    {1, 1, {{REWARD_TYPE_POINT, 1000}, {1601, 2}}},
    {2, 3, {{REWARD_TYPE_POINT, 500}, {1601, 1}}},
    {4, 10, {{REWARD_TYPE_POINT, 200}, {1600, 2}}},
    {11, kBotCount + 1, {{REWARD_TYPE_MONEY, 50'000}}},
};
/// By the number of lucky digits in the number drawn, from 1.
const Goods kLuckyRewards[] = {
    {{REWARD_TYPE_MONEY, 5000}},
    {{REWARD_TYPE_POINT, 50}},
    {{1600, 1}, {REWARD_TYPE_POINT, 100}},
    {{1601, 1}, {REWARD_TYPE_POINT, 300}},
    {{5008, 1}},
};

int botNumber(int number);

/// The place of a number among the bots': a player goes before the bots of the same number.
int rankAmongBots(int number) {
    int rank = 1;
    for (int bot = 1; bot <= kBotCount; ++bot) rank += botNumber(bot) > number ? 1 : 0;
    return rank;
}

/// At the week's end a role that drew is paid its rank's band, by mail.
void payWeek(Role& role, const Lottery& week) {
    if (week.drawn() != 1) return;
    const int rank = rankAmongBots(week.no());
    for (const auto& [first, last, rewards] : kRankBands) {
        if (rank < first || rank > last) continue;
        postMail(role, {{"幸运彩票", "Lucky Lottery"},
                        {"彩票排名奖励", "Lottery Rank Rewards"},
                        {fmt::format("指挥官，本周彩票您排名第<y>{}<w>名，这是您的奖励。", rank),
                         fmt::format("Commander, your number ranked <y>{}<w> this week. Here is your reward.", rank)},
                        rewards});
        return;
    }
}

/// Pays a week that has ended, on the role's first request after it or its next look at the lottery.
void closeWeek(Role& role) {
    auto& lottery = role.get(kLottery);
    if (lottery.end_time() == 0 || lottery.end_time() > role.world.now()) return;
    payWeek(role, lottery);
    lottery.Clear();
}

/// The role's lottery, begun anew each week at 0.
Lottery& lotteryOf(Role& role) {
    requireActivity(role, Activity_Lottery);
    auto& lottery = role.get(kLottery);
    if (lottery.end_time() != promotionEnd(role.world)) {
        closeWeek(role);
        lottery.Clear();
        lottery.set_end_time(promotionEnd(role.world));
    }
    return lottery;
}

/// The same digit all day, another the next.
int luckyDigit(const World& world) {
    engine::Random day(static_cast<std::uint64_t>(world.dayStart()));
    return day.between(0, 9);
}

/// A bot's number: the strongest holds the highest.
int botNumber(int number) {
    return kLotteryHighest * (kBotCount + 1 - number) / (kBotCount + 1);
}

AccountIDNameNumList ranking(Role& role) {
    const auto& lottery = lotteryOf(role);
    AccountIDNameNumList list;
    for (int number = 1; number <= kBotCount; ++number) {
        const auto& player = bot(role.world, number).player();
        auto& entry = *list.add_list();
        entry.set_account_id(player.account_id());
        entry.set_name(player.name());
        entry.set_num(botNumber(number));
    }
    auto& own = *list.add_list();
    own.set_account_id(role.player().account_id());
    own.set_name(role.player().name());
    own.set_num(lottery.no());
    // A player goes before the bots of the same number.
    const auto own_id = own.account_id();
    std::ranges::stable_sort(*list.mutable_list(), [&](const AccountIDNameNum& a, const AccountIDNameNum& b) {
        return a.num() > b.num() || (a.num() == b.num() && a.account_id() == own_id && b.account_id() != own_id);
    });
    return list;
}

int rankOf(Role& role) {
    const auto list = ranking(role);
    const auto own = std::ranges::find(list.list(), role.player().account_id(), &AccountIDNameNum::account_id);
    return static_cast<int>(own - list.list().begin()) + 1;
}

LotteryInfo information(Role& role) {
    const auto& lottery = lotteryOf(role);
    LotteryInfo info;
    info.set_no(lottery.no());
    info.set_no_max(lottery.no_max());
    info.set_score(lottery.score());
    info.set_price(kLotteryDrawPrice);
    info.set_reset_price(kLotteryResetPrice);
    info.set_lucky_no(luckyDigit(role.world));
    info.set_my_rank(rankOf(role));
    info.set_end_time(role.world.dayStart() + kDay);
    info.set_total_end_time(lottery.end_time());
    return info;
}

MissionRewardList draw(Role& role) {
    auto& lottery = lotteryOf(role);
    pay(role, REWARD_TYPE_POINT, kLotteryDrawPrice);
    const int number = role.world.random().between(0, kLotteryHighest);
    const int lucky = luckyDigit(role.world);
    lottery.set_no(number);
    lottery.set_drawn(1);
    lottery.set_no_max(std::max(lottery.no_max(), number));
    lottery.set_score(lottery.score() + lotteryPoints(number, lucky));
    const int lucky_count = lotteryLuckyCount(number, lucky);
    auto reply = lucky_count > 0 ? grant(role, kLuckyRewards[lucky_count - 1]) : MissionRewardList{};
    reply.set_type(number);
    return reply;
}

Int32Value backToBest(Role& role) {
    auto& lottery = lotteryOf(role);
    require(lottery.no() < lottery.no_max(), ERROR_LOTTERY_MAX);
    require(lottery.score() >= kLotteryResetPrice, ERROR_LOTTERY_SCORE_LESS);
    lottery.set_score(lottery.score() - kLotteryResetPrice);
    lottery.set_no(lottery.no_max());
    return PROTO<Int32Value>(lottery.no());
}

RewardQueryList rewardTables(Role& role) {
    lotteryOf(role);
    RewardQueryList tables;
    for (const auto& [first, last, rewards] : kRankBands) {
        auto& band = *tables.add_list();
        band.set_id(1);
        band.set_type(first);
        band.set_temp_item_type(last);
        *band.mutable_list() = rewardList(rewards).list();
    }
    for (int count = 1; count <= kLotteryDigits; ++count) {
        auto& group = *tables.add_list();
        group.set_id(2);
        group.set_type(count);
        *group.mutable_list() = rewardList(kLuckyRewards[count - 1]).list();
    }
    return tables;
}

}  // namespace

void addLottery(Rules& rules) {
    rules.on(LOTTERY_QUERY, information);
    rules.on(LOTTERY_BUY, draw);
    rules.on(LOTTERY_RESET_MAX, backToBest);
    rules.on(LOTTERY_RANK_LIST, ranking);
    rules.on(LOTTERY_REWARD_QUERY, rewardTables);
    rules.on_new_day.push_back(closeWeek);
}

}  // namespace sandbox
