#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/global/Record.h"
#include "app/protobuf/logic/Mission.pb.h"

/// The stages that drop what the ways-to-obtain pop-up looks for, and their order.
namespace korvane::ways {

using Score = LogicMsg_pb::MapBattleScore;

/// Below this a stage is locked.
inline constexpr int kOpenScore = -1;

struct Candidate {
    int id = 0;
    /// The player's record of the stage, as the campaign holds it; a stage without one counts as locked.
    Record<Score> score;
    /// 1 story, 2 elite, 3 nightmare.
    int type = 1;

    bool open() const { return score && score->score() >= kOpenScore; }
};

/// Most stars first, then the later chapter, then the higher stage.
bool sort_pass(const Score& a, const Score& b);
/// The story stages, most stars first, then the later chapter, then the higher stage, of which a first number of a
/// reward triple passes `drops`. A record whose stage has no row is passed over.
std::vector<Candidate> storyCandidates(Records<Score> scores, const std::function<bool(int item_id)>& drops);
/// The open candidates in the order of the lists, then the locked ones by stage id.
std::vector<Candidate> sort_pass_last(std::vector<Candidate> story, std::vector<Candidate> elite,
                                      std::vector<Candidate> nightmare);
/// The kind of a stage by its `enemyteam` type: 1 story, 2 elite, 3 nightmare; absent for any other.
std::optional<int> stageKind(int type);

}  // namespace korvane::ways
