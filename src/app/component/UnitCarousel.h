#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widget/Widget.h"

namespace korvane {

class MiddleView;

/// The roster of a kind of unit that carriers and pets share: a carousel with a page to each type, owned or not,
/// whose figures come in one page after another, the owned unit's stars on its page, and below it either the unit's
/// name and power or what making it still needs. A tap on a side page's figure brings it to the middle, one on the
/// middle page's opens it.
class UnitCarousel {
public:
    struct Options {
        /// The figure's box on its page, its foot so high above the page's.
        Size holder;
        double foot = 0;
        double figure_scale = 1;
        /// The height of the figure's feet within its box.
        double figure_y = 0;
        /// The page in the middle has changed.
        std::function<void()> on_focus;
        std::function<void(int place)> on_open;
    };

    /// What the unlock panel says of a unit not owned yet.
    struct Making {
        /// The unit before it in the chain is owned at the level that it asks for.
        bool ready = false;
        std::string preposing;
        /// The pieces held towards it; absent where they are not to be shown, which still says that it is locked.
        struct Pieces {
            int item_id = 0;
            int held = 0;
            int need = 0;
            std::string enough;
        };
        std::optional<Pieces> pieces;
    };

    /// Takes the place of the layout's "panel_container" in `root`; `host` owns the taps.
    UnitCarousel(Node& host, Ref<Node> root, Options options);

    /// A page for one type, whose figure `figure` makes when its turn comes. Places count from 1.
    void addPage(std::function<Ref<Node>()> figure);
    int pages() const;
    /// The place of the page in the middle; 0 while there is none.
    int focus() const;
    void scrollTo(int place, double seconds);
    /// Shows the owned unit's stars on its page, none for a unit not owned; `rising` lights the last one as gained.
    void showStars(int place, std::optional<int> star, bool rising = false);
    /// The name plate in the quality's colour, with the level of an owned unit.
    void showName(int quality, const std::string& name, std::optional<int> level);
    void showPower(double power);
    void showMaking(const Making& making);
    /// The middle page's figure fades in and a glow rises from `from` over it.
    void playUnlock(double from);

private:
    void addFigure(int place, const std::function<Ref<Node>()>& figure);

    Node& host;
    Ref<Node> root;
    Options options;
    Ref<MiddleView> carousel;
};

}  // namespace korvane
