#pragma once

#include <string>
#include <vector>

#include "app/comm/TalentUnit.h"
#include "app/protobuf/logic/Hero.pb.h"

/// The talent rules applied to the player, and put into words. `hero` is the one whose talent it is.
namespace korvane::TalentUnit {

struct ConditionLine {
    /// Rich text.
    std::string info;
    /// Whether it is met.
    bool state = false;
};

struct BonusText {
    std::string title;
    std::string info;
    std::string info2;
    int level = 0;
};

Readiness checkCondition(const LogicMsg_pb::MercenaryInfo& hero, int talent_id, int level);
std::vector<ConditionLine> getConditionTable(const LogicMsg_pb::MercenaryInfo& hero, int talent_id);
/// For each level from 1 to `max_level` that has a row.
std::vector<BonusText> getAttrInfo(int talent_id, int max_level);

}  // namespace korvane::TalentUnit
