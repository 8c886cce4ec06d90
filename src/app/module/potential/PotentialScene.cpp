/*
 * Runs the board of a hero's potential tree, one page for each layer up to the open one, beside a
 * sliding list of unlocked heroes. Choosing a hero builds his pages anew; a tap on a node opens
 * the pop-up that fits its state, and replies and pushes lead to refreshPage, which works out the
 * node states from the hero's record. now_layer, counted from 1, names the page to refresh, and
 * open_layer the last page built. The shown page is polled, and onPageTurned brings title and
 * arrows after it.
 */
#include "app/module/potential/PotentialScene.h"

#include <cmath>
#include <numbers>

#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/PageArrow.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/potential/PotentialDetail.h"
#include "app/module/potential/PotentialNode.h"
#include "app/module/potential/PotentialNodeOpen.h"
#include "app/module/potential/PotentialSuper.h"
#include "app/module/potential/PotentialSuperOpen.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Image.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kEdge = 50;
constexpr double kTop = 376;
constexpr int kRows = 7;
constexpr double kIconScale = 0.62;
// At this scale a frame of 96 measures 73.92 instead of 59.52. It grows by 7.2 on each side, which
// leaves about half of the 15 between columns free.
constexpr double kChosenScale = 0.77;
constexpr int kHeroColumns = 3;
constexpr Vec2 kHeroGap{15, 16};
// Out of view, the list stands at -24 - 250 = -274.
constexpr double kHeroSlide = 250;
/// The left edge of the shown list, just beyond the screen's.
constexpr double kShownX = -24;
constexpr double kSlideSeconds = 0.2;
constexpr int kNudgeTag = 33;
constexpr double kNudge = 2;
constexpr double kNudgeSeconds = 0.3;
/// The rules button's distance from the screen's right and top edges.
constexpr double kRuleRight = 16;
constexpr double kRuleTop = 74;
constexpr double kHideAfter = 2;
constexpr double kScrollDelay = 0.3;
constexpr int kScrollTag = 31;
/// From the centre of a node to where its link begins, and the length of a link's second part.
constexpr double kLinkStart = 47;
constexpr double kLinkSecond = 53;
constexpr double kLinkBack = 7;
// A straight link joins centres 150 apart: 47 to its start, 56 of picture, and 47 left before the
// second centre.
constexpr double kLinkLength = 56;
constexpr int kStraightSlack = 5;
constexpr Color kFullLevel{255, 165, 0};
constexpr int kRuleZ = 1001;
constexpr double kGuideDelay = 0.2;
/// The tutorial's steps on the first layer: its first node, its second, and its break.
constexpr int kGuideFirstNode = 107;
constexpr int kGuideSecondNode = 131;
constexpr int kGuideBreak = 132;
/// The break's step ends on the way back, once its result has gone.
constexpr double kBackGuideDelay = 0.3;
/// A flash over the board every so often: a chance each half second.
constexpr double kFlashEvery = 0.5;
// Tried each half second, this gives about one flash a second on average.
constexpr double kFlashChance = 0.5;

const char* const kAttrIcons[] = {"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};

// Angles grow clockwise on the screen, since y points up and the sine is negated: polar(90, 10) is
// (0, -10), straight down.
Vec2 polar(double degrees, double radius) {
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::cos(radians), -radius * std::sin(radians)};
}

// A break node, a missing row and an attribute type outside 1 to 7 all end at the break's picture.
// Types count from 1, so type 1 takes phy_atk.
std::string iconOf(const PotentialUtil::NodeState& state, int potential_id, int node) {
    if (!state.is_last) {
        if (const auto row = csv<PotentialNodeRow>(potential_id, node)) {
            const int type = row->attr_type();
            if (type >= 1 && type <= 7) return fmt::format("#ui/potential/{}.png", kAttrIcons[type - 1]);
        }
    }
    return "#ui/potential/break_icon.png";
}

}  // namespace

