/*
 * Runs the mission screen: it asks the server for the list, builds the cards one by one, and
 * handles claims and the ways to unfinished missions. The screen keeps its own order of cards by
 * mission id and serial, and rows() joins that order with the manager's records whenever the views
 * are refreshed. A claim raises a touch guard, slides the card out, forgets it, shows the reward
 * and asks for the list again, whose reply lowers the guard and adds successors. The first list,
 * and one after a purchase, rebuilds all cards instead.
 */
#include "app/module/mission/MissionScene.h"

#include <algorithm>

#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MissionRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/global/MissionManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/red/RedManager.h"
#include "app/module/mission/MissionCard.h"
#include "app/module/mission/MissionGuide.h"
#include "app/module/mission/MissionLinks.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/PlatformHelper.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

using ConfigMsg_pb::MISSION_TYPE_ACHIEVEMENT;
using ConfigMsg_pb::MISSION_TYPE_DAILY;

// Tabs count from 1. These numbers hold while the daily tab exists; without it the achievements
// stand at 1.
constexpr int kDailyTab = 1;
constexpr int kAchievementTab = 2;
// A guest who claims this mission is sent to bind an account instead.
constexpr int kBindAccountMission = 50001;
constexpr auto kClaimAnimation = "mission_receive";

// Lets rebuild() cancel the build step that is still waiting.
constexpr int kBuildTag = 1;
constexpr double kBuildInterval = 0.03;
constexpr double kSlideSeconds = 0.3;
constexpr double kPauseBeforeReward = 0.2;
/// By then the channel has given up a request whose reply was lost.

}  // namespace

MissionScene::MissionScene(MissionArgs args)
    : mission_in(args.tab),
      has_daily_tab(FeatureGates::isModuleOpen(Module::MISSION_DAILY, true) &&
                    state::mission().getDailyMissionNum() > 0) {
    add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}); }));
    helper::logic::addMapSprite(this, "office_bg.jpg");
    // Caches the frames before the first claim.
    helper::animation::createByName(kClaimAnimation);
    addTabs();

    main_node = Layouts::loadJson(*this, "MissionLayer.csb");
    const auto model = main_node->child<Widget>("list_daily_mission/panel_mission");
    // Both handlers go on the model before it is cloned for the daily list, since showCard()
    // attaches none. They find their mission by the button's tag.
    model->child<Button>("btn_receive")->onTouch(ClickServices::commClickHandler(this, &MissionScene::onBtnReceive));
    model->child<Button>("btn_goto")->onTouch(ClickServices::commClickHandler(this, &MissionScene::onBtnGoto));
    const auto show = [this](Widget& card, const Shown& shown, int) { showCard(card, shown); };
    daily = Cards::inPlaceOf(main_node->child<ScrollView>("list_daily_mission"), clone(model), show);
    achieve = Cards::inPlaceOf(main_node->child<ScrollView>("list_achieve_mission"), model, show);
    daily->records(state::mission().changed, [this] { return rows(daily_order); });
    achieve->records(state::mission().changed, [this] { return rows(achieve_order); });

    panel_protect = main_node->child("panel_protect");
    helper::layout::fullScreen(panel_protect);
    list_request.onFailure([this](RequestEnd) { lowerGuard(); });
    // A failed claim ends the special treatment of its card, so the cards are shown again: if the
    // manager has dropped the mission meanwhile, its card goes now.
    claim.onFailure([this](RequestEnd, int) {
        claiming.reset();
        showCards();
        lowerGuard();
    });
    checkRed();
}

void MissionScene::addTabs() {
    std::vector titles{LANG("MISSION_ACHIEVE")};
    if (has_daily_tab) titles.insert(titles.begin(), LANG("MISSION_DAILY"));
    tabs = make<TabControl>(titles, TabOptions{.picture = "comm_bg_heavy_6.png"});
    helper::layout::addChildCenter(this, tabs, {0, -45});
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { showTab(event.index); });
}

