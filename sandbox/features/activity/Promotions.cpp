// The events of the events hub: one of each page, with real claims. A claim, a purchase or a spin changes the event,
// which the client hears of before the reply; each row pays once.

#include "sandbox/features/activity/Promotions.h"

#include <algorithm>

#include "app/comm/PromotionRules.h"
#include "app/comm/StoreReceipt.h"
#include "app/comm/Wealth.h"
#include "app/csv/rows/ActivityConfigRow.h"
#include "app/csv/rows/ItemRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/main/Activities.h"

namespace sandbox {
namespace {

using Row = PromotionParam;

// The two jackpot prizes. payPrize() turns these ids into a share of the pot and does not grant
// them as items, though spin() still reports them to the client as the prize drawn.
constexpr int kLuckyPrize = 666;
constexpr int kSuperPrize = 667;
constexpr int kSweepTicket = 1001;
constexpr int kRefreshTicket = 1002;
constexpr int kDrawTicket = 1600;
constexpr int kTenDrawTicket = 1601;
constexpr int kEnhanceStone = 10000;
constexpr int kBlueprint = 11001;
constexpr int kSaleGun = 5100;
constexpr int kDay = 24 * 60 * 60;
/// What each spin adds to the jackpot, and the shares of it that the two great prizes take, in percent.
constexpr int kJackpotPerSpin = 10;
constexpr int kJackpotStart = 5000;
constexpr int kLuckyShare = 50;
constexpr int kSuperShare = 80;
constexpr int kFeedLength = 10;

// The jackpot and the feed are read through the World, so all roles share them. The records below
// are read through a Role, so each role has its own.
const Record<Int32Value> kJackpot{"wheel_jackpot"};
const Record<StringArray> kWheelFeed{"wheel_feed"};
/// 1 while the role's client shows the wheel and hears its wins.
const Record<Int32Value> kWheelWatched{"wheel_watched"};
/// What the role has topped up, in yuan: `value` on the day that starts at `id`, and in all.
const Record<Int64IDValue> kPaidToday{"paid_today"};
const Record<Int32Value> kPaidInAll{"paid_in_all"};
/// A day's top-ups from this sum on hold the month card for its days; top-ups in all from this, the lifetime card.
constexpr int kMonthCardYuan = 25;
constexpr int kMonthCardDays = 30;
constexpr int kLifetimeCardYuan = 98;

// One field of the wheel. `weight` counts against the sum of all weights. `precious` marks the
// wins that tellWin() announces, which is not the same as a jackpot prize: the ten-draw ticket is
// precious, yet granted as plain goods.
struct Prize {
    int item;
    int count;
    int weight;
    bool precious = false;
};

// The weights add up to 93, so the super prize has 1 chance in 93 and the lucky prize 2. A changed
// weight shifts the odds of every field, since drawPrize() sums them anew at each spin.
constexpr Prize kWheelPrizes[] = {
    {REWARD_TYPE_POINT, 50, 12},  {REWARD_TYPE_MONEY, 20000, 14}, {kSweepTicket, 5, 12},   {kDrawTicket, 1, 6},
    {kEnhanceStone, 30, 12},      {REWARD_TYPE_POINT, 100, 8},    {kRefreshTicket, 3, 12}, {kLuckyPrize, 1, 2, true},
    {kTenDrawTicket, 1, 2, true}, {REWARD_TYPE_MONEY, 50000, 8},  {kBlueprint, 1, 4},      {kSuperPrize, 1, 1, true},
};

void addReward(MissionRewardList& list, int item, int count, bool precious = false) {
    auto& reward = *list.add_list();
    reward.set_type_id(item);
    reward.set_num(count);
    if (precious) reward.set_send(1);
}

Row& addRow(Promotion& event, std::string_view desc = {}) {
    auto& row = *event.mutable_config_list()->add_list();
    row.set_k(event.k());
    // The list already counts the new row, so the ids of an event run from 1. heldRow() finds a
    // claimed row by this id, so rows must keep theirs once a role holds the event.
    row.set_ppid(event.config_list().list_size());
    row.set_reward_desc(std::string(desc));
    return row;
}

// Appends an event that runs from the midnight of the day it is added until promotionEnd(). The
// words are chosen here and stored with the event, not looked up again when it is sent. `key` is
// what promotionOf() searches for, so it must be unique in the list.
Promotion& addEvent(World& world, PromotionList& list, std::string_view key, const Words& name, std::string_view icon,
                    const Words& desc) {
    auto& event = *list.add_list();
    event.set_k(std::string(key));
    event.set_name(world.say(name));
    event.set_btn_name(std::string(icon));
    event.set_desc(world.say(desc));
    event.set_begin_time(world.dayStart());
    event.set_end_time(promotionEnd(world));
    return event;
}

void addLevelFund(World& world, PromotionList& list) {
    auto& fund = addEvent(world, list, "LEVEL_FUND", {"成长基金", "Growth Fund"}, "fund",
                          {"购买成长基金，升级即可领取大量钻石。", "Buy the fund, and every level brings diamonds."});
    // For this event the field is the price in diamonds, which buyFund() charges. The eight steps
    // below pay 5888 diamonds in all.
    fund.set_reward_repeat(588);
    constexpr std::pair<int, int> kSteps[] = {{10, 300}, {20, 400},  {30, 500},  {40, 600},
                                              {50, 800}, {60, 1000}, {70, 1088}, {80, 1200}};
    for (const auto& [level, diamonds] : kSteps) {
        auto& row = addRow(
            fund, world.say({fmt::format("战队等级达到<y>{}级", level), fmt::format("Reach team level <y>{}", level)}));
        row.set_param(level);
        addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, diamonds);
    }
}

void addWheel(World& world, PromotionList& list) {
    auto& wheel = addEvent(world, list, "PRO_TREASURE", {"幸运转盘", "Lucky Wheel"}, "wheel",
                           {"转动转盘赢取好礼，更有奖池大奖！", "Spin for prizes, and for the jackpot!"});
    auto& row = addRow(wheel);
    for (const auto& prize : kWheelPrizes) addReward(*row.mutable_rewards(), prize.item, prize.count, prize.precious);
}

/// The wheel's ranking by spins, of the bots and the role, of which the ten best show; its rows are the rewards of
/// the places in order, paid when the event ends.
constexpr std::string_view kWheelRanking = "PRO_TREASURE_TIMES_RANK";
constexpr int kWheelRankingShown = 10;

/// A bot's spins this event: the strongest has the most, and a few ten-spins pass the last one shown.
int botSpins(int number) {
    // Bot 1 has 3 * kBotCount spins and the last bot has 3. The steps of 3 mean that no two bots
    // share a count, so only the role can tie with one.
    return 3 * (kBotCount + 1 - number);
}

void addWheelRanking(World& world, PromotionList& list) {
    auto& ranking =
        addEvent(world, list, kWheelRanking, {"转盘排行", "Wheel Ranking"}, "rank",
                 {"活动结束时按转盘次数排名发放奖励。", "Rewards go by the number of spins when the event ends."});
    for (int place = 1; place <= kWheelRankingShown; ++place) {
        auto& row = addRow(ranking);
        // Place 1 gives 1000 diamonds and 3 ten-draw tickets, place 2 gives 600 and 2, place 3
        // gives 400 and 1. Places 4 to 10 give 200 diamonds and a single draw ticket each.
        const int diamonds = place == 1 ? 1000 : place == 2 ? 600 : place == 3 ? 400 : 200;
        addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, diamonds);
        addReward(*row.mutable_rewards(), place <= 3 ? kTenDrawTicket : kDrawTicket, place <= 3 ? 4 - place : 1);
    }
}

