/*
 * Lets the player put heroes and a carrier into the slots before a stage, and starts the battle.
 * The constructor builds the layout with its controls hidden; a short delay later the figures are
 * cached, the saved line-up is drawn and the timers start. A pick only sends a request: the slots
 * are redrawn from the saved line-up when the state signals a change. The line-up last drawn is
 * kept, so that a redraw touches only the figures that differ, and it also decides which empty
 * slots the pointing hand visits.
 */
#include "app/module/squad/PassSelect.h"

#include <algorithm>

#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/HeroFigure.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using enum SquadFigures::Kind;

constexpr int kHandZ = 10;
constexpr int kAirVents = 6;
constexpr double kLoadingTime = 0.2;
constexpr double kFigureInterval = 0.1;
constexpr double kHandInterval = 2;
constexpr auto kHandName = "guide_hand";

Ref<Node> airVent(const Node& root, int number) {
    return root.child(fmt::format("panel_air{}", number));
}

/// On a narrow screen the outer rows of labels give way to the middle one.
helper::layout::LinkMode rowAlignment(int index, bool has_mark) {
    using enum helper::layout::LinkMode;
    constexpr double kDesignWidth = 960;
    // A row without a mark is centred on every screen. With one, a screen 960 wide or less sets
    // slot 1 to the left, 2 to the centre and the remaining one to the right; at 961 all are
    // centred.
    if (!has_mark || screenSize().width > kDesignWidth || index == 2) return Center;
    return index == 1 ? Left : Right;
}

/// A hero that is held and whose row the tables know: any other leaves his place empty.
bool isKnownHero(std::int64_t id) {
    const auto hero = state::hero().getHero(id);
    return hero && csv<MercenaryRow>(hero->mercenary_id());
}

}  // namespace

// The later members read args, because given has been moved from by then; args therefore has to be
// declared ahead of them.
PassSelect::PassSelect(PassSelectArgs given)
    : args(std::move(given)),
      pass_csv(csv<EnemyTeamRow>(args.pass_id)),
      battle_model(args.scene_name == TowerArgs::kScreen ? LogicMsg_pb::BATTLE_LIST_TYPE_TOWER
                                                         : LogicMsg_pb::BATTLE_LIST_TYPE_COMMON) {
    // The hangar stands in front of the mask, and is stretched only for a screen that is wider than it.
    auto& hangar = helper::logic::addMapSprite(this, "pass_select_bg.jpg")->zOrder(-1);
    if (hangar.size().width < size().width) helper::layout::fullScreen(hangar);
    main_node = Layouts::loadJson(*this, "PassSelect.csb");
    helper::action::scalePop(main_node);
    top_bar = add<TopBar>(handler(this, &PassSelect::onBack));

    btn_challenge = main_node->child<Button>("btn_challenge");
    btn_challenge->onTouch(ClickServices::commClickHandler(this, &PassSelect::onBtnChallenge,
                                                           {.protect = 1.5, .click_sound = "car-break"}));
    stroke(btn_challenge);

    const auto panel_need = main_node->child<Widget>("panel_need");
    panel_need->onTouch(ClickServices::commClickHandler(this, &PassSelect::onBtnPassNeed));
    panel_need->hide();
    helper::component::addAnimation(panel_need, "pass_need", {.play = {.pause = 1}, .offset = {0, 9}});

    const auto info = main_node->child("panel_info");
    info->child("recommend_vehicle_Copy")->visible(inCampaign());
    setTotalBattleNum();
    info->child<Text>("recommend_soldier_value")->text(pass_csv->advise_mercenary());
    info->child<Text>("recommend_vehicle_value")->text(pass_csv->advise_carrier());

    initSlots();
    // After initSlots, since the panels it clones would otherwise come up visible while the
    // loading picture is still on.
    showControls(false);
    helper::layout::addChildCenter(this, make<Sprite>("ui/asset/loading.png")->name("loading_mask"));
    // The delay lets the loading picture show before the figures are cached, and the rest of the
    // set-up waits for that call.
    main_node->perform(handler(this, &PassSelect::cacheInitArmatures), kLoadingTime);
}