// The index alone does not name a list: 1 means the daily missions with two tabs, but the
// achievements when they are the sole tab.
void MissionScene::showTab(int index) {
    const bool is_daily = has_daily_tab && index == kDailyTab;
    daily->visible(is_daily);
    achieve->visible(!is_daily);
    (is_daily ? daily : achieve)->jumpToPercent(0);
}

void MissionScene::checkRed() {
    const auto mark = [this](int tab, int type) {
        state::red().checkRed(tabs->getTabButton(tab), RedTypes::Mission(type), {-10, -10});
    };
    if (has_daily_tab) mark(kDailyTab, MISSION_TYPE_DAILY);
    mark(has_daily_tab ? kAchievementTab : 1, MISSION_TYPE_ACHIEVEMENT);
}

void MissionScene::onEnter() {
    if (mission_in == kAchievementTab) tabs->selectTab(kAchievementTab);
    requestList();
    // Lets the next list reply try the daily guide step again on each entry.
    check_guide_one = false;
}

void MissionScene::requestList() {
    list_request.send();
}

void MissionScene::onMissionListResp(const LogicMsg_pb::MissionInfoList& list) {
    // Stored before any card is made, because filling a card reads its extra rewards from here.
    resp = list;

    if (first_get || cost_point) {
        first_get = cost_point = false;
        lowerGuard();
        rebuild();
    } else {
        perform([this] { addNewMissions(); }, 0.05);
    }
    checkRed();
    if (!check_guide_one) check_guide_one = mission_guide::pointAtDaily(*this, daily);
}

// The waiting build step must stop first, as its indices belong to the old all_mission. Serials go
// on counting, so a card made again for the same mission counts as new and is filled afresh.
void MissionScene::rebuild() {
    stop(kBuildTag);
    daily_order.clear();
    achieve_order.clear();
    showCards();
    all_mission = state::mission().getAllMission();
    buildCards(0, all_mission.size());
}

// Makes one card per step to spread the work. With three missions the cards come at 0, 0.03 and
// 0.06 seconds, and the step after that finds from == end and stops. The end is fixed at the
// start, so missions that addNewMissions() appends meanwhile are not built twice.
void MissionScene::buildCards(std::size_t from, std::size_t end) {
    if (from == end) return;
    perform([=, this] { buildCards(from + 1, end); }, kBuildInterval, {.tag = kBuildTag});
    addCard(*all_mission[from], Place::AtTheEnd);
}

void MissionScene::addNewMissions() {
    lowerGuard();
    for (const auto& mission : state::mission().getAllMission()) {
        const auto is_same = [&](const auto& known) { return known->mission_id() == mission->mission_id(); };
        // Compared by id with everything built so far. A claimed mission stays in all_mission, so
        // a list that still names it brings no second card before the next rebuild.
        if (std::ranges::any_of(all_mission, is_same)) continue;
        all_mission.push_back(mission);
        addCard(*mission, Place::ByProgress);
    }
}

void MissionScene::addCard(const Mission& mission, Place place) {
    // A mission without a row in the table gets no card.
    if (!csv<MissionRow>(mission.mission_id())) return;
    const bool is_daily = mission.mission_type() == MISSION_TYPE_DAILY;
    const auto& list = is_daily ? daily : achieve;
    auto& order = orderOf(mission.mission_type());

    const auto claimable = [](const Shown& shown) { return MissionManager::isComplete(*shown.mission); };
    // A complete mission goes to the top and an unfinished one behind the complete ones. With five
    // cards listed and two of them complete, an unfinished one gets index 2.
    const auto by_progress =
        MissionManager::isComplete(mission) ? 0 : std::ranges::count_if(list->records(), claimable);
    // Placed among the cards that are listed, before any that the manager dropped.
    const auto index = place == Place::AtTheEnd ? std::ssize(list->records()) : by_progress;
    // The index counts listed cards, while the order may also hold cards that rows() leaves out,
    // so the serial of the card at that index translates one into the other.
    const auto before = index < std::ssize(list->records())
                            ? std::ranges::find(order, list->record(static_cast<int>(index)).serial, &Card::serial)
                            : order.end();
    // Counting up before use makes the first serial 1, which leaves 0 for a widget that has shown
    // no card yet.
    order.insert(before, {mission.mission_id(), ++cards_made});
    // Must precede showCards(), which may show the card at once and looks here whether it should
    // grow.
    growing.insert(mission.mission_id());
    showCards();
    list->jumpToPercent(0);

    // The list is tested first, so a daily mission does not use up the flag. It is never set
    // again, so a rebuild does not repeat the spotlight.
    if (!is_daily && std::exchange(is_first_achieve, false)) {
        if (const auto card = list->cellAt(static_cast<int>(index))) mission_guide::pointAtAchievement(*this, *card);
    }
}