/// Ranks the role's spins of the wheel among the bots': the role goes before the bots of the same count, which
/// reached it later.
void rankWheel(Role& role) {
    // Either event may be missing from the role's list, and then there is nothing to rank.
    auto* ranking = promotionOf(role, kWheelRanking);
    const auto* wheel = promotionOf(role, "PRO_TREASURE");
    if (!ranking || !wheel) return;
    const int spins = wheel->total_score();
    std::vector<PromotionTopTen> entries;
    // The bots are named without being brought into being at each login; the page reads no row's account.
    for (int number = 1; number <= kBotCount; ++number) {
        auto& entry = entries.emplace_back();
        entry.set_name(botName(role.world, number));
        entry.set_score(botSpins(number));
    }
    auto& own = entries.emplace_back();
    own.set_account_id(role.player().account_id());
    own.set_name(role.player().name());
    own.set_score(spins);
    // Copied before the sort, which moves the entries about: afterwards `own` names whatever entry
    // has come to stand in the last slot.
    const auto own_id = own.account_id();
    // Higher counts come first. With 30 spins the role stands before the bot that also has 30 and
    // behind the one with 33. The bots' entries carry no account id, so the tie rule lifts only
    // the role's own entry.
    std::ranges::stable_sort(entries, [&](const PromotionTopTen& a, const PromotionTopTen& b) {
        return a.score() > b.score() || (a.score() == b.score() && a.account_id() == own_id);
    });
    // Set whether or not the role is among the places shown, so its own count is known to the
    // client even when the list leaves it out.
    ranking->set_total_score(spins);
    auto& shown = *ranking->mutable_toptens()->mutable_list();
    // The places are built anew at each call, so the old ones have to go first or the list would
    // grow with every spin and login.
    shown.Clear();
    for (int place = 0; place < kWheelRankingShown && place < static_cast<int>(entries.size()); ++place) {
        entries[place].set_rank(place + 1);
        *shown.Add() = entries[place];
    }
}