// Rows and columns count from 1. Odd rows are shifted right by 75, so row 1, column 1 lies at
// (175, 332.7) and row 2, column 1 at (100, 289.4). Columns are 150 apart and rows 43.3, half the
// height of a hexagon with sides of 50.
Vec2 PotentialScene::calcNodePos(int row, int col) {
    const double offset = row % 2 == 1 ? 1.5 * kEdge : 0;
    return {kEdge + offset + (1 + 3 * (col - 1)) * kEdge, kTop - row * kEdge * std::cos(std::numbers::pi / 6)};
}

PotentialScene::PotentialScene(PotentialArgs args) : on_close(std::move(args.on_close)), hero(std::move(args.hero)) {
    name(kName);
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "PotentialScene.csb");
    pageview = root->child<PageView>("pageview");
    pageview->zOrder(2);
    pageview->turnThreshold(pageview->size().width / 4);
    // Stays hidden as the pattern that buildLayer clones, which is why each clone has to be shown.
    node_template = root->child<Widget>("panel_template");
    node_template->hide();
    // The heroes slide in from the screen's own edge, whatever its width.
    hero_panel = root->child("img_heros");
    // The world place is taken before the removal, while the old parents still count. It is that
    // of the panel's lower left corner, so the anchor's share of the height is added back: for a
    // height of 400 and an anchor of 0.5, y goes up by 200.
    const Vec2 at = hero_panel->toWorld({});
    hero_panel->removeFromParent();
    addChild(hero_panel, 999);
    hero_panel->pos(toLocal(at) + Vec2(0, hero_panel->size().height * hero_panel->anchor().y));
    root->child("label_desc")->hide();
    // An empty title tells onPageTurned that no page has been announced yet.
    root->child<Text>("label_title")->text("");

    page_arrows = make<PageArrow>(pageview->size().width + 20, owned(this, [this](bool is_left) {
                                      const int page = pageview->page() + (is_left ? -1 : 1);
                                      if (page >= 0 && page < static_cast<int>(pages.size()))
                                          pageview->scrollToPage(page);
                                  }));
    page_arrows->pos(pageview->pos() + Vec2(pageview->size().width / 2, pageview->size().height / 2));
    root->addChild(page_arrows, 888);
    page_arrows->setArrowVisible(false, false);

    root->child<Widget>("btn_detail")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (hero) PotentialDetail::open(hero);
    }));
    root->child<Widget>("img_rule")->onTouch(ClickServices::commClickHandler(this, [this] {
        const auto rules = CommProperty::open(LANG("POTENTIAL_RULE_TITLE"));
        rules->zOrder(kRuleZ);
        rules->pushText(LANG("POTENTIAL_RULE"));
    }));

    const auto rule = root->child("img_rule");
    helper::layout::align(rule, "rt", {kRuleRight, kRuleTop});
    helper::component::addAnimation(rule, "help_light");
    helper::component::addAnimation(root->child("panel_wave"), "potential_wave", {.play = {}});
    // Behind the word, where it does not cover the number.
    helper::component::addAnimation(root->child("panel_power/power"), "power_fire", {.z = -1});
    perform([this] { flash(); }, kFlashEvery, {.count = -1});

    // The hexagons behind the board, four to an odd row and five to an even one.
    const auto board = root->child("panel_board");
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= (row % 2 == 1 ? 4 : 5); ++col) {
            // The picture carries its own transparency, which draws faster than a node's.
            const auto hexagon = board->add<Image>("#ui/potential/hex_bg.png");
            hexagon->name("hexagon").pos(calcNodePos(row, col));
            hexagon->state<engine::DeliberateOverlap>() = {.over = "hexagon",
                                                           .reason = "the board's hexagons share their edges"};
        }
    }

    hero_panel->child<Widget>("panel_holder")->onTouch(ClickServices::tintClickHandler(this, [this] {
        slideHeroes(!heroes_shown);
    }));
    // Comes once the page view, the node template and the arrows are in place, because choosing
    // the first hero builds pages and calls onPageTurned at once.
    buildHeroList();
    // The nodes show the hero's record alone: each write of it, a push or a reply, draws every page and his power
    // again.
    follow(state::hero().changed, this, [this] {
        if (!hero) return;
        for (int page = 0; page < static_cast<int>(pages.size()); ++page) refreshPage(page);
        // A hero unlocked meanwhile joins the grid, and the chosen one stays chosen where the grid now shows him.
        if (shownIds() != icon_ids) {
            layHeroIcons();
            markChosen(placeOfHero());
        }
    });
    top_bar = add<TopBar>(handler(this, &PotentialScene::onBack));
    top_bar->zOrder(1000);
    // The page view tells nobody when a scroll ends, so the shown page is looked at often.
    perform([this] { onPageTurned(); }, 0.1, {.count = -1});
}

