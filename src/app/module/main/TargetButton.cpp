/*
 * Shows the player's current short-term target, or asks the server to move on when it is already
 * reached. Every look begins with the flag in the player's record, and each reply or push of the
 * flags starts another, so a run of reached targets is passed one request at a time.
 */
#include "app/module/main/TargetButton.h"

#include "app/global/PlayerManager.h"
#include "app/helper/ui/TargetPictures.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

bool isReached(const ShortrunContentRow& target) {
    // A target without a positive over_lev can be passed only through its guide.
    return state::guide().isGuideStartById(target->conduct_id()) ||
           (target->over_lev() > 0 && state::player().level() >= target->over_lev());
}

}  // namespace

TargetButton::TargetButton(Ref<Node> img_target) : img_target(std::move(img_target)) {
    follow(state::player().flags_changed, Owner(this), [this] { shortTargetCheck(); });
}

void TargetButton::shortTargetCheck() {
    const int target_id = state::player().flag_short_target();
    if (target_id <= 0) return moveOnTo(1);
    const auto target = csv<ShortrunContentRow>(target_id);
    if (!target) {
        // Past the last row there is nothing to show, and the moving on ends here.
        img_target->hide();
    } else if (isReached(target)) {
        moveOnTo(target_id + 1);
    } else {
        draw(target);
    }
}

void TargetButton::moveOnTo(int target_id) {
    // Each answer, and each push of the flags, looks again.
    if (set_target.pending() || taken == target_id) return;
    set_target.send(PROTO<Base_pb::Int32ID>(target_id), target_id);
}

void TargetButton::shortTargetResp(int target_id) {
    // If flag 3 is reached, 4 is sent. Should the reply precede the push, the flag still reads 3,
    // and this value stops a second request for 4.
    taken = target_id;
    shortTargetCheck();
}

void TargetButton::draw(const ShortrunContentRow& target) const {
    img_target->show();
    img_target->child<Image>("img_name")->texture(helper::target::artWord(target));
    img_target->child<Image>("img_icon")->texture(helper::target::icon(target));
    img_target->child<Text>("label_level")->text(std::string(target->lv()));
}

}  // namespace korvane
