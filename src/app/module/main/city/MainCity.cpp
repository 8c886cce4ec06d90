/*
 * Builds the scrolling city and runs what can be tapped in it. The constructor loads the scene,
 * puts its layers into a parallax, moves the signs out of the buildings, wires the buildings from
 * the table and adds the creatures; the later steps need the nodes that the earlier ones set.
 * Entering restores the scroll position and starts the polling and the heroes. A tap on a shut
 * building records its bit in `CityMemory`, sends the word of bits and plays the opening, which
 * ends by entering the feature. Taps on creatures may lead to a diamond, and taps on decorations
 * ask for a reward.
 */
#include "app/module/main/city/MainCity.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/main/CityMemory.h"
#include "app/module/main/city/life/Finds.h"
#include "app/module/main/city/life/MainAnniversary.h"
#include "app/module/main/city/life/MainCityHen.h"
#include "app/module/main/city/life/MainCityHero.h"
#include "app/module/main/city/life/MainCityPigeon.h"
#include "app/module/main/city/sky/World.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/render/Parallax.h"

namespace korvane {

// A row of the building table. Handlers keep references to these rows, so they must live as long
// as the layer; the table is static for that reason.
struct CityBuilding {
    /// A building with a lock stays shut until it is first tapped at its feature's level.
    struct Lock {
        // Its number also picks the bit in the player's word of flags, so two buildings must not
        // share one.
        GameConfig::CLIENT_FLAG flag;
        Module gate;
        const char* animation;
        Vec2 animation_offset;

        // Flag numbers count from 1: number 1 gives 1, number 4 gives 8. A flag numbered 0 would
        // shift by a negative amount, which is undefined.
        int bit() const { return 1 << (static_cast<int>(flag) - 1); }
    };

