/*
 * Builds a vertical list of boards, one per gun group, with a group's guns side by side in a
 * horizontal strip, and reports a tapped gun to the owner through on_click. onEnter settles the
 * guide flags and the start group, then buildList makes the boards, fills the strips and walks the
 * guns for the guide. Strips hold only gun ids; a cell reads its entry from the weapon manager
 * when it is drawn, so a change of the guns needs just a refill. Once the chains stand, update()
 * derives gear turns, sparks, arrows and sounds from the list's offset.
 */
#include "app/module/gun/GunStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/comm/GunUtil.h"
#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/DockView.h"
#include "app/component/GunDisplay.h"
#include "app/component/PageArrow.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunActivationRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/gun/GunUnlockAdd.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

constexpr int kStepStrongGuns = 134;
constexpr int kStepMake = 172;
constexpr int kStepSidearms = 147;
/// The sidearms' racks come into view before the spotlight finds the first of them.
constexpr double kSidearmScroll = 1;
constexpr double kSidearmDelay = 1.5;
constexpr int kMakeGroup = 5;
constexpr int kMakeGun = 5015;
constexpr int kRifleGroup = 1;
// Seconds between two guns in guideNext, so a walk over 100 guns takes at least about a second.
constexpr double kFillStep = 0.01;
constexpr int kCellsInView = 3;
// A board counts as centred while its middle is less than this far from the middle of the store.
constexpr double kCentreSlop = 30;
// Scroll distance for one full turn of a gear: 75 units turn it by 90 degrees.
constexpr double kTurnDistance = 300;
// Least time in seconds between two bursts of sparks at the same gear.
constexpr double kSparkPause = 0.3;
constexpr double kHelpLightDelay = 1;
/// The help button's light rests so long between its passes.
constexpr double kHelpLightPause = 1;
constexpr Vec2 kStarBadgeOffset{-40, -85};

// An empty result tells drawCell to keep the shelf picture that the cell already has.
std::string shelfOf(int series) {
    if (series == 4) return "#ui/gun/golden_shelf.png";
    if (series == 5) return "#ui/gun/red_shelf.png";
    return {};
}

GunRow rowOf(const GunEntry& entry) {
    // An unowned gun has star 0 but is drawn from its one-star row; a gun with three stars uses
    // row 3.
    return csv<GunRow>(entry.gun_id, std::max(1, entry.star));
}

}  // namespace

GunStore::GunStore(std::optional<int> group, OnClick click) : start_group(group), on_click(std::move(click)) {
    root = Layouts::loadJson("GunStore.csb");
    size(root->size());
    addChild(root);
    list = root->child<ListView>("listview");
    list->itemModel(list->child("listview_item"));
    bar_model = root->child<Widget>("bar_panel");
    // The bar is only a template: it leaves the layout here, bar_model keeps it, and drawStarPanel
    // clones it for unowned guns that are made from pieces.
    bar_model->removeFromParent();
    const auto help = root->child("help_panel");
    help->pos(size().width - 15, size().height - 15);
    help->child<Widget>("help_btn")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        openHelp();
    }));
    help->child<Widget>("btn_unlock_add")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        openUnlockAdd();
    }));
    // These two images are models as well; buildChains reads their size and place and stacks its
    // own copies.
    for (const auto* chain : {"chain1", "chain2"}) root->child(chain)->hide();
}

Records<GunEntry> GunStore::entries() {
    // This copies the list, so the sort below leaves the order in the weapon manager alone.
    auto all = state::weapon().getAllGunList()->all;
    std::ranges::stable_sort(all, [](const Record<GunEntry>& a, const Record<GunEntry>& b) {
        if (a->is_main != b->is_main) return a->is_main;
        return a->gun_id < b->gun_id;
    });
    return all;
}

