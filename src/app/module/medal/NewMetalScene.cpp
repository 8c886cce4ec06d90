/*
 * Shows one unlocked hero's medals at a time, chosen in a side dock, on three tabs that share the
 * members hero, chosen and tab. Choosing a hero or a tab goes through selectTab, which draws that
 * tab from the start; a change in the session's heroes goes through showChanges, which redraws it
 * in place. Taps on the level and star buttons send requests, and the replies are written into the
 * session's heroes rather than onto the screen, so the redraw comes from the change signal. While
 * chosen is -1 there is no hero to read, so the drawing paths test it before they touch hero. The
 * level and star pages count within openMedals(), not within the hero's full medal list.
 */
#include "app/module/medal/NewMetalScene.h"

#include "app/comm/MedalRules.h"
#include "app/comm/PicturePaths.h"
#include "app/component/PageArrow.h"
#include "app/component/PropertyView.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MedalUpgradeRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedRules.h"
#include "app/hints/red/RedTypes.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kStars = 7;
// The number of dock cells that onEnter counts on being in view at once when it scrolls to the
// chosen hero.
constexpr int kDockShown = 4;
constexpr double kDockScrollAfter = 0.3;
constexpr double kCostScale = 0.8;
constexpr Vec2 kBadge{-10, -10};
// Marks the notice shown when there is nothing to list, so that showOverview can find the old one
// and take it away before drawing again.
constexpr int kUnopenTag = 77;

/// The property view of a card or panel, made in the place of its layout's "list" the first time.
Ref<PropertyView> viewIn(Ref<Node> holder) {
    // Cards and panels are filled many times over, so a view made earlier is found by its name and
    // reused; without the name given below, each fill would look for the layout's "list" again.
    if (const auto view = holder->child<PropertyView>("attrs")) return view;
    const auto view = PropertyView::replace(holder->child("list"));
    view->name("attrs");
    view->wants_down_arrow = false;
    return view;
}

std::string medalIcon(const MedalRow& row) {
    // A row that names no icon falls back to one fixed picture, giving
    // "icon/medal/make_liebao.png".
    return fmt::format("icon/medal/{}.png", row->icon().empty() ? "make_liebao" : row->icon());
}

/// The four flat bonuses of a level row, each line shaded in turn.
struct Shading {
    int line = 0;
    RowOptions next() { return {.stripe = line++ % 2 == 0}; }
};

// The value comes ready-made as text, so the same line can carry "+12", "+2.5%" or a phrase that
// stands in for a number.
void pushBonus(PropertyView& view, Shading& shading, int type, const std::string& value) {
    view.pushText(RowText(LANG("NEWMETAL_ATTR_LINE", {{"name", attributeName(type)}, {"value", value}}), 18),
                  shading.next());
}

// Gathers the row's bonuses in column order and drops the slots whose type is not positive: types
// 3, 0, 5, 0 give two pairs, for 3 and 5. A missing row gives an empty list, so callers may pass
// the result of a lookup without testing it.
std::vector<std::pair<int, int>> levelBonuses(const MedalUpgradeRow& row) {
    std::vector<std::pair<int, int>> bonuses;
    if (!row) return bonuses;
    const std::pair<int, int> all[] = {{row->type_1(), row->value_1()},
                                       {row->type_2(), row->value_2()},
                                       {row->type_3(), row->value_3()},
                                       {row->type_4(), row->value_4()}};
    for (const auto& bonus : all) {
        if (bonus.first > 0) bonuses.push_back(bonus);
    }
    return bonuses;
}

// Gives an empty string for a skill id of 0 or below and for a skill without a row; the overview
// relies on that to leave the line out. A level below 1 is looked up as level 1.
std::string skillText(int skill, int level) {
    const auto row = skill > 0 ? csv<PassiveRow>(skill, std::max(1, level)) : PassiveRow();
    return row ? row->des() : std::string();
}

}  // namespace