std::vector<MissionScene::Shown> MissionScene::rows(const std::vector<Card>& order) const {
    std::vector<Shown> shown;
    for (const auto& card : order) {
        auto mission = state::mission().getMissionInfoById(card.mission_id);
        // An empty claiming equals no id, so without a claim under way a dropped mission yields no
        // row.
        if (!mission && card.mission_id == claiming) {
            const auto kept = std::ranges::find_if(
                all_mission, [&](const Record<Mission>& known) { return known->mission_id() == card.mission_id; });
            if (kept != all_mission.end()) mission = *kept;
        }
        if (mission) shown.push_back({mission, card.serial});
    }
    return shown;
}

// The views refresh by themselves when the manager's records change, but not when the screen's
// order or claiming does, so whoever changes those calls this.
void MissionScene::showCards() {
    daily->records(rows(daily_order));
    achieve->records(rows(achieve_order));
}

std::vector<MissionScene::Card>& MissionScene::orderOf(int mission_type) {
    return mission_type == MISSION_TYPE_DAILY ? daily_order : achieve_order;
}

void MissionScene::showCard(Widget& card, const Shown& shown) {
    struct Showing {
        int serial = 0;
    };
    const int id = shown.mission->mission_id();
    const auto row = csv<MissionRow>(id);
    // Other cards moving, and the mission's progress, leave this one in its motion, growing, sliding or shining.
    if (std::exchange(card.state<Showing>().serial, shown.serial) == shown.serial) {
        return showMissionProgress(card, *shown.mission, row);
    }
    // The widget may have shown another card and been left partway through growing, so its motion
    // and scale are reset before it is filled.
    card.stop().scale(1);
    fillMissionCard(card, *shown.mission, row, extraRewards(id));
    // Erasing the id makes the growth play once; a card that scrolls back into view appears at
    // full size.
    if (growing.erase(id) > 0) card.scale(0).run(act::scaleTo(0.2, 1));
}

// The result refers into resp or to the shared empty message, so it must not be kept past the next
// list.
const MissionScene::Rewards& MissionScene::extraRewards(int mission_id) const {
    for (const auto& mission : resp.list()) {
        if (mission.mission_id() == mission_id) return mission.reward_list();
    }
    return Rewards::default_instance();
}

void MissionScene::onBtnReceive(Ref<Widget> button) {
    // Tested before the guard goes up, since no claim is sent on this path and no reply would
    // lower it.
    if (loginAccount().is_guest && button->tag() == kBindAccountMission) return checkSDKAccountBind();
    raiseGuard();
    claiming = button->tag();
    // The id goes out in the message and is also held by the request, which hands it back with the
    // reply.
    claim.send(PROTO<Base_pb::Int32IDValue>(button->tag(), 0), button->tag());
}

void MissionScene::raiseGuard() {
    panel_protect->show();
}

void MissionScene::lowerGuard() {
    panel_protect->hide().stop();
}