void GunStore::onEnter() {
    // Entering again must not build a second set of boards or follow the guns twice, so the set-up
    // runs just once.
    if (std::exchange(entered, true)) return;
    // The guide flags are read once, here, and buildList runs later; guideCell relies on them
    // while it walks the guns.
    guide_strong_guns = state::guide().checkGuide({kStepStrongGuns, kStepMake}) == kStepStrongGuns;
    // The make step overrides the group the opener asked for. This has to happen before buildList
    // and scrollToStart read start_group.
    if (state::guide().checkGuide(kStepMake) == kStepMake) start_group = kMakeGroup;
    guide_sidearms = state::guide().checkGuide(kStepSidearms) == kStepSidearms;
    showOwnedCount();
    perform(
        [this] {
            if (const auto button = root->child("help_panel/help_btn"))
                helper::component::addAnimation(button, "help_light", {.play = {.pause = kHelpLightPause}});
        },
        kHelpLightDelay);
    // A gun made, starred or enhanced, here or in its detail, shows in its cell and in the count.
    follow(state::weapon().changed, this, &GunStore::showGuns);
    // A change of the guns that comes before this runs is harmless: showGuns then finds no boards
    // and only redraws the count.
    perform([this] { buildList(); }, 0.3);
}

void GunStore::showOwnedCount() {
    const auto all = entries();
    // A gun with no stars is in the table but not owned; guns with 0, 2 and 5 stars give 2 of 3.
    const auto owned = std::ranges::count_if(all, [](const Record<GunEntry>& entry) { return entry->star > 0; });
    root->child<Text>("help_panel/label_num")
        ->setRich(LANG("GUN_STORE_NUM", {{"num", owned}, {"total", std::ssize(all)}}));
}

// Makes the boards first, then the parts that need their number or height (arrows, chains, start
// scroll), and fills the strips last. The entries come main guns first, and a board is made when
// its group first appears, so boards follow that same order.
void GunStore::buildList() {
    const auto all = entries();
    for (const auto& entry : all) {
        if (std::ranges::none_of(boards, [&](const Board& board) { return board.group == entry->group_type; })) {
            buildBoard(*entry);
        }
    }
    if (boards.empty()) return;
    addScrollArrows();
    buildChains();
    scrollToStart();
    std::map<int, int> distance;
    const auto start = std::ranges::find(boards, start_group.value_or(boards.front().group), &Board::group);
    // Without a start group, or with one that has no board, the distances count from the first
    // board.
    const int from = start == boards.end() ? 0 : static_cast<int>(start - boards.begin());
    // Distance is counted in boards: with five boards and the third as start, they get 2, 1, 0, 1,
    // 2.
    for (int i = 0; i < std::ssize(boards); ++i) distance[boards[i].group] = std::abs(i - from);
    auto order = all;
    // Puts the guns of the start board first and works outwards. Two groups at the same distance
    // may mix here, which does no harm, since a strip picks out its own group below; the order
    // matters to guideNext, which reaches the nearest guns first.
    std::ranges::stable_sort(order, [&](const Record<GunEntry>& a, const Record<GunEntry>& b) {
        if (distance[a->group_type] != distance[b->group_type])
            return distance[a->group_type] < distance[b->group_type];
        if (a->is_main != b->is_main) return a->is_main;
        return a->gun_id < b->gun_id;
    });
    for (const auto& board : boards) {
        std::vector<int> shown;
        for (const auto& entry : order) {
            if (entry->group_type == board.group) shown.push_back(entry->gun_id);
        }
        board.strip->records(std::move(shown));
        // A strip with three guns or fewer is set to exactly three cells' width. The count is
        // known only after the records are in.
        if (board.strip->count() <= kCellsInView)
            board.strip->size(board.strip->cellSize().width * kCellsInView, board.strip->size().height);
    }
    // The strips must be filled before this, because guideNext looks up cells by gun id. The order
    // is handed over and not used here again.
    guideNext(std::move(order), 0);
    if (state::guide().checkGuide(kStepMake) == kStepMake) {
        // Starts after the short scroll of scrollToStart, which begins at 0.05 seconds and lasts
        // 0.2, so the two do not pull at the list together.
        perform([this] { list->scrollToPercent(55, 2.5); }, 0.5);
    }
}

