// The dice board: throws given each day and bought at a rising price, a walk over the grids of `monopoly` with the
// start's reward on every pass, bosses that fall after several landings, and the nine-card pick of a lucky box, kept
// until it is finished or given up.

#include "sandbox/features/richman/Richman.h"

#include "app/comm/Fees.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/csv/rows/MonopolyRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// The feature of the dice board, whose row gives the level that opens it.
constexpr int kFeature = 1002;
constexpr int kGrids = 26;
constexpr int kThrowsADay = 5;
constexpr int kStartPool = 14000;
constexpr int kCards = 9;
constexpr int kLuckCoin = 999;
constexpr int kMultiplier = 30;
/// Marks the start's reward among a throw's rewards.
constexpr int kStartReward = 1;

/// The role's board; refused below the level that opens it.
DiceBoard& boardOf(Role& role) {
    const auto feature = csv<FunctionGuideRow>(kFeature);
    require(!feature || role.player().level() >= feature->open_lv(), ERROR_MONOPOLY_NOT_OPEN);
    return role.get(kBoard);
}

MissionReward entryOf(const cells::Reward& goods, int rate = 0) {
    MissionReward entry;
    entry.set_type_id(goods.item_id);
    entry.set_num(goods.count);
    entry.set_rate(rate);
    return entry;
}

Int32IDValueArray bossHearts(Role& role) {
    Int32IDValueArray hearts;
    *hearts.mutable_array() = boardOf(role).hearts();
    return hearts;
}

/// Hits the boss of the grid once; its rewards when that was its last heart, and nothing before.
Goods hitBoss(Role& role, const MonopolyRow& grid) {
    auto& hearts = *boardOf(role).mutable_hearts();
    auto* boss = findBy(hearts, &Int32IDValue::id, grid->id());
    const int left = (boss ? boss->value() : grid->type()) - 1;
    removeIf(hearts, [&](const Int32IDValue& each) { return each.id() == grid->id(); });
    if (left > 0) {
        *hearts.Add() = PROTO<Int32IDValue>(grid->id(), left);
        return {};
    }
    return drawPool(role, grid->treasure_id());
}

MissionRewardList throwDice(Role& role) {
    auto& board = boardOf(role);
    auto& player = role.player();
    require(player.monopoly_remain_times() > 0, ERROR_MONOPOLY_TIMES_NOT_ENOUGH);
    player.set_monopoly_remain_times(player.monopoly_remain_times() - 1);
    const int from = player.monopoly_position();
    const int steps = role.world.random().between(1, 6);
    const int to = (from + steps) % kGrids;
    player.set_monopoly_position(to);

    MissionRewardList reply;
    if (from + steps >= kGrids) {
        for (const auto& goods : drawPool(role, kStartPool)) *reply.add_list() = entryOf(goods, kStartReward);
    }
    const auto grid = require(csv<MonopolyRow>(to + 1), ERROR_LOGIC);
    if (grid->sequential_open() != 0) {
        // A lucky box: nine cards, won only when turned over. It takes the place of a pick left unfinished.
        board.clear_pick();
        board.set_multiple(0);
        for (int card = 0; card < kCards; ++card) {
            const auto goods = drawPool(role, grid->treasure_id());
            *board.mutable_pick()->add_list() = entryOf(goods.front());
            *reply.add_list() = entryOf(goods.front());
        }
    } else {
        const auto goods = grid->type() > 0 ? hitBoss(role, grid) : drawPool(role, grid->treasure_id());
        for (const auto& each : goods) *reply.add_list() = entryOf(each);
    }
    Goods won;
    for (const auto& entry : reply.list()) {
        if (grid->sequential_open() == 0 || entry.rate() == kStartReward) won.push_back({entry.type_id(), entry.num()});
    }
    grant(role, won);
    return reply;
}

