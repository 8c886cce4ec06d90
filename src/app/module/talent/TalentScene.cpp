/*
 * Shows one hero's talent tree beside the hero's head and summed bonuses. showHero draws
 * everything for a hero; its last step, resetTalentList, turns the hero's talents into groups of
 * nodes, each with its widget. drawNodes then works out the states and fills the widgets. A tap
 * opens the pop-up that fits the node's state, and the pop-up's answer comes back through
 * onNodeActive or onNodeUp, which store the new level and draw again. Changes of the session's
 * heroes go through showChanges, which keeps the widgets.
 */
#include "app/module/talent/TalentScene.h"

#include <algorithm>
#include <cmath>

#include "app/comm/PicturePaths.h"
#include "app/comm/TalentAnalyseHelper.h"
#include "app/component/PageArrow.h"
#include "app/component/PropertyView.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GiftActiveRow.h"
#include "app/csv/rows/GiftRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/talent/TalentActiveLayer.h"
#include "app/module/talent/TalentFinishLayer.h"
#include "app/module/talent/TalentUpgradeLayer.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

struct Slot {
    double width;
    double offset;
};
constexpr Slot kSlotTable[TalentScene::kSlots] = {{220, 98},   {146, 49},   {220, 0},    {146, -49},  {220, -98},
                                                  {220, -147}, {146, -196}, {220, -245}, {146, -294}, {220, -343}};
constexpr Vec2 kTemplatePos{120, 370};
// Half the width of a wide slot, which stands for the right half of the first talent when the
// second step is placed.
constexpr double kFirstHalf = 110;
constexpr double kSameSlotPull = 28;
constexpr double kSameSlotGap = 14;
constexpr double kEndRoom = 20;
// Within this distance of an end the list counts as being at that end.
constexpr double kArrowSlack = 50;
constexpr double kSideMargin = 20;
/// Between the hero's panel and the tree, and at the sides.
constexpr double kTreeRoom = 80;
/// The tree's width in the layout, which its well outgrows by a rim.
constexpr double kLayoutTreeWidth = 640;
constexpr int kPips = 5;
constexpr int kActivationZ = 10;
constexpr Color kReadyName = COLOR_GREEN;
constexpr Color kReadyInfo{190, 235, 180};
constexpr Color kLockedText{150, 150, 150};
/// Attribute types whose flat values are hundredths of a percent.
constexpr int kFirstPercentType = 23;
constexpr int kLastPercentType = 26;

/// The heroes that the head's arrows step through: the unlocked ones, in the session's order.
Records<LogicMsg_pb::MercenaryInfo> unlockedHeroes() {
    return state::hero().getHeroList().filter([](const auto& each) { return each.unlock() == 1; });
}

/// The place of the hero among them; the first where it is none of them.
std::ptrdiff_t placeAmong(const Records<LogicMsg_pb::MercenaryInfo>& heroes,
                          const Record<LogicMsg_pb::MercenaryInfo>& hero) {
    if (!hero) return 0;
    const auto found = std::ranges::find_if(heroes, [&](const auto& each) { return each->id() == hero->id(); });
    return found == heroes.end() ? 0 : found - heroes.begin();
}

// Guards each index into kSlotTable, since the line comes from table data.
bool validSlot(int line) {
    return line >= 0 && line < TalentScene::kSlots;
}

// The plus sign goes before the number where texts run from the left and after it elsewhere: "+5"
// or "5+".
std::string signedNumber(const std::string& number) {
    return ISLEFT() ? "+" + number : number + "+";
}

// Small shares keep more digits: 0.05 gives "0.05", 0.5 gives "0.5" and 12.6 gives "13".
std::string percentText(double per) {
    if (per < 0.1) return fmt::format("{:.2f}", per);
    if (per >= 1) return fmt::format("{}", static_cast<int>(std::lround(per)));
    return fmt::format("{:.1f}", per);
}

}  // namespace