void PotentialScene::flash() {
    if (!runtime().random.chance(kFlashChance)) return;
    const auto light = root->child("panel_light");
    // The end action takes the spark away again, so flashes do not pile up on the panel.
    const auto spark = helper::animation::createByName("potential_flash", {.end_action = act::remove()});
    spark->state<engine::DeliberateOverlap>() = {.reason = "a flash sparks over the board for a moment",
                                                 .passing = true};
    const Size area = light->size();
    spark->pos(runtime().random.between(0, static_cast<int>(area.width)),
               runtime().random.between(0, static_cast<int>(area.height)));
    light->addChild(spark);
}

Records<LogicMsg_pb::MercenaryInfo> PotentialScene::unlockedHeroes() {
    return state::hero().getHeroList().filter([](const auto& each) { return each.unlock() == 1; });
}

// Ids in the order of the list. Compared with icon_ids, they reveal a hero who joined, left or
// changed place.
std::vector<std::int64_t> PotentialScene::shownIds() {
    std::vector<std::int64_t> ids;
    for (const auto& each : unlockedHeroes()) ids.push_back(each->id());
    return ids;
}

// Falls back to 0, the first icon, for no hero or one the grid does not show. An empty grid gives
// 0 as well, which buildHeroList and markChosen test for.
int PotentialScene::placeOfHero() const {
    const auto found = hero ? std::ranges::find(icon_ids, hero->id()) : icon_ids.end();
    return found == icon_ids.end() ? 0 : static_cast<int>(found - icon_ids.begin());
}

// Builds the grid from nothing. The selection box goes with the old frame it hangs on, so
// select_box and chosen are cleared here, and the caller has to mark the hero again.
void PotentialScene::layHeroIcons() {
    const auto heroes = unlockedHeroes();
    const auto grid = hero_panel->child("panel_heros");
    for (const auto& icon : hero_icons) icon->removeFromParent();
    hero_icons.clear();
    select_box = nullptr;
    chosen = -1;
    icon_ids = shownIds();
    // A cell is as large as a frame at rest; the chosen one grows into the gaps around it.
    const Size cell{96 * kIconScale, 96 * kIconScale};
    for (int index = 0; index < static_cast<int>(heroes.size()); ++index) {
        const auto& each = *heroes[index];
        const auto row = csv<MercenaryRow>(each.mercenary_id());
        const auto frame = helper::logic::createQualityBg(each.quality());
        frame->name(fmt::format("hero_{}", index + 1));
        frame->add<Image>(helper::logic::getHeroPath(row ? row->pic() : std::string()))
            ->pos(frame->size().width / 2, frame->size().height / 2)
            .size(frame->size() * 0.9);
        // Columns are 74.52 apart and rows 75.52, counted from the grid's top. Index 4 falls in
        // the second column of the second row, its centre at x = 104.28 and 105.28 below the top.
        frame->scale(kIconScale)
            .pos(Vec2((index % kHeroColumns) * (cell.width + kHeroGap.x) + cell.width / 2,
                      grid->size().height - (index / kHeroColumns) * (cell.height + kHeroGap.y) - cell.height / 2));
        // The tap carries a place, not a hero, so the icons must keep the order of the unlocked
        // heroes. The watcher set up in the constructor lays them again when the ids differ.
        frame->onTouch(ClickServices::tintClickHandler(this, [this, index] { chooseHero(index); }));
        grid->addChild(frame);
        hero_icons.push_back(frame);
    }
}

