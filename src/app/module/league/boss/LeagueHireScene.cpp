/*
 * Lets a player hire guild members' heroes for the boss fight and, outside hire mode, put up and
 * recall their own. Entering asks for the heroes already hired; that reply builds the tabs, and a
 * tab's creation builds its page and requests the list for it. Replies land in the vectors hired,
 * mine and guild, from which setMyHero and setHireList redraw. The kinds in hired matter to both
 * tabs: a kind hired once is offered neither for hire nor for putting up. Tapping a guild hero's
 * icon fetches its owner's data and lays a hero sheet over the scene until back closes it.
 */
#include "app/module/league/boss/LeagueHireScene.h"

#include <algorithm>

#include "app/component/CommProperty.h"
#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/league/boss/BossRules.h"
#include "app/net/MsgHelper.h"
#include "app/system/Screens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace league_boss;

constexpr double kFade = 0.3;
constexpr int kTopBarZ = 1000;
// Lower than kTopBarZ, so the top bar stays above an open sheet and its back button can close it.
constexpr int kSheetZ = 100;
constexpr int kCellsPerRow = 4;
constexpr Vec2 kTabsOffset{0, -45};

// Heroes whose id has no table row come out as kind 0, so they count as one kind between them
// wherever kinds are compared.
int kindOf(const LogicMsg_pb::MercenaryInfo& hero) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    return row ? row->hero_type() : 0;
}

// The hours part appears only when sincePut gives hours, while the minutes are written even at 0:
// 2 hours and 5 minutes read as 2, FRIEND_HOUR, 5, FRIEND_MIN.
std::string sinceText(const LogicMsg_pb::HireMercenary& entry) {
    const auto since = sincePut(state::comm().serverTime(), entry.put_time());
    std::string text;
    if (since.hours) text = std::to_string(*since.hours) + LANG("FRIEND_HOUR");
    return text + std::to_string(since.minutes) + LANG("FRIEND_MIN");
}

}  // namespace

std::set<int> LeagueHireScene::kindsOf(const std::vector<Entry>& entries) {
    std::set<int> kinds;
    for (const auto& entry : entries) kinds.insert(kindOf(entry.info()));
    return kinds;
}

std::vector<LeagueHireScene::Four> LeagueHireScene::hireRows(const std::vector<Entry>& guild,
                                                             const std::vector<Entry>& hired,
                                                             std::int64_t own_account) {
    const auto kinds = kindsOf(hired);
    std::vector<Four> rows;
    for (const auto& entry : guild) {
        // Leaves out the player's own entries and those whose kind is already hired, not just the
        // hired hero itself. One hire therefore takes every guild entry of that kind off the list.
        if (entry.account_id() == own_account || kinds.contains(kindOf(entry.info()))) continue;
        // A row is opened only when an entry needs it, so none is ever empty: six entries give
        // rows of four and two, and no entries give no rows.
        if (rows.empty() || rows.back().size() == kCellsPerRow) rows.emplace_back();
        rows.back().push_back(entry);
    }
    return rows;
}

LeagueHireScene::LeagueHireScene(LeagueHireArgs given)
    : args(std::move(given)),
      my_put(this, GameCmd_pb::LEAGUE_BOSS_MY_PUT,
             [this](const LogicMsg_pb::HireMercenaryList& list) {
                 mine.assign(list.list().begin(), list.list().end());
                 setMyHero();
             }),
      hire_list(this, GameCmd_pb::LEAGUE_BOSS_HIRE_LIST,
                [this](const LogicMsg_pb::HireMercenaryList& list) {
                    guild.assign(list.list().begin(), list.list().end());
                    setHireList();
                }),
      put_request(this, GameCmd_pb::LEAGUE_BOSS_PUT_HERO,
                  [this](const Entry& entry) {
                      mine.push_back(entry);
                      setMyHero();
                  },
                  {.block = true}),
      hire_request(this, GameCmd_pb::LEAGUE_BOSS_HIRE_HERO,
                   [this](const Entry& entry) {
                       // The guild's own copy of the entry is preferred, and the reply's is used
                       // only when the guild list lacks that hero.
                       const auto found = std::ranges::find(guild, entry.info().id(),
                                                            [](const Entry& each) { return each.info().id(); });
                       // The copy into hired has to come before the erase, which invalidates
                       // found.
                       hired.push_back(found != guild.end() ? *found : entry);
                       if (found != guild.end()) guild.erase(found);
                       setHireList();
                   },
                   {.block = true}),
      cancel_request(this, GameCmd_pb::LEAGUE_BOSS_CANCEL_HERO, [this] { my_put.send(); }, {.block = true}) {
    name("LeagueHireScene");
    helper::logic::addMapSprite(this, "league_full_bg.jpg", {.full_screen = true});
    top_bar = add<TopBar>(handler(this, &LeagueHireScene::onBack));
    top_bar->zOrder(kTopBarZ);
    root = Layouts::loadJson(*this, "LeagueHire.csb");
    // These four are models and stay hidden: buildTab clones the two tops, and hands the other two
    // to the record views as their cells.
    for (const auto* model : {"top_hero_mine", "top_hero", "hero_mine", "panel"}) root->child(model)->hide();
}

