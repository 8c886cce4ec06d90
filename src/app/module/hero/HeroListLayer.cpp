#include "app/module/hero/HeroListLayer.h"

#include <algorithm>

#include "app/comm/HeroRoster.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/hero/RosterRules.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/system/Click.h"
#include "app/system/FeatureGates.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/PopupLayer.h"
#include "app/system/Router.h"
#include "app/system/Screens.h"
#include "app/system/guide/GuideManager.h"
#include "app/system/red/RedManager.h"
#include "app/system/red/RedTypes.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

using roster::HeroListMemory;

constexpr int kStars = 5;
constexpr double kFigureDelay = 0.4;
constexpr double kBadgeDelay = 0.5;
constexpr double kEnterBadgeDelay = 1;
constexpr double kOpenSkillDelay = 0.5;
/// Outlasts the opening scroll: a tap before its end would reach the hero that the roster passes on its way.
constexpr double kGuideDelay = 1;
constexpr double kRosterExtra = 0.6;
constexpr double kPickerExtra = 0.3;
constexpr double kPanelGap = 2;
constexpr double kGunTilt = -30;
constexpr Vec2 kButtonRed{-25, -25};
constexpr Vec2 kUnlockRed{-15, -15};
constexpr Vec2 kTalentRed{-30, -25};
/// Of the first hero's ordering: guide 141 asks for a piece of purple quality.
constexpr int kGuide141Quality = 30;
constexpr int kMaxPowerGuides[] = {106, 109, 128, 136, 145, 152, 154};

const std::string kEmptySlot = "ui/public/equip_plus.png";

bool isOneOf(int id, std::initializer_list<int> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

HeroListLayer::HeroListLayer(HeroRosterArgs given)
    : args(std::move(given)),
      unlock(this, GameCmd_pb::HERO_UNLOCK, &HeroListLayer::onUnlockResp),
      title_up(this, GameCmd_pb::POWER_LEVEL_UP, &HeroListLayer::onTitleResp) {
    name("HeroListLayer");
    // The special heroes stay what they were when the roster was made.
    std::vector<int> opens(config().game.THREE_OPENS.begin(), config().game.THREE_OPENS.end());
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

    initLayout();
    initButtons();
    initList();
    if (!args.other) {
        auto& memory = state::comm().memory<HeroListMemory>();
        std::vector<bool> badged;
        for (int place = 1; place <= entries(); ++place) badged.push_back(!isPicker() && hasBadge(place));
        roster::choosePlaceToOpen(memory, badged);
        checkGuide();
    }

    hear<void>(GameCmd_pb::GUN_PUT, this, &HeroListLayer::onGunPutResp);
    hear<Base_pb::Int32IDValueArray>(GameCmd_pb::ITEM_BUY_USE_POINT, this, &HeroListLayer::onBuyPieceResp);
    for (const auto cmd : {GameCmd_pb::ITEM_PUT_ON, GameCmd_pb::ITEM_EQUIP_SPECIAL_PUT_OPN}) {
        hear<void>(cmd, Owner(this), [this] { redBadges(); });
    }
}

Record<LogicMsg_pb::MercenaryInfo> HeroListLayer::recordOf(const HeroListRow& entry) const {
    if (entry.id_hero == 0) return {};
    return state::hero().getHero(entry.id_hero, args.other);
}

HeroListRow* HeroListLayer::entryAt(int place) {
    if (place < 1 || place > entries()) return nullptr;
    return &all_list[place - 1];
}

void HeroListLayer::initLayout() {
    root = Layouts::loadJson(*this, "HeroList.csb");
    panel_battle = root->child<Widget>("panel_battle");
    panel_unlock = root->child<Widget>("panel_unlock");
    panel_unlock->hide();
    unlock_panel.emplace(panel_unlock, three_opens, args.other);
    title.emplace(root->child<Widget>("panel_title"), args.other);
    title->view()->hide();
}

void HeroListLayer::initButtons() {
    const auto view = panel_battle->child<Widget>("panel_view");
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
    btn_medals->visible(!isPicker() && !args.other && config().game.MEDAL_OPEN);
    const auto btn_battle = panel_battle->child<Button>("btn_battle");
    btn_battle->onTouch(ClickServices::commClickHandler(this, &HeroListLayer::onBtnBattle));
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
        const auto train_place = train->pos();
        const auto upstar_place = upstar->pos();
        detail->pos(train_place);
        upstar->pos(talent->pos());
        constexpr double kShift = 43;
        train->pos(upstar_place + Vec2{kShift, 0});
    }
    if (args.other) {
        for (const auto* name : {"btn_potential", "btn_skill", "btn_train", "btn_upstar", "btn_talent"}) {
            view->child(name)->hide();
        }
    }
    panel_unlock->child<Button>("btn_unlock")
        ->onTouch(ClickServices::commClickHandler(this, &HeroListLayer::onBtnUnlock));
    title->view()->onTouch(ClickServices::tintClickHandler(this, &HeroListLayer::onBtnTitle, {.protect = 0.001}));
    title->view()->child("img_update")->touchable(false);
}