// The order matters: buildDock comes after the pages, lists and arrows because it chooses a hero
// and draws the current tab at once, which needs them all in place. The heroes' changes are
// followed only after that.
NewMetalScene::NewMetalScene(MedalArgs)
    : level_up(this, GameCmd_pb::HERO_MEDAL_LV_UP, &NewMetalScene::onLevelResp),
      star_up(this, GameCmd_pb::HERO_MEDAL_STAR_UP, &NewMetalScene::onStarResp) {
    name("NewMetalScene");
    helper::logic::addMapSprite(this, "hero_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "NewMedal.csb");
    tabs = make<TabControl>(
        std::vector{LANG("NEWMETAL_LIST_TAB"), LANG("NEWMETAL_UPLEVEL_TAB"), LANG("NEWMETAL_UPQUILITY_TAB")},
        TabOptions{.picture = "comm_bg_heavy_5.png", .force_left = true});
    tabs->pos(root->child("tab_place")->pos());
    root->addChild(tabs, 1);
    // Tabs count from 1, in step with the Tab enum, so slot 0 of both this table and pages stays
    // unused.
    const char* const names[] = {"", "panel_list", "panel_up", "panel_pin"};
    for (int index = 1; index <= 3; ++index) {
        pages[index] = root->child<Panel>(names[index]);
        pages[index]->removeFromParent();
        tabs->setTabContent(index, pages[index]);
    }
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { selectTab(event.index); });

    // One card of the layout serves as the pattern for both lists. It is detached from the layout
    // and each list gets its own clone, while the model itself goes on giving the card's size.
    card_model = Layouts::loadJson("MedalListItem.csb")->child<Widget>("card");
    card_model->removeFromParent();
    overview_list = make<Cards>(clone(card_model.as<Widget>()), [this](Widget& card, const Medal& medal, int) {
        card.name(fmt::format("medal_{}", medal.item_id()));
        fillCard(card, medal, false);
    });
    helper::layout::addChildCenter(pages[Overview], overview_list);
    // The list is 60 narrower than its page and the arrows are set 26 wider than the list: on a
    // page 1000 wide that makes 940 and 966, so the arrows still fall inside the page.
    overview_list->size(pages[Overview]->size().width - 60, card_model->size().height);
    helper::layout::addChildCenter(pages[Overview], overview_list->makeArrows(overview_list->size().width + 26));

    level_list = make<Cards>(clone(card_model.as<Widget>()),
                             [this](Widget& card, const Medal& medal, int) { fillCard(card, medal, true); });
    // The list is sized to exactly one card below, so the first card at rest is the one in view,
    // and the bonuses beside it are redrawn to match.
    level_list->onRest([this](int first) {
        level_page = first;
        showLevelPanel();
    });
    const auto level_place = pages[Level]->child("card_place");
    level_list->size(card_model->size()).anchor(level_place->anchor()).pos(level_place->pos());
    pages[Level]->addChild(level_list);
    const auto level_arrows = level_list->makeArrows(card_model->size().width + 20);
    level_arrows->pos(level_place->pos());
    pages[Level]->addChild(level_arrows, 2);
    level_attrs = PropertyView::replace(pages[Level]->child("panel_atrr/panel_list"));

    star_arrows = make<PageArrow>(pages[Star]->size().width - 10, owned(this, [this](bool is_left) {
                                      const int next = star_page + (is_left ? -1 : 1);
                                      // The medals are counted at the moment of the tap, since the
                                      // hero or his record may have changed since the arrows were
                                      // made. A step past either end does nothing.
                                      if (next < 0 || next >= static_cast<int>(openMedals().size())) return;
                                      star_page = next;
                                      showStarPage();
                                  }));
    helper::layout::addChildCenter(pages[Star], star_arrows);
    pages[Star]
        ->child<Widget>("panel_item/panel_need/btn_pin")
        ->onTouch(ClickServices::commClickHandler(this, &NewMetalScene::onBtnPin));

    add<TopBar>(owned(this, [] { helper::links::toMainScene(); }),
                TopBar::Fields{TopBar::Field::Honor, TopBar::Field::Diamond})
        ->zOrder(1000);
    buildDock();
    follow(state::hero().changed, this, &NewMetalScene::showChanges);
    // What lighting the star page's medal takes is counted in the items.
    follow(state::item().changed, Owner(this), [this] {
        // The item count appears on the star tab alone, so the other tabs need no redraw;
        // showStarPage also reads hero, which needs a chosen one.
        if (chosen >= 0 && tab == Star) showStarPage();
    });
}

