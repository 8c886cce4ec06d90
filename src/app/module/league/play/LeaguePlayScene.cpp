/*
 * Shows the slot machine from the player's flags and plays out spins whose results those flags
 * already hold. The go button asks first when the spin has a price, then spin sends play_request;
 * its reply starts the reels that are not held, and stepReel moves each on its own timer. The last
 * reel to stop calls reelStopped, which redraws and shows the rewards kept since the reply. From
 * sending to that moment is_busy blocks further spins and lock taps, so each way a spin can end
 * must clear it.
 */
#include "app/module/league/play/LeaguePlayScene.h"

#include <algorithm>

#include "app/comm/SlotMachineRules.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/SlotMachineRow.h"
#include "app/csv/rows/SlotMachineScoreRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/play/LeagueAlert.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace slot = slot_machine;

constexpr double kFade = 0.3;
constexpr double kReelPeriod = 0.01;
constexpr double kLampPeriod = 0.5;
constexpr int kLamps = 6;
// Must be even, since tickLamps lights lamps by the parity of the phase: 6 is followed by 1 and
// the lamps still alternate, whereas an odd count would repeat a parity at the wrap.
constexpr int kLampPhases = 6;
constexpr double kLampStep = 50;
constexpr double kRewardScale = 0.4;
constexpr Color kHeldTint{120, 120, 120};

const LogicMsg_pb::PlayerFlag& flags() {
    return state::player().getPlayerFlag();
}

// Reel 5 is the default, so any number outside 1 to 4 also reads the fifth result.
int resultOf(int reel) {
    switch (reel) {
        case 1: return flags().slot_machine_1();
        case 2: return flags().slot_machine_2();
        case 3: return flags().slot_machine_3();
        case 4: return flags().slot_machine_4();
        default: return flags().slot_machine_5();
    }
}

std::string picture(std::string_view name) {
    return "icon/leagueplay/" + std::string(name) + ".png";
}

}  // namespace

// The rows may come in any order, as the maximum is kept: thresholds of 30, 10 and 60 with a score
// of 45 give 30.
int LeaguePlayScene::rewardReached(int score) {
    int reached = 0;
    for (const auto& row : csvAll<SlotMachineScoreRow>()) {
        if (row.score() <= score) reached = std::max(reached, row.score());
    }
    return reached;
}

LeaguePlayScene::LeaguePlayScene() {
    name("LeaguePlayScene");
    helper::logic::addMapSprite(this, "league_play_bg.jpg");
    const auto root = Layouts::loadJson("LeaguePlay.csb");
    root->anchor({0.5, 0.5});
    helper::layout::addChildCenter(this, root);
    add<TopBar>(owned(this, [] {
        Router::enterScene(LeagueArgs{LeagueArgs::Tab::Activity}, {Transition::Kind::CrossFade, kFade});
    }));
    bg = root->child("bg");
    price_label = bg->child<Text>("price");
    bg->child<Widget>("btn_rule")->onTouch(ClickServices::commClickHandler(this, [this] {
        Router::openPopup(SportRuleArgs{.text = LANG("LEAGUE_PLAY_RULE_CONTENT")});
    }));
    bg->child<Widget>("btn_go")->onTouch(ClickServices::commClickHandler(this, &LeaguePlayScene::onBtnGo));
    bg->child<Widget>("btn_play")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> sender) {
        finish_request.send(sender);
    }));
    for (int reel = 1; reel <= slot::kReels; ++reel) {
        // The lock and the strip share one handler, so tapping the symbols holds or releases the
        // reel too.
        const auto tap = [this, reel] { onLockTap(reel); };
        bg->child<Widget>("lock_" + std::to_string(reel))->onTouch(ClickServices::commClickHandler(this, tap));
        const auto list = bg->child("panel" + std::to_string(reel))->child<Widget>("list");
        list->onTouch(ClickServices::commClickHandler(this, tap));
        strips.at(reel - 1).list = list;
    }
    for (const auto& row : csvAll<SlotMachineRow>()) symbols.push_back(row.item_id());
    for (const auto side : {"light_left", "light_right"}) {
        const auto column = bg->child(side);
        for (int i = 1; i <= kLamps; ++i) {
            const auto lamp = make<Image>(picture(i % 2 != 0 ? "light_yellow_off" : "light_red_off"));
            // The columns slant in opposite directions: from lamp 1 to 6, x runs from 3 down to -2
            // on the left and from 1 up to 6 on the right, each lamp 50 below the one before.
            const double x = side == std::string_view("light_left") ? 4 - i : i;
            lamp->pos({x, -kLampStep * (i - 1)});
            column->addChild(lamp);
            lamps.push_back(lamp);
        }
    }
    runtime().scheduler.every(this, kLampPeriod, [this] { tickLamps(); });
    // Needs the strip lists and symbols gathered above, and comes before drawState, which tints
    // the icons made here.
    buildStrips();
    drawState();
    // Without this a failed request would leave the machine busy for good, as no reel would ever
    // stop.
    play_request.onFailure([this](RequestEnd) { is_busy = false; });
}