void HeroListLayer::initList() {
    all_list = args.pick_list ? *args.pick_list
                              : state::hero().createListData(
                                    args.pop_type ? std::optional<int>(*args.pop_type) : std::nullopt, args.other);
    // A hero whose row has gone cannot be drawn; the rest of the roster still can.
    std::erase_if(all_list, [](const HeroListRow& entry) {
        if (entry.csv) return false;
        log::warning("mercenary csv not exists: {}", entry.id);
        return true;
    });

    if (args.pop_type) {
        using namespace LogicMsg_pb;
        const bool remote = *args.pop_type == BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1 ||
                            *args.pop_type == BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2;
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
    if (entry.lock) return helper::links::toHeroProperty({.id = entry.id, .other = args.other, .preview = true});
    if (args.on_hero) args.on_hero(entry.id_hero, figure);
}

void HeroListLayer::update(double seconds) {
    if (carousel) carousel->update(seconds);
}

void HeroListLayer::onEnter() {
    Layer::onEnter();
    root->anchor({0.5, 0}).pos(screenSize().width / 2, 0);
    if (const auto gradient = root->child("bottom_gradient")) {
        gradient->size({screenSize().width, gradient->size().height});
    }
    title->setup(!isPicker() && FeatureGates::isModuleOpen(Module::TEAM_TITLE, true));
    updates(true);
    perform(handler(this, &HeroListLayer::redBadges), kEnterBadgeDelay);
    perform(handler(this, &HeroListLayer::openingPosition), 0.001);
    if (args.open_skill) perform(handler(this, &HeroListLayer::onBtnSkill), kOpenSkillDelay);
}

void HeroListLayer::openingPosition() {
    if (entries() == 0) return updateBattlePanel();
    if (args.go_at_once) {
        int place = 1;
        for (int at = 1; at <= entries(); ++at) {
            if (args.start_hero && all_list[at - 1].id_hero == *args.start_hero) place = at;
        }
        carousel->placeExactly(place);
        if (args.on_hero) args.on_hero(all_list[place - 1].id_hero, {});
        return;
    }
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
    place = std::clamp(place, 1, entries());
    // Put the focus on the place at once, so that the panel is right while the carousel still moves.
    carousel->setFocus(place);
    updateBattlePanel();
    carousel->scrollToItem(place, isPicker() ? kPickerExtra : kRosterExtra);
}

void HeroListLayer::onExit() {
    if (!args.other && carousel->focus() > 0) {
        auto& memory = state::comm().memory<HeroListMemory>();
        memory.last_list_index = carousel->focus();
        if (!isPicker() && hasBadge(carousel->focus())) memory.last_red_index = carousel->focus();
    }
    updates(false);
    Layer::onExit();
}

void HeroListLayer::reshow() {
    updateBattlePanel();
    title->update();
    carousel->placeExactly(carousel->focus());
    show();
}

void HeroListLayer::updateBattlePanel() {
    const auto* entry = focused();
    if (!entry) {
        panel_battle->hide();
        panel_unlock->hide();
        return;
    }
    panel_battle->show();
    const auto record = recordOf(*entry);
    const bool locked = entry->lock;
    for (const auto* part : {"img_type", "img_char", "power", "atlas_power", "img_name"}) {
        panel_battle->child(part)->visible(!locked);
    }
    panel_battle->child("panel_view")->visible(!isPicker() && !locked);
    panel_battle->child("btn_battle")->visible(isPicker() && !locked);
    panel_unlock->visible(locked);
    if (locked) {
        unlock_panel->draw(*entry);
    } else {
        drawHeroPanel(*entry);
        if (isPicker()) drawGunSlots(*entry);
    }
    if (carousel) {
        if (const auto cell = carousel->cellOf(carousel->focus())) carousel->drawStars(*cell, *entry);
    }
}

void HeroListLayer::drawHeroPanel(const HeroListRow& entry) {
    const auto record = recordOf(entry);
    if (!record) return;
    const auto& row = entry.csv;
    const auto type = panel_battle->child<Image>("img_type");
    type->texture(fmt::format("#ui/font/tag_{}.png", row->attack_type() == 1 ? "phy" : "eng"));
    const auto character = panel_battle->child<Image>("img_char");
    character->texture("#ui/font/" + row->characteristic());
    const auto power = panel_battle->child<Text>("atlas_power");
    power->text(fmt::format("{:.0f}", record->attrs().power()));
    const auto label = panel_battle->child<Node>("power");
    std::vector<Ref<Node>> line{type, label, power, character};
    if (!ISLEFT()) std::swap(line[1], line[2]);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kPanelGap, line);

    const auto plate = panel_battle->child<Image>("img_name");
    plate->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
    helper::logic::setQualityName(plate->child<Text>("text_name"), row->name(), record->quality(),
                                  {.level = record->level()});
}