TalentScene::TalentScene(TalentArgs args) : callback(std::move(args.on_close)), hero(std::move(args.hero)) {
    name("TalentScene");
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "TalentScene.csb");
    list = root->child<ScrollView>("Talent_Bg");
    // Must come before the list's arrows are made, as they take their width and place from the
    // resized list.
    fitToScreen();
    templates[0] = root->child<Widget>("Talent_Bg/Talent_Template");
    templates[1] = root->child<Widget>("Talent_Bg/Talent_Template2");
    // The models leave the list, which is emptied for each hero; the references in templates keep
    // them alive for cloning.
    for (const auto& model : templates) {
        model->hide();
        model->removeFromParent();
    }
    property = PropertyView::replace(root->child("Hero_Info/Hero_Info_List"));
    property->wants_down_arrow = false;

    const auto head = root->child("Hero_Info/Head_bg");
    head_arrows = make<PageArrow>(head->size().width + 60, handler(this, &TalentScene::stepHero));
    head_arrows->pos(head->pos());
    head->parent()->addChild(head_arrows, 5);
    list_arrows = make<PageArrow>(list->size().width - 40, nullptr);
    // Finds the middle of the list whatever its anchor: for a width of 600, an anchor of 0 adds
    // 300 and an anchor of 1 takes 300 away.
    list_arrows->pos(list->pos() + Vec2(list->size().width * (0.5 - list->anchor().x),
                                        list->size().height * (0.5 - list->anchor().y)));
    list_arrows->opacity(160);
    list_arrows->setArrowVisible(false, false);
    root->addChild(list_arrows, 5);
    list->onTouch([this](const TouchEvent&) { refreshListArrows(); });

    // Opened without a hero, the scene takes the first unlocked one. There may be none, so the
    // methods below also cope with an empty hero.
    if (!hero) {
        const auto first = state::hero().getHeroList().findIf([](const auto& each) { return each.unlock() == 1; });
        hero = first;
    }
    add<TopBar>(handler(this, &TalentScene::onBack))->zOrder(1000);
    showHero();
    follow(state::hero().changed, this, &TalentScene::showChanges);
}

void TalentScene::fitToScreen() {
    using helper::layout::align;
    const auto info = root->child("Hero_Info");
    align(info, "l", {kSideMargin});
    // The room of 80 holds a margin of 20 on either side of the screen and 40 between panel and
    // tree. On a screen 1280 wide with a panel of 400, the tree gets 800.
    const double width = screenSize().width - info->size().width - kTreeRoom;
    list->size(width, list->size().height);
    align(list, "r", {kSideMargin});
    // The well's rim shows around the tree.
    const auto well = root->child("img_tree_well");
    // The rim keeps its thickness as the tree grows: a well 660 wide in the layout has a rim of
    // 10, so around a tree of 800 it becomes 820 wide and its margin shrinks from 20 to 10.
    const double rim = (well->size().width - kLayoutTreeWidth) / 2;
    well->size(width + 2 * rim, well->size().height);
    align(well, "r", {kSideMargin - rim});
}

void TalentScene::showHero() {
    showHead();
    showProperty();
    resetTalentList();
}

void TalentScene::showHeadArrows() {
    const auto heroes = unlockedHeroes();
    const auto place = placeAmong(heroes, hero);
    // An arrow shows only where a hero lies on that side; with no unlocked heroes both are hidden.
    head_arrows->setArrowVisible(place > 0, place + 1 < std::ssize(heroes));
}

void TalentScene::showHead() {
    showHeadArrows();
    const auto row = hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow();
    root->child<Image>("Hero_Info/Head_bg/Head")->texture(helper::logic::getHeroPath(row ? row->pic() : std::string()));
    root->child<Text>("Hero_Info/Title")->text(row ? row->name() : std::string());
    root->child<Text>("Hero_Info/Lv")->text(hero ? fmt::format("LV{}", hero->level()) : std::string());
}

