/*
 * Assembles the city and keeps its badges and tutorial up to date. The constructor loads the
 * screen and puts the map beneath it; onEnter then builds the layout, the messages, the guide and
 * the target button on those nodes, and sends the requests. Once the transition ends, the badges
 * are drawn and the greeting is sent if the city memory still marks a first entry. After that,
 * signals and server replies drive the work, most of it ending in checkRed or checkGuide.
 */
#include "app/module/main/MainScene.h"

#include "app/component/TopBar.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/GuideRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/main/AvatorPanel.h"
#include "app/module/main/CityGuide.h"
#include "app/module/main/CityMemory.h"
#include "app/module/main/EventButtons.h"
#include "app/module/main/IntitleLayer.h"
#include "app/module/main/MainLayout.h"
#include "app/module/main/MainMessage.h"
#include "app/module/main/TargetButton.h"
#include "app/module/main/city/MainCity.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/session/GlobalListen.h"
#include "app/session/Session.h"
#include "app/system/Hear.h"

namespace korvane {
namespace {

constexpr int kMapZ = -100;
constexpr double kNamingDelay = 0.5;
constexpr double kPromptDelay = 0.2;
constexpr double kFirstSevenBadgeDelay = 5;
constexpr int kNoticeLevel = 10;

/// Up to this level, a player who lingers is pointed at the campaign.
constexpr int kLastIdleLevel = 20;
constexpr double kIdleSeconds = 15;

// Steps of the tutorial.
constexpr int kFactoryOpened = 124;
constexpr int kFactoryExplained = 126;
constexpr int kFactoryCollected = 115;
constexpr int kCollectAtFactory = 161;

constexpr Vec2 kBadgeOffset{-10, -10};

// Shared with Switcher, whose setUp reads is_first_in during onEnter. The flag must therefore stay
// set until onTransitionEnd clears it.
auto& memory() {
    return state::comm().memory<CityMemory>();
}

bool isNamed() {
    return !state::player().name().empty();
}

// Looks at the scene's direct children only, so a pop-up nested deeper does not count.
bool showsPopup(const Node& scene) {
    const auto children = scene.children();
    return std::ranges::any_of(children,
                               [](const Ref<Node>& child) { return static_cast<bool>(child.as<PopupLayer>()); });
}

/// Whether the notice board may open by itself, which it must not do over a compulsory step.
bool checkGuideLevel() {
    if (state::player().level() < kNoticeLevel) return false;
    // With no step waiting, or a step that has no row, the board may open. Only a row whose
    // is_compulsory is 1 holds it back.
    const auto step = state::guide().checkGuide();
    if (!step) return true;
    const auto row = csv<GuideRow>(*step);
    return !row || row->is_compulsory() != 1;
}

}  // namespace

MainScene::MainScene()
    : main_node(Layouts::loadJson(*this, "MainScene.csb")),
      vip_shop(this, GameCmd_pb::ITEM_SHOP_LIST),
      factory_info(this, GameCmd_pb::GET_FACTORY_INFO, {},
                   {.silent = "the factory's badge and tutorial wait for its next answer"}) {
    main_node->size(size());
    const auto city = make<MainCity>();
    addChild(city, kMapZ);
    main_map = city->main_node;
    AvatorPanel(main_node).showAll();
    name(MainSceneArgs::kScreen);
}

MainScene::~MainScene() = default;

void MainScene::onEnter() {
    log::info("MainScene onEnter");
    top_bar = add<TopBar>();
    EventButtons(main_node).setActivityBtnStatus(true);
    main_layout = std::make_unique<MainLayout>(main_node);
    main_layout->baseLayout();
    helper::music::playCityMusic();
    messages = std::make_unique<MainMessage>(main_node, main_layout.get());
    messages->addListens();

    // The guide keeps a pointer to the switcher inside main_layout, so the layout has to be built
    // first and must outlive the guide. The order of the members in the class sees to that on
    // destruction.
    city_guide = std::make_unique<CityGuide>(this, main_node, main_map, &main_layout->switcher);
    if (isNamed()) {
        checkGuide();
    } else if (session().isLive()) {
        // Offline no server would accept a name, and the pop-up has no other way out.
        perform([this] { askForName(); }, kNamingDelay);
    }
    if (state::player().level() <= kLastIdleLevel) perform([this] { onIdle(); }, kIdleSeconds);

    // The listeners are in place before the requests go out, since the replies come through them.
    addListens();
    vip_shop.send(PROTO<Base_pb::Int32ID>(ConfigMsg_pb::SHOP_TYPE_VIP));
    // The factory is asked about only once the step that opens it has ended.
    if (state::guide().isGuideEndById(kFactoryOpened)) factory_info.send();
    target_button = std::make_unique<TargetButton>(main_node->child("img_target"));
    target_button->shortTargetCheck();
}

void MainScene::addListens() {
    hear<ConfigMsg_pb::ConfigShopList>(GameCmd_pb::ITEM_SHOP_LIST, this, &MainScene::onItemShopList);
    hear<LogicMsg_pb::FactoryInfo>(GameCmd_pb::GET_FACTORY_INFO, this, &MainScene::getFactoryInfoResp);

    auto& pushes = state::global_listen();
    // Runs the action only while this scene is the current one. A signal that comes while another
    // scene is in front is dropped, not kept for later.
    const auto whileCurrent = [this](Signal<>& signal, std::function<void()> action) {
        signal.connect(this, [this, action] {
            if (Router::getCurScene().scene.get() == this) action();
        });
    };
    whileCurrent(state::player().flags_changed, [this] { checkRed(); });
    whileCurrent(pushes.level_rose, [this] { onLevelRose(); });
    whileCurrent(state::pass().changed, [] { state::guide().checkPassGuide(); });
    // The VIP offers' badge weighs them against the player's VIP level and diamonds, whichever road writes them.
    follow(state::player().changed, this, &MainScene::onReflashVip);
}

// The badges come first because checkRed reads is_first_in to choose its delay. Clearing the flag
// before it would lose the five-second wait of the first entry.
void MainScene::onTransitionEnd() {
    checkRed();
    if (std::exchange(memory().is_first_in, false)) greet();
}

// Dropping these two ends their following of the shared state while the city is away. onEnter
// makes them anew.
void MainScene::onExit() {
    messages.reset();
    target_button.reset();
}

void MainScene::greet() {
    tell(GameCmd_pb::CLIENT_LOGIN_OK);
    log::info("Client login ok sent!");
    // The two prompts are decided apart, so a player who meets both conditions gets both, after
    // the same short delay.
    if (state::player().level() >= GameConfig::LEVEL_FIRST_PAY) {
        perform([] { helper::links::toFirstPay({}, true); }, kPromptDelay);
    }
    if (!FeatureGates::isFunctionClose("NOTICE") && checkGuideLevel()) {
        perform([] { helper::links::toNotice(true); }, kPromptDelay);
    }
}

void MainScene::askForName() {
    Router::openPopup<IntitleLayer>(handler(this, &MainScene::onNamed));
}

void MainScene::onNamed(const std::string& name) {
    // The city's panel follows the record and shows the name.
    state::player().rename(name);
    // The record must hold the name by now, because checkGuide does nothing while it is empty.
    checkGuide();
}

void MainScene::checkGuide() {
    // A spotlight would lie over the naming pop-up, and neither could be answered.
    if (isNamed()) city_guide->checkGuide();
}

void MainScene::onIdle() {
    // Reading a pop-up is no lingering in the city, and a spotlight on the city would lie beneath it.
    if (showsPopup(*this)) {
        // Waits another full period and looks again, for as long as a pop-up is up. This is the
        // only case that rearms the timer; a nudge refused further down is not tried again until
        // the city is next entered.
        perform([this] { onIdle(); }, kIdleSeconds);
        return;
    }
    // Set before the conditions below, so the mark stays even when the nudge itself is refused.
    state<GuideIdleMark>().is_5 = true;
    // A step that the city found but cannot lead to, such as one of the mission screen's alone, holds up nothing here.
    const auto current = state::guide().curGuide();
    // The nudge yields to a player without a name, to a current step that the city can lead to,
    // and to a running dialog.
    if (!isNamed() || (current && CityGuide::leadsTo(*current)) || state::dialog().isDialoging()) return;
    state::guide().startGuideById(CityGuide::kNextStageNudge);
    checkGuide();
}

void MainScene::onLevelRose() {
    // The level's own steps are looked up first, so that the check after it can lead to one that
    // has just begun.
    state::guide().checkLevelGuide();
    checkGuide();
}

// Weighs each button's badge afresh, so it can be called as often as needed. It must run after the
// constructor has loaded the nodes.
void MainScene::checkRed() {
    const auto mark = [this](std::string_view button, const RedQuery& kind, Vec2 offset = kBadgeOffset) {
        state::red().checkRed(main_node->child(button), kind, offset);
    };
    // On the first entry after a login this badge waits five seconds, while the others are drawn
    // at once. The query runs when the delay is over and so uses the state of that moment.
    perform(
        [mark] {
            mark("img_day7", RedTypes::Seven, {-13, -13});
        },
        memory().is_first_in ? kFirstSevenBadgeDelay : 0);
    mark("img_welfare", RedTypes::FuLi, {-15, -15});
    mark("img_treasure", RedTypes::Treasure);
    mark("img_activity", RedTypes::Activity);
    mark("img_mission", RedTypes::Mission);
    mark("img_friend", RedTypes::Friend, {-15, -15});
    mark("img_mail", RedTypes::Mail, {-10, -20});
    mark("img_hero", RedTypes::Hero);
    mark("img_gun", RedTypes::NewHero);
    mark("img_carrier", RedTypes::Carrier);
    mark("img_medal", RedTypes::MedalMain);
    // A closed pet module leaves its button without a badge check.
    if (FeatureGates::isModuleOpen(Module::PET, true)) mark("img_pet", RedTypes::Pet);
    state::red().checkRed(main_map->child("scrollview/parallax/panel_middle/img_gunstore"), RedTypes::GunStore,
                          {-88, -128});
}

void MainScene::onItemShopList(const ConfigMsg_pb::ConfigShopList& shop) {
    // Other shops' lists arrive under the same command, so anything but the VIP list is passed
    // over.
    if (shop.type() != ConfigMsg_pb::SHOP_TYPE_VIP) return;
    vip_list = shop;
    onReflashVip();
}

void MainScene::onReflashVip() {
    // The player's record can change before the list has come. Nothing is drawn then, and the
    // list's arrival calls this again.
    if (!vip_list) return;
    state::red().checkRed(main_node->child("img_vip_priority"), RedTypes::VipBuy(vip_list), kBadgeOffset);
}

// Stores the answer, then settles the factory's badge and its collect step. The answer is used
// only while the city is the current screen, and the record is set before any of the questions
// below are put to it.
void MainScene::getFactoryInfoResp(const LogicMsg_pb::FactoryInfo& info) {
    if (Router::getCurScene().name != MainSceneArgs::kScreen) return;
    auto& factory = state::factory();
    auto& guide = state::guide();
    factory.setData(info);
    if (factory.isResGet() && guide.isGuideEndById(kFactoryExplained)) {
        state::red().checkRed(main_map->child("scrollview/parallax/panel_background/img_factory"),
                              RedTypes::Custom(true), {-250, -110});
    }
    // While step 115 has not ended, step 161 is started outright. Once 115 has ended but 161 has
    // not, the city only looks again, and only if no other step is current.
    if (factory.isResGetGuide() && !guide.isGuideEndById(kFactoryCollected)) {
        guide.startGuideById(kCollectAtFactory);
        checkGuide();
    } else if (factory.isResGetGuide() && !guide.isGuideEndById(kCollectAtFactory) && !guide.curGuide()) {
        // The collect step's rule reads this record, which arrives after the city's first look at the steps.
        checkGuide();
    }
}

}  // namespace korvane
