/*
 * Runs the honour battles' hub: it shows the player's grade and counters, opens the pop-ups around
 * it and drives the match queue. The queue state changes on the server's replies and pushes, and
 * the button and the countdown follow it. The countdown is display alone: when it runs out, the
 * player is still queued. Leaving the scene in a waiting state sends a cancel, so code that ends
 * the queue another way must set the state to Idle first. After a grade-up, entering also plays a
 * chain of timed effects that ends on the grade icon.
 */
#include "app/module/honor/HonorBattleScene.h"

#include <cmath>

#include "app/comm/PicturePaths.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/Grade3v3Row.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/HonorArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/honor/Grades.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// waitTimer takes one off before it shows the number, so the display runs from 29 down to 0.
constexpr int kWaitSeconds = 30;
constexpr int kDay = 24 * 60 * 60;
// Equals the life of the shade in rankUpEffect, 0.5 + 1 + 1 seconds, so the share pop-up comes as
// the shade goes. Change the two together.
constexpr double kShareDelay = 2.5;
/// The tutorial's step that shows the way into the queue.
constexpr int kJoinGuide = 120;
// Base of the effect's layers: the shade lies at 100, the flying icon at 101, the words at 102 and
// the lights at 103.
constexpr int kEffectZ = 100;
constexpr int kShadeOpacity = 180;
constexpr double kWordsRadius = 200;
// Also the size of the flight table in lightFlyEffect, so another light needs a flight of its own
// there.
constexpr int kLights = 4;
constexpr double kLightGap = 0.3;
constexpr double kLightFlight = 1;
constexpr int kShake = 12;

// Takes the table's grade number, not the server's rank: rank 4 is number 5 and gives HONOR5. A
// grade not listed gives an empty result, and nothing is offered for sharing.
std::optional<ShareType> shareOf(int grade) {
    switch (grade) {
        case 5: return ShareType::HONOR5;
        case 8: return ShareType::HONOR8;
        case 13: return ShareType::HONOR13;
        case 18: return ShareType::HONOR18;
        case 19: return ShareType::HONOR19;
        case 20: return ShareType::HONOR20;
        default: return {};
    }
}

template <class Args>
void popUp(Args args) {
    Router::openPopup(std::move(args));
}

/// A piece of the grade-up's celebration, which plays over the hub for a moment and is gone.
void celebrates(Node& piece) {
    piece.state<engine::DeliberateOverlap>() = {.reason = "the new grade is celebrated over the hub for a moment",
                                                .passing = true};
}

}  // namespace

HonorBattleScene::HonorBattleScene(HonorBattleArgs)
    : query(this, HONOR_BATTLE_QUERY, &HonorBattleScene::initCrossHint),
      join(this, HONOR_BATTLE_PART_IN, &HonorBattleScene::onJoinResp),
      cancel(this, HONOR_BATTLE_PART_CANCEL, &HonorBattleScene::onCancelResp, {.time_out = 10}) {
    root = Layouts::loadJson(*this, "HonorBattleLayer.csb");
    // Stays hidden until the reply to the query gives initCrossHint something to write.
    root->child("img_content_bg/panel_cross")->hide();
    root->child("panel")->hide();
    // The button offers joining, which matches the Idle state the scene starts in.
    setApply(true);
    const auto bind = [this](std::string_view name, void (HonorBattleScene::*action)()) {
        root->child<Widget>(name)->onTouch(ClickServices::commClickHandler(this, action));
    };
    bind("btn_team", &HonorBattleScene::onBtnTeamSet);
    bind("img_rank_bg/img_icon", &HonorBattleScene::onBtnScore);
    bind("btn_rank", &HonorBattleScene::onBtnRank);
    bind("btn_week", &HonorBattleScene::onBtnWeek);
    bind("btn_shop", &HonorBattleScene::onBtnShop);
    updateRank();
    top_bar = add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}); }),
                          TopBar::Fields{TopBar::Field::Diamond, TopBar::Field::Coin});

    // The start of a battle arrives as a push, not as the answer to a request of this scene.
    hear<LogicMsg_pb::TableTeamInfo>(BATTLE_BEGIN_LOAD, this, &HonorBattleScene::onBeginResp);
    follow(state::mission().changed, this, &HonorBattleScene::redCheck);
    follow(state::comm().line_ups_changed, this, &HonorBattleScene::redCheck);
}

void HonorBattleScene::onBtnTeamSet() {
    popUp(HonorBattleTeamArgs{.battle_list_type = LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE, .title = "3V3"});
}

void HonorBattleScene::onBtnScore() {
    popUp(HonorScoreArgs{});
}