void NewMetalScene::onEnter() {
    Layer::onEnter();
    perform(
        [this] {
            // Brings a hero beyond the fourth place into view as the last of the four cells: for
            // index 6 it scrolls to 6 + 1 - 4 = 3, which shows 3 to 6. The first four places need
            // no scroll.
            if (dock && chosen + 1 > kDockShown) dock->scrollToItem(chosen + 1 - kDockShown);
        },
        kDockScrollAfter);
}

void NewMetalScene::buildDock() {
    const auto place = root->child("img_hero/panel");
    const auto item = Layouts::loadJson("MedalHeroItem.csb")->child<Widget>("item");
    dock = make<Heroes>(item, [this](Widget& cell, const Record<LogicMsg_pb::MercenaryInfo>& each, int place) {
        cell.name(fmt::format("hero_{}", place + 1));
        const auto row = csv<MercenaryRow>(each->mercenary_id());
        cell.child<Text>("num_lv")->setRich(fmt::format("<g+2>Lv.{}", each->level()));
        const auto frame = cell.child<Image>("hero_bg");
        helper::logic::changeQualityBg(frame, row ? row->quality() : 0);
        frame->child<Image>("icon")->texture(helper::logic::getHeroPath(row ? row->pic() : std::string()));
        // The chosen hero is known by his id, whichever cell shows him.
        cell.child("hero_bg2")->visible(chosen >= 0 && each->id() == hero->id());
    });
    dock->direction(ScrollView::Direction::Vertical);
    dock->onTap([this](const Record<LogicMsg_pb::MercenaryInfo>&, int place) { chooseHero(place); });
    dock->size(place->size()).anchor(place->anchor()).pos(place->pos());
    place->parent()->addChild(dock);
    const auto arrows = dock->makeArrows(place->size().height + 34, {.vertical = true});
    arrows->pos(place->pos() + Vec2(0, 0));
    place->parent()->addChild(arrows, 3);
    // The dock follows the heroes: one unlocked meanwhile joins it.
    dock->records(state::hero().changed, [] {
        // Locked heroes get no cell, so an index into the dock's records, such as chosen, is not
        // an index into getHeroList().
        return state::hero().getHeroList().filter([](const auto& each) { return each.unlock() == 1; });
    });
    const auto start =
        start_hero ? dock->find([this](const auto& each) { return each->id() == *start_hero; }) : std::nullopt;
    // With no unlocked hero a notice takes the tabs' place and chosen stays -1, which makes
    // selectTab stop before it reads a hero.
    if (dock->records().empty()) {
        const auto text = root->add<Text>(LANG("NEWMETAL_UNOPEN"));
        text->color(COLOR_RED).pos(tabs->pos()).tag(kUnopenTag);
        return;
    }
    chooseHero(start.value_or(0));
}

void NewMetalScene::chooseHero(int index) {
    // Tapping the hero already shown changes nothing, so his pages stay where they were. The first
    // call passes because chosen starts at -1.
    if (index == chosen || index < 0 || index >= static_cast<int>(dock->records().size())) return;
    chosen = index;
    hero = dock->record(index);
    // The refill has to follow the two assignments above: each cell compares its own hero with the
    // member hero to decide whether to show the mark of the chosen one.
    dock->refill();
    // Pages belong to one hero's medals, so they go back to the first before the tab is drawn for
    // the new one.
    level_page = 0;
    star_page = 0;
    selectTab(tab);
}