void TalentScene::showProperty() {
    property->removeAllItems();
    property->pushSpace(5);
    property->pushText(RowText(LANG("TALENT_PROPERTY_TOTAL"), 20), {.marker = true});
    const auto totals =
        hero ? TalentAnalyseHelper::HeroPropertyData(*hero) : std::vector<TalentAnalyseHelper::BonusTotal>();
    if (totals.empty()) {
        property->pushText(RowText(LANG("HERO_TEAM_POWER_NO_TITLE"), 20));
        property->pushSpace();
    }
    for (auto total : totals) {
        // These types come as flat hundredths, so a value of 50 becomes 0.5 percent. Clearing the
        // value keeps it from being printed a second time as a plain number.
        if (total.sub_type >= kFirstPercentType && total.sub_type <= kLastPercentType) {
            total.per = total.value * 0.01;
            total.value = 0;
        }
        auto name = LANG(fmt::format("TALENT_{}", total.sub_type));
        // An attribute without a talent text of its own falls back to its general name.
        if (name.empty()) name = helper::logic::attributeName(total.sub_type);
        const auto line = [&](const std::string& amount) {
            property->pushText(RowText(fmt::format("<gb>{}       <w>{}", name, amount), 18));
        };
        // A total with both a flat and a percent part gets two lines, and a part of zero gets
        // none.
        if (total.value != 0) line(signedNumber(std::to_string(static_cast<long long>(std::lround(total.value)))));
        if (total.per != 0) line(signedNumber(percentText(total.per)) + "%");
    }
    if (!totals.empty()) property->pushSpace(5);
    property->pushText(RowText(LANG("TALENT_PROPERTY_SP"), 20), {.marker = true});
    property->pushText(RowText(LANG("TALENT_PROPERTY_SP_DETAIL"), 18));
    property->refreshView();
}

double TalentScene::groupWidth(const std::vector<Place>& places) {
    double width = 0;
    int last_step = -1;
    int previous_slot = 0;
    for (const auto& place : places) {
        if (place.step <= last_step || !validSlot(place.slot)) continue;
        last_step = place.step;
        width += kSlotTable[place.slot].width + (place.slot == previous_slot ? kSameSlotGap : 0);
        previous_slot = place.slot;
    }
    return width + kEndRoom;
}

// Builds the tree anew from the hero's talents. Each group starts again at the template's x, and
// the talents of one step share an x and differ in height. This relies on the talents of a group
// coming in ascending order of step.
void TalentScene::resetTalentList() {
    list->removeAllChildren();
    groups.clear();
    if (!hero) return;
    double content_width = 0;
    for (const auto& group : hero->gifts().list()) {
        std::vector<Node> nodes;
        double x = kTemplatePos.x;
        double carried = kFirstHalf;
        int previous_slot = 0;
        int last_step = -1;
        std::vector<Place> places;
        for (const auto& record : group.nodes().list()) {
            const auto row = csv<GiftActiveRow>(record.id());
            // A talent without its rows, or outside the slots, has no place in the tree.
            if (!row || !validSlot(row->line()) || !csv<GiftRow>(record.id(), std::max(1, record.lv()))) continue;
            const auto& slot = kSlotTable[row->line()];
            places.push_back({row->step(), row->line()});
            const bool same_slot = row->line() == previous_slot;
            const auto widget = clone(templates[same_slot ? 1 : 0]);
            list->addChild(widget);
            widget->show();
            if (row->step() > last_step) {
                last_step = row->step();
                if (row->step() >= 2) {
                    if (same_slot) {
                        x += carried + slot.width / 2 - kSameSlotPull;
                        carried = (slot.width + kSameSlotGap) / 2;
                    } else {
                        x += carried + slot.width / 2;
                        carried = slot.width / 2;
                    }
                }
            }
            widget->pos(x, kTemplatePos.y + slot.offset);
            previous_slot = row->line();
            // The handler keeps the id and not a pointer to the node, as nodes move in memory
            // while the vectors grow and vanish when the tree is rebuilt.
            const int talent_id = record.id();
            widget->onTouch(ClickServices::tintClickHandler(this, [this, talent_id] { onItemClick(talent_id); }));
            // Locked is just a starting value; drawNodes sets the real state at the end.
            nodes.push_back({talent_id, record.lv(), row->max_lv(), row->step(), State::Locked, widget});
        }
        content_width = std::max(content_width, groupWidth(places));
        groups.push_back(std::move(nodes));
    }
    // The content is never narrower than the list itself, and viewStrlen records whether there is
    // anything to scroll, which refreshListArrows checks first.
    list->contentSize({std::max(content_width, list->size().width), list->size().height});
    viewStrlen = content_width > list->size().width;
    list_arrows->setArrowVisible(false, viewStrlen);
    drawNodes();
}

