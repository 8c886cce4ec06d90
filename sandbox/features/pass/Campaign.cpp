// The campaign map: chapter boxes, elite resets, and the chapters that have been announced.

#include "app/comm/PassKind.h"
#include "app/comm/PassRules.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

// Serves three campaign requests: opening a chapter's star box, resetting an elite stage for
// today, and noting which chapter was announced. For a box, chapterOf walks the role's stages
// once, adding up the stars and finding the stage of lowest index, which holds the status of the
// whole chapter's boxes. claimBox and resetElite finish their checks before they charge, grant or
// write. addCampaign ties each handler to its request.
struct Chapter {
    // Points into the role's own stages, so a box status written through it is kept. Null when no
    // stage of the map counts, which claimBox refuses.
    MapBattleScore* first_stage = nullptr;
    int stars = 0;
    int full_stars = 0;
};

Chapter chapterOf(Role& role, int map_id) {
    const auto index = [](const MapBattleScore& stage) { return csv<EnemyTeamRow>(stage.enemy_team_id())->index(); };
    Chapter chapter;
    for (auto& stage : role.stages()) {
        if (stage.map_id() != map_id || !passKindOf(stage.type()) || index(stage) <= 0) continue;
        if (!chapter.first_stage || index(stage) < index(*chapter.first_stage)) chapter.first_stage = &stage;
        chapter.stars += starsOf(stage);
        chapter.full_stars += kStarsPerStage;
    }
    return chapter;
}

MissionRewardList claimBox(Role& role, const Int32IDValue& request) {
    const int box = request.value();
    const auto chapter = chapterOf(role, request.id());
    require(chapter.first_stage && isChapterBox(box), ERROR_REQUEST_PARAM_ERROR);
    require(boxStatus(*chapter.first_stage, box) != BoxStatus::Claimed, ERROR_REWARD_GOT);
    require(chapter.stars >= starsForBox(chapter.full_stars, box), ERROR_REWARD_CANNOT_GET);
    setBoxStatus(*chapter.first_stage, box, BoxStatus::Claimed);

    auto rewards = grant(role, boxRewards(request.id(), box));
    rewards.set_id(request.id());
    rewards.set_type(box);
    return rewards;
}

MapBattleScore resetElite(Role& role, const Int32ID& request) {
    auto& stage = role.stage(request.id());
    require(passKindOf(stage.type()) == PassKind::Elite, ERROR_REQUEST_PARAM_ERROR);
    require(getEliteTimes(stage) <= 0, ERROR_ENEMY_TEAM_NEED_NOT_RESET);
    require(stage.reset_times() < role.flags().pass_hero_reset_max(), ERROR_ENEMY_TEAM_CAN_NOT_RESET);
    // Charged while reset_times still holds the old count, so the price is worked out from the
    // stage as it was before this reset.
    pay(role, REWARD_TYPE_POINT, eliteResetPrice(stage));
    stage.set_reset_times(stage.reset_times() + 1);
    stage.set_today_won(0);
    return stage;
}

void announceChapter(Role& role, const Int32IDValue& request) {
    switch (request.id()) {
        case 1: return role.flags().set_pass_chapter_normal(request.value());
        case 2: return role.flags().set_pass_chapter_hero(request.value());
        case 3: return role.flags().set_pass_chapter_nightmare(request.value());
        default: refuse(ERROR_REQUEST_PARAM_ERROR);
    }
}

}  // namespace

void addCampaign(Rules& rules) {
    rules.on<Int32IDValue>(PASS_STAR_REWARD_GET, claimBox);
    rules.on<Int32ID>(PASS_RESET_PASS_TIMES, resetElite);
    rules.on<Int32IDValue>(PLAYER_SET_PASS_CHAPTER, announceChapter);
}

}  // namespace sandbox