void PotentialScene::buildHeroList() {
    layHeroIcons();
    const int start = placeOfHero();
    if (icon_ids.empty()) {
        hero_panel->hide();
        root->child<Text>("label_name")->text("");
        return;
    }
    chooseHero(start);
    // A single hero leaves nothing to choose from, so his pages are built and the list stays
    // hidden.
    if (icon_ids.size() < 2) {
        hero_panel->hide();
        return;
    }
    // Puts the list at -274 first, so that the slide to -24 has a way to go; two seconds later it
    // slides out again.
    hero_panel->px(kShownX - kHeroSlide);
    slideHeroes(true);
    perform([this] { slideHeroes(false); }, kHideAfter);
}

void PotentialScene::slideHeroes(bool in) {
    heroes_shown = in;
    // Both directions share one action tag. A tap in mid-slide stops the running move, and the new
    // one starts from where the panel stands.
    hero_panel->stop(kScrollTag + 1);
    hero_panel->run(
        act::ease(act::moveTo(kSlideSeconds, {in ? kShownX : kShownX - kHeroSlide, hero_panel->py()}), easing::backOut),
        kScrollTag + 1);
    // The holder's arrow points the way the list will go, and nudges that way once the list is still.
    const auto arrow = hero_panel->child("panel_holder/arrow");
    // The rest place is read once, before the first nudge. Read again later, it could catch the
    // arrow in mid-nudge and let it drift a little with each slide.
    if (!arrow_rest) arrow_rest = arrow->pos();
    arrow->stop(kNudgeTag).pos(*arrow_rest).scaleX(in ? 1 : -1);
    const auto nudge = act::forever(
        act::sequence({act::moveBy(kNudgeSeconds, {kNudge, 0}), act::moveBy(kNudgeSeconds, {-kNudge, 0})}));
    arrow->run(act::sequence({act::delay(kSlideSeconds), nudge}), kNudgeTag);
}

// Returns the earlier frame to its resting scale before chosen changes, and removes the old
// selection box so that one is left. An index outside the icons changes nothing, which covers an
// empty grid.
void PotentialScene::markChosen(int index) {
    if (index < 0 || index >= static_cast<int>(hero_icons.size())) return;
    if (chosen >= 0 && chosen < static_cast<int>(hero_icons.size())) hero_icons[chosen]->scale(kIconScale);
    chosen = index;
    hero_icons[index]->scale(kChosenScale);
    if (select_box) select_box->removeFromParent();
    select_box = hero_icons[index]->add<Image>("#ui/potential/hero_select.png");
    select_box->pos(hero_icons[index]->size().width / 2, hero_icons[index]->size().height / 2).zOrder(5);
}

// Switches the whole board to another hero. The unlocked heroes are read afresh, so the index is
// tested against both that list and the icons laid out, which may differ in length for a moment.
void PotentialScene::chooseHero(int index) {
    const auto heroes = unlockedHeroes();
    if (index < 0 || index >= std::ssize(heroes) || index >= std::ssize(hero_icons)) return;
    hero = heroes[index];
    markChosen(index);
    showHeroName();
    const auto avator = root->child<Image>("img_avator");
    avator->texture(helper::logic::getHeroHalf(hero->mercenary_id()));
    avator->run(act::blink(0.5, 3));

    pageview->removeAllItems();
    pages.clear();
    // The glow hung on a node of the removed pages; with the reference empty, drawNode makes a new
    // one.
    cur_node_flag = {};
    open_layer = 0;
    const auto& layers = hero->potentials().list();
    // Builds pages up to and including the layer the hero has open. With five layers and the third
    // open, three pages are made and open_layer is 3; without a match all five are made and
    // open_layer becomes 5.
    for (int layer = 1; layer <= layers.size(); ++layer) {
        buildLayer(layer);
        if (layers[layer - 1].potential_id() == hero->open_potential()) {
            open_layer = layer;
            break;
        }
    }
    if (open_layer == 0) open_layer = static_cast<int>(pages.size());
    // buildLayer has left now_layer at the last page. Zero matches no page from 0 upwards, so
    // onPageTurned below sets the title and arrows even when the page number is the same as for
    // the hero before.
    now_layer = 0;
    // Drops a scroll still waiting from an earlier choice, so that quick taps on several heroes
    // lead to one scroll.
    stop(kScrollTag);
    perform([this] { pageview->scrollToPage(std::max(0, open_layer - 1)); }, kScrollDelay, {.tag = kScrollTag});
    showPower();
    onPageTurned();
}

