#pragma once

namespace LogicMsg_pb {
class BattleResult;
class BattleResultRow;
}  // namespace LogicMsg_pb

namespace korvane {

/// The player's row, or the first when none is theirs. Null for a result without rows.
const LogicMsg_pb::BattleResultRow* ownRow(const LogicMsg_pb::BattleResult& result);

/// Puts the result screen of that kind of battle on the running scene. False when none could be opened.
bool openResultScreen(int table_type, int pass_type, int pass_id, const LogicMsg_pb::BattleResult& result);

}  // namespace korvane