// Leaves out medals without a row, those whose row is not open and those with a level out of
// range. The result is a fresh copy on each call, so a caller that keeps a reference to an element
// must also keep the vector in a variable.
std::vector<LogicMsg_pb::MedalInfo> NewMetalScene::openMedals() const {
    std::vector<LogicMsg_pb::MedalInfo> open;
    for (const auto& medal : hero->medals().list()) {
        const auto row = csv<MedalRow>(medal.item_id());
        // A level beyond the medal's range comes only of a garbled reply, and the board looks one level ahead.
        const bool in_range = medal.lv() >= 0 && medal.lv() <= MedalRules::kTopLevel;
        if (row && row->whether_open() > 0 && in_range) open.push_back(medal);
    }
    return open;
}

void NewMetalScene::selectTab(int chosen_tab) {
    // The tab is remembered even when no hero is chosen, so that chooseHero later draws the one
    // last selected.
    tab = chosen_tab;
    if (chosen < 0) return;
    switch (tab) {
        case Overview: buildOverview(); break;
        case Level: buildLevels(); break;
        case Star: showStarPage(); break;
        default: break;
    }
    checkBadges();
}

// Choosing the tab or another hero goes back to the first card; showChanges calls showOverview
// directly instead, so that an update does not ask for that scroll.
void NewMetalScene::buildOverview() {
    showOverview();
    if (hero->medals().list_size() > 0) overview_list->scrollToItem(0, 0);
}

void NewMetalScene::showOverview() {
    if (hero->medals().list_size() == 0) overview_list->records({});
    // The old notice goes first in either case: repeated draws for a hero without medals would
    // otherwise stack notices, and one would remain over the cards once medals arrive.
    if (const auto old = pages[Overview]->childByTag(kUnopenTag)) old->removeFromParent();
    if (hero->medals().list_size() == 0) {
        const auto text = pages[Overview]->add<Text>(LANG("NEWMETAL_UNOPEN"));
        text->fontSize(24);
        text->color(COLOR_RED)
            .tag(kUnopenTag)
            .pos(pages[Overview]->size().width / 2, pages[Overview]->size().height / 2);
        return;
    }
    // Closed medals are listed here too, unlike on the other two tabs; fillCard draws them with
    // their closed look.
    overview_list->records({hero->medals().list().begin(), hero->medals().list().end()});
}

// Fills a card for either list: an open medal shows its bonuses on the overview, or its cost and
// button on the level tab. A closed or unknown medal shows neither. The visible flags are set both
// ways, so a card filled again for another medal does not keep the parts of the last one.
void NewMetalScene::fillCard(Widget& card, const LogicMsg_pb::MedalInfo& medal, bool level_tab) {
    const auto row = csv<MedalRow>(medal.item_id());
    const bool open = row && row->whether_open() > 0;
    const auto title = card.child<Text>("img_title/text");
    if (!row) {
        title->text("");
    } else if (open) {
        title->setRich(fmt::format("<j>{}<g>(Lv.{})", row->medal_name(), medal.lv()));
    } else {
        title->setRich(fmt::format("<go>{}", row->medal_name()));
    }
    const int star = row ? row->star() : 0;
    const auto stars = card.child("img_bg/img_star");
    stars->visible(open);
    // All the slots are set, lit or not: a medal of 3 stars gets the first picture in slots 1 to 3
    // and the second in 4 to 7.
    for (int slot = 1; slot <= kStars; ++slot) {
        card.child<Image>(fmt::format("img_bg/img_star/star{}", slot))
            ->texture(slot <= star ? "#ui/NewMedal/metal_star1.png" : "#ui/NewMedal/metal_star2.png");
    }
    const auto icon = card.child<Image>("img_bg/icon");
    if (row) icon->texture(medalIcon(row));
    gray(card.child("img_bg"), star == 0);
    card.child("img_close")->visible(!open);
    card.child("img_open")->visible(open);
    const auto attrs = card.child("img_atrr");
    attrs->visible(open && !level_tab);
    card.child("img_up")->visible(open && level_tab);
    if (open && !level_tab) {
        fillOverviewAttributes(*viewIn(attrs), medal);
    }
    if (open && level_tab) {
        const auto exploit = MedalRules::exploitOf(medal.item_id(), medal.lv());
        // At the top level there is no further cost to name, so a fixed phrase replaces the merit
        // needed.
        card.child<Text>("img_up/text_need")
            ->setRich(medal.lv() >= MedalRules::kTopLevel
                          ? LANG("NEWMETAL_SCORE_TITLE13")
                          : LANG("NEWMETAL_SCORE_TITLE3", {{"num", exploit.value_or(0)}}));
        // The handler runs long after this fill, so it takes the id by value rather than the
        // reference to the medal, and onBtnUp looks the medal up again.
        const int item_id = medal.item_id();
        card.child<Widget>("img_up/btn_up")->onTouch(ClickServices::commClickHandler(this, [this, item_id] {
            onBtnUp(item_id);
        }));
    }
}

