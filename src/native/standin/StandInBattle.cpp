/*
 * Stands in for a fight: the player picks the outcome with buttons, and the server is told it as a
 * real result. `phase` steers everything, since clicks and server messages count only in the phase
 * they belong to. `onEnter` asks the server for a battle key unless the plan brings one,
 * `advanceLoading` waits for it and opens the fight, `report` sends the result, and `receive`
 * shows the result screen or leaves. A fall makes a detour through the revive offer, and `leave`
 * is the way out that hands the screen back to the client.
 */
#include "native/standin/StandInBattle.h"

#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/base/Strings.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "native/standin/BattleField.h"
#include "native/standin/BattleFigures.h"

namespace korvane {
namespace {

using namespace engine;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kMostStars = 3;
constexpr int kReliveSeconds = 10;
constexpr Color kFallenTint{110, 90, 90};

// Loading takes a second, and then waits for the server until its patience ends.
constexpr double kLoadingStep = 0.05;
constexpr int kLoadingSteps = 20;
// 300 steps of 0.05 seconds are 15 seconds.
constexpr int kMostLoadingSteps = 300;
constexpr int kLoadingTag = 1;

}  // namespace

StandInBattle::StandInBattle(BattlePlan given, DataCallbacks& data, BattleCallbacks& client)
    : plan(std::move(given)), data(data), client(client), key(plan.key) {
    name("BattleScene");
    squad = drawBattleField(*this, plan);
    const auto root = load("StandInBattle.csb");
    root->child<Image>("img_title")->title(plan.title);
    const auto conditions = data.CppGetStarConditions(plan.stage);
    int line = 0;
    // Conditions are numbered from 1, so the layout needs a `label_1`, `label_2` and so on for as
    // many as the text holds.
    for (const auto condition : split(conditions, '|')) {
        root->child<Text>(fmt::format("panel_conditions/label_{}", ++line))->setRich(std::string(condition));
    }

    orders = root->child("panel_orders")->hide();
    showWords(true);
    for (int stars = 1; stars <= kMostStars; ++stars) {
        onClick(orders->child(fmt::format("btn_win{}", stars)), Phase::Fighting, [this, stars] { report(stars); });
    }
    onClick(orders->child("btn_lose"), Phase::Fighting, [this] { report(0); });
    onClick(orders->child("btn_die"), Phase::Fighting, [this] { fall(); });
    onClick(orders->child("btn_give_up"), Phase::Fighting, [this] {
        ask("STANDIN_GIVE_UP", "ok|cancel", [this](int button) {
            if (button == 1) giveUp();
        });
    });
    // Without these three, an opening battle leaves only the winning buttons.
    for (const auto* button : {"btn_lose", "btn_die", "btn_give_up"}) {
        orders->child<Button>(button)->enabled(!plan.opening);
    }
}

Ref<Node> StandInBattle::load(std::string_view layout) {
    const auto root = loadLayout(layout, [this](const std::string& text) { return data.CppGetUILang(text); });
    return root->anchor(kCenter).pos(size().center()).addTo(this);
}

void StandInBattle::onClick(Ref<Node> button, Phase when, std::function<void()> action) {
    button.as<Widget>()->onTouch([this, when, action = std::move(action)](const TouchEvent& event) {
        // The phase is compared at the moment of the touch, so a second tap after `report` has
        // changed it does nothing.
        if (event.phase == TouchPhase::Ended && phase == when) action();
    });
}

void StandInBattle::enter(Phase next) {
    phase = next;
    orders->visible(phase == Phase::Fighting);
    if (phase == Phase::Over) orders->parent()->hide();
    // No words may show around the result screen, nor around the revive offer, which the field would frame in halves
    // of goals and names.
    if (phase == Phase::Over || phase == Phase::Fallen || phase == Phase::Fighting) showWords(phase == Phase::Fighting);
    // Each change of phase takes down the revive offer, so `fall` has to load it after entering
    // `Fallen`.
    if (relive_node) std::exchange(relive_node, nullptr)->removeFromParent();
    if (phase != Phase::Fighting && phase != Phase::Fallen) return;
    for (const auto& figure : squad->children()) figure->color(phase == Phase::Fallen ? kFallenTint : kWhite);
}

void StandInBattle::showWords(bool shown) {
    for (const auto& node : children()) {
        // Only direct children are looked at: these are the unit names that `drawBattleField`
        // added, while the layout's texts lie deeper.
        if (node.as<Text>()) node->visible(shown);
    }
    orders->parent()->child("panel_conditions")->visible(shown && !plan.opening && !plan.key);
}

void StandInBattle::onEnter() {
    // Entering the scene again later must not ask for a second battle.
    if (phase != Phase::Loading) return;
    // Listening starts before the request goes out, so that the answer finds a listener.
    for (const int cmd : {TABLE_START_SINGLE_BATTLE, TABLE_SINGLE_RESULT, TABLE_REBORN}) client.CppMessageListen(cmd);
    showOverlay();
    client.CppRemoveToggleLoading(0.2);
    perform([this] { advanceLoading(); }, kLoadingStep, {.count = -1, .tag = kLoadingTag});
    // A key in the plan means that the server has already begun this battle.
    if (key) return;

    TableStartSingleBattleReq request;
    request.set_team_id(plan.stage);
    request.set_type(plan.pass_type);
    request.set_team_group_id(plan.stage_group);
    client.CppMessageSend(TABLE_START_SINGLE_BATTLE, request.SerializeAsString(), false);
}

void StandInBattle::showOverlay() {
    loading::Create overlay{.overlay = "CommLoading", .title = plan.title, .info = plan.versus};
    // This pass type comes first and keeps its own overlay even when `versus` is filled.
    if (plan.pass_type == ConfigMsg_pb::PASS_TYPE_APART_GROUP) {
        overlay.overlay = "DuoBaoZhengXiongLoading";
        overlay.desc = data.CppGetLang("STANDIN_RAID_NOTICES");
    } else if (!plan.versus.empty()) {
        overlay.overlay = "VSLoading";
        overlay.desc = data.CppGetLang("STANDIN_VERSUS_NOTICES");
    }
    client.CppLoading(overlay);
}

void StandInBattle::advanceLoading() {
    ++loading_steps;
    // Both are needed: an early key still waits for step 20, and without a key the steps go on up
    // to 300.
    if (key && loading_steps >= kLoadingSteps) {
        // Stopped before the tag is used again below; the shared tag lets `leave` cancel the
        // delayed start as well.
        stop(kLoadingTag);
        client.CppLoading(loading::Percent{100});
        // The overlay lingers a moment.
        perform([this] { enter(Phase::Fighting); }, 0.1, {.tag = kLoadingTag});
    } else if (loading_steps >= kMostLoadingSteps) {
        client.CppPopMsg(data.CppGetLang("STANDIN_NO_ANSWER"));
        leave();
    } else {
        // Step 5 gives 25. From step 20 on the bar waits at 99, as 100 is kept for the arrival of
        // the key.
        client.CppLoading(loading::Percent{std::min(99.0, 100.0 * loading_steps / kLoadingSteps)});
    }
}

void StandInBattle::fall() {
    ++deaths;
    enter(Phase::Fallen);
    relive_node = load("StandInRelive.csb")->name("relive_node");
    relive_node->child<Text>("remainder")->text(std::to_string(data.CppItemNum(kReliveItem)));
    onClick(relive_node->child("btn_accept"), Phase::Fallen, [this] { report(0); });
    onClick(relive_node->child("btn_relive"), Phase::Fallen, [this] {
        if (data.CppItemNum(kReliveItem) > 0) {
            // The answer must not find the battle lost.
            countDown(kReliveSeconds);
            // The phase stays `Fallen` until the answer comes, and the restarted countdown goes on
            // meanwhile.
            client.CppMessageSend(TABLE_REBORN, "", false);
        } else if (client.CppCanBuyRelive()) {
            client.CppShowReliveBuy();
        } else {
            client.CppPopMsg(data.CppGetLang("STANDIN_NO_RELIVE_ITEM"));
        }
    });
    countDown(kReliveSeconds);
}

void StandInBattle::countDown(int seconds) {
    // When the time runs out the battle is lost, just as with `btn_accept`.
    if (seconds == 0) return report(0);
    const auto time = relive_node->child<Text>("time");
    // `stop` drops the countdown already running on this text, or a restart would leave two of
    // them counting.
    time->text(std::to_string(seconds)).stop().perform([this, seconds] { countDown(seconds - 1); }, 1);
}

void StandInBattle::report(int stars) {
    // Changed first, so that neither a button nor the countdown can send a second result.
    enter(Phase::Reported);
    auto finish = finishWith(stars, plan.goals, deaths);
    // The key is set here, because `Fighting` is first entered from `advanceLoading` only when
    // there is one, and `Fallen` follows from it.
    finish.set_key(*key);
    finish.set_target_id(plan.target_id);
    finish.set_target_rank(plan.target_rank);
    client.CppMessageSend(TABLE_SINGLE_RESULT, finish.SerializeAsString(), true);
}

void StandInBattle::receive(int cmd, int error, const std::string& body) {
    const auto awaited = cmd == TABLE_REBORN          ? Phase::Fallen
                         : cmd == TABLE_SINGLE_RESULT ? Phase::Reported
                                                      : Phase::Loading;
    // An answer that comes too late is dropped, such as a revival after the countdown has reported
    // the loss.
    if (phase != awaited) return;
    if (error != 0) return onRefusal(body);
    if (cmd == TABLE_REBORN) return enter(Phase::Fighting);
    if (cmd == TABLE_START_SINGLE_BATTLE) {
        // A body that cannot be parsed leaves the key unset, and loading then runs into its time
        // limit.
        if (TableStartSingleBattleResp leave_to_fight; leave_to_fight.ParseFromString(body)) key = leave_to_fight.key();
        return;
    }
    enter(Phase::Over);
    // An opening battle goes straight back without a result screen.
    plan.opening ? leave() : client.CppGameResult(plan.table_type, plan.pass_type, plan.stage, body);
}

void StandInBattle::onRefusal(const std::string& body) {
    Base_pb::StringMsg reason;
    const bool told = reason.ParseFromString(body) && !reason.msg().empty();
    client.CppPopMsg(told ? reason.msg() : data.CppGetLang("STANDIN_REFUSED"));
    // A refused revival keeps the offer and its countdown; any other refusal ends the battle.
    if (phase != Phase::Fallen) leave();
}

void StandInBattle::ask(std::string_view text_key, std::string_view buttons, std::function<void(int)> on_button) {
    // One question at a time: a new one is ignored until `answer` has taken the old.
    if (on_answer) return;
    on_answer = std::move(on_button);
    client.CppAlert(data.CppGetLang(text_key), buttons);
}

void StandInBattle::answer(int button) {
    // Cleared before the call, so that the action may ask again.
    if (on_answer) std::exchange(on_answer, nullptr)(button);
}

void StandInBattle::pause() {
    // A battle that the server began is not paused.
    if (plan.key || (phase != Phase::Fighting && phase != Phase::Fallen)) return;
    const auto hold = [this](bool on) {
        // Looked up at each call, since the offer may be gone by the time the answer comes.
        if (relive_node) relive_node->child("time")->paused(on);
    };
    hold(true);
    ask("STANDIN_PAUSED", "continue_battle", [hold](int) { hold(false); });
}

void StandInBattle::giveUp() {
    // The comparison relies on the order in which the phases are declared: those before `Reported`
    // still owe the server a word.
    if (phase < Phase::Reported) client.CppMessageSend(TABLE_LEAVE_BATTLE, "", false);
    leave();
}

void StandInBattle::leave() {
    // Giving up and a refusal can both lead here, and the client must be handed the screen only
    // once.
    if (phase == Phase::Left) return;
    stop(kLoadingTag);
    enter(Phase::Left);
    client.CppMessageDetach();
    if (plan.tool) {
        // Handing back to the city by name would lead to the campaign, which the tool was not opened from.
        client.CppIsInBattle(false);
        return client.CppGotoMain();
    }
    client.CppGotoScene(plan.return_scene);
}

}  // namespace korvane
