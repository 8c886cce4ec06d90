#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/comm/Holdings.h"
#include "app/csv/Cells.h"
#include "engine/base/Random.h"
#include "sandbox/core/Role.h"

// Paying and granting, by item id: currencies, counters, stacks and whole units alike.

namespace sandbox {

/// Item ids with counts, as table cells give them. Entries with the id 0 or the count 0 stand for nothing.
using Goods = std::vector<cells::Reward>;

// The ores of the factory base are currencies without a `SpecialRewardType`.
inline constexpr int kOreGold = 21;
inline constexpr int kOreCrystal = 22;
inline constexpr int kOreCopper = 23;
inline constexpr int kOreIron = 24;

/// The deed that every `pay` reports, with the item and the count.
inline constexpr std::string_view kDeedPaid = "paid";

std::int64_t amountOwned(Role& role, int item_id);
/// What the role has of each item and currency, as the shared rules read it.
korvane::Holdings holdingsOf(Role& role);

/// Refuses with the shortage error of that currency or item when the role has too little.
void pay(Role& role, int item_id, std::int64_t count);
void pay(Role& role, const Goods& price);
/// Takes from one stack, which is gone when it is empty.
void takeFromStack(Role& role, std::int64_t stack_id, std::int64_t count);

/// Experience raises levels, and a unit that the role has already turns into its pieces.
/// The result lists the goods for a reply.
MissionRewardList grant(Role& role, int item_id, int count);
MissionRewardList grant(Role& role, const Goods& goods);
/// The same list without granting anything, for a preview or a mail.
MissionRewardList rewardList(const Goods& goods);

/// One of the rows, each as likely as its weight; null when none weighs above 0.
template <class Row, class Weight>
const Row* pickByWeight(engine::Random& random, const std::vector<Row>& rows, Weight weight) {
    int total = 0;
    for (const auto& row : rows) total += std::max(weight(row), 0);
    if (total <= 0) return nullptr;
    int roll = random.between(1, total);
    for (const auto& row : rows) {
        const int share = std::max(weight(row), 0);
        if (share > 0 && (roll -= share) <= 0) return &row;
    }
    return nullptr;
}

/// One row of each group of an `itemtreasure` pool, by weight, among those for the role's level.
Goods drawPool(Role& role, int pool_id);
/// Rolls each drop. An id that is no item stands for that many draws from its pool.
Goods rollDrops(Role& role, const std::vector<cells::Drop>& drops);

ItemPageTypes pageOf(int item_id);

/// Works out a piece's attributes, score and next refine step from its item and refine level.
void describePiece(ItemInfo& piece);

}  // namespace sandbox