void addPowerRanking(World& world, PromotionList& list) {
    auto& ranking = addEvent(world, list, "TOP_TEN_POWER", {"战力排行", "Power Ranking"}, "rank",
                             {"活动结束时按战力排名发放奖励。", "Rewards go by power rank when the event ends."});
    // First place, last place and diamonds of each band. The bands join without gaps, from place 1
    // to place 50.
    constexpr std::tuple<int, int, int> kBands[] = {
        {1, 1, 3000}, {2, 2, 2000}, {3, 3, 1500}, {4, 10, 800}, {11, 50, 300}};
    for (const auto& [from, to, diamonds] : kBands) {
        auto& row = addRow(ranking);
        row.set_value1(from);
        row.set_value2(to);
        addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, diamonds);
        // A band of a single place gives 4, 3 and 2 draw tickets for places 1, 2 and 3: for place
        // 2 that is 4 - 2 + 1 = 3. The wider bands give 1.
        addReward(*row.mutable_rewards(), kDrawTicket, from == to ? 4 - std::min(from, 3) + 1 : 1);
    }
}

void addLoginGift(World& world, PromotionList& list) {
    auto& gift = addEvent(world, list, "LOGIN_REWARD", {"登录豪礼", "Login Gift"}, "login",
                          {"活动期间登录即可领取一份豪礼。", "Log in during the event for a gift."});
    auto& row = addRow(gift);
    addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, 200);
    addReward(*row.mutable_rewards(), kSweepTicket, 10);
    addReward(*row.mutable_rewards(), REWARD_TYPE_MONEY, 30000);
}

// The event has no rows, because the plays are counted in the role's flags. The number of plays in
// the text is written by hand while playWealth() takes its limit from Comm_WealthTimes(), so the
// two have to be kept in step.
void addWealth(World& world, PromotionList& list) {
    addEvent(world, list, "WEALTH", {"迎财神", "God of Wealth"}, "wealth",
             {"投入钻石，财神回馈更多钻石！共8次机会。", "Put in diamonds and win more back! Eight plays."});
}

void addNotice(World& world, PromotionList& list) {
    addEvent(world, list, "TEXT_PASS", {"闯关有礼", "Campaign Bonus"}, "notice",
             {"活动期间通关剧情关卡，掉落翻倍！", "Story stages drop twice as much during the event!"});
}

void addTopUps(World& world, PromotionList& list) {
    addEvent(world, list, "ENERGY_FREE", {"免费体力", "Free Energy"}, "energy",
             {"每天11:00-14:00和19:00-22:00可领取体力。", "Take free energy daily, 11:00-14:00 and 19:00-22:00."});
    auto& single = addEvent(world, list, "SINGLE_PAY", {"单笔充值", "Top-up Gift"}, "topup",
                            {"单笔充值任意金额即可获得以下奖励。", "Top up once, any amount, for these rewards."});
    auto& row = addRow(single);
    addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, 300);
    addReward(*row.mutable_rewards(), kTenDrawTicket, 1);
    addReward(*row.mutable_rewards(), kBlueprint, 2);
}

void addExchange(World& world, PromotionList& list) {
    auto& exchange = addEvent(world, list, "ITEM_EXCHANGE", {"限时兑换", "Exchange"}, "exchange",
                              {"用材料兑换稀有道具，次数有限。", "Trade materials for rare goods, a few times each."});
    // One trade: `yield` pieces of `prize` for everything in `cost`. A yield of 0 counts as 1 in
    // exchange(). `made` is the number of trades already used up, and an offer whose `made` equals
    // `allowed` can be traded no more.
    struct Offer {
        int prize;
        int yield;
        int allowed;
        int made;
        std::vector<std::pair<int, int>> cost;
        Words label;
    };
    const Offer offers[] = {
        {kDrawTicket, 0, 3, 0, {{kSweepTicket, 5}}, {"扫荡券换单抽券", "Sweep tickets for a draw"}},
        {kBlueprint, 2, 2, 0, {{kEnhanceStone, 50}, {kRefreshTicket, 2}}, {"材料换晋升图纸", "Materials for plans"}},
        {kTenDrawTicket, 0, 1, 1, {{kSweepTicket, 50}}, {"扫荡券换十连券", "Sweep tickets for ten draws"}},
    };
    for (const auto& offer : offers) {
        auto& row = addRow(exchange, world.say(offer.label));
        // The row's general fields take on the meaning that exchange() reads: `param` is the item
        // received, `reward_percent` the number of pieces, `value1` the limit and `value2` the
        // trades made.
        row.set_param(offer.prize);
        row.set_reward_percent(offer.yield);
        row.set_value1(offer.allowed);
        row.set_value2(offer.made);
        // In an exchange row the reward list holds the price, not the gain, so it must go to pay()
        // and never to grant().
        for (const auto& [item, count] : offer.cost) addReward(*row.mutable_rewards(), item, count);
    }
}

