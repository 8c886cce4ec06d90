#pragma once

#include <cstdint>
#include <optional>

namespace korvane {
class GuideRow;
}

/// When the tutorial's steps are due, judged by the player's state.
namespace korvane::guide {

/// Whether the step's trigger holds. The caller has seen to its level, its status and its modules.
bool isTriggered(const GuideRow& step);
/// Whether the step leads to a stage that has been won since. No tap ends such a step, for the battle may be lost.
bool isFulfilled(const GuideRow& step);
/// The rule of a step whose trigger is `Special`. A step without one passes; a missing row or record fails it.
bool ruleHolds(const GuideRow& step);

/// The honour store's step has a hero to buy: the shells for him, and not him yet.
bool honourHeroToBuy();

/// A piece that a hero wears, by the hero and the slot.
struct WornPiece {
    std::int64_t hero_id = 0;
    int slot = 0;
};

/// The first piece of level 45 or more, worn by an unlocked hero, that can be washed: its last wash waits to be kept,
/// or the bag holds a spare for its slot of level 45 up to its own. The gear wash's step is due while there is one.
std::optional<WornPiece> pieceToWash();

}  // namespace korvane::guide