// Adds a board for the group of the gun given, which also decides the title's colour and flag. The
// strip stays empty until buildList sets its records.
void GunStore::buildBoard(const GunEntry& first) {
    const auto item = list->pushItem<Node>();
    item->tag(first.group_type).name("board_" + std::to_string(first.group_type));
    // Gears go in pairs, so an even index is a board's first gear and an odd one its second;
    // update() takes the turning direction and the spark's side from that.
    gears.push_back(item->child("gear_mask1/gear1"));
    gears.push_back(item->child("gear_mask2/gear2"));
    // Keeps one time per gear, under the same index. The -1 lies further back than the spark
    // pause, so a new gear may fire at once.
    last_fire.resize(gears.size(), -1);
    const auto title = item->child<Text>("title_bg/title");
    title->text(LANG("GUN_GROUP_TYPE" + std::to_string(first.group_type)));
    title->color(first.is_main ? COLOR_ORANGE : COLOR_GREEN);
    const auto flag = item->child<Image>("title_bg/flag");
    flag->texture(first.is_main ? GunUtil::main_gun_image : GunUtil::vice_gun_image);
    // A pause of its own for each flag, so that they do not shine together.
    const double pause = 1.5 + 0.1 * runtime().random.between(0, 5);
    helper::component::addAnimation(flag, first.is_main ? "gun_main_light" : "gun_vice_light",
                                    {.play = {.pause = pause}});

    const auto placeholder = item->child<ScrollView>("dockview");
    const auto show = [this](Widget& cell, const int& gun_id, int) {
        cell.name("gun_" + std::to_string(gun_id)).tag(gun_id);
        // Looks the gun up afresh instead of keeping the entry, so a refill draws its present
        // stars and level.
        if (const auto entry = entryOf(gun_id)) drawCell(cell, *entry);
    };
    const auto strip = Strip::inPlaceOf(placeholder, placeholder->child<Widget>("dockview_item"), show);
    strip->direction(ScrollView::Direction::Horizontal);
    strip->bounce(false);
    strip->onTap([this](const int& gun_id, int) { onItemClick(gun_id); });
    const auto arrows = strip->makeArrows(placeholder->size().width + 20);
    arrows->name("page_arrow").pos(strip->pos());
    item->addChild(arrows, 5);
    boards.push_back({first.group_type, item, strip});
}

void GunStore::scrollToStart() {
    if (!start_group) return;
    const auto start = std::ranges::find(boards, *start_group, &Board::group);
    if (start == boards.end()) return;
    const auto item = start->item;
    perform(
        [this, item] {
            // The place is asked for when the scroll starts, not when it is planned, and the
            // scroll is dropped if the board is no longer in the list.
            const auto place = list->indexOf(item);
            if (!place) return;
            // One board's height plus the gap: at height 300 and margin 10, the board at place 2
            // is reached at offset 620.
            const double pitch = item->size().height + list->margin();
            list->scrollToOffset({0, *place * pitch}, 0.2);
            for (const auto* part : {"board", "title_bg"}) {
                const auto glow = clone(item->child<Image>(part));
                // Without this the clone would light up the children too, such as the title and
                // flag on title_bg.
                glow->removeAllChildren();
                glow->additive(true).opacity(0);
                item->child(part)->parent()->addChild(glow);
                // Two flashes of light, the second held for a second; the last action takes the
                // clone away after 3.9 seconds, so nothing stays on the board.
                glow->run(act::sequence({act::delay(0.8), act::fadeIn(0.3), act::fadeOut(0.3), act::fadeIn(0.5),
                                         act::delay(1), act::fadeOut(1), act::remove()}));
            }
        },
        0.05);
}

// The guide finds its gun once the cells stand, in the order in which they once came in.
void GunStore::guideNext(Records<GunEntry> order, std::size_t next) {
    if (next >= order.size()) return;
    if (const auto cell = cellOf(order[next]->gun_id)) guideCell(cell, *order[next]);
    perform([this, order = std::move(order), next]() mutable { guideNext(std::move(order), next + 1); }, kFillStep);
}

// Runs for the first drawing and for refills alike, so whatever depends on ownership is set both
// ways: grey or not, lock shown or hidden, bonus shown or hidden.
void GunStore::drawCell(Widget& cell, const GunEntry& entry) {
    const auto row = rowOf(entry);
    if (!row) return;
    // A strip's guns stay in their places, so a cell only ever shows its own gun again.
    if (const auto shelf = shelfOf(row->series()); !shelf.empty()) cell.child<Image>("shelf")->texture(shelf);
    const auto icon = cell.child<Image>("icon");
    icon->texture("icon/gun/" + row->icon() + ".png");
    // Fits the picture to the cell's width: a picture 400 wide in a cell of 200 is scaled by 0.5.
    // The floor of 1 prevents a division by zero when the width is 0.
    icon->scale(cell.size().width / std::max(1.0, icon->picture().size().width)).rotation(-12);
    const bool owned = entry.star > 0;
    gray(icon, !owned);
    cell.child("lock")->visible(!owned);
    helper::logic::setQualityName(cell.child<Text>("name"), row->name(), row->series(),
                                  {.level = entry.enhance > 0 ? std::optional(entry.enhance) : std::nullopt});
    const auto bonus = cell.child("add_bg");
    if (const auto activation = csv<GunActivationRow>(entry.gun_id)) {
        bonus->show();
        const auto label = bonus->child<Text>("label_add");
        label->text(fmt::format("{}+{}", helper::logic::attributeName(activation->activation_type()),
                                activation->activation_value()));
        label->color(owned ? COLOR_GOLDEN : COLOR_WHITE);
        label->opacity(owned ? 255 : 100);
    } else {
        bonus->hide();
    }
    drawStarPanel(Ref<Widget>(cell), entry);
}

