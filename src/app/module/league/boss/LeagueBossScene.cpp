/*
 * Shows the guild boss as two views in one layer, the floor list and the boss itself, with panels
 * laid over both. The constructor builds the widgets from what the managers already hold; onEnter
 * then follows the managers and sends the requests. Technology level, hit points and hired heroes
 * stay empty until their replies come, and the drawing code treats empty as unknown, not as zero.
 * A change of the guild record or the technology runs setBossId, then checkBossUnLock, then setHp,
 * while a damage reply redraws the ranking and the hit points.
 */
#include "app/module/league/boss/LeagueBossScene.h"

#include <algorithm>

#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/LeagueBossRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/league/boss/BossRules.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/text/Markup.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace league_boss;
using LogicMsg_pb::BATTLE_LIST_TYPE_ARENA;
using LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS;

constexpr double kFade = 0.3;
constexpr double kDamageEvery = 5;
/// The panels lifted out of the layout stand over the mask, and the mask over the top bar, all below the pop-ups.
constexpr int kPanelZ = kFrontLayerZ;
constexpr int kMaskZ = kPanelZ - 1;
constexpr double kPreviewScale = 0.4;
constexpr double kDropScale = 0.6;
constexpr double kFigureRise = 5;
constexpr int kTopBadges = 3;
/// The one figure that stands off its centre.
constexpr auto kOffCentreFigure = "enemy_gunship";

Transition fade() {
    return {Transition::Kind::CrossFade, kFade};
}

const LogicMsg_pb::LeagueInfo& guild() {
    return state::league().guild();
}

bool isOfficer() {
    return state::player().getPlayerInfo().league_pos() > 0;
}

// An empty result marks a floor that has no row; buildFloors uses it to find where the floors end.
std::optional<EnemyTeamRow> stageOf(int floor) {
    if (auto row = csv<EnemyTeamRow>(kFloorBase + floor)) return row;
    return std::nullopt;
}

/// The reward preview's items, pool by pool.
std::vector<int> previewItems(const EnemyTeamRow& stage) {
    std::vector<int> items;
    for (const auto& pool : stage.reward_list_text()) {
        // Items are not merged, so one that stands in two pools is listed twice.
        for (const auto& row : csvPool<ItemTreasureRow>(pool.id)) items.push_back(row.item_id());
    }
    return items;
}

std::string floorPicture(const EnemyTeamRow& stage) {
    return "icon/leagueboss/" + stage.icon();
}

std::string floorName(std::string_view key, int floor, const EnemyTeamRow& stage) {
    return LANG(key, {{"index", floor}, {"name", stage.name()}});
}

/// Greys a floor row's own frame, or gives it its colours back; `gray` takes only pictures and buttons.
void grayFrame(Widget& row, bool on) {
    row.greyFilter(on ? std::optional(GrayOptions{}.filter) : std::nullopt);
}

}  // namespace

