#pragma once

#include "app/protobuf/battle/Barrage.pb.h"

/// Decides when the bullets of a pattern leave. All progress is in the battle engine's own record, `run`.
/// An id without a definition changes nothing.
namespace korvane {

void BarrageInit(CommonBattle_pb::BarrageRun& run);
/// One tick. A barrage that has finished begins again.
void BarrageRun(CommonBattle_pb::BarrageRun& run, const CommonBattle_pb::BarrageParam& clock);
/// Leaves in `send_bundles` what has come due since the last tick.
void BarrageFire(CommonBattle_pb::BarrageRun& run, const CommonBattle_pb::BarrageParam& clock);

/// Writes a definition with all the bundles of one wave.
void GetBarrageOne(int id, CommonBattle_pb::BarrageRun& run);
void GetBarrageAll(CommonBattle_pb::BarrageRunList& list);

}  // namespace korvane