// Needs a chosen hero, and chosen already set for the frame's colour, which is why chooseHero
// marks the icon first.
void PotentialScene::showHeroName() {
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    helper::logic::setQualityName(hero_panel->child<Text>("label_name"), row ? row->name() : std::string(),
                                  hero->quality(), {.level = hero->level()});
    helper::logic::setQualityName(root->child<Text>("label_name"), row ? row->name() : std::string(), hero->quality(),
                                  {.level = hero->level()});
    if (chosen >= 0) helper::logic::changeQualityBg(hero_icons[chosen], hero->quality());
}

// Layers count from 1 and must be built in order, since refreshPage looks for layer n at pages[n -
// 1]. The page joins pages before that call, which would otherwise find nothing to draw.
void PotentialScene::buildLayer(int layer) {
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    const auto& info = hero->potentials().list(layer - 1);
    const auto cells = potentialBoard(row ? row->hero_type() : 0, layer);
    auto states = PotentialUtil::nodeStates(info, hero->level());
    const auto page = make<Panel>();
    page->size(pageview->size()).name(fmt::format("page{}", layer));
    pageview->pushItem(page);
    Page built{info.potential_id(), {}};
    // Stops at the shorter list, so a node without a cell, or a cell without a node, is left out.
    for (int place = 0; place < static_cast<int>(states.size()) && place < static_cast<int>(cells.size()); ++place) {
        const auto widget = clone(node_template);
        widget->show();
        widget->name(fmt::format("node{}", place + 1)).pos(calcNodePos(cells[place].row, cells[place].col));
        const auto& state = states[place];
        widget->child<Text>("label_open_level")->text(fmt::format("lv{}", state.open_level));
        if (state.is_last) widget->child("label_open_level")->py(widget->child("label_open_level")->py() - 8);
        widget->child<Image>("img_icon")->texture(iconOf(state, info.potential_id(), info.nodes().list(place).node()));
        const int page_index = layer - 1;
        widget->onTouch(
            ClickServices::tintClickHandler(this, [this, page_index, place] { onNodeTap(page_index, place); }));
        page->addChild(widget, 3);
        // Each node is linked to the one after it, and the last has no link of its own. Links lie
        // at order 1 and nodes at 3, which keeps the links' ends beneath the nodes.
        if (place + 1 < static_cast<int>(cells.size()) && place + 1 < static_cast<int>(states.size())) {
            drawLink(page, cells[place], cells[place + 1]);
        }
        built.nodes.push_back({widget, state, info.nodes().list(place).node()});
    }
    pages.push_back(std::move(built));
    now_layer = layer;
    refreshPage(layer - 1);
    if (layer == 1) guideNode(page, 0);
}

// With a node_id of 0 the running step chooses: 107 lights node 1, 131 node 2 and 132 node 3.
// Another id is taken as it is, but one of the three steps must still be running.
void PotentialScene::guideNode(Ref<Node> page, int node_id) {
    const auto step = state::guide().checkGuide({kGuideFirstNode, kGuideSecondNode, kGuideBreak});
    if (!step) return;
    const int wanted = node_id != 0 ? node_id : *step == kGuideFirstNode ? 1 : *step == kGuideSecondNode ? 2 : 3;
    if (const auto node = page->child(fmt::format("node{}", wanted))) {
        state::guide().makeMask(*this, node, {.delay = kGuideDelay});
    }
}

void PotentialScene::checkGuide2(int) {
    // The tap that closed the pop-up may be the one that ends the step before; the next is asked for after it.
    perform(
        [this] {
            const auto step = state::guide().checkGuide({kGuideSecondNode, kGuideBreak});
            const int page = pageview->page();
            if (!step || page < 0 || page >= static_cast<int>(pageview->items().size())) return;
            // The second step lights node 2 on whichever page is shown, while the break's step is
            // held to the first page.
            if (*step == kGuideSecondNode) return guideNode(pageview->items()[page], 2);
            if (*step == kGuideBreak && page == 0) guideNode(pageview->items()[0], 3);
        },
        kGuideDelay);
}