void LeagueHireScene::onEnter() {
    Layer::onEnter();
    my_hire.send();
}

// Steps back one level at a time, an open sheet first. In hire mode nothing here removes the
// scene; that is left to the caller's on_close.
void LeagueHireScene::onBack() {
    if (sheet) return closeSheet();
    if (args.hire_mode) {
        if (args.on_close) args.on_close();
        return;
    }
    Router::enterScene(LeagueActivityArgs{LeagueActivityArgs::Tab::Boss}, {Transition::Kind::CrossFade, kFade});
}

// The tabs wait for this reply because both pages filter by the hired kinds; built sooner, they
// could offer kinds that are already taken.
void LeagueHireScene::onMyHire(const LogicMsg_pb::HireMercenaryList& list) {
    hired.assign(list.list().begin(), list.list().end());
    // Entering the scene again only refreshes hired; the tabs are built once.
    if (tabs) return;
    std::vector<std::string> titles;
    if (!args.hire_mode) titles.push_back(LANG("LEAGUE_BOSS_CAMP_MINE"));
    titles.push_back(LANG("LEAGUE_BOSS_CAMP"));
    tabs = make<TabControl>(titles, TabOptions{.picture = "comm_bg_heavy_6.png"});
    tabs->name("hire_tabs");
    tabs->TAB_CREATE.connect(this, [this](const TabEvent& event) { buildTab(event.index); });
    helper::layout::addChildCenter(this, tabs, kTabsOffset);
}

void LeagueHireScene::buildTab(int index) {
    // Tab indexes count from 1. Outside hire mode 1 is the player's own page and 2 the guild's; in
    // hire mode the guild's page is the only one and has index 1.
    const bool own = !args.hire_mode && index == 1;
    const auto page = make<Widget>();
    page->name(own ? "page_mine" : "page_hire");
    const auto top = clone(root->child<Widget>(own ? "top_hero_mine" : "top_hero"));
    top->show();
    const auto list = clone(root->child<ListView>("listview"));
    const auto size = list->size();
    // The page is as tall as list and top together: with a list of 500 and a top of 100 it is 600,
    // the top hangs from 600 and the list stands on 0, so they meet at 500.
    page->size(size.width, size.height + top->size().height);
    top->anchor({0.5, 1}).pos(page->size().width / 2, page->size().height);
    list->anchor({0.5, 0}).pos(page->size().width / 2, 0).show();
    page->addChild(top);
    page->addChild(list);
    tabs->setTabContent(index, page, {0, 0});
    if (own) {
        top->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, [] {
            CommProperty::open(LANG("LEAGUE_BOSS_HIRE_HELP_TITLE"))->pushText(LANG("LEAGUE_BOSS_HIRE_HELP"));
        }));
        // The view is stored before its request goes out, since setMyHero draws nothing while
        // mine_rows is empty. The same holds for hire_rows below.
        mine_rows = RecordView<std::optional<Entry>>::inPlaceOf(
            list, root->child<Widget>("hero_mine"),
            [this](Widget& cell, const std::optional<Entry>& entry, int) { fillMine(cell, entry); });
        my_put.send();
        return;
    }
    // Set together with hire_rows: setHireList checks only that view before it writes the count
    // into hire_top.
    hire_top = top;
    hire_rows = RecordView<Four>::inPlaceOf(list, root->child<Widget>("panel"),
                                            [this](Widget& row, const Four& four, int) { fillFour(row, four); });
    hire_list.send();
}

// The player's own heroes.