LeagueBossScene::LeagueBossScene(LeagueBossArgs) {
    name("LeagueBossScene");
    helper::logic::addMapSprite(this, "league_boss_bg.jpg", {.full_screen = true});
    top_bar =
        add<TopBar>(owned(this, [] { Router::enterScene(LeagueActivityArgs{LeagueActivityArgs::Tab::Boss}, fade()); }));
    top_bar->zOrder(kMaskZ - 1);

    list_root = Layouts::loadJson(*this, "LeagueBossList.csb");
    boss_root = Layouts::loadJson(*this, "LeagueBossScene.csb");
    // Moves a panel from its layout to the scene itself. Only as a child of the scene does its
    // z-order count against the mask and the top bar, and it no longer disappears with the root of
    // the view it came from. From then on it is reached through its member.
    const auto lift = [this](Ref<Widget> panel) {
        panel->removeFromParent();
        addChild(panel, kPanelZ);
        panel->pos(screenSize().width / 2, screenSize().height / 2).hide();
        return panel;
    };
    tomorrow_bg = lift(list_root->child<Widget>("tomorrow_bg"));
    comm_bg = lift(boss_root->child<Widget>("comm_bg"));
    jili_bg = lift(boss_root->child<Widget>("jili_bg"));
    rank_bg = lift(boss_root->child<Widget>("rank_bg"));
    tip_bg = lift(boss_root->child<Widget>("tip_bg"));

    // The rank is read once here for these two widgets, while fillFloor reads it again each time
    // it draws a row.
    const bool officer = isOfficer();
    list_root->child("btn_tomorrow")->visible(officer);
    list_root->child("label_tomorrow")->visible(officer);
    list_root->child<Widget>("btn_tomorrow")->onTouch(ClickServices::commClickHandler(this, [this] {
        // Each opening starts from the guild's stored choice, so a floor picked earlier but not
        // confirmed is forgotten.
        selected_tomorrow = guild().next_league_boss_id();
        if (tomorrow_icons) tomorrow_icons->refill();
        openPanel(tomorrow_bg);
    }));
    tomorrow_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        closePanels();
        // Nothing is chosen: there is no floor to ask for.
        if (selected_tomorrow <= 0) return;
        // The id says which day the floor is for: 2 is tomorrow's and 1, sent by onGoto, is
        // today's. onSetBossId tells the replies apart by the same number.
        set_request.send(PROTO<Base_pb::Int32IDValue>(2, selected_tomorrow));
    }));
    tomorrow_bg->child<Widget>("btn_cancel")
        ->onTouch(ClickServices::commClickHandler(this, &LeagueBossScene::closePanels));

    jili_bg->child<Text>("label_text")->setRich(LANG("LEAGUE_BOSS_JILI"));
    jili_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        closePanels();
        buff_request.send();
    }));
    jili_bg->child<Widget>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, &LeagueBossScene::closePanels));
    rank_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &LeagueBossScene::closePanels));
    // The view counts places from 0 and drawBadge counts ranks from 1, hence the added one.
    rank_rows = RecordView<Ranked>::inPlaceOf(
        rank_bg->child<ListView>("list_rank"),
        [this](Widget& row, const Ranked& entry, int place) { fillRank(row, entry, place + 1); });

    boss_root->child<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, [this] {
        switchScene(false);
    }));
    boss_root->child<Widget>("btn_rank")->onTouch(ClickServices::commClickHandler(this, [this] {
        // The panel opens with the rows of the last reply, and the new request then brings them up
        // to date through onDamageList.
        openPanel(rank_bg);
        setRank();
        rank_request.send();
    }));
    boss_root->child<Widget>("btn_jili")->onTouch(ClickServices::commClickHandler(this, [this] {
        openPanel(jili_bg);
    }));
    boss_root->child<Widget>("btn_start")->onTouch(ClickServices::commClickHandler(this, [this] {
        openPanel(comm_bg);
        setBattle();
    }));
    comm_bg->child<Widget>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, &LeagueBossScene::closePanels));
    comm_bg->child<Widget>("btn_start")->onTouch(ClickServices::commClickHandler(this, &LeagueBossScene::onStartOk));
    // The last round is the second hired slot. Each handler keeps its own copy of the slot number.
    for (int slot = 1; slot <= kFirstHiredSlot + 1; ++slot) {
        comm_bg->child<Widget>(fmt::format("icon_{}", slot))
            ->onTouch(ClickServices::commClickHandler(this, [this, slot] { onSlot(slot); }));
    }

    // buildFloors has to come first, because setBossId writes into the views and reads the floors
    // that it makes. No technology level is known yet, so checkBossUnLock returns at once and the
    // whole list is shown for now.
    buildFloors();
    switchScene(false);
    setBossId();
    boss_root->child("kill_tag")->hide();
    setCount();
}

void LeagueBossScene::onBuffResp() {
    helper::pop::message(LANG("LEAGUE_BOSS_JILI_SUCCESS"));
}

void LeagueBossScene::onEnter() {
    Layer::onEnter();
    // The boss's buff and today's floor are the guild record's, the player's attacks his flags'.
    follow(state::league().changed, Owner(this), [this] {
        setJili();
        setBossId();
    });
    follow(state::player().flags_changed, this, &LeagueBossScene::setCount);
    // The line-up's panel, whoever writes its heroes and carrier or the line-up itself.
    follow({state::comm().line_ups_changed, state::hero().changed, state::carrier().changed}, Owner(this),
           [this] { setBattle(); });
    // These replies fill in what the constructor could not know: the technology level, the hired
    // heroes, and the hit points with the ranking.
    tech_request.send();
    hire_request.send();
    damage_request.send();
    // The guild shares the boss's hit points, so they are asked for again and again while the
    // player looks at the scene.
    perform([this] { damage_request.send(); }, kDamageEvery, {.count = -1});
}

// The floors.

