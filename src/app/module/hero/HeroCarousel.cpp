/*
 * Runs a row of heroes that scrolls sideways, with the one nearest the middle in focus, full-sized
 * and bright. Places count heroes from 1, while list indices also count the blank cells at either
 * end, so most methods turn one into the other. A touch sets the row scrolling, update rescales it
 * in each frame and, once it rests, scrolls the focused hero to the middle, where placeExactly
 * settles it. The host hears of focus, release and taps through the hooks, and must keep calling
 * update for the row to settle.
 */
#include "app/module/hero/HeroCarousel.h"

#include <algorithm>
#include <cmath>

#include "app/component/PageArrow.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/csv/rows/ArmatureRow.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/StarGlow.h"
#include "app/module/hero/RosterRules.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr double kStarScale = 0.8;
constexpr int kStarZ = 10;
constexpr int kMarkZ = 1000;
constexpr double kMarkHeight = 416;
constexpr double kFigureFade = 0.2;
constexpr double kFigurePeriod = 0.1;
constexpr Color kDeadTint{120, 120, 120};
constexpr Color kLockedTint{150, 150, 150};
constexpr double kDeadStampRotation = -15;
constexpr double kTouchRest = 0.5;
constexpr double kArrowMargin = 100;
constexpr double kArrowDrop = 20;
/// The hero's buttons stand in a column at the right of the design area, whatever the screen's width. An arrow that
/// would meet them stands this far from the middle instead, inside the column.
constexpr double kArrowInside = 680;
constexpr double kColumnReach = kDesignSize.width / 2;
constexpr double kStarsClear = 100;

/// Between the arrows: at the screen's edges while they stay clear of the buttons' column.
double arrowsApart() {
    const double at_edges = screenSize().width - kArrowMargin;
    return at_edges / 2 - kArrowMargin / 5 >= kColumnReach ? at_edges : kArrowInside;
}

}  // namespace

HeroCarousel::HeroCarousel(Node& host, Ref<ScrollView> placeholder, Ref<Widget> model,
                           const std::vector<HeroListRow>& rows, const std::map<std::int64_t, std::string>& labels,
                           bool other_player, Hooks given)
    : all_list(rows), slot_labels(labels), other(other_player), hooks(std::move(given)) {
    arrows = host.add<PageArrow>(arrowsApart(), owned(&host, [this](bool is_left) { onArrow(is_left); }));
    arrows->zOrder(kMarkZ).pos(screenSize().width / 2, screenSize().height / 2 - kArrowDrop);
    arrows->setArrowVisible(false, false);

    list = Cells::inPlaceOf(placeholder, model, [this](Widget& cell, const int& index, int) { fillItem(cell, index); });
    list->bounce(false).inertia(false);
    // Behind the panels that the layout lays over it.
    list->zOrder(-1);
    // The width comes before lead is counted, as the count reads it, and the records come last,
    // since their number depends on lead.
    list->size({screenSize().width, list->size().height});
    list->onTap([this](const int& index, int) { onItemTap(index); });
    list->onTouch([this](const TouchEvent& event) { onListTouch(event); });
    // Enough blanks on each side for the first and the last hero to reach the middle of a wide screen.
    const double half_free = (list->size().width - cellWidth()) / 2;
    // In a list 1000 wide with a cell width of 200, half_free is 400 and lead is 2. There is at
    // least one blank on each side, and the inner floor of 1 keeps a zero width from dividing.
    lead = std::max(1, static_cast<int>(std::ceil(half_free / std::max(1.0, cellWidth()))));
    list->records(places());
}

// Each record is just its own index, blanks included; fillItem turns it into a hero.
std::vector<int> HeroCarousel::places() const {
    std::vector<int> indices;
    for (int index = 0; index < entries() + 2 * lead; ++index) indices.push_back(index);
    return indices;
}

// Call it after the rows have changed. If 10 figures were in and there are now 12 entries, all 12
// count as shown; if there are now 8, the count falls to 8. New cells come unscaled, so rescale
// follows the records.
void HeroCarousel::reload() {
    // Once the figures have all come in, those of new entries come at once.
    if (figures_shown > 0 && !figure_timer.active()) figures_shown = entries();
    figures_shown = std::min(figures_shown, entries());
    list->records(places());
    rescale();
    arrows->setArrowVisible(good_index > 1, good_index < entries());
}

Ref<Node> HeroCarousel::cellOf(int place) const {
    return list->cellAt(cellIndex(place));
}

// Null for a place outside 1 to entries(), which covers the blanks and a focus of 0.
const HeroListRow* HeroCarousel::entryAt(int place) const {
    if (place < 1 || place > entries()) return nullptr;
    return &all_list[place - 1];
}

// An entry with an id_hero of 0 has no record, and drawStars then hides its stars.
Record<LogicMsg_pb::MercenaryInfo> HeroCarousel::recordOf(const HeroListRow& entry) const {
    if (entry.id_hero == 0) return {};
    return state::hero().getHero(entry.id_hero, other);
}

