/*
 * Draws an adventure still under way and lets the player leave it or move on to its end. The
 * constructor fills both lists, keeps the number of rewards as rewards_wait, places the runners
 * and starts the timer that scrolls two background tiles. The back button branches on
 * rewards_wait: with rewards it hands over to PetBaoEnd, which sends the ending request itself,
 * and without any this view sends it and closes on the reply. Both exits stop the timer first.
 */
#include "app/module/pet/PetBaoIng.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PetManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/pet/AdventureLists.h"
#include "app/module/pet/AdventureText.h"
#include "app/module/pet/PetFrame.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr double kStripPeriod = 0.03;
constexpr double kStripStep = 5;
constexpr double kRunnerScale = 0.75;
constexpr double kRunnerY = 26;

}  // namespace

// Divides the width into count + 1 equal gaps, so that no runner stands on an edge. A width of 600
// with 3 runners gives 150, 300 and 450 for k = 1, 2 and 3; k counts from 1.
double PetBaoIng::runnerX(double width, int count, int k) {
    return width / (count + 1) * k;
}

PetBaoIng::PetBaoIng(PetBaoIngArgs args)
    : PopupLayer({.opacity = 100}),
      adventure(std::move(args)),
      end(Owner(this), GameCmd_pb::PET_ADVENTURE_END,
          [this](const ConfigMsg_pb::MissionRewardList&) { removeFromParent(); }) {
    root = Layouts::loadJson(*this, "PetBaoIng.csb");
    pet_frame::dress(*this, root, handler(this, &PetBaoIng::onBtnClose));
    root->child("event")->visible(false);
    root->child("reward")->visible(false);
    const int events = adventure::fillEvents(root->child<ScrollView>("event_list"), adventure.event, true);
    root->child("txt_evt_no")->visible(events == 0);
    root->child("event_l")->visible(events > 0);
    root->child("event_r")->visible(events > 0);
    const int rewards = adventure::fillRewards(root->child<ScrollView>("reward_list"), adventure.event);
    rewards_wait = rewards > 0;
    root->child("txt_reward_no")->visible(!rewards_wait);
    root->child("reward_l")->visible(rewards_wait);
    root->child("reward_r")->visible(rewards_wait);
    addRunners();
    const auto first = root->child("node/loop_bg1");
    // The second tile starts exactly one tile width after the first, the spacing that scrollStrip
    // then keeps up.
    root->child("node/loop_bg2")->pos(first->px() + first->size().width, first->py());
    strip = runtime().scheduler.every(this, kStripPeriod, [this] { scrollStrip(); });
    root->child<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, &PetBaoIng::onBtnBack));
    root->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &PetBaoIng::onBtnClose));
    // onBtnBack stops the strip before it sends, so a failed request would leave this view open
    // with a still background. The check leaves a timer that is already running alone.
    end.onFailure([this](RequestEnd) {
        if (!strip.active()) strip = runtime().scheduler.every(this, kStripPeriod, [this] { scrollStrip(); });
    });
}

void PetBaoIng::addRunners() {
    const auto strip_node = root->child("node");
    const auto team = adventure::teamOf(adventure.event.info());
    const int count = static_cast<int>(team.size());
    for (int k = 1; k <= count; ++k) {
        // k goes on counting past a pet that is not found, which leaves its place in the row open
        // instead of moving the others up.
        const auto pet = state::pet().getPetList().find(team[k - 1]);
        if (!pet) continue;
        if (const auto body = pet_frame::figure(pet_frame::rowOf(*pet), "run_090_01")) {
            body->scale(kRunnerScale).pos(runnerX(strip_node->size().width, count, k), kRunnerY);
            strip_node->addChild(body, 1);
        }
    }
}

void PetBaoIng::scrollStrip() {
    const auto one = root->child("node/loop_bg1");
    const auto two = root->child("node/loop_bg2");
    one->pos(one->px() - kStripStep, one->py());
    two->pos(two->px() - kStripStep, two->py());
    // A tile more than its own width to the left goes behind the other one. With tiles 640 wide, a
    // first tile at -645 and a second at -5, the first moves to 635. Taking the other tile's
    // position, already moved in this step, keeps the two joined in spite of the overshoot.
    if (one->px() < -one->size().width) one->pos(two->px() + two->size().width, one->py());
    if (two->px() < -two->size().width) two->pos(one->px() + one->size().width, two->py());
}

void PetBaoIng::onBtnBack() {
    strip.cancel();
    if (rewards_wait) {
        helper::links::toPetBaoEnd({adventure.map_index, adventure.event});
        return removeFromParent();
    }
    // Nothing has been gathered: the adventure ends here, and the view closes once the server has ended it.
    end.send(PROTO<Base_pb::Int32ID>(adventure.map_index), {}, root->child<Widget>("btn_back"));
}

void PetBaoIng::onBtnClose() {
    strip.cancel();
    removeFromParent();
}

}  // namespace korvane