void addSale(World& world, PromotionList& list) {
    auto& sale = addEvent(world, list, "DAILY_SALE", {"限时特卖", "Flash Sale"}, "sale",
                          {"限时折扣，售完即止。", "Cut prices while stocks last."});
    auto& row = addRow(sale);
    // buyOnSale() matches this number with the one in the request before it looks through the
    // row's goods.
    row.set_param(1);
    constexpr std::tuple<int, int, int, int> kGoods[] = {
        {kTenDrawTicket, 2800, 1980, 2}, {kSaleGun, 3000, 1500, 1}, {kBlueprint, 80, 40, 5}};
    for (const auto& [item, before, now, stock] : kGoods) {
        auto& entry = *row.mutable_shop()->add_list();
        entry.set_item_id(item);
        entry.set_price_type(REWARD_TYPE_POINT);
        // The price before the cut is sent along but not charged; buyOnSale() takes `price`, set
        // next.
        entry.set_price_pre(before);
        entry.set_price(now);
        entry.set_num_max(stock);
        // Counts the pieces this role has bought. The event lives in the role's own record, so the
        // stock is the role's alone and other roles do not use it up.
        entry.set_num_cur(0);
        entry.set_param(1);
    }
}

/// The rows are the share occasions of `partake_rewards`, which the page reads itself.
void addShareRewards(World& world, PromotionList& list) {
    addEvent(world, list, "SHARE_REWARD", {"分享有礼", "Share Rewards"}, "share",
             {"分享精彩时刻，每次分享都有钻石奖励。", "Share your great moments, each for diamonds."});
}

/// Rows that pay at a number of the day's energy or coin purchases, which `total_score` counts.
void addPurchaseCounters(World& world, PromotionList& list) {
    struct Counter {
        std::string_view key;
        Words name;
        std::string_view icon;
        Words desc;
        int item;
        std::array<int, 3> steps;
    };
    const Counter counters[] = {
        {"BUY_ENERGY_TIMES",
         {"体力补给", "Energy Supply"},
         "energy",
         {"活动期间购买体力达到次数即可领奖。", "Buy energy a number of times for these rewards."},
         kSweepTicket,
         {1, 3, 5}},
        {"BUY_MONEY_TIMES",
         {"点石成金", "Midas Touch"},
         "money",
         {"活动期间购买金币达到次数即可领奖。", "Buy coins a number of times for these rewards."},
         kEnhanceStone,
         {2, 5, 8}},
    };
    for (const auto& counter : counters) {
        auto& event = addEvent(world, list, counter.key, counter.name, counter.icon, counter.desc);
        for (const int times : counter.steps) {
            auto& row =
                addRow(event, world.say({fmt::format("购买<y>{}次", times), fmt::format("Buy <y>{} times", times)}));
            row.set_param(times);
            // Both rewards grow with the step: the row for 3 energy purchases gives 60 diamonds
            // and 3 sweep tickets, the row for 5 gives 100 and 5.
            addReward(*row.mutable_rewards(), REWARD_TYPE_POINT, 20 * times);
            addReward(*row.mutable_rewards(), counter.item, times);
        }
    }
}

void countPurchase(Role& role, const Deed& deed) {
    // Every deed comes through here, and those of another kind leave the key empty and change
    // nothing. The kinds are matched by their exact spelling.
    const std::string_view key = deed.kind == "buy_energy"       ? "BUY_ENERGY_TIMES"
                                 : deed.kind == "point_to_money" ? "BUY_MONEY_TIMES"
                                                                 : "";
    auto* event = key.empty() ? nullptr : promotionOf(role, key);
    if (!event) return;
    // Adds the deed's count, not 1, so a deed that stands for several purchases moves the event on
    // by as many.
    event->set_total_score(event->total_score() + deed.count);
    announcePromotion(role, key);
}