// Reads the saved line-up afresh at every call, so callers see the present state and not what is
// drawn. An id of 0 means an empty slot, and with nothing saved the line-up comes back as it was
// constructed.
PassSelect::LineUp PassSelect::battleList() const {
    LineUp line_up;
    const auto saved = state::comm().getBattleList(battle_model);
    if (!saved) return line_up;
    const auto& heroes = saved->id_heros().array();
    // The saved list may be shorter or longer than the slots: missing entries keep their initial
    // value and surplus ones are ignored.
    std::copy_n(heroes.begin(), std::min(heroes.size(), kHeroSlots), line_up.heroes.begin());
    if (saved->id_carriers().array_size() > 0) line_up.carrier = saved->id_carriers().array(0);
    // A saved line-up may name a hero or carrier that is no longer held: his slot shows empty.
    for (auto& id : line_up.heroes) {
        // The id is zeroed in place and not erased, so the others keep their slots: 7, 9, 4 with 9
        // gone becomes 7, 0, 4.
        if (id > 0 && !isKnownHero(id)) id = 0;
    }
    if (line_up.carrier > 0 && !state::carrier().getCarrierInfo(line_up.carrier)) line_up.carrier = 0;
    return line_up;
}

// Hero slots count from 1, and loops that run up to kCarrierSlot take in the carrier too, so its
// number has to follow the last hero's. The lookup goes by node name, which any replaced panel
// must therefore carry on.
Ref<Widget> PassSelect::slot(int index) const {
    return main_node->child<Widget>(index == kCarrierSlot ? "carrier" : fmt::format("role_panel{}", index));
}

void PassSelect::initSlots() {
    const auto carrier = slot(kCarrierSlot);
    // The plate gets the same handler as the panel around it, so a touch on either opens the
    // carrier list.
    for (const auto& part : {carrier, carrier->child<Widget>("img_plate")}) {
        part->onTouch(ClickServices::tintClickHandler(this, &PassSelect::onBtnReplaceCarrier));
    }
    helper::animation::createByName("pass_slot_carrier")->pos(carrier->size().width / 2, 60).addTo(carrier, -1);

    const auto model = main_node->child<Widget>("role_template");
    for (int index = 1; index <= kHeroSlots; ++index) {
        const auto place = slot(index);
        const auto panel = clone(model);
        // The clone takes over the name and position of the panel it replaces, and the old one
        // leaves the tree before the clone enters. Otherwise two nodes would share the name that
        // slot() looks up.
        panel->name(place->name()).pos(place->pos());
        place->removeFromParent();
        panel->addTo(main_node);
        panel->onTouch(ClickServices::tintClickHandler(this, [this, index] { onBtnReplacePartner(index); }));
        const auto picture = panel->child<Image>("slot");
        picture->texture(fmt::format("#ui/pass/slot{}.png", index));
        helper::animation::createByName("pass_slot_hero")->pos(picture->size().width / 2, 0).addTo(picture, -1);
        stroke(panel->child("label_ok"));
    }
    // Only now, after the last clone has been made from it.
    model->removeFromParent();

    if (ISLEFT()) return;
    // Only the positions of the first and last slot are exchanged. Their indices stay, so slot 1
    // still stands for the first place in the saved line-up. The first position is kept aside
    // because the next line overwrites it.
    const auto first = slot(1)->pos();
    slot(1)->pos(slot(kHeroSlots)->pos());
    slot(kHeroSlots)->pos(first);
}

void PassSelect::showControls(bool visible) {
    helper::component::setAllVisible(
        visible, {top_bar, btn_challenge, main_node->child("panel_info"), main_node->child("panel_arm")});
    for (int index = 1; index <= kCarrierSlot; ++index) slot(index)->visible(visible);
    for (int number = 1; number <= kAirVents; ++number) airVent(*main_node, number)->visible(visible);
}

