#pragma once

#include <optional>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// What a button of the city carries beside its look: `button->state<ButtonMarks>()`.
struct ButtonMarks {
    /// The edition has no such feature, whatever the server says.
    bool hide_always = false;
    /// Its running light is never taken away.
    bool always_running = false;
    /// The activity that the battle button shows.
    std::optional<int> activity_id;
};

/// Shows and hides the city's event buttons by the states of their activities.
class EventButtons {
public:
    explicit EventButtons(Ref<Node> main_node) : main_node(std::move(main_node)) {}

    void setActivityBtnStatus(bool hide_first = false) const;
    /// The light that circles behind the button of a running activity.
    static void setRunning(Ref<Node> button, bool running);

private:
    void setBattleActivityBtn() const;

    Ref<Node> main_node;
};

}  // namespace korvane