Int32Value buyThrow(Role& role) {
    boardOf(role);
    auto& player = role.player();
    require(player.monopoly_buy_times() < korvane::Comm_MonopolyMaxBuy(player.vip()), ERROR_TODAY_TIMES_MAX);
    const int price = korvane::Comm_MonopolyBuyPoint(player.monopoly_buy_times() + 1);
    require(amountOwned(role, REWARD_TYPE_POINT) >= price, ERROR_MONOPOLY_POINT_NOT_ENOUGH);
    pay(role, REWARD_TYPE_POINT, price);
    player.set_monopoly_buy_times(player.monopoly_buy_times() + 1);
    player.set_monopoly_remain_times(player.monopoly_remain_times() + 1);
    return PROTO<Int32Value>(player.monopoly_remain_times());
}

/// Turns over the card of a slot, paid for by its place in the order, or gives the pick up with slot 0.
MissionReward selectCard(Role& role, const Int32IDValue& request) {
    auto& board = boardOf(role);
    require(board.pick().list_size() > 0, ERROR_MONOPOLY_NOT_OPEN);
    if (request.id() == 0) {
        board.clear_pick();
        board.set_multiple(0);
        return {};
    }
    auto& cards = *board.mutable_pick()->mutable_list();
    require(request.id() >= 1 && request.id() <= kCards, ERROR_REQUEST_PARAM_ERROR);
    require(!findBy(cards, &MissionReward::send, request.id()), ERROR_REQUEST_PARAM_ERROR);
    std::vector<int> face_down;
    for (int index = 0; index < cards.size(); ++index) {
        if (cards[index].send() == 0) face_down.push_back(index);
    }
    const int turn = kCards - static_cast<int>(face_down.size()) + 1;
    if (korvane::Comm_MonopolyLuckCoinCost(turn) > 0) {
        if (request.value() == 1) {
            auto& flags = role.flags();
            require(flags.monopoly_point_select_times() < flags.monopoly_point_select_max(), ERROR_TODAY_TIMES_MAX);
            const int price = korvane::Comm_MonopolyCardPoint(turn);
            require(amountOwned(role, REWARD_TYPE_POINT) >= price, ERROR_MONOPOLY_POINT_NOT_ENOUGH);
            pay(role, REWARD_TYPE_POINT, price);
            flags.set_monopoly_point_select_times(flags.monopoly_point_select_times() + 1);
        } else {
            const int coins = korvane::Comm_MonopolyLuckCoinCost(turn);
            require(amountOwned(role, kLuckCoin) >= coins, ERROR_MONOPOLY_LUCK_COIN);
            pay(role, kLuckCoin, coins);
        }
    }
    const int index = role.world.random().pick(face_down);
    auto& card = cards[index];
    card.set_send(request.id());
    card.set_is_delete(index + 1);
    card.set_is_double(turn);
    if (card.type_id() == kMultiplier) {
        board.set_multiple(std::max(board.multiple(), 1) * card.num());
    } else {
        card.set_num(card.num() * std::max(board.multiple(), 1));
        grant(role, card.type_id(), card.num());
        board.set_multiple(0);
    }
    const auto drawn = card;
    if (turn == kCards) {
        board.clear_pick();
        board.set_multiple(0);
    }
    return drawn;
}

}  // namespace

void addRichman(Rules& rules) {
    rules.on(MONOPOLY_INFO, bossHearts);
    rules.on(MONOPOLY_TREASURE_INFO, [](Role& role) { return boardOf(role).pick(); });
    rules.on(MONOPOLY_START, throwDice);
    rules.on(MONOPOLY_BUY, buyThrow);
    rules.on<Int32IDValue>(MONOPOLY_TREASURE_SELECT, selectCard);
    rules.on_new_day.push_back([](Role& role) {
        auto& player = role.player();
        player.set_monopoly_remain_times(std::max(player.monopoly_remain_times(), kThrowsADay));
        player.set_monopoly_buy_times(0);
    });
}

}  // namespace sandbox