void addMonthCard(World& world, PromotionList& list) {
    auto& cards = addEvent(world, list, "MONTH_TICKET", {"月卡", "Month Card"}, "card",
                           {"激活月卡或终身卡，每天领取钻石。", "Hold a card and take diamonds every day."});
    // `param` tells the cards apart: 1 is the month card and 2 the lifetime card. holdsCard() and
    // claimCard() rely on the same numbers.
    addRow(cards).set_param(1);
    addRow(cards).set_param(2);
}

bool holdsCard(Role& role, int param) {
    return param == 1 ? role.player().month_ticket() == 1 : role.player().forever_ticket() == 1;
}

/// A held card's diamonds wait again each day; a month card that has run out is held no more.
void renewCards(Role& role) {
    auto& player = role.player();
    // A card whose end is exactly now has already run out. The flag falls only here, so between
    // two renewals it can still be 1 although the time has passed.
    if (player.month_ticket() == 1 && player.month_ticket_time() <= role.world.now()) player.set_month_ticket(0);
    auto* cards = promotionOf(role, "MONTH_TICKET");
    if (!cards) return;
    // A card row's score is 0 when the card is not held, 1 when its diamonds wait and 2 once they
    // are taken. This puts a 2 back to 1, so a second call on the same day would let the diamonds
    // be taken twice.
    for (auto& row : *cards->mutable_config_list()->mutable_list()) row.set_score(holdsCard(role, row.param()) ? 1 : 0);
}

/// A top-up that brings the day's sum to the month card's, or the whole to the lifetime card's, gives that card; its
/// diamonds wait at once. A month card bought again runs on from its end.
void activateCards(Role& role, int recharge_id) {
    const auto price = store_receipt::priceOf(recharge_id);
    if (!price) return;
    auto& today = role.get(kPaidToday);
    // The sum belongs to the day whose midnight is in `id`. The first top-up of another day finds
    // a different midnight and starts again from 0, so no daily hook is needed.
    if (today.id() != role.world.dayStart()) {
        today.set_id(role.world.dayStart());
        today.set_value(0);
    }
    // True only for the top-up that crosses the line, so it has to be worked out before the sum is
    // raised. With 20 paid today, a top-up of 10 gives 30 and the card; a further 10 starts from
    // 30 and gives none. One day thus brings one month card at most, however much is paid.
    const bool month_reached = today.value() < kMonthCardYuan && today.value() + *price >= kMonthCardYuan;
    today.set_value(today.value() + *price);
    auto& in_all = role.get(kPaidInAll);
    in_all.set_value(in_all.value() + *price);

    auto& player = role.player();
    const bool month_new = month_reached;
    if (month_reached) {
        // Counts from the later of now and the held card's end. With 5 days left the new end is 35
        // days away; a card already past its end, or none, gives 30 days from now.
        const auto from =
            std::max<std::int64_t>(role.world.now(), player.month_ticket() == 1 ? player.month_ticket_time() : 0);
        player.set_month_ticket(1);
        player.set_month_ticket_time(static_cast<int>(from + kMonthCardDays * kDay));
    }
    // The sum of all top-ups is not reset, so every later top-up also meets it; the test of the
    // flag keeps the card from counting as new again.
    const bool lifetime_new = player.forever_ticket() != 1 && in_all.value() >= kLifetimeCardYuan;
    if (lifetime_new) player.set_forever_ticket(1);
    // The cards themselves are already on the player at this point, so they are held even when the
    // event is missing. Only the waiting diamonds and the notice depend on it.
    auto* cards = promotionOf(role, "MONTH_TICKET");
    if (!cards || !(month_new || lifetime_new)) return;
    for (auto& row : *cards->mutable_config_list()->mutable_list()) {
        // Only a row at 0 is raised. A month card extended after the day's diamonds were taken
        // stays at 2 and does not pay again that day.
        if (row.score() == 0 && holdsCard(role, row.param())) row.set_score(1);
    }
    announcePromotion(role, cards->k());
}

void fillPromotions(Role& role) {
    auto& list = role.get(kPromotions);
    // Drops every claim, count and purchase the events hold, so this suits only a role that is
    // being set up.
    list.Clear();
    for (const auto add :
         {addLevelFund, addShareRewards, addPurchaseCounters, addWheel, addWheelRanking, addPowerRanking, addLoginGift,
          addWealth, addNotice, addTopUps, addExchange, addSale, addMonthCard}) {
        add(role.world, list);
    }
    // Must follow the loop, since it sets the scores of the card rows that addMonthCard() has just
    // made.
    renewCards(role);
}

