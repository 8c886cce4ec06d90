/*
 * Reads and changes a chapter's star boxes and works out an elite stage's remaining runs and reset
 * price. The box functions all go through `fieldsOf`, which maps a box number to its getter,
 * setter and reward column, so the three cannot drift apart.
 */
#include "app/comm/PassRules.h"

#include <algorithm>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/csv/rows/MapRow.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {
namespace {

using Score = LogicMsg_pb::MapBattleScore;

constexpr int kResetPriceStep = 20;

struct BoxFields {
    std::int32_t (Score::*status)() const;
    void (Score::*set_status)(std::int32_t);
    const char* reward_column;
};

const BoxFields& fieldsOf(int box) {
    static constexpr BoxFields kFields[] = {
        {&Score::star_reward_1, &Score::set_star_reward_1, "onestars_reward_text"},
        {&Score::star_reward_2, &Score::set_star_reward_2, "twostars_reward_text"},
        {&Score::star_reward_3, &Score::set_star_reward_3, "threestars_reward_text"},
    };
    // Checked before indexing, as box 1 is entry 0 and box 0 would fall before the table.
    if (!isChapterBox(box)) fail("a chapter has no box {}", box);
    return kFields[box - 1];
}

}  // namespace

int starsOf(const Score& stage) {
    return std::clamp(stage.score(), 0, kStarsPerStage);
}

BoxStatus boxStatus(const Score& first_stage, int box) {
    return static_cast<BoxStatus>((first_stage.*fieldsOf(box).status)());
}

void setBoxStatus(Score& first_stage, int box, BoxStatus status) {
    (first_stage.*fieldsOf(box).set_status)(static_cast<int>(status));
}

std::vector<cells::Reward> boxRewards(int map_id, int box) {
    return csv<MapRow>(map_id)->cell(fieldsOf(box).reward_column).rewards();
}

int getEliteTimes(const Score& stage) {
    // Subtracting in 64 bits keeps extreme records from overflowing before the clamp.
    return clampToInt(std::int64_t{stage.max_win()} - stage.today_won());
}

int eliteResetPrice(const Score& stage) {
    // The first reset costs 20, and after two resets the next costs 60.
    return clampToInt((std::int64_t{stage.reset_times()} + 1) * kResetPriceStep);
}

}  // namespace korvane
