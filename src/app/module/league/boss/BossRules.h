#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/comm/GuildGames.h"

/// The guild boss's rules that its screens show: floors, hit points, attempts and the time a hero has been offered.
namespace korvane::league_boss {

inline constexpr int kFloorBase = 12'000;
inline constexpr int kMostFloors = 900;
inline constexpr int kBossTech = 2;
using GuildGames::kMostHired;
inline constexpr int kMostPut = 2;
/// The line-up's slot of the first hired hero, after the heroes' and the carrier's.
inline constexpr int kFirstHiredSlot = 5;

/// Today's floor, or tomorrow's while today's is 0.
int effectiveFloor(int today, int tomorrow);
using GuildGames::validFloor;

enum class FloorState { Unlocked, Next, Locked };
/// By the floor's technology requirement against the guild's boss technology.
FloorState floorState(int required_level, int tech_level);

/// The bar's share, 0 to 100; 0 without a maximum.
double hpPercent(std::int64_t hp, std::int64_t max_hp);
/// The share rounded up, with "%".
std::string hpText(std::int64_t hp, std::int64_t max_hp);

/// Diamonds for the next attempt, after so many bought today.
using GuildGames::attemptPrice;

/// What the attack asks first.
enum class AttackStep { BuyAttempt, FewHired, KindClash, Enter };
/// `hired` is absent until the hired list has come.
AttackStep attackStep(int attacks_left, std::optional<int> hired, bool kind_clash);

/// The whole hours and the minutes beyond them, begun minutes counted, since a hero was put up.
struct Elapsed {
    std::optional<std::int64_t> hours;
    std::int64_t minutes = 0;
};
Elapsed sincePut(std::int64_t now, std::int64_t put_time);

}  // namespace korvane::league_boss
