/*
 * Shows a chapter's star boxes and runs the claiming of their rewards. updateScore sets the
 * chapter, and showBoxes draws each box from the shared pass state, again whenever that state
 * reports a change. A tap opens a pop-up that can send the claim; the reply plays the opening,
 * records the claim and shows the items. While a box plays its opening, its index sits in the
 * opening set, which keeps redraws away from it.
 */
#include "app/module/pass/PassReward.h"

#include "app/Ui.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pass/PassGuide.h"
#include "app/module/pass/PassRewardSub.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {
namespace {

// The index counts from 1 and must stay within the three metals: 2 with open set gives
// "ui/asset/box_silver_open.png".
std::string boxPicture(int index, bool open) {
    constexpr const char* kMetals[] = {"copper", "silver", "golden"};
    return fmt::format("ui/asset/box_{}_{}.png", kMetals[index - 1], open ? "open" : "close");
}

}  // namespace

PassReward::PassReward(Answer<void()> call_guide_back) : call_guide_back(std::move(call_guide_back)) {
    const auto panel = Layouts::loadJson("PassReward.csb")->child("bg");
    // The panel must be attached before the loop below, because box() finds the boxes by their
    // path under this node.
    name("pass_reward").size(panel->size()).addChild(panel);
    for (int index = 1; index <= kChapterBoxes; ++index) {
        box(index)->onTouch(ClickServices::commClickHandler(this, [this, index] { onBtnBox(index); }));
    }
    follow(state::pass().boxes_changed, this, &PassReward::showBoxes);
}

Ref<Widget> PassReward::box(int index) const {
    return child<Widget>(fmt::format("bg/panel_{}", index));
}

void PassReward::updateScore(Record<PassManager::Score> first_stage, int chapter_stars) {
    score = std::move(first_stage);
    full_stars = chapter_stars;
    // Forgetting running openings lets showBoxes redraw every box for the new chapter; showBox
    // then removes the light, and its pending settle step with it.
    opening.clear();
    showBoxes();
}

void PassReward::showBoxes() {
    // Changes may be reported before updateScore has set a chapter.
    if (!score) return;
    for (int index = 1; index <= kChapterBoxes; ++index) {
        if (!opening.contains(index)) showBox(index, boxStatus(*score, index));
    }
}

void PassReward::showBox(int index, BoxStatus status) {
    const bool claimed = status == BoxStatus::Claimed;
    // Only a claimed box refuses touches; one not yet earned still opens its pop-up, which is told
    // so through not_good.
    box(index)->touchable(!claimed);
    box(index)
        ->child<Text>("label_desc")
        ->setRich(claimed ? LANG("PASS_REWARD_DONE")
                          : LANG("PASS_REWARD_STAR", {{"num", starsForBox(full_stars, index)}}));

    const auto icon = box(index)->child<Image>("img_icon");
    // Clearing the children first keeps repeated redraws from stacking sparkles.
    icon->texture(boxPicture(index, claimed)).stop().removeAllChildren();
    gray(icon, status != BoxStatus::Claimable);
    if (status != BoxStatus::Claimable) return;
    const auto sparkle = helper::particle::create(fmt::format("particle/ui/pass_star_reward{}", index));
    sparkle->name("sparkle").pos(icon->size().width / 2, 60).scale(3).addTo(icon);
}

void PassReward::playOpening(int index) {
    box(index)->touchable(false);
    const auto icon = box(index)->child<Image>("img_icon");
    icon->texture(boxPicture(index, true)).removeAllChildren();
    opening.insert(index);
    // Runs two seconds into the light's end action, releases the box to normal redraws and draws
    // it as claimed, which also removes the light.
    const auto settle = act::call([this, index] {
        opening.erase(index);
        showBox(index, BoxStatus::Claimed);
    });
    const auto light =
        helper::animation::createByName("treasure_light_slow", {.end_action = act::sequence({act::delay(2), settle})});
    light->name("light").anchor(0.5, 0).scale(2).pos(icon->size().width / 2, 30).addTo(icon);
}

void PassReward::onBtnBox(int index) {
    if (!score) return;
    // The chapter is captured when the pop-up opens, so a reply that arrives after a page turn is
    // still credited to the chapter it was claimed for.
    const auto send = [this, chapter = score, index](Ref<Widget> button, Ref<Node> popup) {
        claim.send(PROTO<Base_pb::Int32IDValue>(chapter->map_id(), index), {chapter, index, popup}, button);
    };
    Router::openPopup<PassRewardSub>(PassRewardSub::Box{
        .pass_id = score->enemy_team_id(),
        .map_id = score->map_id(),
        .index = index,
        .stars = starsForBox(full_stars, index),
        .not_good = boxStatus(*score, index) == BoxStatus::NotEarned,
        .claim = owned(this, send),
    });
}

void PassReward::onRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const Claim& claimed) {
    if (claimed.popup) claimed.popup->removeFromParent();
    if (claimed.chapter) {
        // The opening comes first, so that the claim's change leaves the box to it.
        if (claimed.chapter == score) playOpening(claimed.index);
        state::pass().claimBox(claimed.chapter->enemy_team_id(), claimed.index);
    }
    // The guide's callback is handed on only during its chest step; otherwise the item pop-up uses
    // its default options.
    helper::pop::item(rewards, PassGuide::chestStep() ? ItemPopOptions{true, call_guide_back} : ItemPopOptions{});
}

}  // namespace korvane