void LeagueBossScene::buildFloors() {
    // Stops at the first floor without a row: with rows for 1, 2 and 4 the list is 1, 2. Floors
    // are taken from this list later on, which is why the drawing code reads stageOf without
    // testing it.
    for (int floor = 1; floor <= kMostFloors && stageOf(floor); ++floor) floors.push_back(floor);
    floor_rows = RecordView<int>::inPlaceOf(list_root->child<ListView>("list_floor"),
                                            [this](Widget& row, const int& floor, int) { fillFloor(row, floor); });
    // This view gets its records only in checkBossUnLock, so the panel for tomorrow stays empty
    // until the technology level is known.
    tomorrow_icons =
        RecordView<int>::inPlaceOf(tomorrow_bg->child<ListView>("panel_list/listview"),
                                   [this](Widget& icon, const int& floor, int) { fillTomorrow(icon, floor); });
}

void LeagueBossScene::fillFloor(Widget& row, int floor) {
    const auto stage = *stageOf(floor);
    const int effective = effectiveFloor(guild().league_boss_id(), guild().next_league_boss_id());
    const bool current = floor == effective;
    // Officers are offered the other floors only while the guild has no valid floor in effect;
    // once there is one, only its own row keeps a button.
    const bool offer = !current && !validFloor(effective) && isOfficer();
    // While the technology level is unknown, a floor counts as unlocked, so nothing is shown as
    // closed too early.
    const auto state = tech_level ? floorState(stage.player_lv(), *tech_level) : FloorState::Unlocked;
    const bool next = tech_level && state == FloorState::Next;

    row.child<Text>("label_name")->setRich(floorName("LEAGUE_BOSS_FLOOR_NAME", floor, stage));
    row.child<Text>("label_name2")->text(floorName("LEAGUE_BOSS_FLOOR_NAME2", floor, stage));
    row.child<Text>("Text_82")->text(LANG("LEAGUE_BOSS_TECH", {{"level", stage.player_lv()}}));
    const auto picture = row.child<Image>("Image_1");
    picture->texture(floorPicture(stage));
    const auto button = row.child<Button>("btn");
    button->onTouch(ClickServices::commClickHandler(this, [this, floor] { onGoto(floor); }));

    // A floor in the Next state swaps its name and drop labels for a second set, together with the
    // technology level it needs.
    row.child("label_name")->visible(!next);
    row.child("label_drop")->visible(!next);
    row.child("label_name2")->visible(next);
    row.child("label_drop2")->visible(next);
    row.child("Text_81")->visible(next);
    row.child("Text_82")->visible(next);
    const bool has_button = (current || offer) && !next;
    button->visible(has_button);
    // An offer waits for the technology level before it can be touched.
    gray(button, !has_button || (offer && !tech_level), {.touch = has_button && (current || tech_level.has_value())});
    row.child("btn/label_goto")->visible(current);
    row.child("arrow")->visible(current);
    row.child("btn/label_open")->visible(offer && !next);
    // Zero hit points mean a beaten boss only if a reply brought them and the guild record names a
    // floor for today. An empty boss_hp is unknown and does not count.
    const bool killed = current && boss_hp && *boss_hp == 0 && guild().league_boss_id() > 0;
    row.child("kill_tag")->visible(killed);
    // A row that can be neither entered nor opened is grey, frame and picture; a beaten boss greys its picture alone.
    const bool closed = next || (!current && !offer);
    grayFrame(row, closed);
    gray(picture, killed || closed);

    const auto preview = row.child<ListView>("panel_list/list_drop");
    // Rows are filled again on each refresh, so the icons of the last filling must go first or
    // they would pile up.
    preview->removeAllItems();
    for (const int item_id : previewItems(stage)) {
        const auto icon = helper::component::createItemIcon(item_id, {.tip = true});
        icon->scale(kPreviewScale);
        // Scaling changes how the icon is drawn but not the size it reports, so a holder of the
        // scaled size gives the list the right spacing: an icon 100 wide takes up 40.
        const auto holder = make<Widget>();
        holder->size(icon->size() * kPreviewScale);
        helper::layout::addChildCenter(holder, icon);
        preview->pushItem(holder);
    }
    helper::component::rightListView(preview);
}