void HeroListLayer::drawGunSlots(const HeroListRow& entry) {
    for (const bool is_main : {true, false}) {
        const auto slot = panel_battle->child<Widget>(is_main ? "panel_left" : "panel_right");
        const auto icon = slot->child<Image>("sprite_icon");
        std::optional<std::int64_t> gun_id;
        for (const auto& gun : entry.guns) {
            const auto row = csv<GunRow>(gun->gun_id(), gun->star());
            if (row && (row->is_main() == 1) == is_main) gun_id = gun->id();
            if (row && (row->is_main() == 1) == is_main) {
                icon->texture("icon/gun/" + row->icon() + ".png");
                const double width = slot->child("sprite_icon_bg")->size().width;
                icon->scale(width / std::max(1.0, icon->size().width)).rotation(kGunTilt);
            }
        }
        if (!gun_id) icon->texture(kEmptySlot).scale(1).rotation(0);
        slot->state<std::optional<std::int64_t>>() = gun_id;
    }
}

bool HeroListLayer::hasBadge(int place) const {
    if (place < 1 || place > entries()) return false;
    const auto& entry = all_list[place - 1];
    if (entry.id_hero == 0) return false;
    const auto record = recordOf(entry);
    if (!record) return false;
    auto& red = state::red();
    if (record->unlock() == 0) return red_rules::HeroUnlockCheck(record->id());
    return red.checkRed(RedTypes::SkillUp(record)) || red.checkRed(RedTypes::Potential(record)) ||
           red.checkRed(RedTypes::Talent(record->id())) || red.checkRed(RedTypes::HeroUp(record->id()));
}

void HeroListLayer::redBadges() {
    if (carousel->moving() || args.other || isPicker()) return;
    const auto* entry = focused();
    if (!entry) return;
    choose_hero_id = entry->id_hero;
    auto& red = state::red();
    const auto view = panel_battle->child("panel_view");
    const auto btn_unlock = panel_unlock->child("btn_unlock");
    const auto record = recordOf(*entry);
    if (!record) {
        red.checkRed(btn_unlock, RedTypes::HeroUnLock(entry->id), kUnlockRed);
        return;
    }
    if (record->unlock() != 0) {
        red.checkRed(view->child("btn_skill"), RedTypes::SkillUp(record), kButtonRed);
    } else {
        red.checkRed(btn_unlock, RedTypes::HeroUnLock(record->id()), kUnlockRed);
    }
    red.checkRed(view->child("btn_potential"), RedTypes::Potential(record), kButtonRed);
    red.checkRed(view->child("btn_train"), RedTypes::HeroUp(record->id()), kButtonRed);
    red.checkRed(view->child("btn_talent"), RedTypes::Talent(record->id()), kTalentRed);
}

void HeroListLayer::onBtnBattle() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    if (entry->dead) return helper::pop::message(LANG("HERO_DEAD_CANNOT_BATTLE"));
    if (args.on_ok) args.on_ok(entry->id_hero);
}

void HeroListLayer::onGunSlot(bool is_main) {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    const auto slot = panel_battle->child<Widget>(is_main ? "panel_left" : "panel_right");
    const auto gun = slot->state<std::optional<std::int64_t>>();
    if (args.on_change_gun) args.on_change_gun(entry->id_hero, gun, is_main);
}

void HeroListLayer::onBtnPotential() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toPotential(entry->id_hero, owned(this, [this] { onGrowthBack(true); }));
}

void HeroListLayer::onBtnSkill() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toHeroSkill(entry->id_hero, args.other, owned(this, [this] {
                                   // The skill back hook.
                                   if (state::guide().checkGuide(111) == 111) spotlight(args.top_back, true);
                                   onGrowthBack(false);
                               }));
}