// Finds an event in the role's own record or refuses the request. The result is a reference into
// that record, so changes made through it are changes to the role.
Promotion& heldPromotion(Role& role, std::string_view key) {
    auto* event = promotionOf(role, key);
    if (!event) refuse(ERROR_TARGET_NOT_EXIST, Words{"活动已结束", "This event has ended"});
    return *event;
}

Row& heldRow(Promotion& event, int ppid) {
    auto* row = findBy(*event.mutable_config_list()->mutable_list(), &Row::ppid, ppid);
    if (!row) refuse(ERROR_TARGET_NOT_EXIST);
    return *row;
}

Goods goodsOf(const MissionRewardList& list) {
    Goods goods;
    for (const auto& reward : list.list()) goods.push_back({reward.type_id(), static_cast<int>(reward.num())});
    return goods;
}

void exchange(Role& role, Row& row) {
    // The blueprint offer allows 2 trades: the third request finds 2 made of 2 allowed and is
    // refused before anything is paid.
    require(row.value2() < row.value1(), ERROR_REWARD_GOT);
    pay(role, goodsOf(row.rewards()));
    grant(role, row.param(), std::max(1, row.reward_percent()));
    row.set_value2(row.value2() + 1);
}

// Pays a row once its checks pass, in this order: not claimed yet, the event has a config row, a
// fund that must be bought has been bought, and the row's goal is reached. Everything is tested
// before the grant, so a refused claim leaves the row untouched.
void claimRow(Role& role, Promotion& event, Row& row) {
    require(!isClaimedRow(event.k(), row), ERROR_REWARD_GOT);
    const auto terms = csv<ActivityConfigRow>(event.k());
    if (!terms) refuse(ERROR_REWARD_CANNOT_GET);
    // For an event that has to be bought, `total_score` is the mark of the purchase that buyFund()
    // sets, not a count.
    if (terms->is_buy() == 1) require(event.total_score() == 1, ERROR_REWARD_CANNOT_GET);
    // The login gift is given on any day of the event.
    if (templateOf(event.k()) != ActivityTemplate::LoginGift) {
        const auto state =
            rowState(event, row,
                     {.compare_num = terms->compare_num(), .vip = role.player().vip(), .level = role.player().level()});
        require(state.reached, ERROR_REWARD_CANNOT_GET);
    }
    grant(role, goodsOf(row.rewards()));
    // The mark that ends the row's claim. Events that pay every day carry -1 in place of 1.
    row.set_score(isPayEveryDay(event.k()) ? -1 : 1);
}

// Takes only the key and the row id from the request. The rewards, costs and limits come from the
// row the role holds, so the values the client sends in the other fields have no effect.
void claimPromotionRow(Role& role, const Row& request) {
    auto& event = heldPromotion(role, request.k());
    auto& row = heldRow(event, request.ppid());
    if (templateOf(event.k()) == ActivityTemplate::Exchange) {
        exchange(role, row);
    } else {
        claimRow(role, event, row);
    }
    announcePromotion(role, event.k());
}

StringKey buyFund(Role& role, const StringKey& request) {
    auto& fund = heldPromotion(role, request.key());
    // Only events whose config marks them as bought get past this, so a key such as the wheel's
    // cannot have its spin count overwritten below.
    require(csv<ActivityConfigRow>(fund.k()) && csv<ActivityConfigRow>(fund.k())->is_buy() == 1,
            ERROR_REQUEST_PARAM_ERROR);
    // The score goes from 0 to 1 at the purchase, so a second purchase is refused before any
    // diamonds are taken.
    require(fund.total_score() == 0, ERROR_REWARD_GOT);
    pay(role, REWARD_TYPE_POINT, fund.reward_repeat());
    fund.set_total_score(1);
    announcePromotion(role, fund.k());
    return request;
}

const Prize& drawPrize(Random& random) {
    int total = 0;
    for (const auto& prize : kWheelPrizes) total += prize.weight;
    // The roll is used up weight by weight until it reaches 0 or less. A roll of 27 becomes 15
    // after the first prize, 1 after the second and -11 at the third, which is drawn; rolls 27 to
    // 38 all end there.
    int roll = random.between(1, total);
    for (const auto& prize : kWheelPrizes) {
        if ((roll -= prize.weight) <= 0) return prize;
    }
    return kWheelPrizes[0];
}

/// The great prizes pay their share of the jackpot in diamonds; the others are goods.
void payPrize(Role& role, const Prize& prize) {
    auto& jackpot = role.world.get(kJackpot);
    const int share = prize.item == kLuckyPrize ? kLuckyShare : prize.item == kSuperPrize ? kSuperShare : 0;
    if (share == 0) {
        grant(role, prize.item, prize.count);
        return;
    }
    // Whole-number division rounds down and the rest stays in the pot. From 5010 the lucky prize
    // pays 2505 and leaves 2505, while the super prize pays 4008 and leaves 1002.
    const int won = jackpot.value() * share / 100;
    jackpot.set_value(jackpot.value() - won);
    grant(role, REWARD_TYPE_POINT, won);
}