void PassSelect::cacheInitArmatures() {
    // First, so that a line-up that cannot be shown still leaves the way back.
    removeChild("loading_mask");
    showControls(true);

    const auto line_up = battleList();
    // The units are cached before showLineUp queues their figures; empty slots have nothing to
    // cache.
    for (const auto id : line_up.heroes) {
        if (id > 0) figures.cache({Hero, id});
    }
    if (line_up.carrier > 0) figures.cache({Carrier, line_up.carrier});

    startScenery();
    showLineUp();
    // The slots show the saved line-up and its heroes and carrier, whichever road writes them: a change of a slot
    // is pushed ahead of its reply.
    follow({state::comm().line_ups_changed, state::hero().changed, state::carrier().changed}, Owner(this),
           [this] { showLineUp(); });
    // Drawing the slots only queues figures. This repeating call, every 0.1 seconds for as long as
    // the layer runs it, works on that queue, also for units picked later.
    perform([this] { figures.createArmature(); }, kFigureInterval, {.count = -1});
    // Last, because the hand moves at once and reads the slot list that showLineUp has just
    // filled.
    setPerform();
}

void PassSelect::setTotalBattleNum() {
    main_node->child<Text>("panel_info/total_battle_num")
        ->text(std::to_string(pass_csv->power()))
        .visible(inCampaign());
}

void PassSelect::setPerform() {
    // Asked once, during set-up: if a guide is running then, the hand timer is never started for
    // this layer.
    if (state::guide().isGuideNow()) return;
    perform([this] { moveHand(); }, kHandInterval, {.count = -1, .call_first = true});
}

void PassSelect::startScenery() {
    const auto panel_arm = main_node->child("panel_arm");
    // The arm is decoration, so the screen goes on without it when it cannot be created.
    if (const auto arm = helper::armature::createByName("jixiebi")) {
        arm->playIndex(0).anchor(0, 1).pos(0, panel_arm->size().height).addTo(panel_arm);
    }

    const auto puff = [this] {
        const auto vent = airVent(*main_node, runtime().random.between(1, kAirVents));
        // Each puff removes itself when it has played; with a new one every 0.3 seconds they would
        // pile up otherwise. A vent tagged -1 gets the puff mirrored.
        helper::component::addAnimation(vent, "pass_blow_air", {.play = {act::remove()}})->flipX(vent->tag() == -1);
    };
    perform(puff, 0.3, {.count = -1});

    const auto emit = [this](std::string_view name, Vec2 pos) {
        helper::particle::create(name)->pos(pos).addTo(main_node, -1);
    };
    emit("particle/ui/pass_select_l", {40, 30});
    emit("particle/ui/pass_select_r", {main_node->size().width - 40, 30});
    emit("particle/ui/pass_select_small_light", {200, 500});
    emit("particle/ui/pass_select_small_light", {800, 510});
}

// The order matters: the slots are compared with the line-up drawn before, so shown is replaced
// only after that. The calls below it read the new one.
void PassSelect::showLineUp() {
    const auto line_up = battleList();
    fillHeroSlots(line_up);
    if (line_up.carrier != shown.carrier) _initCarrierImg(line_up.carrier);
    shown = line_up;
    // Runs even when the carrier is the same, since its level or quality may have changed while
    // its id did not.
    showCarrierName();
    updatePartnerAll();
    indicateSlot();
}

void PassSelect::fillHeroSlots(const LineUp& line_up) {
    // A hero who has only changed places keeps his figure.
    std::map<std::int64_t, Kept<Armature>> leaving;
    std::vector<int> changed;
    for (int index = 1; index <= kHeroSlots; ++index) {
        if (line_up.heroes[index - 1] == shown.heroes[index - 1]) continue;
        changed.push_back(index);
        // Taken before the slot is cleared, and the map's hold on the figure carries it over to
        // the second pass. An empty slot files its entry under 0, which the second pass skips.
        leaving[shown.heroes[index - 1]] = SquadFigures::figureIn(slot(index));
        figures.clear(slot(index));
    }
    for (const int index : changed) {
        const auto id = line_up.heroes[index - 1];
        if (id == 0) continue;
        // The lookup gives an empty entry for a hero who was not shown before, and the entry is
        // empty too if his figure had not been built yet. Both are queued for the new slot.
        leaving[id] ? SquadFigures::moveHero(leaving[id], slot(index)) : figures.queue({Hero, id}, slot(index));
    }
}

