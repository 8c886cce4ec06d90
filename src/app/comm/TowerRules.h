#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LogicMsg_pb {
class PlayerFlag;
}
namespace Base_pb {
class Int32Array;
}

// The trial tower's climb: its floors, its prices and its sweep, shared by the tower's screens and the sandbox.
namespace korvane::tower {

inline constexpr int kFloors = 15;
inline constexpr int kVipFloor = 11;
inline constexpr int kCloudFirst = 8;
inline constexpr int kCloudLast = 11;
inline constexpr int kVipPrice = 20;
/// Diamonds for each point of tower energy that a purchase lacks.
inline constexpr int kDiamondsPerEnergy = 5;
inline constexpr int kSweepTicket = 1001;
inline constexpr int kBuffSlots = 3;

/// The floor after the cleared ones, from 1 to 16.
int nextFloor(int finished);
/// The floor shown and fought, from 1 to 15.
int currentFloor(int finished);
bool isRewardFloor(int floor);
/// Only reward floors at or above the current one show their rewards.
bool isFloorTappable(int floor, int current);

/// The column's height, which keeps the current floor in view; floors 8 to 11 share floor 8's.
double columnY(int current);
bool isCloudShown(int current, int vip_open);
bool needsVipOpening(int current, int vip_open);
/// Diamonds quoted for what the tower energy lacks of a price.
int shortfallDiamonds(int price, int energy);

/// The marker of a floor against the next floor: its animation, and whether it plays.
struct FloorMarker {
    std::string animation;
    bool plays = true;
    bool operator==(const FloorMarker&) const = default;
};
FloorMarker markerOf(int floor, int next);

/// A floor's element of a floor array (the first element is floor 1); absent when the array is too short or holds 0.
std::optional<int> floorEntry(const Base_pb::Int32Array& array, int floor);

int resetsLeft(const LogicMsg_pb::PlayerFlag& flags);
/// The price of the next box opening, in diamonds.
int boxPrice(int opened);
/// How many floors a sweep passes from the previous climb's floor.
int floorsSwept(int last_finished);
/// The floors that a sweep now passes and pays for: those of `floorsSwept` that this climb has not yet passed.
int floorsLeftToSweep(const LogicMsg_pb::PlayerFlag& flags);

/// The slot, from 1, whose offer is the buff chosen; absent while none is.
std::optional<int> chosenBuffSlot(const LogicMsg_pb::PlayerFlag& flags);
int buffOffer(const LogicMsg_pb::PlayerFlag& flags, int slot);

/// The items that a floor's reward row may give, as shown: coins by level show as coins, once.
std::vector<int> previewItems(int reward_id);

}  // namespace korvane::tower
