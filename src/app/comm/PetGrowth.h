#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/csv/rows/PetRow.h"
#include "app/protobuf/logic/Arsenal.pb.h"

/// How a pet grows and goes out: its quality and star steps, its talents and their wash, its fight slots and its
/// adventures. The pet screens, the badges and the server all decide by these.
namespace korvane::PetGrowth {

/// One step of quality or star, priced by the pet's present row.
struct Step {
    /// The row after the step; it tests false when the pet is full on that axis.
    PetRow next;
    int item_id = 0;
    int count = 0;
    int money = 0;
};

Step qualityStep(const PetRow& present);
Step starStep(const PetRow& present);

inline constexpr int kTalentSlots = 5;
/// The talents that work at a quality: 2 at 10, one more for each step above.
int workingTalents(int quality);
/// A wash costs the base count once, and once more for each locked talent.
int washPrice(const PetRow& row, int locked);
/// The luck of the washes, which a wash fills by one.
inline constexpr int kMaxWashLuck = 20;

inline constexpr int kFightSlots = 3;
/// The three slots of a list, the missing ones empty.
std::array<std::int64_t, kFightSlots> fightSlots(const Base_pb::Int64Array& list);

// Adventures, on three spots.
inline constexpr int kSpots = 3;
/// The player level that opens spot 1, 2 and 3.
inline constexpr std::array kSpotLevels{42, 50, 60};
/// The spot of a `map_id`: 1, 2, and 3 for anything else.
int spotOf(int map_id);
/// The durations that a start may choose, in hours.
inline constexpr std::array kDurations{1, 3, 10};
bool isDuration(int cost_time);
inline constexpr int kStrategies = 3;
/// An event befalls the pets at every such step of an adventure.
inline constexpr int kEventInterval = 15 * 60;
/// The events due by `now` of an adventure that began and ends at those moments.
int eventsDue(int begin_time, int end_time, int now);

enum class SpotState { Locked, Open, Running, Ended };
/// Running up to its end time, which still counts; ended after it.
SpotState stateOf(int spot, int player_level, const LogicMsg_pb::AdventureInfo* adventure, int now);

struct Reward {
    bool operator==(const Reward&) const = default;

    int item_id = 0;
    std::int64_t count = 0;
    bool extra = false;
};

/// All that an adventure brings: its events' rewards merged by item, each extra one apart, then its base reward and
/// its coins merged in. A merge joins the first entry of the item, an extra one too.
std::vector<Reward> rewardsOf(const LogicMsg_pb::AdventureInfoEvent& adventure);

}  // namespace korvane::PetGrowth