void NewMetalScene::fillOverviewAttributes(PropertyView& view, const LogicMsg_pb::MedalInfo& medal) const {
    view.removeAllItems();
    const auto row = csv<MedalRow>(medal.item_id());
    if (!row) return;
    Shading shading;
    // The talent heading and its skills appear only from the first star on; the bonuses below are
    // listed at any star.
    if (row->star() > 0 && (row->talent_skill1() > 0 || row->talent_skill2() > 0)) {
        view.pushText(RowText(LANG("NEWMETAL_SCORE_TITLE1"), 18), {.marker = true});
        for (const auto& [skill, level] :
             {std::pair{row->talent_skill1(), row->skill1_lv()}, std::pair{row->talent_skill2(), row->skill2_lv()}}) {
            if (const auto text = skillText(skill, level); !text.empty()) {
                view.pushText(RowText(text, 16), shading.next());
            }
        }
    }
    view.pushText(RowText(LANG("NEWMETAL_SCORE_TITLE2"), 18), {.marker = true});
    for (const auto& [type, per] : {std::pair{row->type_1(), row->per_1()}, std::pair{row->type_2(), row->per_2()}}) {
        // The table holds hundredths of a percent: 250 becomes "+2.5%".
        if (type > 0) pushBonus(view, shading, type, fmt::format("+{}%", per / 100.0));
    }
    // Flat bonuses follow the medal's level, while the percentages above come from the medal's own
    // row. A level without an upgrade row simply adds no lines.
    for (const auto& [type, value] : levelBonuses(csv<MedalUpgradeRow>(row->medal_type(), medal.lv()))) {
        pushBonus(view, shading, type, fmt::format("+{}", value));
    }
    view.refreshView();
}

void NewMetalScene::buildLevels() {
    const auto medals = openMedals();
    level_list->records(medals);
    // Keeps the page among the open medals: with 5 of them page 7 becomes 4. The inner max keeps
    // the upper bound at 0 when there are none, since std::clamp needs bounds in order.
    level_page = std::clamp(level_page, 0, std::max(0, static_cast<int>(medals.size()) - 1));
    level_list->scrollToItem(level_page, 0);
    const bool any_medal = hero->medals().list_size() > 0;
    pages[Level]->child("panel_atrr")->visible(any_medal);
    // The text inside the panel is for a hero who has medals of which none is open; a hero with no
    // medals at all has the whole panel hidden.
    pages[Level]->child("panel_atrr/text")->visible(any_medal && medals.empty());
    showLevelPanel();
}

