/*
 * Runs a slot machine for guild members, with its whole state in the role's flags: the five
 * symbols, a bit mask of held reels, the spins made, the free spins and a score. lock changes the
 * mask, play reads it to price the spin and to choose which reels roll, and each spin adds to the
 * score. finish trades that score for a reward and sets it back to 0. A new role gets free spins
 * and a first row of symbols, and each new day renews the free spins.
 */
#include <map>

#include "app/comm/SlotMachineRules.h"
#include "app/csv/rows/SlotMachineRow.h"
#include "app/csv/rows/SlotMachineScoreRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

namespace slot = korvane::slot_machine;
using korvane::SlotMachineRow;
using korvane::SlotMachineScoreRow;

/// What the line is worth beside the prizes of four or five alike.
constexpr int kScorePerSpin = 1;

// Reels count from 1, and any number outside 1 to 4 lands on the fifth.
void setReel(PlayerFlag& flags, int reel, int item_id) {
    switch (reel) {
        case 1: return flags.set_slot_machine_1(item_id);
        case 2: return flags.set_slot_machine_2(item_id);
        case 3: return flags.set_slot_machine_3(item_id);
        case 4: return flags.set_slot_machine_4(item_id);
        default: return flags.set_slot_machine_5(item_id);
    }
}

// The reel must be 1 to 5, as it is used as an index without a check.
int reelOf(const PlayerFlag& flags, int reel) {
    const int reels[] = {flags.slot_machine_1(), flags.slot_machine_2(), flags.slot_machine_3(), flags.slot_machine_4(),
                         flags.slot_machine_5()};
    return reels[reel - 1];
}

void lock(Role& role, const Int32IDValue& request) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    require(request.id() >= 1 && request.id() <= slot::kReels, ERROR_REQUEST_PARAM_ERROR);
    require(request.value() == 0 || request.value() == 1, ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    // Reel 1 is the lowest bit: holding reels 1 and 3 gives the mask 1 + 4 = 5.
    const int bit = 1 << (request.id() - 1);
    if (request.value() == 0) return flags.set_slot_machine_lock(flags.slot_machine_lock() & ~bit);
    // The second test lets a reel that is already held be held again at the limit, which changes
    // nothing.
    if (slot::lockCount(flags.slot_machine_lock()) >= slot::kMostLocks && (flags.slot_machine_lock() & bit) == 0) {
        refuse(ERROR_REQUEST_PARAM_ERROR, Words{"最多只能锁定3个转轴", "At most three reels can be held"});
    }
    flags.set_slot_machine_lock(flags.slot_machine_lock() | bit);
}

/// Held reels keep their symbols, the others roll by the table's rates; four or five alike pay that symbol's prize,
/// in the symbol itself, and add its score.
MissionRewardList play(Role& role) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    auto& flags = role.flags();
    require(flags.slot_machine_times() < flags.slot_machine_max(), ERROR_TODAY_TIMES_MAX);
    const int mask = flags.slot_machine_lock();
    // The price is asked for before the free spin is used up below; the other way round, the last
    // free spin would be charged.
    if (const int price = slot::price(mask, flags.slot_machine_free_times()); price > 0) {
        pay(role, REWARD_TYPE_POINT, price);
    }
    if (flags.slot_machine_free_times() > 0) flags.set_slot_machine_free_times(flags.slot_machine_free_times() - 1);
    flags.set_slot_machine_times(flags.slot_machine_times() + 1);
    const auto rows = korvane::csvAll<SlotMachineRow>();
    std::map<int, int> alike;
    for (int reel = 1; reel <= slot::kReels; ++reel) {
        // A held reel that shows no symbol yet, 0, rolls all the same.
        if (!slot::isLocked(mask, reel) || reelOf(flags, reel) == 0) {
            const auto* row =
                pickByWeight(role.world.random(), rows, [](const SlotMachineRow& row) { return row.rate(); });
            // Written to the flags at once, so the count below reads held and rolled reels alike.
            // Without a pick the reel shows 0.
            setReel(flags, reel, row ? row->item_id() : 0);
        }
        ++alike[reelOf(flags, reel)];
    }
    int score = kScorePerSpin;
    Goods won;
    for (const auto& [item_id, count] : alike) {
        const auto row = korvane::csv<SlotMachineRow>(item_id);
        // Among five reels one symbol at most can come up four times. For 7, 7, 7, 7, 2 the counts
        // are 7: 4 and 2: 1, so only 7 pays, with its reward_4, and the score grows by 1 plus the
        // score of 7.
        if (!row || count < 4) continue;
        score += row->score();
        won.push_back({item_id, count == 5 ? row->reward_5() : row->reward_4()});
    }
    flags.set_slot_machine_score(flags.slot_machine_score() + score);
    return won.empty() ? MissionRewardList{} : grant(role, won);
}

/// The reward of the highest threshold reached, once: the score starts again from 0.
MissionRewardList finish(Role& role) {
    require(role.player().league_id() != 0, ERROR_LEAGUE_NOT_IN);
    auto& flags = role.flags();
    int reached = 0;
    for (const auto& row : korvane::csvAll<SlotMachineScoreRow>()) {
        // With thresholds of 20, 50 and 100, a score of 60 reaches 50; the 10 above it are lost
        // when the score is reset.
        if (row.score() <= flags.slot_machine_score()) reached = std::max(reached, row.score());
    }
    // Below the lowest threshold the score is kept, so the role can go on collecting.
    if (reached == 0) return {};
    flags.set_slot_machine_score(0);
    return grant(role, korvane::csv<SlotMachineScoreRow>(reached)->reward_text());
}

void freshMachine(Role& role) {
    // Set, not added, so unused free spins do not pile up from day to day.
    role.flags().set_slot_machine_free_times(slot::kFreeSpins);
}

/// A new machine shows the symbols in the table's order.
void firstMachine(Role& role) {
    freshMachine(role);
    const auto rows = korvane::csvAll<SlotMachineRow>();
    for (int reel = 1; reel <= slot::kReels && !rows.empty(); ++reel) {
        // The remainder starts the table over when it has fewer rows than there are reels: three
        // rows give 1, 2, 3, 1, 2. An empty table ends the loop at once.
        setReel(role.flags(), reel, rows[(reel - 1) % rows.size()].item_id());
    }
}

}  // namespace

void addSlotMachine(Rules& rules) {
    rules.on<Int32IDValue>(ITEM_SLOT_MACHINE_LOCK, lock);
    rules.on(ITEM_SLOT_MACHINE_PLAY, play);
    rules.on(ITEM_SLOT_MACHINE_FINISH, finish);
    rules.on_new_role.push_back(firstMachine);
    rules.on_new_day.push_back(freshMachine);
    rules.on_veteran.push_back([](Role& role) { role.flags().set_slot_machine_score(60); });
}

}  // namespace sandbox
