/*
 * Supplies what the stage screens share: the key of a kind, the stars, the title, and the check
 * for runs left on an elite stage.
 */
#include "app/helper/ui/PassCommon.h"

#include "app/Ui.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane::PassCommon {

std::string_view kindKey(PassKind kind) {
    return kind == PassKind::Story ? "story" : kind == PassKind::Elite ? "elite" : "emeng";
}

void showStar(const Node& node, int score, std::optional<double> scale) {
    // A score above the maximum lights no star at all; it is not cut down to the maximum.
    if (score > kStarsPerStage) return;
    for (int i = 1; i <= score; ++i) {
        const auto star = node.child<Image>(fmt::format("star{}", i));
        // Stars beyond the score are left as they are, so a reused node keeps those lit earlier.
        star->texture(kLitStar);
        if (scale) star->scale(*scale);
    }
}

void setPassName(Text& label, const EnemyTeamRow& stage, int place) {
    // The last two digits of the map's id are the chapter: 203 shows as 3.
    label.setRich(LANG("PASS_TITLE", {{"chapter", stage->map_id() % 100}, {"index", place}, {"name", stage->name()}}));
}

bool alertEliteResetTimes(const LogicMsg_pb::MapBattleScore& stage, Answer<void()> confirm) {
    if (getEliteTimes(stage) > 0) return false;
    // Counted in 64 bits, so that more resets used than allowed gives a negative number, which the
    // next test catches.
    const auto resets_left = std::int64_t{state::player().flag_pass_hero_reset_max()} - stage.reset_times();
    if (resets_left <= 0) {
        helper::pop::message(LANG("PASS_RESET_OVER"));
    } else {
        helper::pop::alert(LANG("PASS_RESET_NEED_REMIND", {{"num", eliteResetPrice(stage)}, {"times", resets_left}}),
                           {std::move(confirm)}, {});
    }
    return true;
}

}  // namespace korvane::PassCommon