void NewMetalScene::showLevelPanel() {
    level_attrs->removeAllItems();
    const auto medals = openMedals();
    // The page can point past the end, because showChanges replaces the list's records without
    // clamping it, and page 0 is already past the end of an empty list. The board is then left
    // cleared.
    if (level_page < 0 || level_page >= static_cast<int>(medals.size())) {
        level_attrs->refreshView();
        return;
    }
    const auto& medal = medals[level_page];
    const auto row = csv<MedalRow>(medal.item_id());
    if (!row) return;
    // Shared by both halves of the board: if the current level lists three bonuses, the next
    // level's first line is the fourth and goes unstriped.
    Shading shading;
    const auto now = csv<MedalUpgradeRow>(row->medal_type(), medal.lv());
    // The level 1 row lends its bonus types where a level has no values of its own to show, so the
    // lines keep their names.
    const auto first = csv<MedalUpgradeRow>(row->medal_type(), 1);
    level_attrs->pushText(RowText(fmt::format("{}<g>(Lv.{})", LANG("NEWMETAL_SCORE_TITLE4"), medal.lv()), 18),
                          {.marker = true});
    if (now) {
        for (const auto& [type, value] : levelBonuses(now))
            pushBonus(*level_attrs, shading, type, fmt::format("+{}", value));
    } else {
        // Without a row for the current level the names from level 1 are listed with "+0", so the
        // player sees what the medal will raise.
        for (const auto& [type, value] : levelBonuses(first)) pushBonus(*level_attrs, shading, type, "+0");
    }
    level_attrs->pushSpace();
    const auto next = csv<MedalUpgradeRow>(row->medal_type(), nextKey(medal.lv()));
    level_attrs->pushText(
        RowText(next ? fmt::format("{}<g>(Lv.{})", LANG("NEWMETAL_SCORE_TITLE5"), nextKey(medal.lv()))
                     : fmt::format("{}{}", LANG("NEWMETAL_SCORE_TITLE5"), LANG("NEWMETAL_SCORE_TITLE12")),
                18),
        {.marker = true});
    // Both tests are needed: the row must exist to be read, and at the top level no further values
    // are shown even if the table goes on. The names from level 1 then stand beside a fixed
    // phrase.
    if (next && medal.lv() < MedalRules::kTopLevel) {
        for (const auto& [type, value] : levelBonuses(next))
            pushBonus(*level_attrs, shading, type, fmt::format("+{}", value));
    } else {
        for (const auto& [type, value] : levelBonuses(first)) {
            pushBonus(*level_attrs, shading, type, LANG("NEWMETAL_SCORE_TITLE6"));
        }
    }
    level_attrs->refreshView();
}

void NewMetalScene::showStarPage() {
    const auto medals = openMedals();
    // A reply can leave fewer medals open than the page that was shown.
    star_page = std::clamp(star_page, 0, std::max(0, static_cast<int>(medals.size()) - 1));
    const auto page = pages[Star]->child("panel_item");
    page->visible(!medals.empty());
    // Each arrow shows only when there is a page on its side: on page 0 of 3 the left one is
    // hidden and the right one shown.
    star_arrows->setArrowVisible(star_page > 0, star_page + 1 < static_cast<int>(medals.size()));
    if (medals.empty()) return;
    const auto& medal = medals[star_page];
    fillStarPanel(page->child("panel_left"), medal, false);
    fillStarPanel(page->child("panel_right"), medal, true);

    const auto row = csv<MedalRow>(medal.item_id());
    // A medal's row points to the row of its next star through update_id. Without one there is
    // nothing left to pay for, so the whole cost panel is hidden and the rest is skipped.
    const auto next = row && row->update_id() > 0 ? csv<MedalRow>(row->update_id()) : MedalRow();
    const auto need = page->child("panel_need");
    need->visible(static_cast<bool>(next));
    if (!next) return;
    const bool lit = row->star() > 0;
    need->child<Text>("img_title/text")->text(LANG(lit ? "NEWMETAL_SCORE_TITLE7" : "NEWMETAL_SCORE_TITLE8"));
    const auto button = need->child<Button>("btn_pin");
    button->title(LANG(lit ? "NEWMETAL_SCORE_TITLE10" : "NEWMETAL_SCORE_TITLE9"));
    const auto owned = state::item().getItemNum(row->promote_id());
    // The same result drives the colour of the count and the button: 3 owned of 5 needed gives a
    // red count and a gray, disabled button, 5 of 5 a green count and a live one.
    const bool enough = owned >= row->promote_num();
    const auto list = need->child("need_list");
    // The page is redrawn on every change of items, so the last icon has to go before a new one is
    // added.
    list->removeAllChildren();
    const auto icon =
        helper::component::createItemIcon(row->promote_id(), {.count = owned, .max = row->promote_num(), .tip = true});
    if (const auto count = icon->child<Text>("label_num")) count->color(enough ? Color{0, 255, 0} : Color{255, 0, 0});
    icon->scale(kCostScale);
    helper::layout::addChildCenter(list, icon);
    button->enabled(enough);
    gray(button, !enough);
}