void PotentialScene::onNodeGuide() {
    if (state::guide().checkGuide(kGuideSecondNode)) {
        state::guide().makeMask(*this, top_bar->main_node->child("btn_back"), {.delay = kGuideDelay});
    }
}

// Draws one picture where the direction is a multiple of 60 degrees, and otherwise two that meet
// at a bend. Two distinct cells give whole degrees above 0 and up to 360, so a link straight to
// the right counts as 360.
void PotentialScene::drawLink(Ref<Node> page, const PotentialCell& from, const PotentialCell& to) {
    const Vec2 start = calcNodePos(from.row, from.col);
    const Vec2 delta = calcNodePos(to.row, to.col) - start;
    double angle = 0;
    if (delta != Vec2()) {
        angle = std::round(std::atan2(-delta.y, delta.x) * 180 / std::numbers::pi);
        if (angle <= 0) angle += 360;
    }
    // Each part is an upright picture of the link in its direction, centred halfway along it.
    const auto line = [&](Vec2 at, int turn) {
        // Opposite directions share a picture: 240 uses the one for 60. Adding 180 keeps the
        // remainder from going negative, so -60 gives 120.
        const int direction = ((turn % 180) + 180) % 180;
        const auto picture = page->add<Image>(fmt::format("#ui/potential/single_line_{}.png", direction));
        picture->name("link").pos(at + polar(turn, kLinkLength / 2)).zOrder(1);
        picture->state<engine::DeliberateOverlap>() = {.over = "link",
                                                       .reason = "a link's parts and a joint's links meet end to end"};
    };
    const int whole = static_cast<int>(angle);
    // A remainder below 5 counts as straight and is set to the nearest multiple: 62 leaves 2 and
    // is drawn at 60.
    if (whole % 60 < kStraightSlack) {
        const int k = static_cast<int>(std::lround(angle / 60));
        return line(start + polar(60 * k, kLinkStart), 60 * k);
    }
    // Takes the cell's own first direction where it has one, otherwise the multiple of 60 below
    // the angle. A cell two rows down and one column on lies at 30 degrees, which gives k = 0.
    const int k = from.out.value_or(whole / 60);
    const Vec2 first = start + polar(60 * k, kLinkStart);
    line(first, 60 * k);
    const int d = from.dir;
    // The second part turns by dir times 60 degrees. With k = 0 and dir = 1 it runs at 60 and
    // starts 7 before the point 100 from the node's centre, so the two parts cross at the corner
    // instead of barely touching.
    line(first + polar(60 * k, kLinkSecond) + polar(60 * k + 60 * d + 180, kLinkBack), 60 * k + 60 * d);
}

// Takes the states from the hero's record, so it shows what has reached the record and not what a
// pop-up has counted. An index outside the pages is ignored, as when now_layer is still 0.
void PotentialScene::refreshPage(int page_index) {
    if (page_index < 0 || page_index >= static_cast<int>(pages.size())) return;
    auto& page = pages[page_index];
    const auto& layers = hero->potentials().list();
    if (page_index < layers.size()) {
        const auto states = PotentialUtil::nodeStates(layers[page_index], hero->level());
        for (int place = 0; place < static_cast<int>(page.nodes.size()) && place < static_cast<int>(states.size());
             ++place) {
            page.nodes[place].state = states[place];
        }
    }
    for (auto& view : page.nodes) drawNode(view, page.potential_id);
    showPower();
}

