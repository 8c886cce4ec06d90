/*
 * Brings the city's event buttons in line with the activity states that state::comm() holds. Most
 * activities have a button of their own, while the battle activities share one, which shows the
 * activity in the highest state and notes its id in ButtonMarks for the click handler. States are
 * ordered numbers, so comparisons with kShown also take in kRunning.
 */
#include "app/module/main/EventButtons.h"

#include "app/config/Config.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/protobuf/logic/LogicEnums.pb.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;

constexpr int kShown = 1;
constexpr int kRunning = 2;
/// From a button's centre to that of its medallion.
constexpr Vec2 kLightOffset{0, 6};

constexpr std::pair<std::string_view, ActivityType> kEventButtons[] = {
    {"img_day7", Activity_7Day},
    {"img_first_pay", Activity_FirstPay},
    {"img_one_yuan", Activity_OneYuanBuy},
    {"img_military_box", Activity_ProMultiTreasure},
    {"img_time_box", Activity_ProScoreTreasure},
    {"img_ticket", Activity_Lottery},
    {"img_gift", Activity_FriendGift},
    {"img_talent_box", Activity_TalentLottery},
};

/// Of two in the same state, the earlier one gets the button.
constexpr int kBattleActivities[] = {Activity_WorldBoss2, Activity_ArmyBattle, Activity_Tour, Activity_RemoteArena};

// An activity that the list does not mention counts as shown but not running.
int stateOf(int activity) {
    return state::comm().activeButton(activity).value_or(kShown);
}

}  // namespace

void EventButtons::setActivityBtnStatus(bool hide_first) const {
    if (hide_first) {
        for (const auto& [name, activity] : kEventButtons) main_node->child(name)->hide();
        main_node->child("img_battle_activity")->hide();
    }
    // With no list at all, stateOf would report every activity as shown, so the buttons stay as
    // they are, or hidden if hide_first was set.
    if (state::comm().activeButtons().empty()) return;
    for (const auto& [name, activity] : kEventButtons) {
        const auto button = main_node->child(name);
        const int state = stateOf(activity);
        // The edition's mark outranks the activity's state, so a later update cannot bring back a
        // button that was left out.
        button->visible(state >= kShown && !button->state<ButtonMarks>().hide_always);
        setRunning(button, state == kRunning);
    }
    setBattleActivityBtn();
}

void EventButtons::setBattleActivityBtn() const {
    const auto button = main_node->child("img_battle_activity");
    // Hidden first, so that each way out below which does not call show leaves the button hidden.
    auto& marks = button->hide().state<ButtonMarks>();
    if (marks.hide_always) return;

    // max_element returns the first of equals: states 1, 2, 0, 2 pick the second activity, not the
    // fourth.
    const int pick = *std::ranges::max_element(kBattleActivities, {}, stateOf);
    for (const int activity : kBattleActivities) {
        button->child(fmt::format("img{}", activity))->visible(activity == pick);
    }
    const bool offered = pick != Activity_RemoteArena || config().game.CROSS_AREA_LEAGUE_WAR_OPEN;
    // The id is noted before the button shows, because a click reads it to choose the screen.
    if (offered && stateOf(pick) >= kShown) {
        marks.activity_id = pick;
        button->show();
    }
    setRunning(button, stateOf(pick) == kRunning);
}

void EventButtons::setRunning(Ref<Node> button, bool running) {
    if (!running && !button->state<ButtonMarks>().always_running) {
        button->removeChild("running");
    } else if (!button->child("running")) {
        // Added only when no child has this name, so repeated updates do not stack lights; the
        // name is also what the removal above looks for.
        helper::component::addAnimation(button, "main_icon_running", {.offset = kLightOffset, .z = -1})
            ->name("running");
    }
}

}  // namespace korvane
