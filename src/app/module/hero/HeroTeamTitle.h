#pragma once

#include "engine/widget/Widget.h"

namespace korvane {

/// The team title's panel on the roster: the title that the team's power has earned, the power towards the next one,
/// and the lit button once it can be raised.
class HeroTeamTitle {
public:
    /// Another player's roster shows no title.
    HeroTeamTitle(Ref<Widget> panel, bool other) : panel(std::move(panel)), other(other) {}

    /// Slides the panel in where the title is open to the player; hides it elsewhere.
    void setup(bool shown);
    /// Reads the player's power and title again.
    void update();
    bool canUpdate() const { return can_update; }
    Ref<Widget> view() const { return panel; }

private:
    Ref<Widget> panel;
    bool other;
    bool can_update = false;
};

}  // namespace korvane