    // Relative to the parallax, with the layer first. The last part must start with "img_",
    // because the names of the sign and of the open picture are cut from it.
    const char* path;
    void (*enter)();
    std::optional<Lock> lock;
    /// A second picture that opens with it.
    const char* companion = nullptr;
};

namespace {

namespace links = helper::links;
using enum GameConfig::CLIENT_FLAG;
using Lock = CityBuilding::Lock;

// `ratio` is the layer's horizontal pace in the parallax; vertically all layers get 1.
struct CityLayer {
    const char* name;
    double ratio;
};

// The order is the drawing order from back to front, as `buildLayers` hands out rising z orders
// from 1 to 5.
constexpr CityLayer kLayers[] = {
    {"panel_sky", 0.8}, {"panel_background", 0.85}, {"panel_road", 1}, {"panel_middle", 1}, {"panel_front", 1.3}};

// clang-format off
const CityBuilding kBuildings[] = {
    {"panel_middle/img_league", links::toLeague, Lock{BUILDING_LEAGUE, Module::LEAGUE, "zhihuibu", {0, 0}}},
    {"panel_middle/img_shop", links::toShop, Lock{BUILDING_SHOP, Module::SHOP, "xiaomaibu", {0, 5}}},
    {"panel_background/img_factory", links::toFactory,
     Lock{BUILDING_FACTORY, Module::FACTORY, "binggongchang", {0, -5}}},
    {"panel_middle/img_challenge", links::toChallenge,
     Lock{BUILDING_CHALLENGE, Module::CHALLENGE, "zuozhanzhongxin", {-28, 6}}},
    {"panel_background/img_tower", [] { links::toTrialTower(); },
     Lock{BUILDING_TOWER, Module::TRIAL_TOWER, "gangtieyaoshai", {94, -82}}, "img_tower_side"},
    {"panel_middle/img_workshop", links::toMeltShop,
     Lock{BUILDING_WORKSHOP, Module::MELTSHOP, "ronglianchejian", {0, 21}}, "img_workshop_top"},
    {"panel_middle/img_auction", [] { links::toAuction(); },
     Lock{BUILDING_AUCTION, Module::AUCTION, "paimaihang", {-10, -8}}},
    {"panel_middle/img_intelligence", links::toIntelligence,
     Lock{BUILDING_INTELLIGENCE, Module::INTELLIGENCE, "qingbaoju", {0, 0}}},
    {"panel_middle/img_gunstore", [] { links::toGunStore(); }},
    {"panel_middle/img_rank", links::toRank},
    {"panel_middle/img_nightmare", [] { links::toNightmare(); }},
    {"panel_front/img_blackshop", links::toShopBlackMarket},
};
// clang-format on

constexpr Size kSkyBattleSize{1200, 500};
constexpr Vec2 kSkyBattlePos{1500, 310};
// In the sky layer the battle covers 792 by 330, which is 1200 by 500 at this scale.
constexpr double kSkyBattleScale = 0.66;
/// `city_point2` is a chance in this many.
constexpr int kFindOdds = 25;

// Lives in the shared state and not in this layer, so the scroll position and the requested bits
// are still there at the next visit.
auto& memory() {
    return state::comm().memory<CityMemory>();
}

/// "sign_shop" for "img_shop".
std::string signOf(std::string_view building) {
    // Cuts four characters without looking at them, so the name has to carry the prefix.
    return fmt::format("sign_{}", building.substr(std::string_view("img_").size()));
}

/// The building's picture, and its companion if it has one.
std::vector<Ref<Image>> picturesOf(Ref<Image> node, const CityBuilding& building) {
    // The companion is looked up beside the building, so it must lie in the same layer.
    if (!building.companion) return {node};
    return {node, node->parent()->child<Image>(building.companion)};
}

}  // namespace

MainCity::MainCity()
    : main_node(Layouts::loadJson("MainCity.csb")), scroll_view(main_node->child<ScrollView>("scrollview")) {
    addChild(main_node);
    // Sets `panel_middle`, which `liftSigns` needs. That one sets `panel_signs`, which
    // `buildBuildings` needs when it shows or hides a building together with its sign.
    buildLayers();
    liftSigns();
    buildBuildings();
    buildCritters();
}

// Defined here because the header only forward-declares the managers, and their `unique_ptr`
// members need the complete types to be destroyed.
MainCity::~MainCity() = default;

void MainCity::buildLayers() {
    const auto parallax = scroll_view->add<Parallax>();
    double width = 0;
    int z = 0;
    for (const auto& [name, ratio] : kLayers) {
        const auto layer = main_node->child(name);
        parallax->addLayer(layer, ++z, {ratio, 1});
        // The widest layer decides how far the city scrolls.
        width = std::max(width, layer->size().width);
    }
    parallax->name("parallax").size(width, size().height);
    main_node->size(size());
    scroll_view->anchor(0, 0).pos(0, 0).size(size());
    scroll_view->contentSize(parallax->size());
    panel_middle = parallax->child("panel_middle");
}

void MainCity::buildBuildings() {
    for (const auto& building : kBuildings) {
        nodeOf(building)->onTouch(ClickServices::tintClickHandler(this, [this, &building] { onBtnClick(building); }));
        if (isBuildingOpen(building)) showOpen(building);
    }
    // Stays hidden until the first poll in `onEnter` decides between the shop and the car.
    scroll_view->child("parallax/panel_front/img_blackshop")->hide();
    showBuilding("img_nightmare", FeatureGates::isModuleOpen(Module::PASS_NIGHTMARE, true));
}

void MainCity::liftSigns() {
    const auto holderIn = [](const Ref<Node>& layer, std::string_view name) {
        const auto holder = layer->add<Node>();
        // With the layer's size and origin, the holder has the same coordinates as the layer.
        holder->name(std::string(name)).anchor(0, 0).pos(0, 0).size(layer->size());
        return holder;
    };
    // The street's signs stand in a layer of their own just over it, which moves with it: in front of its buildings
    // and of the creatures that walk among them, which lie over the buildings on purpose and not over the signs.
    panel_signs = make<Node>();
    panel_signs->name("panel_signs").anchor(0, 0).pos(0, 0).size(panel_middle->size());
    scroll_view->child<Parallax>("parallax")->addLayer(panel_signs, panel_middle->zOrder(), {1, 1});
    // The far layer's signs stay in it, which moves at its own pace, over all of its buildings.
    const auto far_signs = holderIn(scroll_view->child("parallax/panel_background"), "panel_far_signs");
    for (const auto& building : kBuildings) {
        const auto node = nodeOf(building);
        const auto sign = node->child("name");
        if (!sign) continue;
        const bool on_the_street = node->parent() == panel_middle;
        const auto holder = on_the_street ? panel_signs : far_signs;
        // A building in neither the middle nor the far layer, such as "img_blackshop" in the front
        // one, keeps its sign as a child.
        if (!on_the_street && node->parent() != far_signs->parent()) continue;
        // Goes through world coordinates, so the sign stays where it was on the screen although
        // its parent changes.
        const auto place = holder->toLocal(node->toWorld(sign->pos()));
        holder->addChild(sign);
        // Signs from many buildings now share a holder, so the common "name" gives way to one that
        // `showBuilding` can look up.
        sign->name(signOf(node->name())).pos(place);
        sign->state<engine::DeliberateOverlap>() = {.over = node->name(),
                                                    .reason = "a building's sign hangs on its front"};
    }
}

// The sign is no longer a child of its building and would stay behind if only the building were
// hidden. Works for buildings of the middle layer.
void MainCity::showBuilding(std::string_view name, bool shown) {
    panel_middle->child(name)->visible(shown);
    if (const auto sign = panel_signs->child(signOf(name))) sign->visible(shown);
}

void MainCity::buildCritters() {
    const auto on_tap = handler(this, &MainCity::onElementClick);
    // Half of the visits get pigeons, the other half hens and the battle in the sky.
    if (runtime().random.between(0, 1) == 0) {
        // The heroes are handed over as a function because their manager is not made before
        // `onEnter`.
        city_pigeon_manager = std::make_unique<MainCityPigeon>(main_node, on_tap, [this] { return getHeros(); });
        city_pigeon_manager->createPigeon();
        return;
    }
    city_hen_manager = std::make_unique<MainCityHen>(main_node, on_tap);
    city_hen_manager->createHen();
    const auto battle = scroll_view->child("parallax/panel_sky")->add<sky::World>(kSkyBattleSize, on_tap);
    battle->anchor(0, 0).pos(kSkyBattlePos).scale(kSkyBattleScale);
}

void MainCity::onEnter() {
    // The content lies at a negative x when scrolled: a stored -300 becomes an offset of 300.
    if (const auto& left_at = memory().map_pos) scroll_view->jumpToOffset({-left_at->x, 0});

    // Bits requested before this visit count as accepted, so a refusal now takes back just what
    // was added since.
    accepted_flags = memory().requested_buildings;

    const auto kennel = panel_middle->child("panel_dog");
    helper::animation::createByName("city_dog")->pos(kennel->size().center()).addTo(kennel);
    perform([this] { pollBuildings(); }, 1, {.count = -1, .call_first = true});

    city_hero_manager = std::make_unique<MainCityHero>(main_node);
    city_hero_manager->heroCreate();
    if (config().game.SHOW_CITY_ACTIVITY) {
        anniversary_manager =
            std::make_unique<MainAnniversary>(main_node, handler(this, &MainCity::onActivityObjClick));
    }
    if (!config().game.INTELLIGENCE_OPEN) showBuilding("img_intelligence", false);
    client_flags.onFailure([this](RequestEnd end, int sent_flags) { onClientFlagSetEnd(end, sent_flags); });
}

void MainCity::onExit() {
    if (state::loggedIn()) memory().map_pos = scroll_view->contentPos();
}

std::vector<Ref<Node>> MainCity::getHeros() const {
    return city_hero_manager ? city_hero_manager->heros : std::vector<Ref<Node>>();
}

void MainCity::pollBuildings() {
    const auto front = scroll_view->child("parallax/panel_front");
    const bool trading = state::comm().isBlackShopOpen();
    front->child("img_blackshop")->visible(trading);
    front->child("img_car")->visible(!trading);
    // Only shows the building, so one that opens during the visit appears within about a second.
    if (FeatureGates::isModuleOpen(Module::PASS_NIGHTMARE, true)) showBuilding("img_nightmare", true);
}

Ref<Image> MainCity::nodeOf(const CityBuilding& building) const {
    return scroll_view->child("parallax")->child<Image>(building.path);
}

// Goes by the player's own word; bits that are merely requested do not count here.
bool MainCity::isBuildingOpen(const CityBuilding& building) {
    return !building.lock || (state::player().flag_client_flag() & building.lock->bit()) != 0;
}

std::string MainCity::buildingOpenImg(const Node& node) {
    // "img_shop" gives "city/shop_open.png", and the companion "img_tower_side" gives
    // "city/tower_side_open.png".
    return fmt::format("city/{}_open.png", node.name().substr(std::string_view("img_").size()));
}

void MainCity::showOpen(const CityBuilding& building) {
    for (const auto& picture : picturesOf(nodeOf(building), building)) {
        // The full opacity undoes the zero that `playOpening` sets.
        picture->texture(buildingOpenImg(*picture)).opacity(255);
    }
}

void MainCity::onBtnClick(const CityBuilding& building) {
    // Below the feature's level it is the router that tells the player so.
    if (isBuildingOpen(building) || !FeatureGates::isModuleOpen(building.lock->gate, true)) return building.enter();
    // Must come before the sending, which builds its word from these bits. The lock exists here,
    // since a building without one counts as open above.
    memory().requested_buildings |= building.lock->bit();
    sendBuildingFlags();
    playOpening(building);
}

void MainCity::playOpening(const CityBuilding& building) {
    const auto node = nodeOf(building);
    // The container keeps the building's transparency from the animation.
    const auto container = node->add<Node>();
    container->size(node->size()).anchor(kCenter).pos(node->size().center());
    const auto on_movement = [this, &building, container](Armature&, MovementEvent event, const std::string&) {
        // The first event after the start ends the opening: the animation goes with its container,
        // the open picture appears, and the feature is entered.
        if (event == MovementEvent::Start) return;
        container->removeFromParent();
        showOpen(building);
        nodeOf(building)->touchable(true);
        building.enter();
    };
    const auto opening = helper::armature::createByName(building.lock->animation, {on_movement});
    opening->speed(opening->speed() * 2).playIndex(0);
    opening->anchor(kCenter).pos(container->size().center() + building.lock->animation_offset).addTo(container);

    // Keeps a second tap from starting another opening over this one.
    node->touchable(false);
    // Opacity and not visibility, because the animation hangs under the building and would vanish
    // with a hidden parent.
    for (const auto& picture : picturesOf(node, building)) picture->opacity(0);
}

void MainCity::sendBuildingFlags() {
    // The word replaces the server's, so it repeats the bits whose push has not come yet.
    const int sent_flags = state::player().flag_client_flag() | memory().requested_buildings;
    // While a word is out nothing is sent; `onClientFlagSetEnd` finds the bits added meanwhile and
    // sends again.
    if (!client_flags.pending()) client_flags.send(PROTO<Base_pb::Int32Value>(sent_flags), sent_flags);
}

void MainCity::onClientFlagSetResp(int sent_flags) {
    // Has to precede the common ending, which rebuilds the requested bits from the accepted ones
    // and would otherwise drop those just answered.
    accepted_flags |= sent_flags;
    onClientFlagSetEnd(RequestEnd::Answered, sent_flags);
}

void MainCity::onClientFlagSetEnd(RequestEnd end, int sent_flags) {
    auto& requested = memory().requested_buildings;
    // A word that did not arrive is sent again whole; a refused one gives up its new bits.
    if (end == RequestEnd::Answered || end == RequestEnd::Refused) {
        // With 1 accepted, 5 sent and 8 added meanwhile, `requested` is 13. A refusal leaves 1 | 8
        // = 9, so bit 4 is given up; an answer has raised the accepted bits to 5 and leaves 13.
        // Either way 8 is still unsent and goes out next.
        requested = accepted_flags | (requested & ~sent_flags);
    }
    // A building that was opened while this request was out has still to be reported.
    if ((requested & ~sent_flags) != 0) sendBuildingFlags();
}

void MainCity::onElementClick(Ref<Node> element) {
    // A value of 5 lets the draws 1 to 5 through, which is 5 in 25 or 20 percent; 0 lets none
    // through, and 25 or more lets all through.
    if (runtime().random.between(1, kFindOdds) > state::player().flag_city_point2()) return;
    // The top middle of what was tapped, in the middle layer's coordinates, since creatures of
    // other layers report here too. It travels with the request, so the diamond rises from there
    // even if the creature has moved on.
    const auto place = panel_middle->toLocal(element->toWorld(element->box().size().at({0.5, 1})));
    find.send(city::findRequest(city::Find::Scenery, 1), place);
}

void MainCity::onPointGetResp(const Base_pb::Int32IDValue& claim, const Vec2& place) {
    if (!city::acceptFind(city::Find::Scenery, claim)) return;
    panel_middle->add<Sprite>(city::kDiamondFrame)->pos(place).run(city::collectAction(0.5));
}

void MainCity::onActivityObjClick() {
    city_reward.send();
}

void MainCity::onCityRewardResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    // An empty list means no reward, and the tap passes without sound or popup.
    if (rewards.list().empty()) return;
    helper::music::playSound("gem");
    helper::pop::item(rewards);
}

}  // namespace korvane