void LeagueHireScene::setMyHero() {
    if (!mine_rows) return;
    std::vector<std::optional<Entry>> cells(mine.begin(), mine.end());
    // The empty record at the end becomes the add cell in fillMine. Once kMostPut heroes are up it
    // is left out, and with it the way to add more.
    if (static_cast<int>(mine.size()) < kMostPut) cells.emplace_back();
    mine_rows->records(std::move(cells));
}

void LeagueHireScene::fillMine(Widget& cell, const std::optional<Entry>& entry) {
    cell.show();
    const auto back = cell.child<Button>("btn_back");
    const auto icon = cell.child<Image>("icon_hero");
    for (const auto* name : {"label_info1", "label_info2"}) cell.child(name)->visible(!entry);
    // Text_42 is switched on here with the others, then narrowed to pending recalls further down,
    // so this line has to run first.
    for (const auto* name : {"label_money", "label_time", "Text_42"}) cell.child(name)->visible(entry.has_value());
    back->visible(entry.has_value());
    if (!entry) {
        icon->texture("#ui/public/equip_plus.png");
        cell.child<Widget>("btn_add")->onTouch(ClickServices::commClickHandler(this, &LeagueHireScene::addHero));
        cell.child("btn_add")->show();
        return;
    }
    cell.child("btn_add")->hide();
    icon->texture(helper::logic::getHeroPath(entry->info().mercenary_id()));
    cell.child<Text>("label_money")->setRich(LANG("LEAGUE_BOSS_HIRE_INCOME", {{"num", entry->contribution()}}));
    cell.child<Text>("label_time")->setRich(LANG("LEAGUE_BOSS_HIRE_TIME", {{"time", sinceText(*entry)}}));
    // A hero with to_cancel set is already on its way back: the button stays visible but gray and
    // takes no touch, so the recall cannot be sent twice from here.
    const bool pending = entry->to_cancel() > 0;
    cell.child("Text_42")->visible(pending);
    if (pending) cell.child<Text>("Text_42")->text(LANG("LEAGUE_BOSS_BACK_TIME"));
    back->title(LANG(pending ? "LEAGUE_BOSS_HERO_BACK" : "LEAGUE_BOSS_HERO_RECALL"));
    gray(back, pending, {.touch = !pending});
    // The handler keeps the id by value, not the entry. The answer to a recall carries no data, so
    // my_put is sent again to redraw the cells.
    const auto id = entry->info().id();
    back->onTouch(ClickServices::commClickHandler(
        this, [this, id](Ref<Widget> button) { cancel_request.send(PROTO<Base_pb::Int64ID>(id), {}, button); }));
}

// Offers the player's heroes that are not yet put up and whose kind is not among the hired.
// Picking one sends put_request, whose reply is appended to mine.
void LeagueHireScene::addHero() {
    const auto kinds = kindsOf(hired);
    std::vector<HeroListRow> candidates;
    for (const auto& hero : state::hero().getHeroList()) {
        const bool put = std::ranges::any_of(mine, [&](const Entry& entry) { return entry.info().id() == hero->id(); });
        if (put || kinds.contains(kindOf(*hero))) continue;
        candidates.push_back({.id_hero = hero->id(),
                              .id = hero->mercenary_id(),
                              .lock = hero->unlock() == 0,
                              .dead = false,
                              .guns = state::weapon().getGunsByHero(hero->id()),
                              .csv = csv<MercenaryRow>(hero->mercenary_id())});
    }
    // Done before the empty check, so that a player left only with heroes lacking a table row gets
    // the message and not an empty picker.
    std::erase_if(candidates, [](const HeroListRow& row) { return !row.csv; });
    if (candidates.empty()) return helper::pop::message(LANG("LEAGUE_BOSS_NO_HIRE"));
    HeroListArgs picker{
        .pick_list = std::move(candidates),
        .on_pick = owned(this, [this](std::int64_t hero_id) { put_request.send(PROTO<Base_pb::Int64ID>(hero_id)); }),
        .on_back = owned(this, [] {}),
    };
    Router::openPopup(std::move(picker));
}

// The guild's heroes.

void LeagueHireScene::setHireList() {
    if (!hire_rows) return;
    const auto rows = hireRows(guild, hired, state::player().getPlayerInfo().account_id());
    // Counts heroes, not rows: a row of four and a row of one give 5.
    std::size_t shown = 0;
    for (const auto& four : rows) shown += four.size();
    hire_top->child<Text>("label_count")->setRich(LANG("LEAGUE_BOSS_HIRE_COUNT", {{"num", shown}}));
    hire_rows->records(rows);
}

