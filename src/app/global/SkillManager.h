#pragma once

#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// The skills of the player's heroes, as they were at login.
class SkillManager {
public:
    /// Raised after the skills have been taken.
    Changed changed;

    /// Takes the list whole, and says so.
    void setData(const LogicMsg_pb::SkillInfoList& list) { skill_list.take(list); }
    const LogicMsg_pb::SkillInfoList& skillList() const { return *skill_list; }

private:
    Announced<LogicMsg_pb::SkillInfoList> skill_list{changed};
};

namespace state {

/// The session's skills. Throws before the first login.
SkillManager& skill();

}  // namespace state

}  // namespace korvane