// Clears the old figure first, then shows either the name label or the plus sign and empty label.
// The name itself is written afterwards by showCarrierName.
void PassSelect::_initCarrierImg(std::int64_t id) {
    const auto panel = slot(kCarrierSlot);
    const auto label = panel->child<Text>("label_name");
    figures.clear(panel);
    label->visible(id != 0);
    helper::component::setAllVisible(id == 0, {panel->child("img_plus"), panel->child("label_empty")});
    if (id != 0) figures.queue({Carrier, id}, panel);
}

void PassSelect::showCarrierName() {
    if (shown.carrier == 0) return;
    // The lookup needs no check: shown has just come from battleList, which turns a carrier that
    // is not held into 0.
    const auto carrier = state::carrier().getCarrierInfo(shown.carrier);
    const auto row = csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality());
    slot(kCarrierSlot)->child<Text>("label_name")->setRich(fmt::format("{} <G-2>Lv.{}", row->name(), carrier->level()));
}

void PassSelect::updatePartner(int index) {
    const auto panel = slot(index);
    const auto id = shown.heroes[index - 1];
    // The hero shown may have gone since the line-up was drawn.
    const bool filled = id != 0 && isKnownHero(id);
    // The two groups of widgets are always opposite: one describes the hero, the other marks the
    // place as empty.
    for (const auto* name : {"fight_name", "battle_num", "label_name", "label_ok"}) panel->child(name)->visible(filled);
    for (const auto* name : {"slot", "slot_light", "label_empty"}) panel->child(name)->visible(!filled);
    if (!filled) return;

    const auto hero = state::hero().getHero(id);
    helper::logic::setQualityName(panel->child<Text>("label_name"), csv<MercenaryRow>(hero->mercenary_id())->name(),
                                  hero->quality(), {.level = hero->level()});

    const auto power = panel->child<Text>("battle_num");
    power->text(numberText(hero->attrs().power()));
    // A stage power of 0 sets no demand, so the mark stays blank and is left out of the row below.
    const bool has_mark = pass_csv->power() > 0;
    // Meeting the demand exactly is enough: against 5000, a hero of 5000 gets the green mark and
    // one of 4999 the red.
    const bool strong = hero->attrs().power() >= pass_csv->power();
    const auto mark = panel->child<Text>("label_ok");
    mark->text(!has_mark ? "" : strong ? LANG("HERO_POWER_OK") : LANG("HERO_POWER_BAD"));
    mark->color(strong ? COLOR_GREEN : COLOR_RED);

    std::vector<Ref<Node>> row{panel->child("fight_name"), power, has_mark ? mark : nullptr};
    // The order is turned before linking, in step with the slots that initSlots exchanges under
    // the same condition.
    if (!ISLEFT()) std::ranges::reverse(row);
    const auto alignment = rowAlignment(index, has_mark);
    helper::layout::link(alignment, alignment == helper::layout::LinkMode::Center ? 0 : 12, 6, row);
}

void PassSelect::updatePartnerAll() {
    for (int index = 1; index <= kHeroSlots; ++index) updatePartner(index);
    // The notice shows only in the campaign and while at least one placed hero is below the
    // stage's power.
    main_node->child("panel_need")->visible(inCampaign() && !cheakHerosPower().empty());
}

