#pragma once

#include "tests/support/player/Player.h"

namespace support {

/// A player who knows this game: the stretches that many journeys share belong here.
class GamePlayer : public Player {
public:
    using Player::Player;

    /// Sits through the logos and the loading, until start-up has asked for its first scene.
    GamePlayer& awaitStart();
    /// Until a scene of that name runs and its transition is over.
    GamePlayer& expectScene(std::string_view name);
};

}  // namespace support