// Shows one of three things: stars for an owned gun, a bar of pieces for one that can be made from
// them, or a plain text for the rest. Children and badge are cleared first, since the cell may
// have been drawn before in another state.
void GunStore::drawStarPanel(Ref<Widget> cell, const GunEntry& entry) {
    const auto panel = cell->child("star_panel");
    panel->removeAllChildren();
    RedManager::addRed(cell, false);
    if (entry.star > 0) {
        GunUtil::addHexStar(entry.star, panel, {32, 52});
        if (state::guide().isGuideEndById(kStepStrongGuns)) {
            state::red().checkRed(cell, RedTypes::GunLast(entry.gun_id), kStarBadgeOffset, kGrowthArrow);
        }
        return;
    }
    const auto first = csv<GunRow>(entry.gun_id, 1);
    if (first && GunUtil::isUpstar(entry.gun_id)) {
        const auto bar = clone(Ref<Widget>(bar_model));
        bar->show();
        bar->name("bar_panel");
        helper::layout::addChildCenter(panel, bar);
        helper::layout::addChildCenter(bar->child("piece"),
                                       helper::component::createItemIcon(first->piece_id())->scale(0.36));
        const auto count = state::item().getItemNum(first->piece_id());
        const auto text = bar->child<Text>("text");
        // Enough pieces turn the count into an invitation with a flame; otherwise 12 pieces of 30
        // read as 12/30.
        if (count >= first->need_exp()) {
            text->setRich("<g>" + LANG("CLICK_COMPOSITE"));
            if (state::guide().isGuideEndById(kStepMake)) RedManager::addRed(cell, true, kStarBadgeOffset);
            if (const auto flame = helper::particle::create("particle/ui/green_fire", {.auto_remove = false})) {
                flame->opacity(180);
                flame->pos(0, bar->size().height);
                bar->addChild(flame);
                const double w = bar->size().width;
                const double h = bar->size().height;
                const double cut = first->series() == 4 ? 0 : 15;
                // Sends the flame round the bar's edge, cutting the upper corners. Times are
                // lengths divided by the width, so the straight sides run at one speed: a bar of
                // 100 by 20 takes 1 second along the top and 0.2 down the side when the cut is 0.
                flame->run(act::forever(act::sequence(
                    {act::moveTo(w / w, {w - cut, h}), act::moveTo(cut / w, {w, h - cut}), act::moveTo(h / w, {w, 0}),
                     act::moveTo(1, {0, 0}), act::moveTo(h / w, {0, h - cut}), act::moveTo(cut / w, {cut, h})})));
            }
        } else {
            text->text(std::to_string(count) + "/" + std::to_string(first->need_exp()));
        }
        // The id is copied because the handler runs later, when the entry behind the reference may
        // be gone.
        const int gun_id = entry.gun_id;
        bar->onTouch(ClickServices::commClickHandler(this, [this, gun_id](Ref<Widget>) { onItemClick(gun_id); }));
        return;
    }
    const auto locked = panel->add<Text>();
    locked->text(LANG("UNBLOCK"));
    locked->fontSize(20);
    stroke(locked);
    locked->pos(panel->size().width / 2, panel->size().height / 2);
}