void MissionScene::onMissionCompleteResp(const Rewards& rewards, int mission_id) {
    helper::music::playSound("enhance_succ");
    checkRed();
    if (const auto card = claimedCard(mission_id)) slideOut(*card);
    // Waits 0.3 + 0.2 = 0.5 seconds, because finishClaim() removes the card and would cut its
    // slide short. The rewards are copied, as the call outlives this method.
    perform([this, rewards, mission_id] { finishClaim(rewards, mission_id); }, kSlideSeconds + kPauseBeforeReward);
}

// By the id that was asked for, since the lists may have changed while the claim was on its way. Empty when the card
// is off screen.
Ref<Node> MissionScene::claimedCard(int mission_id) const {
    for (const auto& list : {daily, achieve}) {
        const auto& missions = list->records();
        const auto found = std::ranges::find_if(
            missions, [&](const Shown& shown) { return shown.mission->mission_id() == mission_id; });
        if (found != missions.end()) return list->cellAt(static_cast<int>(found - missions.begin()));
    }
    return nullptr;
}

// Clearing claiming first matters: while it is set, rows() keeps the card of a dropped mission.
// Both orders are searched because the id does not tell the list.
void MissionScene::forget(int mission_id) {
    if (claiming == mission_id) claiming.reset();
    for (auto* order : {&daily_order, &achieve_order}) {
        std::erase_if(*order, [&](const Card& card) { return card.mission_id == mission_id; });
    }
    showCards();
}

void MissionScene::slideOut(Node& card) {
    constexpr double kSlide = 900;
    const auto sweep = helper::animation::createByName(kClaimAnimation, {.end_action = act::remove()});
    // The sweep hangs on main_node rather than on the card, so it stays in place while the card
    // slides away. On a card 600 wide it is centred 250 from the left edge.
    sweep->pos(main_node->toLocal(card.toWorld(card.size().at({5.0 / 12, 0.5})))).addTo(main_node);
    card.run(act::moveBy(kSlideSeconds, {ISLEFT() ? -kSlide : kSlide, 0}));
}

// In a guided step the list is requested at once and the pop-up's callback points at the next
// achievement; otherwise the pop-up's callback requests it. Either way the guard stays up until
// that request is answered or fails.
void MissionScene::finishClaim(const Rewards& rewards, int mission_id) {
    forget(mission_id);
    if (mission_guide::isLeadingThroughClaims()) {
        const auto lead_on = owned(this, [this] { mission_guide::pointAtNextAchievement(*this, achieve); });
        helper::pop::item(rewards, {.guide = true, .callback = lead_on});
        requestList();
    } else {
        helper::pop::item(rewards, {.callback = handler(this, &MissionScene::requestList), .call_after_show = true});
    }
}

void MissionScene::onBtnGoto(Ref<Widget> button) {
    if (const auto row = csv<MissionRow>(button->tag())) {
        const auto ask_for_link = [this](int mission_id) {
            click_link.send(PROTO<Base_pb::Int32ID>(mission_id), mission_id);
        };
        // The order follows MissionCallbacks: a purchase refreshes the list in place, while the
        // potential pop-up enters this scene anew.
        goToMission(row, {handler(this, &MissionScene::onBtnClose), handler(this, &MissionScene::onEnterMission),
                          owned(this, ask_for_link)});
    }
}

void MissionScene::onClickLinkResp(int mission_id) {
    if (const auto row = csv<MissionRow>(mission_id)) {
        // For a mission of this type co_name_1 holds the page's address. It is copied into the
        // delayed call.
        perform([url = row->co_name_1()] { helper::platform::openUrl(url); }, 0.1);
    }
}

void MissionScene::onBtnClose() {
    // Set before the request so that its reply rebuilds the cards. If the request fails, the flag
    // stays and the next list that arrives does it.
    cost_point = true;
    requestList();
}

void MissionScene::onEnterMission() {
    Router::enterScene(MissionArgs{}, {Transition::Kind::CrossFade});
}

}  // namespace korvane
