/*
 * Plain arithmetic and range checks; after 2 attempts bought, the next costs 100 * 2 + 100 = 300.
 */
#include "app/comm/GuildGames.h"

namespace korvane::GuildGames {

bool validFloor(int floor) {
    return floor >= 1 && floor <= kLastFloor;
}

int attemptPrice(int bought) {
    return kFirstAttemptPrice * bought + kFirstAttemptPrice;
}

int seatsOf(int house) {
    return house == 1 ? 12 : 6;
}

}  // namespace korvane::GuildGames