// Draws one side of the comparison: the left is the medal as it is, the right what its next star
// brings. At the last star the right side falls back to the current row for its names and picture,
// with a phrase in place of the values.
void NewMetalScene::fillStarPanel(Ref<Node> panel, const LogicMsg_pb::MedalInfo& medal, bool right) {
    const auto current = csv<MedalRow>(medal.item_id());
    const auto next = current && current->update_id() > 0 ? csv<MedalRow>(current->update_id()) : MedalRow();
    const auto row = right && next ? next : current;
    if (!row) return;
    // This is the star the hero's medal has now, even on the right side; the star pictures below
    // use row->star(), that of the side drawn.
    const int star = current->star();
    panel->child<Text>("img_title/text")
        ->setRich(fmt::format("<{}>{}", right || star > 0 ? "j" : "go", row->medal_name()));
    for (int slot = 1; slot <= kStars; ++slot) {
        panel->child<Image>(fmt::format("img_icon/panel_star/star_{}", slot))
            ->texture(slot <= row->star() ? "#ui/NewMedal/metal_star1.png" : "#ui/NewMedal/metal_star2.png");
    }
    panel->child<Image>("img_icon/icon")->texture(medalIcon(row));
    gray(panel->child("img_icon/icon"), !right && star == 0);
    panel->child("img_close")->visible(false);
    const auto view = viewIn(panel->child("panel_attr"));
    view->removeAllItems();
    Shading shading;
    const bool top = right && !next;
    // A medal with no star yet hides its talent on the left, while the right still shows what the
    // next star gives.
    if ((row->talent_skill1() > 0 || row->talent_skill2() > 0) && (right || star > 0)) {
        view->pushText(RowText(LANG("NEWMETAL_SCORE_TITLE1"), 18), {.marker = true});
        for (const auto& [skill, level] :
             {std::pair{row->talent_skill1(), row->skill1_lv()}, std::pair{row->talent_skill2(), row->skill2_lv()}}) {
            if (skill <= 0) continue;
            view->pushText(RowText(top ? LANG("NEWMETAL_SCORE_TITLE11") : skillText(skill, level), 16), shading.next());
        }
    }
    view->pushText(RowText(LANG("NEWMETAL_SCORE_TITLE2"), 18), {.marker = true});
    for (const auto& [type, per] : {std::pair{row->type_1(), row->per_1()}, std::pair{row->type_2(), row->per_2()}}) {
        if (type <= 0) continue;
        // Three cases: the left side of a medal without a star gives nothing yet, so "+0"; the
        // right side past the last star has the phrase; otherwise the row's value, 250 reading
        // "+2.5%".
        const auto value = !right && star == 0 ? std::string("+0")
                           : top               ? LANG("NEWMETAL_SCORE_TITLE11")
                                               : fmt::format("+{}%", per / 100.0);
        pushBonus(*view, shading, type, value);
    }
    view->refreshView();
}

// Works from the medal's state at the tap, not from the card: the medal is found again by id, and
// one that is gone or no longer open ends the call quietly.
void NewMetalScene::onBtnUp(int item_id) {
    const auto medals = openMedals();
    const auto found = std::ranges::find(medals, item_id, &LogicMsg_pb::MedalInfo::item_id);
    if (found == medals.end()) return;
    if (found->lv() >= MedalRules::kTopLevel) return helper::pop::message(LANG("NEWMETAL_SCORE_TITLE13"));
    // The merit that the player has now, not when the page was drawn.
    const auto exploit = MedalRules::exploitOf(item_id, found->lv());
    // With a cost of 500 and merit of 300 the player is shown where to get more and no request
    // goes out.
    if (exploit && state::player().military_contribution() < *exploit) {
        helper::links::toGetResourceWays("no_meritorious", LANG("RESOURCSE_METAL"));
        return;
    }
    // The hero's id goes along a second time as the request's own context and comes back to
    // onLevelResp as hero_id, which tells whether he is still the one shown.
    level_up.send(PROTO<Base_pb::Int64IDValue>(hero->id(), item_id), hero->id());
}