// A rifle that can take its next star now.
void GunStore::guideCell(Ref<Widget> cell, const GunEntry& entry) {
    if (guide_strong_guns && entry.star < GunUtil::ui_star_max) {
        const auto row = rowOf(entry);
        // The row of the star to come holds its price: a gun with 2 stars is measured against row
        // 3, an unowned one against row 1.
        const auto next = csv<GunRow>(entry.gun_id, entry.star + 1);
        if (row && row->gun_group_type() == kRifleGroup && next &&
            state::item().getItemNum(next->piece_id()) >= next->need_exp()) {
            // A later match takes this over, and the delayed check below then drops the earlier
            // one. If several rifles qualify within 0.6 seconds, only the last gets the mask.
            guide_cell = cell;
            perform(
                [this, cell] {
                    if (guide_cell == cell) state::guide().makeMask(*this, cell);
                },
                0.6);
        }
    }
    if (entry.gun_id == kMakeGun && state::guide().checkGuide(kStepMake) == kStepMake) {
        perform([this, cell] { state::guide().makeMask(*this, cell); }, 1);
    }
    if (guide_sidearms && isFirstSidearm(entry)) guideSidearm(cell, entry.group_type);
}

// Relies on the order of entries(): main guns come first, so the first that is not main is the
// sidearm with the lowest id.
bool GunStore::isFirstSidearm(const GunEntry& entry) const {
    const auto all = entries();
    const auto first = std::ranges::find_if(all, [](const Record<GunEntry>& each) { return !each->is_main; });
    return first != all.end() && (*first)->gun_id == entry.gun_id;
}

// The list scrolls down to the first sidearms' board; the spotlight follows the sidearm if the player scrolls on.
void GunStore::guideSidearm(Ref<Widget> cell, int group) {
    const auto board = std::ranges::find(boards, group, &Board::group);
    if (board == boards.end()) return;
    if (const auto place = list->indexOf(board->item)) {
        const double pitch = board->item->size().height + list->margin();
        // The furthest offset the list can take, or 0 when the content is shorter than the view.
        // With content 2000 and view 800 it is 1200, so a board at 1240 is scrolled to 1200.
        const double end = std::max(0.0, list->contentSize().height - list->size().height);
        list->scrollToOffset({0, std::min(*place * pitch, end)}, kSidearmScroll, true);
    }
    state::guide().makeMask(*this, cell, {.delay = kSidearmDelay, .is_last = true});
}

void GunStore::addScrollArrows() {
    constexpr double kArrowHeight = 48;
    // The callback is bound to this node, as PageArrow calls it later. The length leaves room for
    // an arrow at both ends: a store 640 high gives 564.
    scroll_arrows = make<PageArrow>(size().height - 2 * kArrowHeight + 20,
                                    engine::owned(this, [this](bool lower) { scrollHalf(lower); }),
                                    PageArrowOptions{.picture = "#ui/public/down_arrow.png", .vertical = true});
    scroll_arrows->name("scroll_arrows").pos(size().width / 2, size().height / 2);
    addChild(scroll_arrows, 10);
}

// Moves by half the store's height and stops at the ends: from offset 100 in a store 640 high, a
// step up gives -220, which becomes 0.
void GunStore::scrollHalf(bool further_down) {
    const double step = size().height / 2 * (further_down ? 1 : -1);
    const double end = std::max(0.0, list->contentSize().height - list->size().height);
    list->scrollToOffset({0, std::clamp(list->offset().y + step, 0.0, end)}, 0.5);
}

// Must run after the boards are made, because the content height read here fixes the length of the
// columns.
void GunStore::buildChains() {
    const double content = list->contentSize().height;
    for (const auto* name : {"chain1", "chain2"}) {
        const auto model = root->child<Image>(name);
        const auto column = make<Node>();
        column->name(name);
        // A link height of 0 would keep the loop below from ever advancing, hence the floor of 1.
        const double link = std::max(1.0, model->size().height);
        column->size(model->size().width, content);
        // Goes one link beyond the content: with content 1000 and links of 300, five links reach
        // 1500.
        for (double y = 0; y < content + link; y += link) {
            const auto copy = column->add<Image>();
            copy->texture("ui/gun/chain.png");
            copy->pos(model->size().width / 2, y + link / 2);
        }
        column->anchor(0.5, 0).pos(model->px(), 0);
        list->pin(column, -1);
        chains.push_back(column);
    }
    updates(true);
}