void LeagueHireScene::fillFour(Widget& row, const Four& four) {
    row.show();
    // Once kMostHired heroes are hired, every hire button is hidden, while the icons still open
    // the sheets. A hire redraws through setHireList, which brings this up to date.
    const bool full = static_cast<int>(hired.size()) >= kMostHired;
    for (int place = 1; place <= kCellsPerRow; ++place) {
        const auto cell = row.child<Widget>(fmt::format("hero_cell{}", place));
        // Places count from 1 and entries from 0. In a last row of two, places 1 and 2 are filled
        // and cells 3 and 4 hidden.
        const bool has = place <= static_cast<int>(four.size());
        cell->visible(has);
        if (!has) continue;
        const auto& entry = four[place - 1];
        const auto kind = csv<MercenaryRow>(entry.info().mercenary_id());
        helper::logic::setQualityName(cell->child<Text>("label_name"), kind ? kind->name() : "", entry.info().quality(),
                                      {.level = entry.info().level()});
        cell->child<Text>("label_money")->setRich(fmt::format("<*2>{}", entry.price()));
        // The frame follows the table's quality, not the entry's: an entry of quality 2 whose row
        // says 4 gets frame 4. An entry of quality 0, or one without a row, gets frame 0.
        const int frame = entry.info().quality() == 0 || !kind ? 0 : kind->quality();
        const auto icon = cell->child<Image>("icon");
        icon->texture(fmt::format("icon/quality/item_quality_bg_{}.png", frame));
        icon->child<Image>("img")->texture(helper::logic::getHeroPath(entry.info().mercenary_id()));
        // The entry is captured by copy, so the handler does not depend on the records, which
        // setHireList replaces.
        icon->onTouch(ClickServices::commClickHandler(this, [this, entry] { showSheet(entry); }));
        const auto hire = cell->child<Button>("btn_hire");
        hire->visible(!full);
        const auto id = entry.info().id();
        hire->onTouch(ClickServices::commClickHandler(
            this, [this, id](Ref<Widget> button) { hire_request.send(PROTO<Base_pb::Int64ID>(id), {}, button); }));
    }
}

// Another member's hero.

void LeagueHireScene::showSheet(const Entry& entry) {
    sheet_hero = entry.info().id();
    full_info.send(PROTO<Base_pb::Int64ID>(entry.account_id()));
}

void LeagueHireScene::onFullInfo(const LogicMsg_pb::PlayerFullInfo& info) {
    // The sheet is handed only a hero id, so the owner's heroes, carriers and guns are stored
    // first, with the same true flag that getHero is asked with below.
    state::hero().seHeroList(info.mercenary_list(), true);
    state::carrier().setCarrierList(info.carrier_list(), true);
    state::weapon().setData(info.guns(), true);
    // If the owner no longer has the hero, nothing opens and the tabs stay as they were.
    if (!state::hero().getHero(sheet_hero, true)) return;
    if (sheet) sheet->removeFromParent();
    tabs->hide();
    sheet = screens().create(
        HeroSingleArgs{.hero_id = sheet_hero, .other = true, .change_gun = handler(this, &LeagueHireScene::changeGun)});
    // The tabs were hidden before the sheet was made, so they are brought back when none comes of
    // it.
    if (!sheet) return void(tabs->show());
    // The sheet fills the screen from its corner, as it does in the player's own hero screens.
    addChild(sheet, kSheetZ);
}

void LeagueHireScene::changeGun(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main) {
    GunListArgs gun_args{.is_main = is_main, .id_hero = hero_id, .overlay = true};
    if (gun_id) {
        // The gun in that hand, the owner's, shown as it is.
        gun_args.mode = GunListType::TO_DETAIL;
        gun_args.to_detail_now = true;
        gun_args.id_gun = *gun_id;
        gun_args.other = true;
    } else {
        // The guns that the hand takes, to look through: nothing put on another member's hero.
        gun_args.mode = GunListType::SELECT;
    }
    Router::openPopup(gun_args);
}

// Needs an open sheet, which onBack checks. Emptying the reference matters: while it is set, back
// would try to close the sheet again instead of leaving the scene.
void LeagueHireScene::closeSheet() {
    tabs->show();
    sheet->removeFromParent();
    sheet = {};
}

}  // namespace korvane