// Brings the figures in one at a time: the first at once, the second after 0.1 seconds, the tenth
// after 0.9. A place without a cell is still counted, so fillItem loads its figure as soon as it
// gets one. The timer cancels itself on the tick after the last.
void HeroCarousel::showFigures() {
    const auto next = [this] {
        if (figures_shown >= entries()) return figure_timer.cancel();
        ++figures_shown;
        if (const auto cell = cellOf(figures_shown).as<Widget>()) loadFigure(*cell, all_list[figures_shown - 1]);
    };
    next();
    figure_timer = runtime().scheduler.every(list.get(), kFigurePeriod, next);
}

// With a lead of 2, index 2 is place 1 and indices 0 and 1 are blanks. Blanks stay in the list but
// are hidden, as they hold the room at the ends.
void HeroCarousel::fillItem(Widget& cell, int index) {
    const auto* entry = entryAt(index - lead + 1);
    cell.visible(entry != nullptr);
    // Lets the grey that rescale sets on the cell reach the figure and the other children.
    cell.cascadeColor(true);
    if (!entry) return;
    drawStars(cell, *entry);
    markSlot(cell, *entry);
    // A cell handed on from another place keeps that hero's figure until this one's comes in.
    const bool due = index - lead + 1 <= figures_shown;
    cell.child("img_half")->visible(due);
    if (due) loadFigure(cell, *entry);
}

void HeroCarousel::drawStars(Node& cell, const HeroListRow& entry) const {
    const auto stars = cell.child("listview_star");
    const auto record = recordOf(entry);
    stars->visible(static_cast<bool>(record));
    stars->scale(kStarScale).zOrder(kStarZ);
    if (!record) return;
    std::vector<Ref<Node>> images;
    for (int star = 1; star <= kStars; ++star) {
        // In the right-to-left edition the stars fill from the other end: star 1 takes the image
        // numbered kStars. The images are still gathered from the first star up, the order in
        // which the glow gets them.
        const int shown = ISLEFT() ? star : kStars + 1 - star;
        const auto image = stars->child<Image>(fmt::format("star{}", shown));
        image->texture(star <= record->star() ? "#ui/public/hex_star.png" : "#ui/public/equip_star_bg_2.png");
        images.push_back(image);
    }
    helper::action::glowFiveStars(images, record->star());
}

void HeroCarousel::loadFigure(Widget& cell, const HeroListRow& entry) {
    const auto current = cell.child("img_half");
    // The tag tells whose figure the cell holds, so filling a cell again for the same hero neither
    // rebuilds the figure nor repeats its fade.
    if (current->tag() == entry.id) return;
    const auto pic = entry.csv->pic();
    Ref<Node> figure;
    if (helper::armature::getConfig(pic)) figure = helper::armature::createHalf(pic, current);
    if (!figure) return;
    figure->tag(entry.id);
    figure->opacity(0).run(act::fadeIn(kFigureFade));
    // A reused cell may still carry the stamp of the hero it showed before.
    cell.removeChild("dead_stamp");
    // A hero still to be unlocked stands in the shade.
    if (entry.lock) figure->color(kLockedTint);
    // Comes after the lock's tint, so an entry that is both locked and dead shows the dead one.
    if (entry.dead) {
        figure->paused(true);
        figure->color(kDeadTint);
        const auto stamp = make<Sprite>("#ui/font/dead.png");
        stamp->name("dead_stamp").rotation(kDeadStampRotation);
        helper::layout::addChildCenter(Ref<Node>(&cell), stamp);
    }
}

// The old mark goes first, since the cell may have shown another hero or this one may have left
// its slot.
void HeroCarousel::markSlot(Widget& cell, const HeroListRow& entry) {
    cell.removeChild("slot_mark");
    const auto label = slot_labels.find(entry.id_hero);
    if (entry.id_hero == 0 || label == slot_labels.end()) return;
    const auto mark = make<Sprite>(fmt::format("#ui/public/slot{}.png", label->second));
    mark->name("slot_mark").pos(cell.size().width / 2, kMarkHeight).zOrder(kMarkZ);
    mark->run(act::forever(act::blink(1, 2)));
    cell.addChild(mark);
}

// The distance from one cell to the next, gap included; all the reckoning of offsets and places
// rests on it.
double HeroCarousel::cellWidth() const {
    return list->cellSize().width + list->margin();
}

void HeroCarousel::rescale() {
    const double width = list->size().width;
    const double middle = list->offset().x + width / 2;
    for (int index = 0; index < entries() + 2 * lead; ++index) {
        const auto cell = list->cellAt(index);
        if (!cell) continue;
        // At offset 0 in a list 1000 wide, the middle is 500; with a cell width of 200, index 2
        // has its centre at 500 and lies 0 from the middle.
        const double from_middle = index * cellWidth() + cellWidth() / 2 - middle;
        const double scale = roster::itemScale(from_middle, width);
        cell->scale(scale);
        // A hero that stands behind the column of buttons shows no stars between them.
        cell->child("listview_star")->opacity(std::abs(from_middle) < kColumnReach - kStarsClear ? 255 : 0);
        // The fifth power darkens the neighbours much faster than they shrink: a scale of 0.8
        // gives a grey of 83, a scale of 1 gives 255. The scale has to stay within 0 to 1 for the
        // result to fit a byte.
        const auto grey = static_cast<int>(std::pow(scale, 5) * 255);
        const auto level = static_cast<std::uint8_t>(grey);
        cell->color(Color{level, level, level});
    }
    const int focus = roster::focusPlace(list->offset().x, width, cellWidth(), entries(), lead);
    // A focus of 0 stands for no hero and keeps the last one. The hook is called here on a change
    // alone, not in every frame.
    if (focus != good_index && focus != 0) {
        good_index = focus;
        hooks.on_focus(good_index);
        if (is_scrolling) helper::music::playSound("listscroll");
    }
}