void LeagueBossScene::fillTomorrow(Widget& icon, int floor) {
    const auto stage = *stageOf(floor);
    const bool next = tech_level && floorState(stage.player_lv(), *tech_level) == FloorState::Next;
    const auto picture = icon.child<Image>("Image_4");
    picture->texture(floorPicture(stage));
    gray(picture, next);
    icon.child<Text>("label_name")->setRich(floorName("LEAGUE_BOSS_FLOOR_NAME", floor, stage));
    icon.child<Text>("label_name2")->text(floorName("LEAGUE_BOSS_FLOOR_NAME2", floor, stage));
    icon.child<Text>("label_limit")->text(LANG("LEAGUE_BOSS_TECH2", {{"level", stage.player_lv()}}));
    icon.child("label_name")->visible(!next);
    icon.child("label_name2")->visible(next);
    icon.child("label_limit")->visible(next);
    const auto select = icon.child<Button>("btn_select");
    select->visible(!next);
    // A pick is only kept in the scene, and the refill moves the arrow to it. It is sent when the
    // panel's btn_ok is pressed.
    select->onTouch(ClickServices::commClickHandler(this, [this, floor] {
        selected_tomorrow = floor;
        tomorrow_icons->refill();
    }));
    icon.child("selected_arrow")->visible(!next && floor == selected_tomorrow);
}

void LeagueBossScene::setBossId() {
    const int effective = effectiveFloor(guild().league_boss_id(), guild().next_league_boss_id());
    std::vector<int> order = floors;
    // The current floor leads the list.
    if (const auto found = std::ranges::find(order, effective); found != order.end()) {
        // Brings one floor to the front and keeps the order of the others: 1, 2, 3, 4 with floor 3
        // in effect becomes 3, 1, 2, 4. If the floor is not in the list, the order stays as it is.
        std::rotate(order.begin(), found, found + 1);
    }
    // The full list has to be written before checkBossUnLock, which filters the records it finds
    // in the view. This brings back floors that an earlier, lower technology level had removed.
    floor_rows->records(order);
    checkBossUnLock();
}

// Drops the floors that are still Locked and keeps the one in the Next state as a preview. States
// Unlocked, Unlocked, Next, Locked give three rows and a count of 2. Without a technology level
// nothing is filtered and the hit points are not redrawn.
void LeagueBossScene::checkBossUnLock() {
    if (!tech_level) return;
    std::vector<int> listed;
    std::vector<int> choices;
    int unlocked = 0;
    // Reads the view's own records, not floors, to keep the current floor in the lead. The choices
    // for tomorrow below stay in plain floor order.
    for (const int floor : floor_rows->records()) {
        if (floorState(stageOf(floor)->player_lv(), *tech_level) != FloorState::Locked) listed.push_back(floor);
    }
    for (const int floor : floors) {
        const auto state = floorState(stageOf(floor)->player_lv(), *tech_level);
        if (state != FloorState::Locked) choices.push_back(floor);
        if (state == FloorState::Unlocked) ++unlocked;
    }
    floor_rows->records(listed);
    tomorrow_icons->records(choices);
    list_root->child<Text>("label_count")->setRich(LANG("LEAGUE_BOSS_UNLOCK", {{"num", unlocked}}));
    setHp();
}

void LeagueBossScene::setHp() {
    // With no reply yet, both numbers are drawn as 0, but killed stays false because it also asks
    // for boss_hp to be present.
    const auto hp = boss_hp.value_or(0);
    const auto max_hp = boss_hp ? boss_max_hp : 0;
    const bool killed = boss_hp && hp == 0 && guild().league_boss_id() > 0;
    // The floor's row carries a kill mark too, and fillFloor sets it only when the row is drawn
    // again.
    if (killed) floor_rows->refill();
    // A floor opened after an earlier reply gives its start back when the next one finds the boss alive.
    gray(boss_root->child("btn_start"), killed, {.touch = !killed});
    boss_root->child("kill_tag")->visible(killed);
    boss_root->child<Bar>("boss_hp/hp")->percent(hpPercent(hp, max_hp));
    boss_root->child<Text>("boss_hp/Text_6")->text(hpText(hp, max_hp));
}

void LeagueBossScene::setCount() {
    // The limit shown is a fixed 1; only the attacks made come from the player's flags.
    boss_root->child<Text>("label_count")
        ->setRich(LANG("LEAGUE_BOSS_COUNT",
                       {{"max_times", 1}, {"done_times", state::player().getPlayerFlag().league_boss_times()}}));
}