void PotentialScene::drawNode(NodeView& view, int potential_id) {
    const auto& state = view.state;
    // Stays true where no price is looked up, as for a finished node or a break already made.
    bool affordable = true;
    const auto holdings = state::item().holdings();
    if (state.is_last && !state.is_active) {
        if (const auto layer = csv<PotentialRow>(potential_id)) {
            affordable = PotentialUtil::calcSuperCost(layer, holdings).enough;
        }
    } else if (!state.is_last && !state.is_done) {
        if (const auto row = csv<PotentialNodeRow>(potential_id, view.node)) {
            affordable = PotentialUtil::calcNormalCost(row, state.level + 1, holdings).enough;
        }
    }
    const auto open_level = view.widget->child<Text>("label_open_level");
    const auto level = view.widget->child<Text>("label_level");
    // An active normal node shows its progress, such as 3/5, green when the next level can be paid
    // and red when not, or orange once done. An inactive node shows the hero level it opens at,
    // and its second label takes the price's colour only if it can be activated now.
    if (state.is_active) {
        level->hide();
        if (state.is_last) {
            open_level->text(LANG("ACTIVED"));
            open_level->color(COLOR_GOLDEN);
        } else {
            open_level->text(fmt::format("{}/{}", state.level, state.max_up));
            open_level->color(state.is_done ? kFullLevel : affordable ? COLOR_GREEN : COLOR_RED);
        }
    } else {
        open_level->text(fmt::format("lv{}", state.open_level));
        open_level->color(COLOR_WHITE);
        level->text(LANG(state.can_active ? "CAN_ACTIVE" : "NOT_ACTIVED"));
        level->show();
        level->color(state.can_active ? (affordable ? COLOR_GREEN : COLOR_RED) : COLOR_WHITE);
    }
    view.widget->child("img_icon")->visible(state.is_active);
    view.widget->child<Image>("img_box")->texture(state.is_last ? "#ui/potential/super_box_normal.png"
                                                                : "#ui/potential/box_normal.png");
    // One glow serves all pages and goes to the node last drawn as current.
    if (state.is_current) {
        if (!cur_node_flag) {
            cur_node_flag = helper::animation::createByName("potential_current");
            cur_node_flag->name("cur_node_flag");
            cur_node_flag->state<engine::DeliberateOverlap>() = {
                .over = "link", .reason = "the current node's glow rings it over its links' ends"};
        }
        // The glow has to leave its old parent before it joins another. On an unchanged node it is
        // left alone, so a refresh does not disturb it; order -1 puts it behind the node's
        // contents.
        if (cur_node_flag->parent() != view.widget) {
            if (cur_node_flag->parent()) cur_node_flag->removeFromParent();
            cur_node_flag->pos(view.widget->size().width / 2, view.widget->size().height / 2);
            view.widget->addChild(cur_node_flag, -1);
        }
    }
}

void PotentialScene::showPower() {
    if (!hero) return;
    const auto power = root->child<Text>("panel_power/atlas_power");
    power->text(fmt::format("+{}", hero->potential_adds().power()));
}

void PotentialScene::onNodeUp(int, int) {
    updateNowLayer();
}

void PotentialScene::updateNowLayer() {
    refreshPage(now_layer - 1);
}

// Chooses among five outcomes: a message with the needed level for a closed node,
// PotentialNodeOpen for a normal node at its top, PotentialNode below it, PotentialSuperOpen for a
// break already made, and PotentialSuper for one still to make.
void PotentialScene::onNodeTap(int page_index, int place) {
    if (page_index >= static_cast<int>(pages.size()) || place >= static_cast<int>(pages[page_index].nodes.size())) {
        return;
    }
    // Set before a pop-up opens, because on_level and on_close refresh whichever page now_layer
    // names.
    now_layer = page_index + 1;
    const auto& page = pages[page_index];
    const auto& view = page.nodes[place];
    const auto& state = view.state;
    const int node_id = place + 1;
    if (!(state.is_done || state.can_active)) {
        return helper::pop::message(
            LANG(state.is_last ? "CANNOT_ACTIVE_HINT_SUPER" : "CANNOT_ACTIVE_HINT", {{"level", state.open_level}}));
    }
    if (!state.is_last) {
        if (state.level >= state.max_up) {
            Router::openPopup<PotentialNodeOpen>(page.potential_id, view.node, state.level);
        } else {
            // Hands over the level as it stands at the tap; from then on the pop-up counts its own
            // replies.
            Router::openPopup<PotentialNode>(
                PotentialNode::Args{.on_level = handler(this, &PotentialScene::onNodeUp),
                                    .on_close = handler(this, &PotentialScene::updateNowLayer),
                                    .hero_id = hero->id(),
                                    .potential_id = page.potential_id,
                                    .node_id = node_id,
                                    .node = view.node,
                                    .level = state.level,
                                    .check_guide = handler(this, &PotentialScene::checkGuide2),
                                    .on_guide_back = handler(this, &PotentialScene::onNodeGuide)});
        }
    } else if (state.is_active) {
        Router::openPopup<PotentialSuperOpen>(hero->id(), page.potential_id);
    } else {
        Router::openPopup<PotentialSuper>(
            PotentialSuper::Args{.on_level = handler(this, &PotentialScene::onNodeUp),
                                 .on_close = handler(this, &PotentialScene::updateNowLayer),
                                 .on_break = handler(this, &PotentialScene::onSuperActive),
                                 .hero_id = hero->id(),
                                 .potential_id = page.potential_id,
                                 .node_id = node_id});
    }
}