// Two states take turns. A scroll begun by scrollToItem is counted down and then settled by
// placeExactly; one begun by a finger waits until the finger is up and the list rests, and then
// starts the first kind.
void HeroCarousel::update(double seconds) {
    if (!list) return;
    if (is_auto_scrolling) {
        rescale();
        auto_scroll_left -= seconds;
        if (auto_scroll_left <= 0) {
            is_auto_scrolling = false;
            placeExactly(good_index);
        }
        return;
    }
    if (!is_scrolling) return;
    rescale();
    if (!finger_down && !list->moving()) {
        is_scrolling = false;
        scrollToItem(good_index);
    }
}

void HeroCarousel::scrollToItem(int place, double extra) {
    place = std::clamp(place, 1, std::max(1, entries()));
    const double width = list->size().width;
    // Puts the cell's centre in the middle of the list: for cell index 4, a cell width of 200 and
    // a list 1000 wide, 200 * 4.5 - 500 = 400. The clamp keeps it within the list's range.
    const double target = std::clamp(cellWidth() * (cellIndex(place) + 0.5) - width / 2, 0.0, list->range().x);
    const double seconds = roster::scrollSeconds(target - list->offset().x, list->range().x, extra);
    list->scrollToOffset({target, 0}, seconds);
    is_auto_scrolling = true;
    // The countdown matches the time given to the list, so update settles the row when the
    // movement is due to end.
    auto_scroll_left = seconds;
}

// Jumps with no movement and sets the focus outright. The hook is called even when the place has
// not changed, and can be called twice for one jump, as rescale may report the new focus first;
// handlers must bear a repeat.
void HeroCarousel::placeExactly(int place) {
    if (!entryAt(place)) return;
    const double width = list->size().width;
    list->jumpToOffset({std::clamp(cellWidth() * (cellIndex(place) + 0.5) - width / 2, 0.0, list->range().x), 0});
    rescale();
    if (const auto cell = cellOf(place)) cell->scale(1).color(kWhite);
    good_index = place;
    arrows->setArrowVisible(good_index > 1, good_index < entries());
    hooks.on_focus(good_index);
}

void HeroCarousel::onListTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A new touch drops the countdown, so that placeExactly does not pull the row from under
        // the finger.
        is_auto_scrolling = false;
        is_scrolling = true;
        finger_down = true;
        return;
    }
    if (event.phase != TouchPhase::Ended && event.phase != TouchPhase::Cancelled) return;
    finger_down = false;
    hooks.on_release();
}

void HeroCarousel::onItemTap(int index) {
    const int place = index - lead + 1;
    const auto* entry = entryAt(place);
    if (!entry) return;
    if (const auto cell = list->cellAt(index)) {
        // The cell rests from touches for half a second, which keeps a quick second tap from
        // opening the hero twice.
        cell->touchable(false);
        cell->perform([cell] { cell->touchable(true); }, kTouchRest);
    }
    // Cleared so that update does not start a scroll of its own against this one. A tap on a side
    // hero only brings him to the middle; the tap hook is for the hero already there.
    is_scrolling = false;
    if (place != good_index) return scrollToItem(place);
    placeExactly(place);
    const auto cell = list->cellAt(index);
    hooks.on_tap(*entry, cell ? cell->child("img_half") : Ref<Node>());
}

// Does nothing at either end of the row.
void HeroCarousel::onArrow(bool is_left) {
    if (is_left && good_index > 1) scrollToItem(good_index - 1);
    if (!is_left && good_index < entries()) scrollToItem(good_index + 1);
}

// The figure is brightened by hand here, because loadFigure leaves a figure with a matching tag as
// it is, shade included.
void HeroCarousel::playUnlock(int place) {
    const auto cell = cellOf(place);
    const auto* entry = entryAt(good_index);
    if (!cell || !entry) return;
    drawStars(*cell, *entry);
    const Ref<Widget> item = cell.as<Widget>();
    item->perform(
        [item] {
            if (!item) return;
            const auto figure = item->child("img_half");
            figure->color(kWhite).opacity(0).run(act::fadeIn(1));
            const auto rise = helper::particle::create("particle/ui/hero_unlock");
            if (!rise) return;
            rise->pos(item->size().width / 2, 0).addTo(item, kMarkZ);
            rise->run(
                act::sequence({act::moveTo(0.8, {item->size().width / 2, item->size().height + 100}), act::remove()}));
        },
        0.05);
}

}  // namespace korvane