void PassSelect::onBtnReplacePartner(int index) {
    const auto id = shown.heroes[index - 1];
    const auto on_pick = [this, index](std::int64_t hero_id) {
        // The screen is put back in order first; the slot itself changes only when the saved
        // line-up does, after the request.
        onPickerClosed();
        replace({Hero, hero_id}, index);
    };
    const auto picker = Router::openPopup(HeroListArgs{.pop_type = battle_model,
                                                       .start_hero = id != 0 ? std::optional(id) : std::nullopt,
                                                       .on_pick = owned(this, on_pick),
                                                       .on_back = handler(this, &PassSelect::onPickerClosed)});
    // Hidden only if the picker really opened. Without one, neither callback would come to show
    // the button again.
    if (picker) btn_challenge->hide();
}

void PassSelect::onPickerClosed() {
    // The picker can change guns, and with them the heroes' power.
    for (int index = 1; index <= kHeroSlots; ++index) {
        // A slot may be empty or its figure still waiting to be built; there is no weapon to
        // change then.
        if (const auto figure = SquadFigures::figureIn(slot(index))) {
            helper::armature::updatePartnerWeapon(figure, shown.heroes[index - 1]);
        }
    }
    updatePartnerAll();
    btn_challenge->show();
}

void PassSelect::onBtnReplaceCarrier() {
    if (!FeatureGates::isModuleOpen(Module::CARRIER)) return;
    // There is one carrier place, sent as position 1; kCarrierSlot numbers the slot on this screen
    // only.
    const auto on_pick = [this](std::int64_t carrier_id) { replace({Carrier, carrier_id}, 1); };
    Router::openPopup(CarrierListArgs{.on_pick = owned(this, on_pick)});
}

// Sends the change and leaves shown alone, so a request that changes nothing leaves the slots as
// they are. Position counts from 1, and type is 0 for a hero and 1 for a carrier.
void PassSelect::replace(SquadFigures::Unit unit, int position) {
    LogicMsg_pb::HeroToBattleSingleRequest request;
    request.set_battle_list_type(battle_model);
    request.set_id_hero(unit.id);
    request.set_battle_pos(position);
    request.set_type(unit.kind == Hero ? 0 : 1);
    change.send(request);
}

std::vector<WeakHero> PassSelect::cheakHerosPower() const {
    std::vector<WeakHero> weak;
    const auto heroes = battleList().heroes;
    for (int index = 1; index <= kHeroSlots; ++index) {
        if (heroes[index - 1] <= 0) continue;
        // Used without a check, because battleList has already turned heroes that are not held
        // into 0.
        const auto hero = state::hero().getHero(heroes[index - 1]);
        // The slot number goes along with the hero. Equal power does not count as weak, in
        // agreement with the mark in updatePartner.
        if (hero->attrs().power() < pass_csv->power()) weak.push_back({hero, index});
    }
    return weak;
}

void PassSelect::onBack() {
    // The callback belongs to this layer's arguments, so it runs before the layer is taken out of
    // the tree.
    if (args.back_callback) args.back_callback();
    removeFromParent();
}

void PassSelect::onBtnChallenge() {
    auto weak = cheakHerosPower();
    if (!inCampaign() || weak.empty() || !config().game.PASS_NEED_OPEN) return battleGoto();
    // Cleared before the popup opens, so the warning comes up once and later challenges go
    // straight on until the setting is turned on again. The setting is shared, not kept for each
    // stage.
    config().game.PASS_NEED_OPEN = false;
    Router::openPopup(PassNeedArgs{std::move(weak), handler(this, &PassSelect::battleGoto)});
}

void PassSelect::onBtnPassNeed() {
    auto weak = cheakHerosPower();
    // The notice may be older than the heroes' present power, so the list is made again and
    // nothing opens if no one is weak.
    if (weak.empty()) return;
    Router::openPopup(PassNeedArgs{std::move(weak), handler(this, &PassSelect::battleGoto),
                                   handler(this, &PassSelect::updatePartnerAll)});
}

// Both roads to battle, direct and through the warning, end here, so the line-up is checked at the
// last moment against the saved state. A failed check shows a message and leaves the screen open.
void PassSelect::battleGoto() {
    const auto& comm = state::comm();
    if (comm.isHeroListEmpty(battle_model)) return helper::pop::message(LANG("PASS_SELECTED_FIGHTER_SOLDIER"));
    if (pass_csv->is_carrier() == 1 && !comm.hasCarrierInHeroList(battle_model)) {
        return helper::pop::message(LANG("PASS_MUST_HAS_CARRIER"));
    }
    gotoBattle();
}