void HeroListLayer::onBtnDetail() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toHeroProperty({.id = entry->id_hero, .other = args.other});
}

void HeroListLayer::onBtnTrain() {
    helper::links::toHeroUpgrade(owned(this, [this] {
        checkGuide();
        onGrowthBack(false);
    }));
}

void HeroListLayer::onBtnUpStar() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    const auto on_done = [this](std::int64_t) {
        updateBattlePanel();
        title->update();
        const auto cell = carousel->cellOf(carousel->focus());
        const auto record = focused() ? recordOf(*focused()) : Record<LogicMsg_pb::MercenaryInfo>();
        if (!cell || !record) return;
        std::vector<Ref<Node>> stars;
        for (int star = 1; star <= HeroCarousel::kStars; ++star)
            stars.push_back(cell->child(fmt::format("listview_star/star{}", star)));
        helper::logic::starUpEffect(stars, record->star(), helper::logic::StarOwner::Hero);
    };
    const auto popup = screens().create(
        UpStarArgs{.id = entry->id_hero, .kind = UpStarKind::Hero, .on_star_up = owned(this, on_done)});
    if (popup && parent()) parent()->addChild(popup, kPopupZ);
}

void HeroListLayer::onBtnTalent() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toTalent(entry->id_hero, owned(this, [this] {
                                rereadRows();
                                redBadges();
                            }));
}

void HeroListLayer::onGrowthBack(bool reread_rows) {
    if (reread_rows) {
        rereadRows();
        checkGuide();
        // The potential back hook.
        if (state::guide().checkGuide({131, 111}) == 131) spotlight(args.top_back, true);
    }
    updateBattlePanel();
    title->update();
    redBadges();
}

void HeroListLayer::rereadRows() {
    for (auto& entry : all_list) {
        const auto record = recordOf(entry);
        if (!record || entry.lock) continue;
        if (const auto row = csv<MercenaryRow>(record->mercenary_id())) entry.csv = row;
    }
}

void HeroListLayer::onBtnUnlock() {
    const auto* entry = focused();
    if (!entry || !entry->lock) return;
    const auto& row = entry->csv;
    std::int64_t id = row->id();
    if (!unlock_panel->isSpecial(*entry)) {
        const int lacking = unlock_panel->lackPieces();
        if (lacking > 0) return helper::logic::popDiamondAlternate(row->piece_id(), lacking);
    } else {
        if (entry->id_hero == 0) return;
        id = entry->id_hero;
    }
    unlock.send(PROTO<Base_pb::Int64ID>(id), {}, panel_unlock->child<Widget>("btn_unlock"));
}

void HeroListLayer::onBuyPieceResp(const Base_pb::Int32IDValueArray& bought) {
    if (bought.array_size() == 0) return;
    const auto item = csv<ItemRow>(bought.array(0).id());
    if (!item || item->item_type() != ConfigMsg_pb::ITEM_TYPE_HERO_PIECE) return;
    updateBattlePanel();
    title->update();
    onBtnUnlock();
}

void HeroListLayer::onUnlockResp(const LogicMsg_pb::MercenaryInfo& hero) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    helper::pop::message(LANG("HERO_UNLOCKED", {{"name", row ? row->name() : std::string()}}));
    auto& heroes = state::hero().hero_list;
    heroes.put(hero);
    for (int place = 1; place <= entries(); ++place) {
        auto& entry = all_list[place - 1];
        if (entry.id_hero != hero.id() && entry.id != hero.mercenary_id()) continue;
        entry.id_hero = hero.id();
        entry.lock = false;
        updateBattlePanel();
        title->update();
        carousel->playUnlock(place);
    }
    checkGuide();
    if (!row) return;
    static const std::map<int, ShareType> kShares{
        {1501, ShareType::GET_HERO_1501}, {1601, ShareType::GET_HERO_1601}, {1401, ShareType::GET_HERO_1401}};
    if (const auto share = kShares.find(row->hero_type()); share != kShares.end()) helper::pop::share(share->second);
}

void HeroListLayer::onBtnTitle() {
    if (title->canUpdate()) return void(title_up.send(title->view()));
    Router::openPopup(TeamTitleArgs{.preview = true});
}

void HeroListLayer::onTitleResp() {
    updateBattlePanel();
    title->update();
    Router::openPopup(TeamTitleArgs{.preview = false});
}

