#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/Cells.h"
#include "engine/scene/Node.h"

namespace korvane {

class DialogLayer;

/// Holds the lines of the tutorial's dialogue, and remembers who spoke last and on which side.
class DialogManager : public Object {
public:
    enum class Side { First, Second };

    DialogManager();
    ~DialogManager() override;

    /// Takes a step's `half_say` in place of any lines that are left.
    void start_dialog(const std::vector<cells::Speech>& script) { half_say_list.assign(script.begin(), script.end()); }
    /// Opens the pop-up on the current scene, if there is anything to say.
    void showDailog();
    void cleanDialogLayer();

    /// The line on screen.
    std::optional<cells::Speech> cur_hero_content() const;
    void delete_cur_content();
    /// The side for this speaker's next line: the same as before if they go on talking, else the other one.
    Side takeSide(int speaker_id);

    /// Whether a dialogue is on screen or about to be, which holds back what would cover it.
    bool isDialoging() const { return is_dialoging; }

private:
    Ref<DialogLayer> getDialogLayer();

    std::deque<cells::Speech> half_say_list;
    bool is_dialoging = false;
    Side last_pos = Side::First;
    int last = 0;
    Ref<Node> dialog_layer;
};

namespace state {

/// The session's tutorial dialogues. Throws before the first login.
DialogManager& dialog();

}  // namespace state

}  // namespace korvane
