#pragma once

/// The guild boss's and the guild war's rules that both the screens and the sandbox keep: the boss's floors, the
/// price of an attempt, the hired heroes, and the war houses' seats.
namespace korvane::GuildGames {

/// Boss floors run from 1 to 10; anything else counts as no floor.
inline constexpr int kLastFloor = 10;
/// Heroes hired from guild mates in one line-up.
inline constexpr int kMostHired = 2;
/// Diamonds for the first attempt bought in a day, and for inspiring the guild.
inline constexpr int kFirstAttemptPrice = 100;

bool validFloor(int floor);
/// The price of the next attempt after `bought` attempts bought today: 100 more for each.
int attemptPrice(int bought);

/// The war's houses, numbered from 1.
inline constexpr int kHouses = 5;
/// Seats of a house: twelve in the first, six in the others.
int seatsOf(int house);

}  // namespace korvane::GuildGames