void PassSelect::gotoBattle() {
    const auto stop_map = owned(this, [] {
        // The map is looked up when the callback runs, not when it is made, and may not be in the
        // scene at all.
        if (const auto map = director().scene()->child("pass_main")) map->stop();
    });
    helper::links::toBattle(pass_csv->team_id(),
                            {args.scene_name.value_or(MainSceneArgs::kScreen), battle_model, stop_map});
}

void PassSelect::indicateSlot() {
    // Counts the heroes who could still be placed: not locked, not dead and not in a slot already.
    auto free_heroes = std::ranges::count_if(state::hero().createListData(battle_model), [&](const auto& hero) {
        return !hero.lock && !hero.dead && std::ranges::count(shown.heroes, hero.id_hero) == 0;
    });
    index_list.clear();
    for (int index = 1; index <= kHeroSlots; ++index) {
        // Each empty slot uses up one free hero. With slots 1 and 3 empty and a single hero free,
        // only slot 1 is pointed out; a filled slot leaves the count untouched.
        if (shown.heroes[index - 1] == 0 && free_heroes-- > 0) index_list.push_back(index);
    }
    if (shown.carrier == 0 && !state::carrier().getCarrierList().empty() &&
        FeatureGates::isModuleOpen(Module::CARRIER, true)) {
        index_list.push_back(kCarrierSlot);
    }
    // The hand starts again from the first slot of the new list.
    temp_index = 0;
    // The guide points at the challenge button, so it waits until there is no slot left that the
    // player could fill.
    if (index_list.empty()) checkGuide();
}

void PassSelect::moveHand() {
    // Cleared from every slot before the check, so the last hand also goes away once nothing is
    // left to fill.
    for (int index = 1; index <= kCarrierSlot; ++index) slot(index)->removeChild(kHandName);
    if (index_list.empty()) return;
    // Goes round the list, one slot a call: for slots 1 and 3 the hand visits 1, 3, 1, 3.
    const int index = index_list[temp_index++ % index_list.size()];
    const Vec2 offset(0, index == kCarrierSlot ? -120 : 0);
    helper::component::addAnimation(slot(index), "shouzhi", {.offset = offset, .z = kHandZ})->name(kHandName);
}

void PassSelect::checkGuide() {
    constexpr int kEliteStep = 113, kFirstEliteStage = 2006;
    constexpr int kNightmareStep = 177, kFirstNightmareStage = 21011;
    constexpr int kFirstBattleStep = 102;
    constexpr int kFightOnStep = 201, kFightOnBelowLevel = 8;

    auto& guide = state::guide();
    const auto spotlightIf = [&](bool due) {
        if (due) guide.makeMask(*this, btn_challenge);
    };
    const auto opening = guide.checkGuide({kEliteStep, kNightmareStep});
    // These two steps also depend on the stage: step 113 lights the button only for stage 2006,
    // and step 177 only for 21011.
    spotlightIf((opening == kEliteStep && args.pass_id == kFirstEliteStage) ||
                (opening == kNightmareStep && args.pass_id == kFirstNightmareStage));
    spotlightIf(guide.checkGuide(kFirstBattleStep) == kFirstBattleStep);

    const auto story_steps = {104, 103, 150, 151, kFightOnStep, 153, 155, 130, 156};
    const auto step = guide.checkGuide(story_steps);
    // No step counts as 0, which is not in the list, so nothing is lit. Step 201 has a level limit
    // besides: a player of level 7 still gets the spotlight, one of level 8 does not.
    spotlightIf(std::ranges::count(story_steps, step.value_or(0)) > 0 &&
                (step != kFightOnStep || state::player().level() < kFightOnBelowLevel));
}

}  // namespace korvane