// Copies the hero's present levels into the nodes already drawn, without rebuilding the widgets.
// Talents that have no node in the tree are passed over.
void TalentScene::showChanges() {
    showHead();
    if (!hero) return;
    for (const auto& group : hero->gifts().list()) {
        for (const auto& record : group.nodes().list()) {
            if (auto* node = findNode(record.id())) node->level = record.lv();
        }
    }
    showProperty();
    drawNodes();
}

void TalentScene::drawNodes() {
    for (auto& group : groups) {
        std::vector<Node*> nodes;
        for (auto& node : group) nodes.push_back(&node);
        // The states of a whole group are settled before its widgets are filled, as a node's state
        // depends on the nodes before it.
        checkStates(nodes);
        for (auto* node : nodes) updateItemInfo(*node);
    }
}

// Walks a group in order of step. A talent at level 0 can be activated only when all talents of
// the earlier steps are full; an open_step of 0 lets the next node open its own step. With levels
// 5/5, 2/5 and 0/5 on steps 1, 2 and 3, the states are Finished, CanUpgrade and Locked. Talents
// that already have a level are never locked, whatever comes before them.
void TalentScene::checkStates(std::vector<Node*>& group) const {
    int open_step = 0;
    bool all_maxed = true;
    for (auto* node : group) {
        const bool maxed = node->level >= node->max_lv;
        if (open_step == 0 || open_step == node->step) {
            open_step = node->step;
            node->state = node->level == 0 ? State::CanActive : maxed ? State::Finished : State::CanUpgrade;
            if (maxed && all_maxed) open_step = 0;
        } else {
            node->state = node->level == 0 ? State::Locked : maxed ? State::Finished : State::CanUpgrade;
        }
        if (!maxed) all_maxed = false;
    }
}

void TalentScene::updateItemInfo(Node& node) {
    // Level 0 reads the row of level 1, so that a talent not yet active still has a name and a
    // text.
    const auto row = csv<GiftRow>(node.talent_id, std::max(1, node.level));
    if (!row) return;
    const auto& widget = node.widget;
    for (int pip = 1; pip <= kPips; ++pip) {
        // A talent at level 2 of 3 shows three empty pips, two of them filled, and hides the rest.
        widget->child(fmt::format("P{}_BG", pip))->visible(pip <= node.max_lv);
        widget->child(fmt::format("P{}", pip))->visible(pip <= node.max_lv && pip <= node.level);
    }
    widget->name(fmt::format("talent_item_{}", node.talent_id));
    const auto name = widget->child<Text>("Name");
    const auto info = widget->child<Text>("Info");
    name->text(row->name());
    const bool open = node.state != State::Locked;
    name->color(open ? kReadyName : kLockedText);
    info->color(open ? kReadyInfo : kLockedText);
    info->text(open ? row->desc() : LANG("NOT_ACTIVED"));
    widget->child<Image>("Talent_Bg")->texture(fmt::format("#ui/talent/talent_{}.png", open ? row->quality() / 10 : 0));
    widget->child<Image>("Talent_Icon")->texture(helper::logic::getTalentIconPath(open ? row->icon() : "lock"));
    const auto icon = widget->child("Talent_Icon");
    if (open) {
        state::red().checkRed(icon, RedTypes::Talent_Node(hero, node.talent_id, node.level), {-5, -5});
    } else {
        // A locked talent gets a query with the same code that always answers no, so no hint
        // appears on it.
        state::red().checkRed(icon, RedQuery{RedTypes::Talent_Node.code, [] { return false; }}, {-5, -5});
    }
}

