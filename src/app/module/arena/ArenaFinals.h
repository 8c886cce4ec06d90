#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/module/arena/TournamentRules.h"
#include "engine/widget/Widget.h"

namespace korvane {
namespace tournament {

/// A seat's figure: the half of the hero who leads it.
void setFigure(Ref<Node> node, int hero_id, bool fade);

}  // namespace tournament

/// The tournament's views over its scene for the last stages: a pairing face to face, and the last champion with the
/// time to the next tournament, his gift and the ranking. Each goes when its phase does.
class ArenaFinals {
public:
    explicit ArenaFinals(Node& scene) : scene(scene) {}

    void showPairing(const tournament::Seats& pairing);
    void dropPairing();
    /// Makes the champion's panel the first time; `on_gift` and `on_rank` answer its buttons.
    void showChampion(const tournament::Seat& champion, std::optional<std::int64_t> seconds_left,
                      std::function<void()> on_gift, std::function<void()> on_rank);
    void dropChampion();
    /// Sets the champion panel's clock, while it shows.
    void showTimeLeft(std::int64_t seconds);
    Ref<Widget> giftButton() const;

private:
    Node& scene;
};

}  // namespace korvane