void HeroListLayer::onGunPutResp() {
    if (args.pick_list) return updateBattlePanel();
    const auto fresh =
        state::hero().createListData(args.pop_type ? std::optional<int>(*args.pop_type) : std::nullopt, args.other);
    for (auto& entry : all_list) {
        const auto found = std::ranges::find(fresh, entry.id_hero, &HeroListRow::id_hero);
        if (entry.id_hero != 0 && found != fresh.end()) entry.guns = found->guns;
    }
    updateBattlePanel();
}

// The tutorial.

int HeroListLayer::placeOfType(int mercenary_id) const {
    for (int place = 1; place <= entries(); ++place) {
        if (all_list[place - 1].id == mercenary_id) return place;
    }
    return 1;
}

int HeroListLayer::guidePlace141() const {
    for (int place = 1; place <= entries(); ++place) {
        const auto record = recordOf(all_list[place - 1]);
        if (!record || record->unlock() == 0) continue;
        for (const auto& piece : record->equip_list().list()) {
            const auto item = csv<ItemRow>(piece.item_id());
            const auto equip = csv<EquipRow>(piece.item_id());
            if (!item || !equip || item->quality() != kGuide141Quality) continue;
            const auto pieces = equip->need_piece_id();
            const auto counts = equip->need_piece_count();
            const bool held = std::ranges::equal(
                pieces, counts, [](int piece, int count) { return state::item().getItemNum(piece) >= count; });
            if (!pieces.empty() && pieces[0] > 0 && held) return place;
        }
    }
    return 1;
}

void HeroListLayer::spotlight(Ref<Node> target, bool is_last) {
    if (!target) return;
    state::guide().makeMask(*this, target, {.delay = kGuideDelay, .is_last = is_last});
}

void HeroListLayer::checkGuide() {
    if (args.other) return;
    auto& guide = state::guide();
    const auto step = guide.checkGuide({169, 102, 106, 109, 128, 136, 145, 116, 107, 132, 131, 133,
                                        115, 138, 111, 141, 142, 152, 154, 117, 162, 163, 164, 179});
    if (!step) return;
    auto& memory = state::comm().memory<HeroListMemory>();
    const int id = *step;
    const auto view = panel_battle->child("panel_view");
    const auto battle = panel_battle->child("btn_battle");
    const auto unlock_button = panel_unlock->child("btn_unlock");
    const auto strongest = [] { return state::hero().getIndexMaxPower().index; };
    // A step that unlocks a hero may begin while the roster is showing, on the way back from another screen: the
    // hero's place comes to the front at once, so that his unlock button stands where the spotlight goes.
    const auto focusForUnlock = [&](int place) {
        memory.last_list_index = place;
        if (carousel->focus() > 0 && place != carousel->focus()) carousel->placeExactly(place);
    };
    if (isOneOf(id, {102, 116})) {
        memory.last_list_index = 1;
        spotlight(battle);
    } else if (std::ranges::find(kMaxPowerGuides, id) != std::end(kMaxPowerGuides)) {
        memory.last_list_index = strongest();
        spotlight(battle);
    } else if (id == 169) {
        spotlight(title->view()->child("img_update"), true);
    } else if (isOneOf(id, {107, 131, 132})) {
        if (isPicker()) return;
        memory.last_list_index = strongest();
        spotlight(view->child("btn_potential"));
    } else if (id == 133) {
        if (isPicker()) return;
        // The strongest hero, who is surely unlocked and can be trained; a second one may still be locked.
        memory.last_list_index = strongest();
        spotlight(view->child("btn_train"));
    } else if (id == 115) {
        focusForUnlock(2);
        spotlight(unlock_button, true);
    } else if (id == 138) {
        const auto bought = state::player().getPlayerInfo().buy_mercenary_id();
        const auto record = state::hero().getHero(bought);
        if (!record) return;
        for (int place = 1; place <= entries(); ++place) {
            if (all_list[place - 1].id_hero == record->id()) focusForUnlock(place);
        }
        spotlight(unlock_button, true);
    } else if (isOneOf(id, {162, 163, 164, 179})) {
        const int type = id == 162 ? 1301 : id == 163 ? 1401 : id == 164 ? 1501 : 1601;
        focusForUnlock(placeOfType(type));
        spotlight(unlock_button, true);
    } else if (isOneOf(id, {111, 142})) {
        memory.last_list_index = strongest();
        spotlight(view->child("btn_skill"));
    } else if (id == 141) {
        memory.last_list_index = guidePlace141();
        spotlight(battle);
    } else if (id == 117) {
        if (isPicker()) return;
        spotlight(panel_battle->child("btn_medals"));
    }
}

}  // namespace korvane
