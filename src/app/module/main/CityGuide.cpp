/*
 * Turns the tutorial's current step into a spotlight on one of the city's nodes. checkGuide asks
 * the guide manager for the step and takes the first branch that fits: a dialog alone, the
 * assistant's button, or the way to the next screen. That way is looked up by scene name in two
 * tables, one for buttons and one for buildings on the scrolling map. Whatever has to wait runs on
 * the scene under one shared tag, so a new check replaces the old one.
 */
#include "app/module/main/CityGuide.h"

#include "app/global/PlayerManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/main/Switcher.h"
#include "engine/widget/ScrollView.h"

namespace korvane {
namespace {

constexpr int kAssistantStep = 178;
constexpr int kLeagueSightStep = 140;
/// From this level on, the nudge ends at the campaign's button.
constexpr int kShortNudgeLevel = 8;

// Shared by the dialog's delay and the wait before a map scroll, so one stop cancels either.
constexpr int kWaitTag = 7104;
constexpr double kDialogDelay = 0.2;
constexpr double kSpotlightDelay = 0.5;
constexpr double kScrollSeconds = 0.3;

struct ButtonWay {
    std::string_view scene;
    std::string_view button;
    /// Outlasts the button's entrance.
    double delay;
    // The button sits in a group that the switcher can fold away, so the switcher is opened before
    // the spotlight falls.
    bool folds = false;
};

// No scene stands both here and in kBuildingWays; checkGuide tries both tables, and a shared name
// would make two masks.
constexpr ButtonWay kButtonWays[] = {
    {"PassScene", "img_pass", 0.5},           {"SportScene", "img_trial", 0.5},
    {"MissionScene", "img_mission", 1, true}, {"HeroScene", "img_hero", 1, true},
    {"EquipScene", "img_gun", 1, true},       {"CarrierScene", "img_carrier", 0.5, true},
    {"TreasureScene", "img_treasure", 1.5},   {"WelfareScene", "img_welfare", 1.5},
    {"SevenScene", "img_day7", 1.5},          {"GunScene", "img_arms", 1, true},
};

struct BuildingWay {
    std::string_view scene;
    std::string_view building;
    /// Before the map scrolls.
    double wait = 0;
    // Absent leaves the map where it is, whereas 0 is a real target and scrolls to that end.
    std::optional<double> percent;
    bool is_last = false;
    double delay = kSpotlightDelay;
};

constexpr BuildingWay kBuildingWays[] = {
    {.scene = "ShopScene", .building = "panel_middle/img_shop", .delay = 0.1},
    {"FactoryScene", "panel_background/img_factory", 1.4, 10},
    {"ChallengeScene", "panel_middle/img_challenge", 1.4, 60},
    {"LeagueScene", "panel_middle/img_league", 1.4, 0},
    {"TowerScene", "panel_background/img_tower", 1.4, 80},
    {"GunStoreScene", "panel_middle/img_gunstore", 0.5, 0},
    {"TeamPassScene", "panel_middle/img_nightmare", 1, 80},
    {"MeltShopScene", "panel_middle/img_workshop", 1.4, 60, true},
    {"AuctionScene", "panel_middle/img_auction", 1.4, 80, true},
};

}  // namespace

CityGuide::CityGuide(Ref<Node> scene, Ref<Node> main_node, Ref<Node> main_map, Ref<Switcher> switcher)
    : scene(std::move(scene)),
      main_node(std::move(main_node)),
      main_map(std::move(main_map)),
      switcher(std::move(switcher)) {}

void CityGuide::checkGuide() {
    // An earlier check may still be waiting to act.
    scene->stop(kWaitTag);
    const auto step = state::guide().checkGuide();
    if (GuideManager::checkOnlyDialog(step)) {
        scene->perform(handler(this, &CityGuide::playDialog), kDialogDelay, {.tag = kWaitTag});
    } else if (step == kAssistantStep) {
        switcher->openWithin(kSpotlightDelay);
        spotlight(main_node->child("img_assist"), kSpotlightDelay, true);
    } else if (const auto next_scene = GuideManager::checkNextScene(step)) {
        leadToButton(*step, *next_scene);
        leadToBuilding(*step, *next_scene);
    }
}

// Tests the same three conditions as checkGuide, so a new kind of step has to be added in both.
bool CityGuide::leadsTo(int step) {
    return GuideManager::checkOnlyDialog(step) || step == kAssistantStep || GuideManager::checkNextScene(step);
}

void CityGuide::playDialog() {
    // A dialog points at nothing, so the mask gets no target and has to be told that this is
    // allowed.
    state::guide().makeMask(*scene, nullptr, {.allow_nil = true});
    state::guide().setCallBack(handler(this, &CityGuide::checkGuide));
}

void CityGuide::leadToButton(int step, std::string_view next_scene) {
    const auto way = std::ranges::find(kButtonWays, next_scene, &ButtonWay::scene);
    if (way == std::end(kButtonWays)) return;
    if (way->folds) switcher->openWithin(way->delay);
    // For step 201 the mask counts as the last one from level 8 on; at level 7 it does not, and
    // the guide goes on from there.
    spotlight(main_node->child(way->button), way->delay,
              step == kNextStageNudge && state::player().level() >= kShortNudgeLevel);
}

void CityGuide::leadToBuilding(int step, std::string_view next_scene) {
    const auto way = std::ranges::find(kBuildingWays, next_scene, &BuildingWay::scene);
    if (way == std::end(kBuildingWays)) return;
    // The row's pointer may be kept for later because the table is static; the step is copied,
    // since this call has returned by the time the wait ends.
    const auto arrive = [this, way, step] {
        const auto view = main_map->child<ScrollView>("scrollview");
        if (way->percent) view->scrollToPercent(*way->percent, kScrollSeconds, true);
        spotlight(view->child("parallax")->child(way->building), way->delay, way->is_last || step == kLeagueSightStep);
    };
    // For LeagueScene the wait is 1.4 seconds, then the map scrolls for 0.3 while the mask is
    // delayed by 0.5, so the building has come to rest before it is lit.
    scene->perform(owned(this, arrive), way->wait, {.tag = kWaitTag});
}

void CityGuide::spotlight(Ref<Node> target, double delay, bool is_last) const {
    state::guide().makeMask(*scene, std::move(target), {.delay = delay, .is_last = is_last});
}

}  // namespace korvane