void HonorBattleScene::onBtnShop() {
    // Whatever the state: a player who goes shopping leaves the queue, and leaving says so no second time.
    tell(HONOR_BATTLE_PART_CANCEL);
    // Run directly rather than on a reply: it resets the button and the countdown and sets Idle
    // before the link to the shop is followed, so onExit finds no queue to leave.
    onCancelResp();
    helper::links::toShopHonor();
}

void HonorBattleScene::onBtnWeek() {
    popUp(HonorWeekArgs{});
}

void HonorBattleScene::onBtnRank() {
    popUp(HonorRankArgs{});
}

// The guide's mask is laid on the join button when its step is due. The grade-up effect is started
// here and not in the constructor, which has already put the new grade's icon and name in place
// through updateRank.
void HonorBattleScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
    redCheck();
    if (state::guide().checkGuide({kJoinGuide})) {
        state::guide().makeMask(*this, root->child("img_content_bg/btn_apply"), {.delay = 0.5, .is_last = true});
    }
    auto& player = state::player();
    if (player.takeHonorRankUp()) {
        rankUpEffect();
        // The rank read here is already the new one, so the share belongs to the grade just
        // reached.
        if (const auto share = shareOf(honor::gradeNumber(player.honorbattle_rank()))) {
            runtime().scheduler.after(this, kShareDelay, [type = *share] { helper::pop::share(type); });
        }
    }
    query.send();
}

void HonorBattleScene::onExit() {
    // A player who leaves while in the queue leaves it, whether or not the display still counts.
    if (state != Queue::Idle) tell(HONOR_BATTLE_PART_CANCEL);
    stopWait();
    Layer::onExit();
}

// Fills the grade, the score bar and the counters from the player's record. If the grade has no
// table row, the icon, name and bar stay as the layout has them, and the counters are still
// written.
void HonorBattleScene::updateRank() {
    const auto& player = state::player();
    if (const auto grade = csv<Grade3v3Row>(honor::gradeNumber(player.honorbattle_rank()))) {
        root->child<Image>("img_rank_bg/img_icon")->texture(helper::logic::getHonorRankPath(grade->icon()));
        root->child<Text>("label_rank")->text(grade->name());
        const int score = player.honorbattle_score();
        // A grade that asks for no points shows a full bar, which also avoids dividing by zero.
        // Otherwise a score of 50 out of 200 gives 25, and a score above the goal stops at 100.
        const double percent = grade->exp() == 0 ? 100 : std::min(100.0, score * 100.0 / grade->exp());
        root->child<Bar>("progress_bg/loadingBar")->percent(percent);
        root->child<Text>("progress_bg/label_title")->text(fmt::format("{}/{}", score, grade->exp()));
    }
    root->child<Text>("img_content_bg/counters/label_times")->text(std::to_string(player.honorbattle_remain_times()));
    root->child<Text>("img_content_bg/counters/label_shell")->text(std::to_string(player.bullet_shell()));
    root->child<Text>("img_content_bg/counters/label_win")->text(std::to_string(player.flag_honor_battle_con_win()));
    root->child<Text>("img_content_bg/counters/label_kill")
        ->text(std::to_string(player.flag_honor_battle_total_kill()));
}

void HonorBattleScene::redCheck() {
    auto& red = state::red();
    red.checkRed(root->child("btn_week"), RedTypes::WeekReward, {-10, -10});
    red.checkRed(root->child("btn_team"), RedTypes::BattleTeam(LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE), {-20, -20});
}

// A non-zero id selects the text without a day count. With id 0 the value is a moment on the
// server's clock, and the time left is rounded up to days: 90000 seconds read as 2, and a moment
// already past reads as 0.
void HonorBattleScene::initCrossHint(const Base_pb::Int32IDValue& reply) {
    const auto panel = root->child("img_content_bg/panel_cross");
    panel->show();
    const auto label = panel->child<Text>("label_cross");
    if (reply.id() != 0) {
        label->setRich(LANG("HONOR_CROSS_IN"));
        return;
    }
    const auto left = std::max<std::int64_t>(0, reply.value() - state::comm().serverTime());
    const auto days = static_cast<std::int64_t>(std::ceil(static_cast<double>(left) / kDay));
    label->setRich(LANG("HONOR_CROSS_DAYS", {{"days", days}}));
}

// Sets the button's title and its action together, so the two can't disagree. True offers joining,
// false cancelling. It leaves the queue state alone; the callers set that.
void HonorBattleScene::setApply(bool is_join) {
    const auto button = root->child<Button>("img_content_bg/btn_apply");
    button->title(LANG(is_join ? "HONOR_APPLY" : "HONOR_CANCEL"));
    button->onTouch(ClickServices::commClickHandler(this, [this, is_join](Ref<Widget>) {
        if (is_join) {
            onBtnJoin();
        } else {
            onBtnCancel();
        }
    }));
}