void LeaguePlayScene::onEnter() {
    Layer::onEnter();
}

void LeaguePlayScene::tickLamps() {
    lamp_phase = lamp_phase % kLampPhases + 1;
    for (std::size_t at = 0; at < lamps.size(); ++at) {
        // Both columns lie one after the other in lamps, so index 6 is lamp 1 of the second
        // column. Odd lamps are yellow and lit in odd phases, even ones red and lit in even
        // phases.
        const int number = static_cast<int>(at) % kLamps + 1;
        const auto colour = number % 2 != 0 ? "light_yellow" : "light_red";
        const bool on = number % 2 == lamp_phase % 2;
        lamps[at]->texture(picture(std::string(colour) + (on ? "_on" : "_off")));
    }
}

// Redraws what depends on the flags: locks, tints, price and score reward. It leaves the symbols
// alone, as those belong to the reels.
void LeaguePlayScene::drawState() {
    const int mask = flags().slot_machine_lock();
    for (int reel = 1; reel <= slot::kReels; ++reel) {
        const bool locked = slot::isLocked(mask, reel);
        const auto number = std::to_string(reel);
        bg->child("lock_" + number)->child<Image>("lock")->texture(picture(locked ? "lock" : "un_lock"));
        bg->child("zhe_" + number)->visible(locked);
        // A held reel's symbols are dimmed too, so that it reads as held even under a light shade.
        for (const auto& icon : strips.at(reel - 1).icons) {
            if (icon) icon->cascadeColor(true).color(locked ? kHeldTint : kWhite);
        }
    }
    const int free_times = flags().slot_machine_free_times();
    // Kept in the member because onBtnGo decides by it whether to ask first. It depends on the
    // locks, so a lock change has to come through here.
    price = slot::price(mask, free_times);
    price_label->setRich(price == 0 ? LANG("LEAGUE_PLAY_PRICE_FREE") + "<g>" + std::to_string(free_times) + "/" +
                                          std::to_string(slot::kFreeSpins)
                                    : LANG("LEAGUE_PLAY_PRICE", {{"num", price}}));
    const auto reward = bg->child("Image_63");
    const int reached = rewardReached(flags().slot_machine_score());
    reward->child("Text_3")->visible(reached == 0);
    const auto list = reward->child<ListView>("list");
    // Emptied before the early return, so that rewards shown earlier do not linger once no
    // threshold is reached.
    list->removeAllItems();
    if (reached == 0) return;
    // The threshold doubles as the row's key. It was taken from an existing row, and 0 has already
    // returned.
    for (const auto& [item_id, count] : csv<SlotMachineScoreRow>(reached)->reward_text()) {
        const auto cell = list->pushItem();
        helper::component::addItemIcon(cell->child("icon"), item_id)->scale(kRewardScale);
        cell->child<Text>("num")->setRich("<g> x" + std::to_string(count));
    }
}

void LeaguePlayScene::buildStrips() {
    for (int reel = 1; reel <= slot::kReels; ++reel) {
        auto& strip = strips.at(reel - 1);
        // Each strip is turned to the reel's present result, so the scene opens on the last spin's
        // symbols.
        reels.at(reel - 1) = SlotReel(reel, SlotReel::turned(symbols, resultOf(reel)));
        strip.list->removeAllChildren();
        strip.icons.clear();
        const auto& model = reels.at(reel - 1);
        for (int k = 1; k <= model.size(); ++k) {
            const auto icon = helper::component::createItemIcon(model.item(k), {.tip = true});
            icon->texture(picture("icon"));
            icon->name("item" + std::to_string(k)).pos({SlotReel::kX, model.y(k)});
            strip.list->addChild(icon);
            strip.icons.push_back(icon);
        }
    }
}