std::string plainName(std::string name) {
    // The message marks its colours with tags such as <y> and <g>, so a name with angle brackets
    // could bring in tags of its own. A name like a<g>b is shown as agb.
    std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
    return name;
}

void tellWin(Role& role, const Prize& prize) {
    const auto item = csv<ItemRow>(prize.item);
    const auto message = role.world.say(
        {fmt::format("<y>{}<w>转出了<g>{}x{}", plainName(role.player().name()), item ? item->name() : "", prize.count),
         fmt::format("<y>{}<w> won <g>{} x{}", plainName(role.player().name()), item ? item->name() : "",
                     prize.count)});
    auto& feed = *role.world.get(kWheelFeed).mutable_array();
    feed.Add(std::string(message));
    // New lines are added at the end, so the oldest are cut from the front: an eleventh line
    // removes the first.
    if (feed.size() > kFeedLength) feed.DeleteSubrange(0, feed.size() - kFeedLength);
    // The feed takes the line in any case, for whoever opens the wheel later. The direct message
    // goes only to the winner, and only while the wheel is open.
    if (role.get(kWheelWatched).value() == 1) role.push(ITEM_PROMOTION_TREASURE_MSG, PROTO<StringKey>(message));
}

Int32IDValueArray spin(Role& role, const Int32Value& request) {
    require(request.value() == 1 || request.value() == 10, ERROR_REQUEST_PARAM_ERROR);
    auto& wheel = heldPromotion(role, "PRO_TREASURE");
    pay(role, REWARD_TYPE_POINT, request.value() == 1 ? kOneSpinPrice : kTenSpinPrice);
    auto& jackpot = role.world.get(kJackpot);
    // A pot of 0 means that nobody has spun yet. A prize always leaves at least 1 behind, because
    // its share is under the whole and rounded down, so the pot is not filled up again after a
    // win.
    if (jackpot.value() == 0) jackpot.set_value(kJackpotStart);
    Int32IDValueArray drawn;
    for (int spins = 0; spins < request.value(); ++spins) {
        // Added before the draw, so a win takes its share of this spin's diamonds too. In a set of
        // ten, each spin plays for what the earlier ones left: the first spin ever plays for 5010.
        jackpot.set_value(jackpot.value() + kJackpotPerSpin);
        const auto& prize = drawPrize(role.world.random());
        payPrize(role, prize);
        auto& entry = *drawn.add_array();
        entry.set_id(prize.item);
        entry.set_value(prize.count);
        if (prize.precious) tellWin(role, prize);
    }
    // rankWheel() reads this count, so it has to be raised before the ranking is made and
    // announced.
    wheel.set_total_score(wheel.total_score() + request.value());
    announcePromotion(role, wheel.k());
    rankWheel(role);
    announcePromotion(role, kWheelRanking);
    return drawn;
}

Int32Value playWealth(Role& role) {
    // Called only for its refusal when the event is gone; the plays are counted in the flags.
    heldPromotion(role, "WEALTH");
    const int step = role.flags().wealth_status() + 1;
    if (step > Comm_WealthTimes()) refuse(ERROR_REWARD_GOT, Words{"您的参与次数已达上限", "You have no tries left"});
    const auto draw = Comm_WealthPoint(step, role.world.random());
    // The price goes before the reward comes, so the winnings of a play cannot help to pay for it.
    // The reply carries the whole reward, without the price taken off.
    pay(role, REWARD_TYPE_POINT, draw->price);
    grant(role, REWARD_TYPE_POINT, draw->reward);
    role.flags().set_wealth_status(step);
    return PROTO<Int32Value>(draw->reward);
}

PromotionShop buyOnSale(Role& role, const PromotionSaleBuy& request) {
    // A count of 0 or less would turn the price around and lower the number bought, so it is
    // refused first.
    require(request.num() >= 1, ERROR_REQUEST_PARAM_ERROR);
    auto& sale = heldPromotion(role, request.k());
    PromotionShop* found = nullptr;
    for (auto& row : *sale.mutable_config_list()->mutable_list()) {
        // Several rows may carry the same number, so the search goes on to the next one when the
        // item is not among this row's goods.
        if (row.param() != request.param()) continue;
        found = findBy(*row.mutable_shop()->mutable_list(), &PromotionShop::item_id, request.item_id());
        if (found) break;
    }
    if (!found) refuse(ERROR_TARGET_NOT_EXIST);
    // All or nothing: with 3 of 5 blueprints bought, a request for 3 more is refused and does not
    // sell the last 2.
    if (found->num_cur() + request.num() > found->num_max()) refuse(ERROR_REWARD_GOT, Words{"已售罄", "Sold out"});
    pay(role, REWARD_TYPE_POINT, static_cast<std::int64_t>(found->price()) * request.num());
    grant(role, found->item_id(), request.num());
    found->set_num_cur(found->num_cur() + request.num());
    const auto bought = *found;
    announcePromotion(role, sale.k());
    return bought;
}

