#pragma once

#include <cstdint>
#include <vector>

#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// A unit as the automatic fill weighs it.
struct FillCandidate {
    std::int64_t id = 0;
    double power = 0;
    /// 0 while a hero is locked; carriers are never.
    int unlock = 1;
};

/// The strongest three unlocked heroes in slots 1 to 3 (0 where there are fewer) and the strongest carrier, unless the
/// carrier feature is closed. Unlocked heroes come first, so a locked one is never sent.
LogicMsg_pb::HeroToBattleRequest autoLineUp(LogicMsg_pb::BattleListTypes type, std::vector<FillCandidate> heroes,
                                            std::vector<FillCandidate> carriers, bool carriers_open);

/// The automatic fill of the player's own heroes and carriers.
LogicMsg_pb::HeroToBattleRequest autoLineUp(LogicMsg_pb::BattleListTypes type);

}  // namespace korvane
