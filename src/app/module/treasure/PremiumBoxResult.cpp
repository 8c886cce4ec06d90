/*
 * Puts a chest animation before the first reveal of a premium draw. begin() waits, runAnimation()
 * shows the chest, and a tap or a timer leads to endStartAnimation(), which lights the background
 * and starts the reveal. A draw bought with again goes straight to redraw(), without the chest.
 */
#include "app/module/treasure/PremiumBoxResult.h"

#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {
namespace {

constexpr int kRow = 6;
constexpr int kChestZ = 100;
constexpr double kChestAfter = 0.5;
constexpr double kChestOpen = 1;

}  // namespace

PremiumBoxResult::PremiumBoxResult(DrawResultArgs args)
    : BoxResult(args, true),
      refresh(std::move(args.call_back)),
      premium_draw(this, GameCmd_pb::PRO_MULTI_TREASURE_OPEN, &PremiumBoxResult::onReply) {
    premium_draw.onFailure([this](RequestEnd) { onRefused(); });
}

void PremiumBoxResult::begin() {
    // The remaining texts wait for showDraw(), but the title already stands while the chest opens.
    title->setRich(title_name);
    perform([this] { runAnimation(); }, kChestAfter);
}

void PremiumBoxResult::buyAgain() {
    // If the opener gave no number of draws, the entries decide: seven or more ask for ten draws,
    // six or fewer for one.
    awaitAgain(premium_draw.send(PROTO<Base_pb::Int32ID>(boxDraws(kRow))));
}

void PremiumBoxResult::onOk() {
    if (refresh) refresh();
}

void PremiumBoxResult::onReply(const ConfigMsg_pb::MissionRewardList& reply) {
    redraw(entriesOf(reply));
}

void PremiumBoxResult::runAnimation() {
    const auto chest = helper::armature::createByName("jinbaoxiang");
    const auto holder = make<Widget>();
    holder->size(300, 300).anchor(kCenter).pos(display.width / 2 + 15, 510 - 150).touchable(true);
    holder->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) endStartAnimation();
    });
    // Without the armature the empty holder still goes in, so the tap and the timer work and the
    // draw is reached.
    if (chest) {
        chest->play("stand_090_02", true);
        chest->pos(150, 0);
        holder->addChild(chest);
    }
    root->addChild(holder, kChestZ);
    start_chest = holder;
    perform([this] { endStartAnimation(); }, kChestOpen);
}

void PremiumBoxResult::endStartAnimation() {
    // Both the tap and the timer arrive here. The first clears start_chest, and the second stops
    // at this test, so the draw is not started twice.
    if (!start_chest) return;
    start_chest->removeFromParent();
    start_chest = {};
    const auto light = root->child("panel_light");
    light->show();
    light->child("yin")->hide();
    const auto jin = light->child("jin");
    // Raised above the row of icons, and clear of the title.
    jin->show().py(jin->py() - 60).scale(0.7);
    const auto glow = helper::animation::createByName("treasure_light");
    glow->scale(2).pos(jin->size().width / 2, jin->size().height);
    jin->addChild(glow);
    helper::layout::addChildCenter(jin, helper::particle::create("particle/ui/lottery_box_light"));
    showDraw();
}

}  // namespace korvane
