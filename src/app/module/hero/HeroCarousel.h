#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/global/HeroManager.h"
#include "engine/base/Scheduler.h"

namespace korvane {

class PageArrow;

/// The roster's carousel of half figures, each with its stars and its line-up mark. Places count from 1, behind
/// enough blanks for the first and the last hero to reach the middle. The place nearest the middle is the focused
/// one; the carousel settles on it when the finger lets go, and its arrows step to the neighbours.
class HeroCarousel {
public:
    using Cells = RecordView<int>;

    struct Hooks {
        /// The focus has moved to another place.
        std::function<void(int place)> on_focus;
        /// The focused hero was tapped; the figure is his cell's.
        std::function<void(const HeroListRow& entry, Ref<Node> figure)> on_tap;
        /// The finger has let go of the carousel.
        std::function<void()> on_release;
    };

    /// Takes the place of the layout's list in `host`. The entries and the marks are the roster's, which keeps them.
    HeroCarousel(Node& host, Ref<ScrollView> placeholder, Ref<Widget> model, const std::vector<HeroListRow>& rows,
                 const std::map<std::int64_t, std::string>& slot_labels, bool other, Hooks hooks);

    int focus() const { return good_index; }
    /// Moves the focus without moving the carousel, so that the panel is right while it still moves.
    void setFocus(int place) { good_index = place; }
    bool moving() const { return is_scrolling || is_auto_scrolling; }
    /// Of the carousel's cells, which begin with blanks.
    int cellIndex(int place) const { return place + lead - 1; }
    Ref<Node> cellOf(int place) const;

    /// Called each frame while the roster updates.
    void update(double seconds);
    void scrollToItem(int place, double extra = 0);
    void placeExactly(int place);
    void drawStars(Node& cell, const HeroListRow& entry) const;
    /// The focused hero's cell after he is unlocked: his figure lights up and a glow rises through it.
    void playUnlock(int place);
    /// Brings the figures in, one at a time in the roster's order, so that a long roster stalls no frame.
    void showFigures();
    /// After the roster's entries have changed: as many places as there are entries now, each drawn again where the
    /// carousel stands.
    void reload();

    static constexpr int kStars = 5;

private:
    int entries() const { return static_cast<int>(all_list.size()); }
    /// The carousel's cells: the blanks, the entries and the blanks after them.
    std::vector<int> places() const;
    const HeroListRow* entryAt(int place) const;
    Record<LogicMsg_pb::MercenaryInfo> recordOf(const HeroListRow& entry) const;
    void fillItem(Widget& cell, int index);
    void loadFigure(Widget& cell, const HeroListRow& entry);
    void markSlot(Widget& cell, const HeroListRow& entry);
    double cellWidth() const;
    void rescale();
    void onListTouch(const TouchEvent& event);
    void onItemTap(int index);
    void onArrow(bool is_left);

    const std::vector<HeroListRow>& all_list;
    const std::map<std::int64_t, std::string>& slot_labels;
    bool other;
    Hooks hooks;
    int good_index = 0;
    /// The blanks before the first entry and after the last.
    int lead = 1;
    bool is_scrolling = false;
    bool finger_down = false;
    bool is_auto_scrolling = false;
    double auto_scroll_left = 0;
    /// The places, from the first, whose figures have come in.
    int figures_shown = 0;
    Timer figure_timer;
    Ref<Cells> list;
    Ref<PageArrow> arrows;
};

}  // namespace korvane
