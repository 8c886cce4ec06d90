/*
 * Computes the tower's floors, prices, sweep and rewards without changing anything it is given.
 * Floor questions start from the count of finished floors: nextFloor may point one past the top,
 * while currentFloor stays on a real floor. The reset, sweep and buff functions read the player's
 * flags, and previewItems reads a reward row.
 */
#include "app/comm/TowerRules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/Prelude.h"
#include "app/comm/Bounds.h"
#include "app/csv/rows/TowerRewardsRow.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane::tower {
namespace {

constexpr std::array kRewardFloors{3, 6, 10, 15};
constexpr int kHighMarkers = 10;
constexpr double kColumnTop = 550;
constexpr double kFloorHeight = 120;
constexpr int kBoxStep = 30;
constexpr int kBoxMost = 150;
constexpr int kSweepKept = 3;
constexpr int kSweepMost = 10;
constexpr int kCoinsByLevel = 8;
constexpr int kCoins = 1;
constexpr int kRewardSlots = 10;

}  // namespace

int nextFloor(int finished) {
    // Clamping comes first, so -2 gives floor 1, and 15 or more gives 16. With 16 as the next
    // floor, markerOf shows all 15 as passed.
    return std::clamp(finished, 0, kFloors) + 1;
}

int currentFloor(int finished) {
    return std::min(nextFloor(finished), kFloors);
}

bool isRewardFloor(int floor) {
    return std::ranges::find(kRewardFloors, floor) != kRewardFloors.end();
}

bool isFloorTappable(int floor, int current) {
    return isRewardFloor(floor) && floor >= current;
}

double columnY(int current) {
    const int shown = current >= kCloudFirst && current <= kCloudLast ? kCloudFirst : current;
    // Floors 8 to 11 all give 550 - 120 * 8 = -410; floor 12 then jumps to -890.
    return kColumnTop - kFloorHeight * shown;
}

bool isCloudShown(int current, int vip_open) {
    return current >= kCloudFirst && current <= kCloudLast && vip_open <= 0;
}

bool needsVipOpening(int current, int vip_open) {
    return current >= kVipFloor && vip_open <= 0;
}

int shortfallDiamonds(int price, int energy) {
    // A price of 20 with 12 energy lacks 8 points, so 40 diamonds; surplus energy gives 0, not a
    // negative price.
    return std::max(price - energy, 0) * kDiamondsPerEnergy;
}

FloorMarker markerOf(int floor, int next) {
    if (floor < next) return {"qizi1"};
    const auto prefix = floor >= kHighMarkers ? "jiqiang2_" : "jiqiang1_";
    const bool reward = isRewardFloor(floor);
    if (floor == next) return {fmt::format("{}{}", prefix, reward ? "02" : "01")};
    // Beyond the next floor, only reward floors play. With `next` at 5, floor 5 plays
    // "jiqiang1_01", floor 6 plays "jiqiang1_03", and floor 7 shows "jiqiang1_01" at rest.
    return {fmt::format("{}{}", prefix, reward ? "03" : "01"), reward};
}

std::optional<int> floorEntry(const Base_pb::Int32Array& array, int floor) {
    if (floor < 1 || floor > array.array_size() || array.array(floor - 1) == 0) return std::nullopt;
    return array.array(floor - 1);
}

int resetsLeft(const LogicMsg_pb::PlayerFlag& flags) {
    // Widening the first term makes the sum 64-bit, so two large counts cannot overflow it.
    return timesLeft(std::int64_t{flags.tower_reset_max()} + flags.tower_free_reset(), flags.tower_resets());
}

int boxPrice(int opened) {
    // The first box costs 30, the fourth 120, and the fifth and later ones 150.
    return std::min(kBoxStep * (std::max(opened, 0) + 1), kBoxMost);
}

int floorsSwept(int last_finished) {
    // A last climb to floor 3 or lower sweeps nothing, one to floor 8 sweeps 5, and from 13 up the
    // limit of 10 holds.
    return last_finished <= kSweepKept ? 0 : std::min(last_finished - kSweepKept, kSweepMost);
}

int floorsLeftToSweep(const LogicMsg_pb::PlayerFlag& flags) {
    // After a climb to 12 the sweep covers 9 floors; with 4 already finished, 5 are left. The
    // outer max covers a climb that is already past the sweep.
    return std::max(floorsSwept(flags.last_tower_finish()) - std::max(flags.tower_finish(), 0), 0);
}

int buffOffer(const LogicMsg_pb::PlayerFlag& flags, int slot) {
    switch (slot) {
        case 1: return flags.tower_buff_id_1();
        case 2: return flags.tower_buff_id_2();
        case 3: return flags.tower_buff_id_3();
        default: return 0;
    }
}

std::optional<int> chosenBuffSlot(const LogicMsg_pb::PlayerFlag& flags) {
    // Tested first because an offer of 0 would otherwise match the unset choice.
    if (flags.tower_buff_id() == 0) return std::nullopt;
    for (int slot = 1; slot <= kBuffSlots; ++slot) {
        if (buffOffer(flags, slot) == flags.tower_buff_id()) return slot;
    }
    return std::nullopt;
}

std::vector<int> previewItems(int reward_id) {
    const auto row = csv<TowerRewardsRow>(reward_id);
    if (!row) return {};
    std::vector<int> counted;
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        const int item = row->cell("item_id{}", slot).integerOr(0);
        if (item != 0 && row->cell("rate{}", slot).integerOr(0) != 0) counted.push_back(item);
    }
    // Needs the whole list, since plain coins drop the by-level entry even when they come after
    // it: items 8, 5, 1 show as 5, 1, whereas 8, 5 show as 1, 5.
    const bool has_coins = std::ranges::find(counted, kCoins) != counted.end();
    std::vector<int> shown;
    for (const int item : counted) {
        if (item == kCoinsByLevel && has_coins) continue;
        shown.push_back(item == kCoinsByLevel ? kCoins : item);
    }
    return shown;
}

}  // namespace korvane::tower