void LeagueBossScene::setJili() {
    // An active buff switches the button off, so the inspiration cannot be asked for twice. The
    // two pictures inside the button are greyed by calls of their own.
    const bool active = guild().league_boss_buff() > 0;
    gray(boss_root->child("btn_jili"), active, {.touch = !active});
    gray(boss_root->child("btn_jili/inspire_font"), active);
    gray(boss_root->child("btn_jili/inspire"), active);
}

// Opening a floor and the views.

void LeagueBossScene::onGoto(int floor) {
    // The floor in effect is worked out again at the touch, since the guild record may have
    // changed after the row was drawn. That floor opens its view at once; another one is an offer,
    // which the server has to confirm first.
    if (floor == effectiveFloor(guild().league_boss_id(), guild().next_league_boss_id())) return setBossScene(floor);
    set_request.send(PROTO<Base_pb::Int32IDValue>(1, floor));
}

void LeagueBossScene::onSetBossId(const Base_pb::Int32IDValue& reply) {
    // A reply for tomorrow changes only the guild record and leaves the known hit points alone.
    if (reply.id() == 2) return state::league().setNextBoss(reply.value());
    // The hit points known are those of no floor; the floors follow the guild record that the floor goes into.
    boss_hp.reset();
    // boss_hp must be empty before this call, because the redraw that follows the record would
    // otherwise judge the new floor by the old boss's hit points.
    state::league().setBoss(reply.value());
    // Asks at once, so that the new boss's hit points need not wait for the next timed request.
    damage_request.send();
}

void LeagueBossScene::switchScene(bool boss_view) {
    list_root->visible(!boss_view);
    top_bar->visible(!boss_view);
    boss_root->visible(boss_view);
    // The panels are children of the scene, so hiding a root does not hide them and each view
    // change has to do it here.
    for (const auto& panel : {tomorrow_bg, comm_bg, jili_bg, rank_bg, tip_bg}) panel->hide();
    if (mask) mask->removeFromParent();
    // Going back to the list removes the boss's figure, so the next setBossScene adds its own to
    // an empty holder.
    if (!boss_view) boss_root->child("boss_list")->removeAllChildren();
}

void LeagueBossScene::setBossScene(int floor) {
    shown_floor = floor;
    switchScene(true);
    const auto stage = *stageOf(floor);
    const auto boss = stage.enemy_id() ? csv<LeagueBossRow>(*stage.enemy_id()) : LeagueBossRow();
    boss_root->child<Text>("type_title_bg/label_title")->text(LANG("LEAGUE_BOSS_FLOOR", {{"index", floor}}));
    setJili();
    // A boss without its row shows neither figure nor details.
    setDockview(boss ? previewItems(stage) : std::vector<int>{});
    if (!boss) {
        boss_root->child<Text>("boss_hp/label_name")->text("");
        return;
    }
    // If no figure can be made, the name, attack type and hit points are still drawn.
    if (const auto figure = helper::armature::createByName(boss->resource_name())) {
        const auto holder = boss_root->child("boss_list");
        const bool off_centre = boss->resource_name() == kOffCentreFigure;
        // The anchor stands at the figure's feet, a quarter of the way across for the one special
        // figure and in the middle for the rest. A size of 0 or less in the row means normal
        // scale.
        figure->anchor({off_centre ? 0.25 : 0.5, 0})
            .pos(holder->size().width / 2, holder->size().height / 2 + kFigureRise)
            .scale(stage.enemy_size() > 0 ? stage.enemy_size() : 1);
        figure->play("stand_090_01", true);
        holder->addChild(figure);
    }
    boss_root->child<Text>("boss_hp/label_name")
        ->setRich(fmt::format("{}  <g>Lv.{}", literal(boss->name()), boss->lv()));
    // For values other than 1 and 2 the icon keeps the picture it already has.
    if (boss->attack_need() == 1 || boss->attack_need() == 2) {
        boss_root->child<Image>("boss_hp/icon_type")
            ->texture(boss->attack_need() == 1 ? "#ui/leagueboss/atk.png" : "#ui/leagueboss/matk.png");
    }
    setHp();
}