// Acts on the medal of the page in view. The cost is not tested again here: showStarPage disables
// the button while the items fall short.
void NewMetalScene::onBtnPin(Ref<Widget> button) {
    const auto medals = openMedals();
    if (star_page < 0 || star_page >= static_cast<int>(medals.size())) return;
    star_up.send(PROTO<Base_pb::Int64IDValue>(hero->id(), medals[star_page].item_id()), hero->id(), button);
}

void NewMetalScene::onLevelResp(const LogicMsg_pb::MercenaryInfo& reply, const std::int64_t& hero_id) {
    // A reply that lands after another hero was chosen concerns a hero no longer shown, which it tells nothing.
    if (hero_id == hero->id()) {
        helper::music::playSound("enhance_succ");
        helper::pop::success(SuccesWord::LEVEL_UP_2);
    }
    // The record is stored whichever hero is shown, since the reply is true of the hero it was
    // sent for. Nothing is drawn here; that is left to showChanges.
    takeReply(reply);
}

void NewMetalScene::onStarResp(const LogicMsg_pb::MercenaryInfo& reply, const std::int64_t& hero_id) {
    if (hero_id == hero->id()) {
        helper::music::playSound("star_up");
        helper::pop::success(SuccesWord::STAR_UP);
    }
    takeReply(reply);
}

void NewMetalScene::takeReply(const LogicMsg_pb::MercenaryInfo& reply) {
    LogicMsg_pb::MercenaryInfoList taken;
    *taken.add_list() = reply;
    // The heroes take their changes as a list, so the single record is wrapped in a list of one.
    state::hero().changeHeroList(taken);
}

// Redraws without going through selectTab, which would send the overview back to its first card.
// The pages are kept, and chosen is found again by id because a newly unlocked hero can shift the
// places in the dock.
void NewMetalScene::showChanges() {
    if (chosen < 0) return;
    // The chosen hero keeps his choice where the dock now shows him.
    chosen = dock->find([this](const auto& each) { return each->id() == hero->id(); }).value_or(chosen);
    switch (tab) {
        case Overview: showOverview(); break;
        case Level:
            level_list->records(openMedals());
            showLevelPanel();
            break;
        case Star: showStarPage(); break;
        default: break;
    }
    checkBadges();
}

// A tab's badge asks whether any hero meets its rule, so it can light while the chosen hero has
// nothing to do; the badges in the dock then tell which hero it is. It runs after each draw
// because the dock's badges depend on the tab.
void NewMetalScene::checkBadges() {
    const auto any = [this](bool (*rule)(const red_rules::HeroRecord&)) {
        // The query keeps its own copy of the rule's pointer, so it does not lean on this
        // function's locals if it is run later.
        return RedQuery{0, [rule] {
                            for (const auto& each : state::hero().getHeroList()) {
                                if (rule(each)) return true;
                            }
                            return false;
                        }};
    };
    state::red().checkRed(tabs->getTabButton(Level), any(red_rules::MedalUpCheak), kBadge);
    state::red().checkRed(tabs->getTabButton(Star), any(red_rules::MedalLightPinCheak), kBadge);
    for (int index = 0; index < dock->count(); ++index) {
        const auto& record = dock->record(index);
        // The overview has no rule of its own, so a query that is never true is given there, in
        // place of the one set for another tab.
        const auto query = tab == Level  ? RedTypes::MedalUp(record)
                           : tab == Star ? RedTypes::MedalLightPin(record)
                                         : RedQuery{0, [] { return false; }};
        // A hero may have no cell at the moment, and is then passed over.
        if (const auto cell = dock->cellAt(index)) state::red().checkRed(cell->child("hero_bg"), query, kBadge);
    }
}

}  // namespace korvane