MissionRewardList claimCard(Role& role, const Int32ID& request) {
    require(request.id() == 1 || request.id() == 2, ERROR_REQUEST_PARAM_ERROR);
    auto& cards = heldPromotion(role, "MONTH_TICKET");
    auto& rows = *cards.mutable_config_list()->mutable_list();
    // True when both numbers are 1 or neither is, which is how holdsCard() divides the cards too:
    // whatever is not 1 is the lifetime card.
    const auto is_card = [&](const Row& row) { return (row.param() == 1) == (request.id() == 1); };
    const auto row = std::ranges::find_if(rows, is_card);
    if (row == rows.end()) refuse(ERROR_TARGET_NOT_EXIST);
    // Two refusals for two cases: the card is not held at all, or today's diamonds have already
    // been taken.
    require(holdsCard(role, row->param()), ERROR_REWARD_CANNOT_GET);
    require(row->score() == 1, ERROR_REWARD_GOT);
    // Marks every row of the card, though only the first was tested, so that a second row for the
    // same card could not pay again.
    for (auto& each : rows) {
        if (is_card(each)) each.set_score(2);
    }
    auto given = grant(role, REWARD_TYPE_POINT, kCardDiamonds);
    announcePromotion(role, cards.k());
    return given;
}

StringArray watchWheel(Role& role, const Int32Value& request) {
    role.get(kWheelWatched).set_value(request.value() == 1 ? 1 : 0);
    // Opening the wheel returns the wins so far, and closing it returns an empty list. Later wins
    // then reach the client through tellWin().
    return request.value() == 1 ? role.world.get(kWheelFeed) : StringArray();
}

Int32Value jackpotOf(Role& role) {
    const int jackpot = role.world.get(kJackpot).value();
    // Before the first spin the pot is still 0, so the starting sum is shown without being stored;
    // spin() is what writes it.
    return PROTO<Int32Value>(jackpot > 0 ? jackpot : kJackpotStart);
}

}  // namespace

// Returns a pointer into the role's own list, or null when the role has no such event. Callers
// change the event through it.
Promotion* promotionOf(Role& role, std::string_view key) {
    return findBy(*role.get(kPromotions).mutable_list(), &Promotion::k, key);
}

// Sends the whole event as it stands, so it belongs after the last change to it. Without such an
// event it sends nothing.
void announcePromotion(Role& role, std::string_view key) {
    if (const auto* event = promotionOf(role, key)) role.push(PROMOTION_CHANGE_NOTIFY, *event);
}

void addPromotions(Rules& rules) {
    rules.on_new_role.push_back(fillPromotions);
    rules.on_veteran.push_back([](Role& role) {
        role.player().set_month_ticket(1);
        // Gives 20 and a half days from now, which is 1771200 seconds. renewCards() then sets the
        // diamonds waiting, for which the card rows must already be in the role's list.
        role.player().set_month_ticket_time(role.world.now() + 20 * kDay + kDay / 2);
        renewCards(role);
    });
    rules.on_new_day.push_back(renewCards);
    // Ranks at login too, so that the ranking has its places before the role's first spin.
    rules.on_login.push_back(rankWheel);
    rules.on<PromotionParam>(GAME_PARAM_REWARD_GET, claimPromotionRow);
    rules.on<StringKey>(GAME_PARAM_FUND_BUY, buyFund);
    rules.on<Int32Value>(ITEM_PROMOTION_TREASURE, spin);
    rules.on(ITEM_PROMOTION_TREASURE_QUERY, jackpotOf);
    rules.on<Int32Value>(ITEM_PROMOTION_TREASURE_UI, watchWheel);
    rules.on(GOD_OF_WEALTH, playWealth);
    rules.on<PromotionSaleBuy>(GAME_PARAM_BUY, buyOnSale);
    rules.on<Int32ID>(MONTH_TICKET_REWARD_GET, claimCard);
    rules.on_purchase.push_back(activateCards);
    rules.on_deed.push_back(countPurchase);
}

}  // namespace sandbox
