/*
 * Shows two cards, the player's grade and the next one, filled once from the grade table when the
 * pop-up is built; it sends no request and follows no later change.
 */
#include "app/module/honor/HonorBattleScore.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/Grade3v3Row.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/honor/Grades.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The card starts at this scale and grows to full size in 0.2 seconds.
constexpr double kPopStart = 0.7;

/// A grade's row, or the highest that exists below it.
void popIn(Ref<Node> node) {
    node->scale(kPopStart).run(act::scaleTo(0.2, 1));
}

}  // namespace

HonorBattleScore::HonorBattleScore(HonorScoreArgs) {
    const auto root = Layouts::loadJson(*this, "HonorBattleScore.csb");
    const int rank = state::player().honorbattle_rank();
    initRank(root->child("bg/img_cur_rank"), honor::gradeNumber(rank));
    // Rank 4 gives numbers 5 and 6. At the highest grade the next number has no row, so
    // gradeAtMost falls back and both cards show the same grade.
    initRank(root->child("bg/img_next_rank"), honor::gradeNumber(rank, 2));
    root->child<Widget>("bg/btn_back")->onTouch(ClickServices::commCloseHandler(this));
    popIn(root->child("bg"));
}

void HonorBattleScore::initRank(Ref<Node> card, int grade) {
    const auto row = honor::gradeAtMost(grade);
    // Without any row up to this number, the card keeps what the layout put there.
    if (!row) return;
    card->child<Image>("rank_icon_bg/rank_icon")->texture(helper::logic::getHonorRankPath(row->icon()));
    card->child<Text>("label_rank")->text(row->name());
    card->child<Text>("reward_bg/label_reward")->setRich(LANG("HONOR_RANK_REWARD", {{"num", row->bullet_shell()}}));
}

}  // namespace korvane
