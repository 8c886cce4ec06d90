/*
 * Compares an account id with the one held in the current player's state.
 */
#include "app/module/result/OwnAccount.h"

#include "app/global/PlayerManager.h"

namespace korvane::result {

bool isPlayer(std::int64_t account_id) {
    return account_id == state::player().account_id();
}

}  // namespace korvane::result
