#pragma once

#include "tests/support/player/Player.h"

namespace support {

/// What the player looks at: the screen that the router has put in front of the scene, a pop-up or a layer opened
/// as one, or else the scene's own front layer that covers the rest of it, or else the scene.
engine::Ref<engine::Node> screenInFront();

/// A player who knows this game: the stretches that many journeys share belong here.
class GamePlayer : public Player {
public:
    using Player::Player;

    /// Sits through the logos and the loading, until start-up has asked for its first scene.
    GamePlayer& awaitStart();
    /// Until a scene of that name runs and its transition is over.
    GamePlayer& expectScene(std::string_view name);

    /// Waits for a dialogue of the tutorial and taps through it, and through any that follows at once.
    GamePlayer& readDialog();
    /// Waits for a spotlight, tapping through dialogues on the way, and taps its control.
    GamePlayer& tapSpotlit();
    /// Taps through dialogues and spotlights until `arrived`. `what` names that goal in a failure.
    GamePlayer& followTutorial(std::string_view what, const std::function<bool()>& arrived);

    /// Types the account on the title screen, and stops before the start button.
    GamePlayer& signIn(std::string_view account);
    /// The whole way in, to the main city or, while the opening battle is due, to the opening words.
    /// An account without a role takes the first hero.
    GamePlayer& logIn(std::string_view account);
    /// The same, and through the opening battle if that is due.
    GamePlayer& enterCity(std::string_view account);

    /// Waits for the battle to load, and wins it. Its result screen follows.
    GamePlayer& winBattle(int stars = 3);
    /// On the events hub, taps the tab of the event of `key` and waits for its page; fails when the hub has none.
    GamePlayer& openEventTab(std::string_view key);

    /// Taps the way back of the screen in front: its frontmost back or close button that a finger can reach, or else
    /// the foot of the screen, outside a pop-up that closes so.
    GamePlayer& leave();
};

}  // namespace support
