#pragma once

// What the rosters of carriers and pets do alike with their pages, a page to each kind of unit, owned or not, by place
// from 1 as the carousel counts them.

#include <vector>

#include "app/component/UnitCarousel.h"
#include "app/config/Lang.h"
#include "app/global/UnitElements.h"
#include "app/helper/ui/LogicHelper.h"

namespace korvane::unit_roster {

/// The page in the middle; null while there is none.
template <class Element>
const Element* focused(const UnitCarousel& carousel, const std::vector<Element>& pages) {
    const int place = carousel.focus();
    return place > 0 ? &pages[place - 1] : nullptr;
}

/// Makes every page anew, as a roster does when the records that its pages show change, and redraws each.
template <class Element, class Make, class Redraw>
void remake(std::vector<Element>& pages, Make make, Redraw redraw) {
    for (int place = 1; place <= std::ssize(pages); ++place) {
        auto& page = pages[place - 1];
        page = make(page.monster_info.id);
        redraw(place);
    }
}

/// What making a kind not owned still needs: while the unit before it in the chain stands short, that unit and its
/// level, said by the text `preposing`. The caller adds the pieces of one that is ready.
template <class Manager, class Row>
UnitCarousel::Making making(const Manager& manager, const Row& row, const char* preposing) {
    UnitCarousel::Making making{.ready = manager.isPreposingOK(row)};
    if (making.ready) return making;
    const auto before = Manager::Roster::firstRow(row->preposing_id());
    making.preposing = LANG(preposing, {{"tag", before ? helper::logic::getQualityRichTag(before->quality()) : "w"},
                                        {"name", before ? before->name() : ""},
                                        {"level", row->preposing_lv()}});
    return making;
}

}  // namespace korvane::unit_roster