void PotentialScene::onSuperActive() {
    if (!hero) return;
    // A further layer is built only if the record lists one beyond open_layer. After the last
    // layer's break, the name, the frame and the shown page are just drawn again.
    if (hero->potentials().list_size() > open_layer) {
        ++open_layer;
        buildLayer(open_layer);
        // buildLayer has set now_layer to the new page, which onPageTurned would take as already
        // announced. Going from layer 2 to 3, it is set back to 2, so title and arrows change once
        // the page view reports index 2.
        now_layer = open_layer - 1;
        pageview->scrollToPage(open_layer - 1);
    }
    // The last layer's break raises the quality too, so the frame and the name are drawn again after every one.
    showHeroName();
    refreshPage(pageview->page());
    if (state::guide().checkGuide(kGuideBreak) == kGuideBreak) {
        state::guide().makeMask(*this, top_bar->main_node->child("btn_back"),
                                {.delay = kBackGuideDelay, .is_last = true});
    }
}

// Runs ten times a second and stops early while the shown page is the announced one. Pages more
// than one place away are hidden first: with index 3 shown, 2 to 4 stay visible, so a neighbour is
// there when a drag begins.
void PotentialScene::onPageTurned() {
    const int page = pageview->page();
    const auto items = pageview->items();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        items[index]->visible(std::abs(index - page) <= 1);
    }
    if (page + 1 == now_layer && !root->child<Text>("label_title")->text().empty()) return;
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    now_layer = page + 1;
    showTitle();
    // On the second of three pages both arrows show; with a single page neither does.
    page_arrows->setArrowVisible(page > 0, page + 1 < static_cast<int>(pages.size()));
}

// Needs now_layer between 1 and the number of pages, which onPageTurned has made sure of.
void PotentialScene::showTitle() {
    const int potential_id = pages[now_layer - 1].potential_id;
    root->child<Text>("label_title")->text(LANG("POTENTIAL_LAYER", {{"num", now_layer}}));
    const auto desc = root->child<Text>("label_desc");
    const auto layer = csv<PotentialRow>(potential_id);
    // Without a row or a positive quality there is no change of quality to tell, so the line is
    // hidden.
    if (!layer || layer->quality() <= 0) {
        desc->hide();
        return;
    }
    const int before = helper::logic::getPreQuality(layer->quality());
    desc->show();
    desc->setRich(
        LANG("POTENTIAL_BREAK_QUALITY", {{"now_tag", std::string(helper::logic::getQualityRichTag(before))},
                                         {"now_name", LANG(fmt::format("QUALITY_NAME_{}", before))},
                                         {"next_tag", std::string(helper::logic::getQualityRichTag(layer->quality()))},
                                         {"next_name", LANG(fmt::format("QUALITY_NAME_{}", layer->quality()))}}));
}

void PotentialScene::onBack() {
    // The callback runs while the scene still stands; the removal comes last, since it may end
    // this object.
    if (on_close) on_close();
    removeFromParent();
}

}  // namespace korvane
