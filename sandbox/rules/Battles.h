#pragma once

#include "app/protobuf/battle/Notify.pb.h"
#include "sandbox/core/Role.h"
#include "sandbox/rules/Battles.pb.h"

// What a stage asks and what it gives, for battles and sweeps alike. Only a win costs energy.

namespace sandbox {

inline const Record<Battle> kBattle{"battle"};

/// Refuses unless the role may win the stage now: it is open, and level, energy and today's runs suffice.
void checkStage(Role& role, int stage_id);

/// Takes the energy, keeps the score, grants coins, experience and drops, and reports the deeds.
BattleResultRow winStage(Role& role, int stage_id, int stars);
/// The role's row of a battle that has given it nothing.
BattleResultRow plainRow(Role& role);

/// Checks the stage and begins a battle in place of any earlier one. The key goes into the message that starts the
/// battle engine, whose report then leads to `Rules::on_battle_end`.
int beginBattle(Role& role, int stage_id, TableTypes table_type = TABLE_TYPE_SINGLE, std::int64_t target_id = 0);

bool isEliteStage(int pass_type);

/// The blow that slays a boss, the world's or a guild's: the result names its striker, who is paid its coins.
void payFinalBlow(Role& role, BattleResult& result);

/// A role's side of a fight between players, from one of its line-ups, for the versus screen and the battle engine.
CommonBattle_pb::BattleHPlayerInfo battleSide(Role& role, BattleListTypes type, int group);
/// Adds a hero to a side, as one of its line-up or one hired for it.
void addBattleUnit(CommonBattle_pb::BattleHPlayerInfo& side, const MercenaryInfo& hero);

}  // namespace sandbox