// The pointer leads into groups and holds until the tree is rebuilt. It is null for a talent that
// was given no place.
TalentScene::Node* TalentScene::findNode(int talent_id) {
    for (auto& group : groups) {
        for (auto& node : group) {
            if (node.talent_id == talent_id) return &node;
        }
    }
    return nullptr;
}

void TalentScene::onItemClick(int talent_id) {
    const auto* node = findNode(talent_id);
    if (!node || !hero) return;
    switch (node->state) {
        case State::CanActive:
            Router::openPopup<TalentActiveLayer>(handler(this, &TalentScene::onNodeActive), hero->id(), talent_id,
                                                 node->level, node->max_lv);
            break;
        case State::CanUpgrade:
            Router::openPopup<TalentUpgradeLayer>(handler(this, &TalentScene::onNodeUp), hero->id(), talent_id,
                                                  node->level, node->max_lv);
            break;
        case State::Finished: Router::openPopup<TalentFinishLayer>(talent_id, node->max_lv); break;
        case State::Locked: return helper::pop::message(LANG("TALENT_CANNOT_ACTIVE_HINT"));
    }
}

void TalentScene::onNodeActive(int talent_id, int level) {
    // A maximum of 0 tells onNodeUp not to open the pop-up of a full talent afterwards.
    onNodeUp(talent_id, level, 0);
}

void TalentScene::onNodeUp(int talent_id, int level, int max_level) {
    // Takes the hero's record from the session again, so that the bonuses are summed from what it
    // holds now.
    if (hero) hero = state::hero().getHero(hero->id());
    if (!hero) return;
    auto* node = findNode(talent_id);
    if (node) {
        node->level = level;
        if (level == 1) {
            helper::component::addPassingAnimation(node->widget, "potential_cost",
                                                   "a shine passes over the talent that has just come alive once",
                                                   kActivationZ)
                ->name("activated");
        }
    }
    showProperty();
    drawNodes();
    // Must follow drawNodes: by then the node that has reached its last level is Finished, so the
    // click opens TalentFinishLayer and not the upgrade pop-up again.
    if (max_level > 0 && level == max_level && node) onItemClick(talent_id);
}

void TalentScene::refreshListArrows() {
    if (!viewStrlen) return;
    const double offset = list->offset().x;
    const double range = list->range().x;
    // With a range of 400, offsets below 50 show the right arrow, those from 350 on the left one,
    // and those between show both.
    if (offset >= range - kArrowSlack) {
        list_arrows->setArrowVisible(true, false);
    } else if (offset < kArrowSlack) {
        list_arrows->setArrowVisible(false, true);
    } else {
        list_arrows->setArrowVisible(true, true);
    }
}

void TalentScene::stepHero(bool is_left) {
    const auto heroes = unlockedHeroes();
    // A step past either end is ignored, and a hero missing from the unlocked ones counts as the
    // first.
    const auto next = placeAmong(heroes, hero) + (is_left ? -1 : 1);
    if (next < 0 || next >= std::ssize(heroes)) return;
    hero = heroes[next];
    showHero();
}

void TalentScene::onBack() {
    // Runs before the removal, which may release the scene and the callback with it.
    if (callback) callback();
    removeFromParent();
}

}  // namespace korvane