void LeaguePlayScene::showIcon(int reel, int k) {
    const auto& icon = strips.at(reel - 1).icons.at(k - 1);
    helper::component::addItemIcon(icon, reels.at(reel - 1).item(k));
    icon->texture(picture("icon"));
}

void LeaguePlayScene::onLockTap(int reel) {
    if (is_busy) return;
    const int mask = flags().slot_machine_lock();
    // Asked before the count, so that a held reel can be released even when kMostLocks are held.
    // The request's second value is 0 to release and 1 to hold.
    if (slot::isLocked(mask, reel)) return void(lock_request.send(PROTO<Base_pb::Int32IDValue>(reel, 0)));
    if (slot::lockCount(mask) >= slot::kMostLocks) return helper::pop::message(LANG("LEAGUE_PLAY_LOCK_COUNT"));
    lock_request.send(PROTO<Base_pb::Int32IDValue>(reel, 1));
}

void LeaguePlayScene::onLocked() {
    drawState();
}

void LeaguePlayScene::onBtnGo() {
    if (is_busy) return;
    if (price == 0) return spin();
    auto text = LANG("LEAGUE_PLAY_ALERT", {{"num", price}});
    if (config().game.TIMES_VISIBLE) {
        // With a maximum of 20 and 5 spins made, the text shows 15 left of 20.
        const int max = flags().slot_machine_max();
        text += LANG("LEAGUE_PLAY_ALERT_T", {{"left_times", max - flags().slot_machine_times()}, {"total_times", max}});
    }
    Router::openPopup<LeagueAlert>(text, owned(this, [this] { spin(); }));
}

void LeaguePlayScene::spin() {
    // Checked again here, because the question may be answered some time after onBtnGo looked.
    if (is_busy) return;
    is_busy = true;
    stopped = 0;
    if (!play_request.send()) is_busy = false;
}

void LeaguePlayScene::onPlayResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    // Held back until the reels stop, so that the popup does not give the outcome away.
    spin_rewards = rewards;
    // The reply carries only rewards; locks and results are read from the flags, which must
    // therefore be up to date when this runs.
    const int mask = flags().slot_machine_lock();
    spinning = 0;
    for (int reel = 1; reel <= slot::kReels; ++reel) {
        auto& model = reels.at(reel - 1);
        // A symbol that the strip lacks cannot be brought onto the line, so that reel stays as it stands.
        if (slot::isLocked(mask, reel) || !model.start(resultOf(reel))) continue;
        ++spinning;
        stepReel(reel);
        strips.at(reel - 1).timer = runtime().scheduler.every(this, kReelPeriod, [this, reel] { stepReel(reel); });
    }
    // With no reel moving, no step would ever end the spin, so it is ended here.
    if (spinning == 0) reelStopped();
}

void LeaguePlayScene::stepReel(int reel) {
    auto& model = reels.at(reel - 1);
    auto& strip = strips.at(reel - 1);
    if (!model.spinning()) return;
    const auto done = model.step();
    // The swap exchanges two symbols in the model, and only the icons at those two places need new
    // pictures; the others just move.
    if (done == SlotReel::Step::Swapped) {
        showIcon(reel, 1);
        showIcon(reel, model.resultIcon());
    }
    for (int k = 1; k <= model.size(); ++k) strip.icons.at(k - 1)->pos({SlotReel::kX, model.y(k)});
    if (done != SlotReel::Step::Stopped) return;
    strip.timer.cancel();
    ++stopped;
    // Reels stop one by one, and only the last of those started ends the spin. Held reels were not
    // counted in spinning.
    if (stopped >= spinning) reelStopped();
}

void LeaguePlayScene::reelStopped() {
    is_busy = false;
    drawState();
    if (spin_rewards.list_size() > 0) helper::pop::item(spin_rewards);
}

void LeaguePlayScene::onFinishResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    // An empty reply means nothing was gained, so only a message is shown and the drawing stays.
    if (rewards.list_size() == 0) return helper::pop::message(LANG("LEAGUE_ACT_TAB_PLAY_TITLE"));
    helper::pop::item(rewards);
    drawState();
}

}  // namespace korvane