// Only sends the request. The button and the state change in onJoinResp, so a join without a
// successful reply leaves the hub as it was.
void HonorBattleScene::onBtnJoin() {
    join.send(root->child<Widget>("img_content_bg/btn_apply"));
}

void HonorBattleScene::onBtnCancel() {
    cancel.send(root->child<Widget>("img_content_bg/btn_apply"));
}

void HonorBattleScene::onJoinResp() {
    setApply(false);
    // Clears an earlier countdown before a new timer starts, so two timers never count the same
    // seconds and the display begins at the top again.
    stopWait();
    state = Queue::Waiting;
    wait_timer = runtime().scheduler.every(this, 1, [this] { waitTimer(); });
}

// Returns the hub to its idle look from any queue state. It is the reply handler of the cancel
// request and is also called directly by onBtnShop.
void HonorBattleScene::onCancelResp() {
    setApply(true);
    stopWait();
    state = Queue::Idle;
}

// Ends the countdown without touching the queue state, which each caller decides for itself.
// Emptying the seconds makes the next countdown start from kWaitSeconds, and stopping the panel
// drops a flip whose digits were still to come.
void HonorBattleScene::stopWait() {
    wait_timer.cancel();
    seconds.reset();
    const auto panel = root->child("panel");
    panel->stop();
    panel->hide();
}

// Called once a second while the countdown runs. The first call finds no value and shows 30 - 1 =
// 29; the thirtieth shows 0, and the one after it hides the panel.
void HonorBattleScene::waitTimer() {
    const int left = seconds.value_or(kWaitSeconds) - 1;
    if (left < 0) {
        stopWait();
        // Still a waiting state: the button goes on offering to cancel, and onExit still tells the
        // server.
        state = Queue::WaitingWithoutDisplay;
        return;
    }
    seconds = left;
    const auto panel = root->child("panel");
    panel->show();
    // The panel starts mirrored and turns to its normal side in 0.3 seconds; the digits change 0.1
    // later. The whole flip takes 0.4 seconds and so ends before the next tick.
    panel->scale(-1, 1);
    panel->run(act::sequence({act::scaleTo(0.3, 1, 1), act::delay(0.1), act::call([this] {
                                  if (seconds) showSeconds(*seconds);
                              })}));
}

// Two digits use num1 and num2, a single one uses num3: 27 shows the pictures num2 and num7, while
// 7 shows num7 alone. The countdown passes 0 to 29; a value above 99 would ask for a picture of a
// number that isn't one digit.
void HonorBattleScene::showSeconds(int value) {
    const auto panel = root->child("panel");
    const auto digit = [](int d) { return fmt::format("#ui/honnorbattle/num{}.png", d); };
    const bool two = value >= 10;
    panel->child("num1")->visible(two);
    panel->child("num2")->visible(two);
    panel->child("num3")->visible(!two);
    if (two) {
        panel->child<Image>("num1")->texture(digit(value / 10));
        panel->child<Image>("num2")->texture(digit(value % 10));
    } else {
        panel->child<Image>("num3")->texture(digit(value));
    }
}

void HonorBattleScene::onBeginResp(const LogicMsg_pb::TableTeamInfo&) {
    // The battle takes the player from the queue.
    stopWait();
    // Set so that onExit sends no cancel when the hub gives way to the battle.
    state = Queue::Idle;
}

