/*
 * Sets up the hero roster and keeps its panel, title and carousel in step with the hero and weapon
 * state. The same layer serves as the player's own roster, as a picker for a line-up and as a view
 * of another player's heroes, and isPicker and args.other decide which buttons show. The
 * constructor builds layout, buttons and list in that order, and onEnter starts the frame updates
 * and schedules the opening scroll. Later changes of state run through followRows, which refills
 * all_list in place, since the carousel holds a reference to it. The focus is remembered between
 * visits through HeroListMemory.
 */
#include "app/module/hero/HeroListLayer.h"

#include <algorithm>

#include "app/comm/HeroRoster.h"
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/module/hero/RosterRules.h"
#include "app/protobuf/Base.pb.h"
#include "app/system/Hear.h"
#include "engine/base/Log.h"

namespace korvane {
namespace {

using roster::HeroListMemory;

// Counted in seconds from the end of initList, so the carousel is first shown without its figures.
constexpr double kFigureDelay = 0.4;
// Counted from the moment the finger lets go of the carousel.
constexpr double kBadgeDelay = 0.5;
constexpr double kEnterBadgeDelay = 1;
constexpr double kOpenSkillDelay = 0.5;
// Handed to scrollToItem as its extra for the opening scroll; a picker uses the smaller value
// below.
constexpr double kRosterExtra = 0.6;
constexpr double kPickerExtra = 0.3;
/// Between the name's plate and the details button in another player's view.
constexpr double kDetailGap = 16;

}  // namespace

HeroListLayer::HeroListLayer(HeroRosterArgs given)
    : args(std::move(given)),
      unlock(this, GameCmd_pb::HERO_UNLOCK, &HeroListLayer::onUnlockResp),
      buy_pieces(this, GameCmd_pb::ITEM_BUY_USE_POINT),
      title_up(this, GameCmd_pb::POWER_LEVEL_UP, &HeroListLayer::onTitleResp) {
    name("HeroListLayer");
    // The special heroes stay what they were when the roster was made.
    std::vector<int> opens(GameConfig::THREE_OPENS.begin(), GameConfig::THREE_OPENS.end());
    // Finds the type of the unlocked hero with the lowest id. With unlocked ids 12 and 7 in that
    // order, 12 is taken first and then gives way to 7. Locked heroes do not count, and neither do
    // those without a table row.
    std::optional<int> first_type;
    std::int64_t first_id = 0;
    for (const auto& hero : state::hero().getHeroList(args.other)) {
        if (hero->unlock() == 0 || (first_id != 0 && hero->id() > first_id)) continue;
        if (const auto row = csv<MercenaryRow>(hero->mercenary_id())) {
            first_id = hero->id();
            first_type = row->hero_type();
        }
    }
    three_opens = HeroRoster::trimThreeOpens(std::move(opens), first_type);

    // The order matters: the buttons and the list look up their nodes in the root that initLayout
    // loads, and unlock_panel is given the trimmed three_opens.
    initLayout();
    initButtons();
    initList();
    if (!args.other) {
        auto& memory = state::comm().memory<HeroListMemory>();
        std::vector<bool> badged;
        // Needs the entries from initList. A picker passes false for each place, so badges have no
        // say in where it opens.
        for (int place = 1; place <= entries(); ++place) badged.push_back(!isPicker() && hasBadge(place));
        roster::choosePlaceToOpen(memory, badged);
    }

    // A hero who joins, unlocks or grows shows in the carousel, and a gun put on in its slots.
    follow({state::hero().changed, state::weapon().changed}, Owner(this), [this] { followRows(); });
    follow(state::hero().changed, this, &HeroListLayer::redBadges);
    // Pieces bought anywhere while the roster stands, by its own offer or by another screen over it.
    if (!args.other)
        hear<Base_pb::Int32IDValueArray>(GameCmd_pb::ITEM_BUY_USE_POINT, this, &HeroListLayer::onBuyPieceResp);
}

Record<LogicMsg_pb::MercenaryInfo> HeroListLayer::recordOf(const HeroListRow& entry) const {
    // An id of 0 marks an entry without a hero record, such as a type the player has yet to gain;
    // callers get an empty record and must test for it.
    if (entry.id_hero == 0) return {};
    return state::hero().getHero(entry.id_hero, args.other);
}

// Gives null outside 1 to entries(), which covers a focus still at 0. The pointer goes into
// all_list and is good only until followRows fills that list again.
HeroListRow* HeroListLayer::entryAt(int place) {
    if (place < 1 || place > entries()) return nullptr;
    return &all_list[place - 1];
}

void HeroListLayer::initLayout() {
    root = Layouts::loadJson(*this, "HeroList.csb");
    panel_battle = root->child<Widget>("panel_battle");
    panel_unlock = root->child<Widget>("panel_unlock");
    panel_unlock->hide();
    // Made here rather than in the constructor's initialisers, since both helpers wrap panels of
    // the layout just loaded.
    unlock_panel.emplace(panel_unlock, three_opens, args.other);
    title.emplace(root->child<Widget>("panel_title"), args.other);
    title->view()->hide();
}

void HeroListLayer::initButtons() {
    const auto view = panel_battle->child<Widget>("panel_view");
    // Finds a button by name, ties it to a method and plays a motion on its background if it has
    // one. Only the details button's motion gets a pause, of 5.
    const auto bind = [this, &view](std::string_view name, void (HeroListLayer::*method)(), std::string_view motion) {
        const auto button = view->child<Button>(name);
        button->onTouch(ClickServices::commClickHandler(this, method));
        if (const auto bg = button->child("bg")) {
            helper::component::addAnimation(bg, motion, {.play = {.pause = motion == "view_detail" ? 5.0 : 0.0}});
        }
        return button;
    };
    bind("btn_potential", &HeroListLayer::onBtnPotential, "potential_dna");
    bind("btn_skill", &HeroListLayer::onBtnSkill, "view_skill");
    bind("btn_detail", &HeroListLayer::onBtnDetail, "view_detail");
    bind("btn_train", &HeroListLayer::onBtnTrain, "equip_part");
    bind("btn_upstar", &HeroListLayer::onBtnUpStar, "view_upstar");
    bind("btn_talent", &HeroListLayer::onBtnTalent, "cw_tianfu");

    const auto btn_medals = panel_battle->child<Button>("btn_medals");
    btn_medals->onTouch(ClickServices::commClickHandler(this, [] { helper::links::toTimedMedal(); }));
    // Medals belong to the player's own roster, outside a picker and with the feature switched on.
    btn_medals->visible(!isPicker() && !args.other && config().game.MEDAL_OPEN);
    const auto btn_battle = panel_battle->child<Button>("btn_battle");
    btn_battle->onTouch(ClickServices::commClickHandler(this, &HeroListLayer::onBtnBattle));
    // A picker shows the battle button and the two gun slots, the roster the growth buttons of
    // panel_view; the two sets never show together.
    btn_battle->visible(isPicker());
    view->visible(!isPicker());
    for (const bool is_main : {true, false}) {
        const auto slot = panel_battle->child<Widget>(is_main ? "panel_left" : "panel_right");
        slot->onTouch(ClickServices::tintClickHandler(this, [this, is_main] { onGunSlot(is_main); }));
        slot->visible(isPicker());
    }

    if (!config().game.TALENT_OPEN) {
        const auto detail = view->child("btn_detail");
        const auto train = view->child("btn_train");
        const auto upstar = view->child("btn_upstar");
        const auto talent = view->child("btn_talent");
        talent->hide();
        // Both places are saved before anything moves. Train goes to where upstar stood, and
        // upstar has by then taken the hidden talent button's place, so reading it later would put
        // train there too.
        const auto train_place = train->pos();
        const auto upstar_place = upstar->pos();
        detail->pos(train_place);
        upstar->pos(talent->pos());
        constexpr double kShift = 43;
        // With upstar at x 200, train lands at 243.
        train->pos(upstar_place + Vec2{kShift, 0});
    }
    if (args.other) {
        for (const auto* name : {"btn_potential", "btn_skill", "btn_train", "btn_upstar", "btn_talent"}) {
            view->child(name)->hide();
        }
        // Alone, the details button would float over the next figure of the carousel: it stands beside the name.
        const auto plate = panel_battle->child("img_name");
        const auto detail = view->child("btn_detail");
        // The button's middle lies half its width past the gap: a plate ending at 300 and a button
        // 80 wide give 300 + 16 + 40 = 356. This is reckoned in world coordinates, as plate and
        // button have different parents, and turned into the view's own below.
        const Vec2 beside(plate->worldBox().right() + kDetailGap + detail->size().width / 2,
                          plate->worldBox().center().y);
        detail->pos(view->toLocal(beside));
    }
    panel_unlock->child<Button>("btn_unlock")
        ->onTouch(ClickServices::commClickHandler(this, &HeroListLayer::onBtnUnlock));
    title->view()->onTouch(ClickServices::tintClickHandler(this, &HeroListLayer::onBtnTitle, {.protect = 0.001}));
    // Leaves a tap on the picture to the title around it, whose handler is onBtnTitle.
    title->view()->child("img_update")->touchable(false);
}

// The entries to show, taken from the caller's pick list if there is one and otherwise made from
// the hero state. It works on a copy, so the caller's list keeps its entries.
std::vector<HeroListRow> HeroListLayer::rows() const {
    auto rows = args.pick_list ? *args.pick_list
                               : state::hero().createListData(
                                     args.pop_type ? std::optional<int>(*args.pop_type) : std::nullopt, args.other);
    // Entries without a table row are dropped here, which lets the rest of the roster read
    // entry.csv without a test, as onBtnUnlock does.
    std::erase_if(rows, [](const HeroListRow& entry) {
        if (entry.csv) return false;
        log::warning("mercenary csv not exists: {}", entry.id);
        return true;
    });
    return rows;
}

void HeroListLayer::followRows() {
    // The ids are copied out first, because the entry that was points to is gone once all_list is
    // filled again.
    const auto* was = focused();
    const auto id_hero = was ? was->id_hero : 0;
    const auto type = was ? was->id : 0;
    all_list = rows();
    carousel->reload();
    // Also keeps the clamp below valid, which needs an upper bound of at least 1.
    if (entries() == 0) return updateBattlePanel();
    // The hero focused before, by his id, or the type that he has just unlocked.
    auto kept = std::ranges::find_if(
        all_list, [&](const HeroListRow& entry) { return id_hero != 0 ? entry.id_hero == id_hero : entry.id == type; });
    if (kept == all_list.end() && id_hero == 0) kept = std::ranges::find(all_list, type, &HeroListRow::id);
    // If the hero has left the list, the focus stays as near as it can: place 5 of a list now 3
    // long becomes 3.
    const int place = kept != all_list.end() ? static_cast<int>(kept - all_list.begin()) + 1
                                             : std::clamp(carousel->focus(), 1, entries());
    // A carousel at rest is put on the place; one that is moving is left to its scroll and only
    // has its focus changed.
    if (place != carousel->focus() && !carousel->moving()) return carousel->placeExactly(place);
    if (place != carousel->focus()) carousel->setFocus(place);
    updateBattlePanel();
}

void HeroListLayer::initList() {
    all_list = rows();

    if (args.pop_type) {
        using namespace LogicMsg_pb;
        const bool remote = *args.pop_type == BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1 ||
                            *args.pop_type == BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2;
        // Adds the labels of one saved line-up to slot_labels; a line-up never saved adds none.
        // The remote arena has two teams, so both are read under their own numbers, and a hero of
        // either counts as taken.
        const auto read = [this](BattleListTypes type, int team) {
            const auto saved = state::comm().getBattleList(type);
            if (!saved) return;
            const std::vector<long long> ids(saved->id_heros().array().begin(), saved->id_heros().array().end());
            for (auto& [id, label] : roster::slotLabels(ids, team)) slot_labels[id] = label;
        };
        if (remote) {
            read(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1, 1);
            read(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2, 2);
        } else {
            read(*args.pop_type, 1);
        }
        // Looks for the strongest hero not yet in a line-up. Starting at -1 lets a power of 0
        // qualify, and the strict comparison keeps the earlier of two equals: powers 500, 800, 800
        // give place 2. With none free, first_no_slot_index stays empty.
        int best_power = -1;
        for (int place = 1; place <= entries(); ++place) {
            const auto& entry = all_list[place - 1];
            const auto record = recordOf(entry);
            if (!record || slot_labels.contains(entry.id_hero)) continue;
            if (record->attrs().power() > best_power) {
                best_power = static_cast<int>(record->attrs().power());
                first_no_slot_index = place;
            }
        }
    }

    // The carousel keeps references to all_list and slot_labels, so both must stay the same
    // objects as long as it lives; followRows therefore assigns to all_list instead of replacing
    // it.
    carousel = std::make_unique<HeroCarousel>(
        *this, root->child<ScrollView>("listview_hero"), root->child<Widget>("panel_template"), all_list, slot_labels,
        args.other,
        HeroCarousel::Hooks{
            .on_focus = [this](int) { updateBattlePanel(); },
            .on_tap = [this](const HeroListRow& entry, Ref<Node> figure) { onHeroTap(entry, figure); },
            .on_release = [this] { perform(handler(this, &HeroListLayer::redBadges), kBadgeDelay); },
        });
    perform([this] { carousel->showFigures(); }, kFigureDelay);
}

void HeroListLayer::onHeroTap(const HeroListRow& entry, Ref<Node> figure) {
    // A locked hero opens as a preview by his type's id, where the unlocked ones are known by
    // id_hero.
    if (entry.lock) return helper::links::toHeroProperty({.id = entry.id, .other = args.other, .preview = true});
    if (args.on_hero) args.on_hero(entry.id_hero, figure);
}

void HeroListLayer::update(double seconds) {
    if (carousel) carousel->update(seconds);
}

void HeroListLayer::onEnter() {
    Layer::onEnter();
    // Hangs the layout by the middle of its lower edge, so that it stays centred on any width:
    // 1280 puts it at x 640.
    root->anchor({0.5, 0}).pos(screenSize().width / 2, 0);
    if (const auto gradient = root->child("bottom_gradient")) {
        gradient->size({screenSize().width, gradient->size().height});
    }
    title->setup(!isPicker() && FeatureGates::isModuleOpen(Module::TEAM_TITLE, true));
    // Starts the calls to update that drive the carousel; onExit stops them.
    updates(true);
    perform(handler(this, &HeroListLayer::redBadges), kEnterBadgeDelay);
    // Asked once the roster's scene is the current one, so that a step that the player has left the city's way of is
    // closed rather than kept. It chooses the place that the opening scroll takes.
    if (!args.other) checkGuide();
    // Runs after checkGuide has returned, so a place that a guide step wrote to last_list_index is
    // the one read.
    perform(handler(this, &HeroListLayer::openingPosition), 0.001);
    if (args.open_skill) perform(handler(this, &HeroListLayer::onBtnSkill), kOpenSkillDelay);
}

void HeroListLayer::openingPosition() {
    if (entries() == 0) return updateBattlePanel();
    // Goes straight to the wanted hero without a scroll and reports him at once, with no figure. A
    // hero not in the list, or none given, means place 1.
    if (args.go_at_once) {
        int place = 1;
        for (int at = 1; at <= entries(); ++at) {
            if (args.start_hero && all_list[at - 1].id_hero == *args.start_hero) place = at;
        }
        carousel->placeExactly(place);
        if (args.on_hero) args.on_hero(all_list[place - 1].id_hero, {});
        return;
    }
    // The first rule that fits decides: a picker's strongest free hero, then its start hero, then
    // the remembered place of the player's own roster. Another player's roster opens at 1.
    int place = 1;
    if (isPicker() && first_no_slot_index) {
        place = *first_no_slot_index;
    } else if (isPicker() && args.start_hero) {
        for (int at = 1; at <= entries(); ++at) {
            if (all_list[at - 1].id_hero == *args.start_hero) place = at;
        }
    } else if (!args.other) {
        place = state::comm().memory<HeroListMemory>().last_list_index.value_or(1);
    }
    // The remembered place may come from a longer list: 9 with 6 entries becomes 6.
    place = std::clamp(place, 1, entries());
    // Put the focus on the place at once, so that the panel is right while the carousel still moves.
    carousel->setFocus(place);
    updateBattlePanel();
    carousel->scrollToItem(place, isPicker() ? kPickerExtra : kRosterExtra);
}

void HeroListLayer::onExit() {
    // Another player's roster leaves the memory alone, and a focus of 0 means that no place was
    // chosen yet, so the older memory stands.
    if (!args.other && carousel->focus() > 0) {
        auto& memory = state::comm().memory<HeroListMemory>();
        memory.last_list_index = carousel->focus();
        // A badged place is remembered apart, and only when browsing, as a picker takes no account
        // of badges.
        if (!isPicker() && hasBadge(carousel->focus())) memory.last_red_index = carousel->focus();
    }
    updates(false);
    Layer::onExit();
}

// Brings the roster back after it was hidden: panel and title are read anew and the carousel is
// set on its focus before the layer shows, so no outdated state is seen.
void HeroListLayer::reshow() {
    updateBattlePanel();
    title->update();
    carousel->placeExactly(carousel->focus());
    show();
}

}  // namespace korvane
