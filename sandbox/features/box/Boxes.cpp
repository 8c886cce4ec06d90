// The premium box, sold to players of a VIP level, and the score box, whose draws count towards chests and a ranking
// among the bots. Both run by the week and draw from pools of `itemtreasure`.

#include "app/csv/rows/ItemTreasureRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/box/Boxes.pb.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/features/main/Activities.h"

namespace sandbox {
namespace {

// Holds the role's score, the thresholds of the chests claimed and the end of the week they belong
// to. An end_time of 0 means that no week is open.
const Record<ScoreBox> kScoreBox{"score_box"};

constexpr int kDay = 24 * 60 * 60;

// The premium box.
constexpr int kPremiumPool = 4950;
constexpr int kPremiumVip = 5;
constexpr int kPremiumOne = 288;
constexpr int kPremiumTen = 2588;

// The score box.
constexpr int kScorePool = 4951;
constexpr int kScoreOne = 200;
// Ten draws at once cost 1880, against 2000 for ten single ones.
constexpr int kScoreTen = 1880;
constexpr int kScorePerDraw = 10;
/// Each draw comes with these.
const Goods kWithEachDraw{{REWARD_TYPE_MONEY, 5000}};
// The threshold is also the chest's key: the claim request names it and `claimed` stores it, so no
// two chests may share one.
struct ScoreChest {
    int threshold;
    Goods rewards;
};
const ScoreChest kScoreChests[] = {
    {100, {{REWARD_TYPE_POINT, 50}, {4001, 2}}},
    {300, {{REWARD_TYPE_POINT, 100}, {1600, 1}}},
    {600, {{REWARD_TYPE_POINT, 200}, {1601, 1}}},
};
struct RankBand {
    int first, last;
    Goods rewards;
};
// The bands must not overlap, since closeScoreWeek sends a mail for each band that holds the rank.
// A rank past the last band gets nothing.
const RankBand kRankBands[] = {
    {1, 1, {{5008, 1}, {REWARD_TYPE_POINT, 1000}}},
    {2, 3, {{5630, 20}, {REWARD_TYPE_POINT, 500}}},
    {4, 10, {{5630, 10}, {REWARD_TYPE_POINT, 200}}},
};
/// A bot's score: the strongest has the most, and a ten-draw passes a few of them.
int botScore(int number) {
    // The last bot has 30 and each one before it 30 more. One ten-draw scores 100, which from
    // nothing passes the bots at 30, 60 and 90.
    return 30 * (kBotCount + 1 - number);
}

int drawCount(const Int32ID& request) {
    // With only 1 and 10 let through, the callers can choose the price by `draws == 1` alone.
    require(request.id() == 1 || request.id() == 10, ERROR_REQUEST_PARAM_ERROR);
    return request.id();
}

Goods drawFrom(Role& role, int pool, int draws) {
    Goods drawn;
    for (int i = 0; i < draws; ++i) std::ranges::copy(drawPool(role, pool), std::back_inserter(drawn));
    return drawn;
}

MissionRewardList premiumPool(Role& role) {
    requireActivity(role, Activity_ProMultiTreasure);
    MissionRewardList pool;
    for (const auto& row : csvPool(kPremiumPool)) {
        auto& entry = *pool.add_list();
        entry.set_type_id(row->item_id());
        entry.set_num(row->min_num());
    }
    // The terms of sale travel in the list's general fields: the price of one draw in `type`, of
    // ten in `temp_item_type`, the end of the sale in `reward_time` and the VIP level needed in
    // `id`.
    pool.set_type(kPremiumOne);
    pool.set_temp_item_type(kPremiumTen);
    pool.set_reward_time(promotionEnd(role.world));
    pool.set_id(kPremiumVip);
    return pool;
}

MissionRewardList openPremium(Role& role, const Int32ID& request) {
    requireActivity(role, Activity_ProMultiTreasure);
    const int draws = drawCount(request);
    require(role.player().vip() >= kPremiumVip, ERROR_VIP_NOT_ENOUGH);
    // The activity, the number of draws and the VIP level are all checked before anything is paid.
    pay(role, REWARD_TYPE_POINT, draws == 1 ? kPremiumOne : kPremiumTen);
    return grant(role, drawFrom(role, kPremiumPool, draws));
}

/// Pays a week that has ended its rank's band by mail, if the role scored, on its first request after it or its next
/// look at the box.
void closeScoreWeek(Role& role) {
    auto& box = role.get(kScoreBox);
    // This makes the call harmless at any moment: it returns when no week is open or the week
    // still runs. After a payout the cleared box has an end_time of 0, so the same week cannot pay
    // twice.
    if (box.end_time() == 0 || box.end_time() > role.world.now()) return;
    int rank = 1;
    // The rank is one more than the number of bots with a strictly higher score, so a tie goes to
    // the role. With a score of 100, the bots at 90 and below do not count, and every bot from 120
    // up does.
    for (int number = 1; number <= kBotCount; ++number) rank += botScore(number) > box.score() ? 1 : 0;
    for (const auto& [first, last, rewards] : kRankBands) {
        if (box.score() <= 0 || rank < first || rank > last) continue;
        postMail(role,
                 {{"积分宝箱", "Score Box"},
                  {"积分排名奖励", "Score Ranking Rewards"},
                  {fmt::format("指挥官，本周积分宝箱您排名第<y>{}<w>名，这是您的奖励。", rank),
                   fmt::format("Commander, you ranked <y>{}<w> in this week's score box. Here is your reward.", rank)},
                  rewards});
    }
    box.Clear();
}

/// The role's score box, begun anew each week.
ScoreBox& scoreBoxOf(Role& role) {
    requireActivity(role, Activity_ProScoreTreasure);
    auto& box = role.get(kScoreBox);
    // A different end means that the box is empty or from another week. closeScoreWeek has to come
    // before the new end_time is set, because it ranks the old score and tells by the old end
    // whether that week is over.
    if (box.end_time() != promotionEnd(role.world)) {
        closeScoreWeek(role);
        box.Clear();
        box.set_end_time(promotionEnd(role.world));
    }
    return box;
}

int nextFreeScoreDraw(Role& role) {
    // The free draw returns a full 24 hours after the last one, not at midnight. Its time is kept
    // in the role's flags rather than in the box, so a new week does not reset it.
    return role.flags().last_score_treasure_free() + kDay;
}

// The entries are told apart by their id: 1 for what the pool may give, 2 for what comes with each
// draw, 3 for a chest and 4 for a rank band.
RewardQueryList scoreTerms(Role& role) {
    const auto& box = scoreBoxOf(role);
    RewardQueryList terms;
    terms.set_p1(kScoreOne);
    terms.set_p2(kScoreTen);
    terms.set_p3(nextFreeScoreDraw(role));
    terms.set_p4(box.end_time());
    terms.set_desc(
        role.world.say({"每次抽取获得10积分，积分达到要求可领取积分宝箱；活动结束时按积分排名发放奖励。",
                        "Each draw scores 10. Chests open at their scores, and the ranking at the end of the "
                        "week brings its rewards."}));
    auto& core = *terms.add_list();
    core.set_id(1);
    *core.mutable_list() = rewardList([] {
                               Goods goods;
                               for (const auto& row : csvPool(kScorePool))
                                   goods.push_back({row->item_id(), row->min_num()});
                               return goods;
                           }())
                               .list();
    auto& each = *terms.add_list();
    each.set_id(2);
    *each.mutable_list() = rewardList(kWithEachDraw).list();
    for (const auto& [threshold, rewards] : kScoreChests) {
        auto& chest = *terms.add_list();
        chest.set_id(3);
        // For a chest, `reward_time` carries the score that opens it, and `is_delete` is 1 once it
        // has been claimed.
        chest.set_reward_time(threshold);
        chest.set_is_delete(std::ranges::count(box.claimed(), threshold) > 0 ? 1 : 0);
        *chest.mutable_list() = rewardList(rewards).list();
    }
    for (const auto& [first, last, rewards] : kRankBands) {
        auto& band = *terms.add_list();
        band.set_id(4);
        band.set_type(first);
        band.set_temp_item_type(last);
        *band.mutable_list() = rewardList(rewards).list();
    }
    return terms;
}

PromotionTopTenList scoreRanking(Role& role) {
    const int score = scoreBoxOf(role).score();
    std::vector<PromotionTopTen> entries;
    for (int number = 1; number <= kBotCount; ++number) {
        const auto& player = bot(role.world, number).player();
        auto& entry = entries.emplace_back();
        entry.set_account_id(player.account_id());
        entry.set_name(player.name());
        entry.set_score(botScore(number));
    }
    auto& own = entries.emplace_back();
    own.set_account_id(role.player().account_id());
    own.set_name(role.player().name());
    own.set_score(score);
    // The player goes before the bots of the same score, which reached it later.
    std::ranges::stable_sort(entries, [&](const PromotionTopTen& a, const PromotionTopTen& b) {
        return a.score() > b.score() || (a.score() == b.score() && a.account_id() == own.account_id());
    });
    PromotionTopTenList ranking;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        auto& entry = entries[place];
        entry.set_rank(static_cast<int>(place) + 1);
        // The list holds the first ten places, and a role placed lower is added after them with
        // its own rank.
        if (place < 10 || entry.account_id() == role.player().account_id()) *ranking.add_list() = entry;
    }
    return ranking;
}

MissionRewardList openScoreBox(Role& role, const Int32ID& request) {
    auto& box = scoreBoxOf(role);
    const int draws = drawCount(request);
    // Only a single draw can be free; a ten-draw pays in full and leaves the free one waiting. A
    // free draw scores like a paid one.
    if (draws == 1 && role.world.now() >= nextFreeScoreDraw(role)) {
        role.flags().set_last_score_treasure_free(role.world.now());
    } else {
        pay(role, REWARD_TYPE_POINT, draws == 1 ? kScoreOne : kScoreTen);
    }
    box.set_score(box.score() + kScorePerDraw * draws);
    // The rewards of every draw first, then the draws, as the screen reads them.
    Goods goods;
    // The fixed goods are multiplied, not repeated: ten draws give one entry of 50000 coins.
    for (const auto& [item_id, count] : kWithEachDraw) goods.push_back({item_id, count * draws});
    std::ranges::copy(drawFrom(role, kScorePool, draws), std::back_inserter(goods));
    return grant(role, goods);
}

MissionRewardList claimScoreChest(Role& role, const Int32ID& request) {
    // Fetching the box first also turns the week, so chests left unclaimed in an ended week are
    // gone by the time the score is checked.
    auto& box = scoreBoxOf(role);
    // The request's id is a threshold, such as 300 for the second chest, and not a position in the
    // table.
    const auto* chest = std::ranges::find(kScoreChests, request.id(), &ScoreChest::threshold);
    require(chest != std::end(kScoreChests), ERROR_REQUEST_PARAM_ERROR);
    require(box.score() >= chest->threshold, ERROR_REWARD_CANNOT_GET);
    require(std::ranges::count(box.claimed(), chest->threshold) == 0, ERROR_REWARD_GOT);
    box.add_claimed(chest->threshold);
    return grant(role, chest->rewards);
}

}  // namespace

void addBoxes(Rules& rules) {
    rules.on(PRO_MULTI_TREASURE_QUERY, premiumPool);
    rules.on<Int32ID>(PRO_MULTI_TREASURE_OPEN, openPremium);
    rules.on(PRO_SCORE_TREASURE_QUERY, scoreTerms);
    rules.on(PRO_SCORE_TREASURE_TOPTEN, scoreRanking);
    // With this hook an ended week is paid even if the role never opens the box again, and
    // closeScoreWeek does not ask whether the activity is still open.
    rules.on_new_day.push_back(closeScoreWeek);
    rules.on<Int32ID>(PRO_SCORE_TREASURE_OPEN, openScoreBox);
    rules.on<Int32ID>(PRO_SCORE_TREASURE_REWARD_GET, claimScoreChest);
}

}  // namespace sandbox