// Starts the celebration over the hub. The enlarged copy of the icon lands after 0.2 seconds,
// smoke and a flash follow, and at about 1 second the lights set off. At about 2 seconds
// iconDownEffect brings back the real icon, and the last light lands at about 2.9.
void HonorBattleScene::rankUpEffect() {
    const auto size = screenSize();
    const auto centre = size.at({0.5, 0.5});
    const auto shade = make<Panel>();
    // It swallows every touch while the effect plays, and does nothing with them.
    shade->fill(kBlack).touchable(true).size(size).anchor(kCenter).pos(centre).opacity(0);
    shade->name("grade_up_shade");
    celebrates(*shade);
    addChild(shade, kEffectZ);
    // The shade removes itself at the end; if it stayed, it would go on swallowing touches over
    // the hub.
    shade->run(act::sequence({act::fadeTo(0.5, kShadeOpacity), act::delay(1), act::fadeOut(1), act::remove()}));

    const auto words = helper::action::createDownWords({
        .pictures = ISLEFT() ? std::vector<std::string>{"#ui/font/word_jin.png", "#ui/font/word_jie.png",
                                                        "#ui/font/word_cheng.png", "#ui/font/word_gong.png"}
                             : std::vector<std::string>{"#ui/font/honorbattle_upgrade.png"},
        .drop_seconds = 0.15,
        .interval = 0.3,
        .radius = kWordsRadius,
        .shaken = this,
        .start_scale = 5,
    });
    words->pos(centre);
    addChild(words, kEffectZ + 2);

    const auto icon = root->child<Image>("img_rank_bg/img_icon");
    // The real icon is made invisible until iconDownEffect fades it in. The copy is cloned after
    // this, so its opacity has to be set back to 255 below.
    icon->opacity(0);
    const auto copy = clone(icon);
    copy->anchor(kCenter).pos(centre).scale(5).opacity(255).touchable(false);
    celebrates(*copy);
    addChild(copy, kEffectZ + 1);
    const auto smoke = [copy](std::string_view name, int z) {
        helper::layout::addChildCenter(copy, helper::particle::create(name)->zOrder(z));
    };
    const auto glow = [copy] {
        const auto flash = clone(copy);
        // The flash is a child of the copy, so its place and scale are given in the copy's own
        // space; scale 1 covers the copy exactly, whatever its size on screen.
        flash->scale(1).pos(copy->size().at({0.5, 0.5})).additive(true);
        copy->addChild(flash, 2);
        flash->run(act::sequence({act::spawn({act::scaleTo(1, 2), act::fadeOut(1)}), act::remove()}));
    };
    const auto land_lights = [this, copy] {
        for (int motion = 0; motion < kLights; ++motion) {
            // Run on the scene and not on the copy, which removes itself after 1 second. The
            // lights start at 0, 0.3, 0.6 and 0.9 seconds, and iconDownEffect at 1.
            perform([this, motion] { lightFlyEffect(motion); }, motion * kLightGap);
        }
        copy->run(act::sequence({act::spawn({act::fadeOut(1), act::scaleTo(1, 0.5)}), act::remove()}));
        perform([this] { iconDownEffect(); }, 1);
    };
    copy->run(act::sequence({
        act::ease(act::scaleTo(0.2, 1.5), easing::rateOut(2)),
        act::call([smoke] {
            smoke("particle/ui/honor_smoke", -1);
            helper::music::playSound("word_down_explode");
        }),
        act::delay(0.5),
        act::call([smoke] { smoke("particle/ui/honor_smoke_in", 1); }),
        act::delay(0.3),
        act::call(glow),
        act::call(land_lights),
    }));
}

void HonorBattleScene::lightFlyEffect(int motion) {
    const auto icon = root->child("img_rank_bg/img_icon");
    // The icon lies deep in the layout while the light is a child of the scene, so the icon's
    // centre is converted from world to scene coordinates.
    const auto goal = toLocal(icon->worldBox().center());
    const auto light = helper::particle::create(
        "particle/ui/honor_light", {.auto_remove = false, .position_type = ParticleSystem::PositionType::Free});
    light->pos(screenSize().at({0.5, 0.5}));
    celebrates(*light);
    addChild(light, kEffectZ + 3);
    const auto [x, y] = goal;
    // Four ways to the icon, one for each light.
    const Action flights[kLights] = {
        act::jumpTo(kLightFlight, goal, 100, 1),
        act::bezierTo(kLightFlight, {x - 900, y + 500}, {x + 200, y + 150}, goal),
        act::bezierTo(kLightFlight, {x + 400, y - 400}, {x + 200, y - 200}, goal),
        act::jumpTo(kLightFlight, goal, -100, 1),
    };
    // Half of the flight time, so the sound falls in the middle of the way.
    light->perform([] { helper::music::playSound("light_fly"); }, 0.5);
    light->run(act::sequence({flights[motion % kLights], act::call([this, light, goal] {
                                  // On landing the light stops giving off particles and is then
                                  // allowed to remove itself. It was created without automatic
                                  // removal, so until here it stays for the whole flight.
                                  light->stopEmitting();
                                  light->autoRemove(true);
                                  const auto burst = helper::particle::create("particle/ui/honor_light_explode");
                                  burst->pos(goal);
                                  addChild(burst, kEffectZ + 3);
                              })}));
}

// Ends the celebration: the real icon, made invisible by rankUpEffect, fades in while an additive
// clone of it flashes and the hub shakes. The clone starts at opacity 0 and removes itself after
// 1.2 seconds.
void HonorBattleScene::iconDownEffect() {
    const auto icon = root->child<Image>("img_rank_bg/img_icon");
    icon->run(act::fadeIn(1));
    helper::music::playSound("icon_down_explode");
    const auto flash = clone(icon);
    flash->anchor(kCenter).scale(1).rotation(0).touchable(false).opacity(0).additive(true);
    helper::layout::addChildCenter(icon, flash);
    flash->run(act::sequence({act::fadeIn(0.2), act::spawn({act::scaleTo(1, 1.5), act::fadeOut(1)}), act::remove()}));
    helper::action::shakeNode(root, kShake);
}

}  // namespace korvane
