#pragma once

#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// The skills of the player's heroes, as they were at login.
class SkillManager {
public:
    void setData(const LogicMsg_pb::SkillInfoList& list) { skill_list = list; }

    LogicMsg_pb::SkillInfoList skill_list;
};

namespace state {

/// The session's skills. Throws before the first login.
SkillManager& skill();

}  // namespace state

}  // namespace korvane