// Derives everything from the list's current offset, so dragging, arrows and guide scrolls have
// the same effect on gears and sounds.
void GunStore::update(double) {
    if (!list || boards.empty()) return;
    const double y = list->offset().y;
    const double h = list->size().height;
    const double content = list->contentSize().height;
    for (const auto& chain : chains) chain->py(h - content - y);
    if (scroll_arrows) {
        constexpr double kNearEnd = 20;
        const double end = std::max(0.0, content - h);
        // An arrow goes away within 20 units of its end: with an end of 1200 and an offset of 1190
        // the lower one is off and the upper one on.
        scroll_arrows->setArrowVisible(y<end - kNearEnd, y> kNearEnd);
    }
    const double middle = size().height / 2;
    for (const auto& board : boards) {
        const double centre = board.item->worldBox().center().y;
        if (std::abs(centre - middle) < kCentreSlop) {
            // The sound plays when a different board reaches the middle. The first board found is
            // only remembered, and a board resting there stays silent.
            if (last_scroll_item && last_scroll_item != board.item) helper::music::playSound("listscroll");
            last_scroll_item = board.item;
            break;
        }
    }
    const auto before = std::exchange(last_inner_y, y);
    // The first frame has no earlier offset to compare with, so it only stores one; otherwise the
    // gears would jump.
    if (!before) return;
    // Degrees turned in this frame: a scroll of 5 units gives 6.
    const double r = (y - *before) * 360 / kTurnDistance;
    if (r == 0) return;
    const double now = runtime().clock.monotonic();
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const auto& gear = gears[i];
        // The two gears of a board turn against each other, like meshed wheels.
        gear->rotation(gear->rotation() + (i % 2 == 0 ? -r : r));
        // Faster scrolling sparks more often: 6 degrees in a frame give a chance of 0.2, and 30
        // degrees, or 25 units of scroll, give 1.
        if (now - last_fire[i] < kSparkPause || !runtime().random.chance(std::abs(r) / 30)) continue;
        last_fire[i] = now;
        const bool second = i % 2 == 1;
        // A burst has two sparks, one above and one below the gear, flipped against each other;
        // the second gear mirrors the first from left to right.
        for (const int side : {1, -1}) {
            const auto spark = helper::component::addAnimation(gear->parent(), "gun_store_fire");
            if (!spark) continue;
            spark->pos(gear->pos() + Vec2(side > 0 ? 0 : (second ? 35 : -35), side > 0 ? 50 : -45));
            spark->flipY(side > 0).flipX(side > 0 ? second : !second);
        }
    }
}

// Serves both the strip's tap and the touch on the piece bar. The id is kept so that
// updateGunStore can find the cell after the detail closes; a gun without an entry is ignored.
void GunStore::onItemClick(int gun_id) {
    const auto entry = entryOf(gun_id);
    if (!entry) return;
    gun_click_info = gun_id;
    on_click({{entry->gun_id, entry->star, entry->enhance, entry->group_type}}, gun_id);
}

// Searches the manager's current list on each call and returns an empty record for an unknown id,
// so callers must test the result.
Record<GunEntry> GunStore::entryOf(int gun_id) {
    for (const auto& entry : state::weapon().getAllGunList()->all) {
        if (entry->gun_id == gun_id) return entry;
    }
    return {};
}

// Returns an empty reference when no strip holds the gun, as before buildList has run.
Ref<Widget> GunStore::cellOf(int gun_id) const {
    for (const auto& board : boards) {
        if (const auto place = board.strip->find([gun_id](int shown) { return shown == gun_id; }))
            return board.strip->cellAt(*place).as<Widget>();
    }
    return {};
}

void GunStore::showGuns() {
    // The strips keep their ids, so the guns stay in place and only their drawing is renewed.
    for (const auto& board : boards) board.strip->refill();
    showOwnedCount();
}

// The cells follow the guns; the badge of the gun last tapped answers to what its detail changed beside it.
void GunStore::updateGunStore() {
    if (!gun_click_info) return;
    const auto cell = cellOf(*gun_click_info);
    const auto entry = entryOf(*gun_click_info);
    // An unowned gun is left alone here, since drawStarPanel decides on its badge by the pieces.
    if (!cell || !entry || entry->star == 0) return;
    if (state::guide().isGuideEndById(kStepStrongGuns)) {
        state::red().checkRed(cell, RedTypes::GunLast(entry->gun_id), kStarBadgeOffset, kGrowthArrow);
    }
}

void GunStore::openUnlockAdd() {
    Router::openPopup<GunUnlockAdd>();
}

void GunStore::openHelp() {
    CommProperty::open(LANG("INSTRUCTION"))->pushText(LANG("GUN_STORE_INSTRUCTION"));
}

}  // namespace korvane