void LeagueBossScene::setDockview(const std::vector<int>& items) {
    const auto drops = boss_root->child<ListView>("drop_bg/drop_list");
    drops->removeAllItems();
    for (const int item_id : items) {
        const auto cell = drops->pushItem<Widget>();
        const auto icon = helper::component::createItemIcon(item_id, {.tip = true});
        icon->scale(kDropScale);
        const auto at = cell->child("icon_place");
        helper::layout::addChildCenter(at, icon);
        const auto name = cell->child<Text>("label_name");
        const auto item = csv<ItemRow>(item_id);
        // An item without a row keeps its icon but gets an empty name and quality 0.
        helper::logic::setQualityName(name, item ? item->name() : "", item ? item->quality() : 0);
        // The icon leads the name from the right in the right-to-left edition.
        if (!ISLEFT()) {
            // Mirrors the cell: in a cell 200 wide, an icon at 30 moves to 170. The name is also
            // anchored at its right edge, so that it grows to the left from its mirrored position.
            const double width = cell->size().width;
            at->px(width - at->px());
            name->align(Align::Right);
            name->anchor({1, name->anchor().y}).px(width - name->px());
        }
    }
}

void LeagueBossScene::openPanel(Ref<Widget> panel) {
    if (!mask) {
        mask = make<PopupLayer>();
        addChild(mask, kMaskZ);
    }
    panel->show();
}

// Hides all five panels whichever one is open, so the cancel and confirm buttons can share it.
void LeagueBossScene::closePanels() {
    if (mask) mask->removeFromParent();
    for (const auto& panel : {tomorrow_bg, comm_bg, jili_bg, rank_bg, tip_bg}) panel->hide();
}

// The damage ranking.

void LeagueBossScene::onDamageList(const LogicMsg_pb::BossDamageTopResp& reply) {
    // Serves both the timed request and the one from the ranking button. The values are stored
    // before anything is drawn, because setRank and setHp read the members.
    damage_rows.assign(reply.damage_list().list().begin(), reply.damage_list().list().end());
    self_rank = reply.self_rank();
    boss_hp = reply.boss_hp();
    boss_max_hp = reply.boss_max_hp();
    setRank();
    setHp();
}

void LeagueBossScene::setRank() {
    rank_rows->records(damage_rows);
    const auto& player = state::player().getPlayerInfo();
    // The reply gives the player's own result as a pair, with the damage in id and the rank in
    // value. The rest comes from the player's record, so that fillRank can draw this row like the
    // others: id 5000 and value 12 show 5000 damage at rank 12.
    Ranked own;
    own.set_name(player.name());
    own.set_level(player.level());
    own.set_hero_id(player.hero_id());
    own.set_num(self_rank.id());
    fillRank(*rank_bg->child<Widget>("Image_14"), own, static_cast<int>(self_rank.value()));
}

void LeagueBossScene::fillRank(Widget& row, const Ranked& entry, int rank) {
    row.child<Text>("label_name")->setRich(fmt::format("{} <g>Lv.{}", literal(entry.name()), entry.level()));
    row.child<Text>("label_dmg")->setRich(LANG("LEAGUE_BOSS_DAMG", {{"num", entry.num()}}));
    row.child<Image>("Image_15")->texture(helper::logic::getHeroPath(entry.hero_id()));
    drawBadge(row, rank);
}

void LeagueBossScene::drawBadge(Widget& row, int rank) {
    const auto badge = row.child<Image>("img_rank");
    const auto number = row.child<Text>("label_rank");
    // Visibility is set before the early return because rows are reused. Rank 0 shows nothing,
    // rank 2 its own badge without a number, and rank 4 the common badge with the number 4.
    badge->visible(rank > 0);
    number->visible(rank > kTopBadges);
    if (rank <= 0) return;
    if (rank <= kTopBadges) return void(badge->texture(fmt::format("#ui/public/rank{}.png", rank)));
    badge->texture("#ui/leagueboss/comm_rank.png");
    number->text(std::to_string(rank));
}

// Replies and pushes.

void LeagueBossScene::onTechList(const LogicMsg_pb::LeagueTechList& list) {
    const auto found = std::ranges::find(list.list(), kBossTech, &LogicMsg_pb::LeagueTech::tech_id);
    // A technology missing from the list counts as level 0, which is a known level: from here on
    // floors are filtered, unlike before the reply.
    tech_level = found != list.list().end() ? found->tech_lv() : 0;
    // Goes through setBossId and not straight to checkBossUnLock, so that the filter starts from
    // the full list again.
    setBossId();
}

void LeagueBossScene::onMyHire(const LogicMsg_pb::HireMercenaryList& list) {
    // The stored list is also what onSlot, isEquipHero and onStartOk go by, so they too change
    // with this reply, even while the panel is hidden.
    hired = list;
    setBattle();
}

}  // namespace korvane
